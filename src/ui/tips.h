#pragma once

#include "core/registry/registry.h"
#include "ui/entity_asset.h"

namespace Qavo {

NAMED_ENUM(TipType, None = -1, Weapon = 0, Map = 1, Ability = 2, Shop = 3);

// A hint for loading screens. Its title is the key of its text.
class TipEntity : public EntityAsset {
 public:
  static void Describe(Fields<TipEntity>& fields);
  TipEntity() { itemType = UIItemType::ItemTip; }

  float timeToReading = 5;  // seconds
  int level = 0;
  TipType type = TipType::None;
};

using ITipEntity = TipEntity;

// Answers GetTip on the hub with SendTip [TipEntity], and not at all in a game without tips. It is not
// registered.
class Tips : public Component, public Sender, public virtual IStatic {
 public:
  static void Describe(Fields<Tips>& fields) { fields.Optional("TipEntitiesPath", &Tips::tipEntitiesPath); }

  StaticType ServiceKey() const override { return StaticType::Tips; }
  void Reaction(Message message, const Parameters& parameters = {}) override;

  // At random; null, or empty, without tips.
  TipEntity* GetTip() const;
  std::string GetTipText() const;

  std::string tipEntitiesPath = "Entities/Tips";

 private:
  void OnCreated() override { Owner()->KeepAcrossScenes(); }
  void Start() override;

  std::vector<Shared<TipEntity>> tips;
};

}  // namespace Qavo
