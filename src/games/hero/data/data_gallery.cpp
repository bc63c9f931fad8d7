#include "games/hero/data/data_gallery.h"

#include "core/extract.h"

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

Json DataGalleryItem::Serialize() const {
  Json dictionary = Data::Serialize();
  dictionary.Set("current", current);
  dictionary.Set("bought", bought);
  return dictionary;
}

void DataGalleryItem::Deserealize(const Json& dictionary) {
  Data::Deserealize(dictionary);
  current = Extract<bool>(dictionary, "current");
  bought = Extract<bool>(dictionary, "bought");
}

bool DataSeason::Available(IPayer* payer) const {
  const ReferenceSeason* season = Reference();
  return DataGalleryItem::Available(payer) ||
         (season && season->requirement && season->requirement->Check(payer));
}

std::vector<DataUnitHero*> DataUnitsHero::DrawUnbought(size_t count) const {
  std::vector<DataUnitHero*> taken = Records(), drawn;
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
