#pragma once

#include "core/references/reference_collection.h"
#include "core/registry/static_behaviour.h"

namespace Qavo {

class IReferencesContainer {
 public:
  static constexpr StaticType kKey = StaticType::ReferencesContainer;
  virtual ~IReferencesContainer() = default;

  template <class T = ReferenceCollection>
  T* GetRefs(ReferenceType type) const {
    return dynamic_cast<T*>(FindReferences(type));
  }
  virtual ReferenceCollection* FindReferences(ReferenceType type) const = 0;
};

// Holds a game's design data. Its template lists the collections, and each answers for its own type, so a
// game's container needs code only for what is not a collection of records.
class ReferencesContainerBase : public StaticBehaviour, public IReferencesContainer {
 public:
  static void Describe(Fields<ReferencesContainerBase>& fields);

  StaticType ServiceKey() const override { return kKey; }
  ReferenceCollection* FindReferences(ReferenceType type) const override;

  std::vector<Shared<ReferenceCollection>> collections;

 protected:
  void OnCreated() override;
};

// The container of a game that adds nothing to the base.
class ReferencesContainer : public ReferencesContainerBase {};

}  // namespace Qavo
