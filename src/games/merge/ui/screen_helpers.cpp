/*
 * Small helpers shared by the merge screens: effects taken from and returned to a pool, price
 * views made on demand, tab looks, screen measures and captions that hide after a while. Most are
 * plain functions that look up the service or record they need at the moment of the call and do
 * nothing, or give a neutral answer, when it is absent. TimedCaption differs in that it remembers
 * its pending hide between calls.
 */
#include "games/merge/ui/screen_helpers.h"

#include "core/formats/text_format.h"
#include "core/interfaces/ui.h"
#include "core/references/price.h"
#include "core/references/reference_values.h"
#include "engine/platform/screen.h"
#include "games/merge/data/ids.h"
#include "services/effects/ieffects.h"
#include "ui/hub.h"
#include "ui/panels/panel_player.h"
#include "ui/tutorial_records.h"

namespace Qavo::Merge {
namespace {

constexpr int kWarningSeconds = 2;

// The parent is tested before Play, so no effect is started that would have nowhere to go.
SceneObject* PlayUnder(int id, SceneObject* parent, Vec3 position) {
  auto* effects = Instance<IEffects>();
  SceneObject* effect = effects && parent ? effects->Play(id, position) : nullptr;
  if (!effect) return nullptr;
  effect->SetParent(parent);
  // Local scale is relative to the parent, so it is set once the parent is in place.
  effect->SetLocalScale(1);
  return effect;
}

}  // namespace

void PlayEffect(int id, Vec3 position) {
  if (EffectsLayer::Instance) PlayUnder(id, EffectsLayer::Instance->Owner(), position);
}

ParticleSystem* HoldEffect(int id, SceneObject* parent) {
  const SceneObject* effect = PlayUnder(id, parent, parent->Position());
  return effect ? effect->GetComponent<ParticleSystem>() : nullptr;
}

void ReturnEffect(int id, ParticleSystem* effect) {
  if (auto* effects = Instance<IEffects>()) effects->PutIntoPool(id, effect);
}

void ShowPrice(Handle<ItemPriceView>& view, UIItemType kind, SceneObject* parent, IPrice* price) {
  if (!price) return;
  if (view) return view->UpdateItem(price);
  view = Create<ItemPriceView>(kind, parent, {price});
}

void ShowShopResources() {
  const auto* design = GetRefs<ReferenceResources>(ReferenceType::Resources);
  if (design && PanelPlayer::Instance) PanelPlayer::Instance->Set(design->filterShops);
}

void WarnNoVideo() { Hub::Send(Message::ShowWarning, {Translate("c_ads_no_video"), kWarningSeconds}); }

void ShowTab(bool chosen, SceneObject* chosenLook, SceneObject* otherLook, SceneObject* page) {
  SetVisible(chosenLook, chosen);
  SetVisible(otherLook, !chosen);
  SetVisible(page, chosen);
}

bool IsTutorialOver() {
  const auto* tutorial = GetData<DataTutorial>(ReferenceType::Tutorials, kMainTutorial);
  return !tutorial || tutorial->IsCompleted();
}

float ScreenHeightInUnits() {
  const IUI* hub = Instance<IUI>();
  // Without a UI the height is divided by 1 and stays as it is. With a K of 2, a height of 1920
  // gives 960.
  return Screen::Size().y / (hub ? hub->K() : 1);
}

Vec2 StepTowards(Vec2 from, Vec2 target, float step) {
  const float distance = glm::distance(from, target);
  // The first test also covers a distance of zero, which would otherwise be divided by. From (0,0)
  // to (3,4) with a step of 2 the distance is 5, so the result is (1.2, 1.6).
  return distance <= step ? target : from + (target - from) * (step / distance);
}

void TimedCaption::Show(Component& owner, SceneObject* caption, int seconds) {
  // An earlier countdown has to end first, or it would hide the caption in the middle of its new
  // showing.
  hiding.Stop();
  SetVisible(caption, false);  // so that its entrance plays again
  SetVisible(caption, true);
  hiding = owner.After(seconds, [caption = Handle(caption)] { SetVisible(caption, false); });
}

}  // namespace Qavo::Merge
