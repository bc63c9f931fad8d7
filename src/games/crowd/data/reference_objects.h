#pragma once

#include "core/references/dictionary_form.h"
#include "core/references/price_kinds.h"
#include "core/references/reference_values.h"
#include "core/references/requirement.h"
#include "engine/prelude.h"

namespace Engine {
class Material;
class Mesh;
}  // namespace Engine

namespace Qavo::Crowd {

// The player wears one object of each group. Skins are of the group None.
NAMED_ENUM(ObjectGroup, None = 0, Recruit = 1, Permanent = 2, Kill = 3, Victory = 4);

// A skin or an effect: free, unlocked by a quest, or bought.
class ReferenceObjectCrowd : public FieldForm<ReferenceObjectCrowd, ReferenceSelectableObject> {
 public:
  static void Describe(Fields<ReferenceObjectCrowd>& fields);

  bool CanBuy() const { return priceResource && !priceResource->id.empty() && priceResource->amount > 0; }

  void Derive() override;
  void Deserealize(const Json& dictionary) override;

  Shared<RequirementQuestComplete> requirement = std::make_shared<RequirementQuestComplete>();
  std::string typeUnit;  // its kind: a text key that also picks colour sets and the podium's label
  Shared<ReferencePriceResource> priceResource;
  ObjectGroup objectGroup = ObjectGroup::None;
  static constexpr std::tuple kNested{Nested(&ReferenceObjectCrowd::priceResource)};
};

class ReferenceUnitCrowd : public FieldForm<ReferenceUnitCrowd, ReferenceObjectCrowd> {
 public:
  static void Describe(Fields<ReferenceUnitCrowd>& fields);

  Shared<Mesh> mesh;
  Shared<Mesh> meshHQ;  // in the shop
  Shared<Mesh> meshNA;  // on a gift's podium
  Shared<Material> material;
  bool isNeutral = false;  // dresses the walkers that nobody has recruited
};

class ReferenceEffectCrowd : public FieldForm<ReferenceEffectCrowd, ReferenceObjectCrowd> {
 public:
  static void Describe(Fields<ReferenceEffectCrowd>& fields);

  void Derive() override;

  int effectId = -1;
};

class ReferenceUnitsCrowd : public EditableCollectionOf<ReferenceUnitCrowd, ReferenceType::Units> {};
class ReferenceEffectsCrowd : public EditableCollectionOf<ReferenceEffectCrowd, ReferenceType::Effects> {};

}  // namespace Qavo::Crowd
