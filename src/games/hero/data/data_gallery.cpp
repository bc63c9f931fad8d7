/*
 * Keeps the owned and worn flags of skins and seasons, announces their changes through Send, and
 * draws random skins that the player lacks.
 */
#include "games/hero/data/data_gallery.h"

#include "engine/content/fields.h"

namespace Qavo::Hero {

void DataGalleryItem::SetCurrent(bool value) {
  if (std::exchange(current, value) != value) Send();
}

bool DataGalleryItem::Available(IPayer*) const { return bought || (Reference() && Reference()->isDefault); }

bool DataGalleryItem::Reward(const IPrice*, IPayer*, int64_t) {
  bought = true;
  Send();
  return true;
}

void DataGalleryItem::Describe(Fields<DataGalleryItem>& fields) {
  fields.Optional("current", &DataGalleryItem::current).Optional("bought", &DataGalleryItem::bought);
}

bool DataSeason::Available(IPayer* payer) const {
  const ReferenceSeason* season = Reference();
  return DataGalleryItem::Available(payer) ||
         (season && season->requirement && season->requirement->Check(payer));
}

std::vector<DataUnitHero*> DataUnitsHero::DrawUnbought(size_t count) const {
  std::vector<DataUnitHero*> taken = Records(), drawn;
  // What remains is the list that GetRandom must avoid: bought skins and those without a design
  // record. Each pick joins it, so none comes twice. With 10 skins, 7 of them bought, a request
  // for 5 gives 3.
  std::erase_if(taken, [](const DataUnitHero* skin) { return !skin->bought && skin->Reference(); });
  while (drawn.size() < count) {
    DataUnitHero* skin = GetRandom(taken);
    if (!skin) break;
    taken.push_back(skin);
    drawn.push_back(skin);
  }
  return drawn;
}

void DataSeasons::TrySetCurrent(int galleryId) {
  if (DataSeason* season = GetById(galleryId); season && season->bought) season->SetCurrent(true);
}

}  // namespace Qavo::Hero
