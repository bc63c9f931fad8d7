#pragma once

#include "battle/combat/damage.h"
#include "battle/combat/highlighters.h"
#include "core/types/equipment_types.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/widgets/canvas.h"
#include "ui/items/ui_item.h"

namespace Qavo::Shooter {

// An item that glides after a point of the world, and fades as the view turns away from it. Anchor it to the
// bottom left of a parent that covers the screen.
class ItemContext : public UIItem {
 public:
  static void Describe(Fields<ItemContext>& fields);
  // It shows exactly while it has one.
  virtual void SetTarget(SceneObject* newTarget);

  Vec3 localOffset{0, 1, 0};
  Handle<CanvasGroup> canvasGroup;

 protected:
  // After the cameras have moved, or it would trail behind the view.
  void OnLateFrame() override;
  // In canvas units; needs a camera.
  Vec2 Project(Vec3 point) const;

  Handle<Camera> camera;
  Handle<SceneObject> target;
};

// A floating number, made from [camera, position, damage, target]. Its animation destroys it.
class Damage : public ItemContext {
 public:
  static void Describe(Fields<Damage>& fields);
  void Initialize(const Parameters& parameters) override;
  void Move(int index) override;

  Handle<Text> label;
  Handle<Animator> animator;

 private:
  void Start() override;
};

// The hit-point bar of a name plate.
class HitPointsContext : public Component, public virtual ISubscriber {
 public:
  static void Describe(Fields<HitPointsContext>& fields) { fields.Required("hp", &HitPointsContext::hp); }
  void Init(IDamageHandler* handler);
  void Reaction(Message message, const Parameters& parameters = {}) override;

  Handle<Image> hp;
};

// A name plate, made from [player, always shown, damage handler].
class LoginContext : public ItemContext, public virtual ISubscriber {
 public:
  static void Describe(Fields<LoginContext>& fields);
  void Initialize(const Parameters& parameters) override;
  void Reaction(Message message, const Parameters& parameters = {}) override;

  Handle<Text> label, level;
  Handle<CanvasGroup> invisibleGroup;

 private:
  void OnFrame() override;
  // Hiding ends a flash half way.
  void OnDisabled() override { label->color = teamColor; }
  Routine Flash();
  Routine Tint(Color goal);

  Handle<IHighlightable> highlightable;
  Color teamColor{1, 1, 1, 1};
  RoutineHandle animationHit;
  bool alwaysShow = false;
};

// The prompt over the object that the player can use.
class InteractiveButtonContext : public ItemContext, public virtual ISubscriber {
 public:
  void Initialize(const Parameters&) override {}
  void Reaction(Message message, const Parameters& parameters = {}) override;

 private:
  void OnCreated() override;
};

// A count-down over a turret or a grenade, made from [seconds, object, icon path].
class InteractiveTimer : public ItemContext {
 public:
  static void Describe(Fields<InteractiveTimer>& fields);
  void Initialize(const Parameters& parameters) override;
  void StartTime(int seconds, SceneObject* position, std::string_view image);

  Handle<Text> timerText;
  Handle<Image> captionImage;

 private:
  Routine CountDown(int timer);
};

// A clickable marker on the hangar's hero, made from [target, sprite, category, slot].
class ButtonContext : public ItemContext {
 public:
  static void Describe(Fields<ButtonContext>& fields);
  void Initialize(const Parameters& parameters) override;
  UIItemType ItemType() const override { return UIItemType::ItemLoginContext; }

  void Click();
  void OnHover();
  void OffHover();

  Handle<Image> image;
  ItemShopType category = ItemShopType::ItemEmpty;
  WeaponSlot slot = WeaponSlot::None;
  int itemId = -1;
};

// Shows or hides the scene's markers: those of its first search that found any.
class ItemContextEnabler : public Component {
 public:
  static void Describe(Fields<ItemContextEnabler>& fields) {
    fields.Operation("Check", &ItemContextEnabler::Check);
  }
  void Check(bool value);

 private:
  void Start() override { Check(false); }

  std::vector<Handle<ButtonContext>> buttons;
};

}  // namespace Qavo::Shooter
