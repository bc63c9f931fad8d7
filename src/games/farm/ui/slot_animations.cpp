/*
 * Fills a slot with copies of one template picture and gives them up again. PlantImages follows
 * the placements from LayOut and lists each copy in `items`. TakeRandom only unlists a picture, so
 * whoever takes it must destroy it, while Clear destroys those still listed.
 */
#include "games/farm/ui/slot_animations.h"

#include "core/helpers/random_helpers.h"
#include "games/farm/ui/plant_motions.h"
#include "ui/tweens/itween_animation.h"

namespace Qavo::Farm {

void PlantPair::Describe(Fields<PlantPair>& fields) {
  fields.Base<UIBase>().Required("plant", &PlantPair::plant).Required("shadow", &PlantPair::shadow);
}

void SlotAnimations::Describe(Fields<SlotAnimations>& fields) {
  fields.Base<UIBase>()
      .Required("plantRect", &SlotAnimations::plantRect)
      .Required("plantsParent", &SlotAnimations::plantsParent);
}

void SlotAnimations::PlantImages(const ReferencePlant& plant) {
  PlantPair* previous = nullptr;
  for (const Placement& placement : LayOut(plant.seedsDensity)) {
    PlantPair* pair = CloneImage(placement, static_cast<float>(plant.seedsScale));
    // LayOut puts an attached picture right after its carrier, so `previous` is set here. It moves
    // with the carrier and gets no motion of its own.
    if (placement.attached) {
      pair->Owner()->SetParent(previous->plant->Owner(), Keep::World);
      pair->Owner()->SetLocalRotation({});
    } else if (morvex) {
      StartPlantMotion(*morvex.Get(), *pair, plant, placement.index);
    }
    previous = pair;
  }
}

PlantPair* SlotAnimations::CloneImage(const Placement& placement, float seedsScale) {
  auto* pair = Instantiate<PlantPair>(plantRect->Owner(), plantsParent);
  pair->rectTransform->SetAnchoredPosition(placement.position);
  for (const auto& image : {pair->plant, pair->shadow})
    image->Owner()->SetLocalScale(Vec3(placement.scale * seedsScale, 1));
  pair->Owner()->SetActive(true);
  items.emplace_back(pair);
  Log::Info("New items count {0}", items.size());
  return pair;
}

void SlotAnimations::Clear() {
  for (; !items.empty(); items.pop_back()) {
    // An entry whose object is already gone is simply dropped.
    if (items.back()) Destroy(items.back()->Owner());
  }
}

PlantPair* SlotAnimations::TakeRandom() {
  // Riders are children of the taken picture and leave with it, so they must leave the list too.
  PlantPair* taken = GetRnd(items);
  if (taken)
    std::erase_if(items, [taken](const auto& pair) { return pair->Owner()->IsUnder(taken->Owner()); });
  return taken;
}

}  // namespace Qavo::Farm
