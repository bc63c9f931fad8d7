/*
 * Dresses a gift in the town from its data record and adds to the record's counter when the
 * player's own crowd takes it. Init stores the counter that Get later raises, so a gift taken
 * before Init only hides and plays its effect.
 */
#include "games/crowd/round/unit_gift.h"

#include "core/data/data_values.h"
#include "core/helpers/random_helpers.h"
#include "engine/render/mesh/mesh_renderer.h"
#include "games/crowd/round/player_crowd.h"
#include "services/effects/ieffects.h"
#include "ui/hub.h"

namespace Qavo::Crowd {

void UnitGift::Describe(Fields<UnitGift>& fields) {
  fields.Optional("variants", &UnitGift::variants)
      .Optional("renderer", &UnitGift::renderer)
      .Optional("getEffect", &UnitGift::getEffect);
}

void UnitGift::Init(const DataUnitGift& gift) {
  dataLong = gift.Counter();
  Owner()->name = "gift[" + gift.dataLongId + "]";
  if (!renderer) {
    // Without a renderer the skin's mesh, material and podium label are all skipped.
    if (SceneObject* variant = RandomElement(variants)) variant->SetActive(true);
    return;
  }
  const ReferenceUnitCrowd& skin = *gift.DataUnit()->Reference();
  renderer->mesh = skin.meshNA ? skin.meshNA : skin.mesh;
  renderer->SetMaterial(skin.material);
  if (SceneObject* label =
          Owner()->Find(skin.typeUnit.empty() ? "Podium/label_usual" : "Podium/" + skin.typeUnit))
    label->SetActive(true);
}

void UnitGift::Get(bool isMine, PlayerCrowd& taker) {
  Owner()->SetActive(false);
  if (isMine && dataLong) {
    dataLong->Increment(1);
    // The text is read after the increment, so that the page is asked for with the raised counter.
    Hub::RequestPage(Page::Congratulation, dataLong->GetText(), Color{});
    taker.IncrementStat("statuette", 1);
  }
  if (auto* effects = Instance<IEffects>()) effects->Play(getEffect, Owner()->Position());
}

}  // namespace Qavo::Crowd
