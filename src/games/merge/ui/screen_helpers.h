#pragma once

#include "engine/render/particle_system.h"
#include "ui/items/item_price_view.h"

namespace Qavo::Merge {

// Where passing effects are drawn: over the main screen, and under any window.
class EffectsLayer : public Component {
 public:
  static inline Handle<EffectsLayer> Instance;

 private:
  void OnCreated() override { Instance = this; }
};

// An effect that returns to the pool by itself.
void PlayEffect(int id, Vec3 position);
// An effect to keep, at the origin of `parent`. Null when there is no such effect.
ParticleSystem* HoldEffect(int id, SceneObject* parent);
void ReturnEffect(int id, ParticleSystem* effect);

// Makes the view the first time, and gives it the price afterwards. Without a price nothing changes.
void ShowPrice(Handle<ItemPriceView>& view, UIItemType kind, SceneObject* parent, IPrice* price);
// Has the resources bar show what shops take.
void ShowShopResources();
// Tells the player that an ad could not be shown.
void WarnNoVideo();

// A tab has a look for being chosen, one for not being, and a page.
void ShowTab(bool chosen, SceneObject* chosenLook, SceneObject* otherLook, SceneObject* page);

// Also true in a game without one.
bool IsTutorialOver();
float ScreenHeightInUnits();
// Never passes the target, however long the step.
Vec2 StepTowards(Vec2 from, Vec2 target, float step);

// Shows an object for a while. Showing it again starts the time anew.
class TimedCaption {
 public:
  void Show(Component& owner, SceneObject* caption, int seconds);

 private:
  RoutineHandle hiding;
};

}  // namespace Qavo::Merge
