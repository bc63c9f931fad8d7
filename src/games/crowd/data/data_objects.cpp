/*
 * Tracks which skins and effects the player owns and wears, and looks records up by group. Buy
 * takes the payment and hands over to Reward, which marks the record bought and current; the
 * collection's SetCurrent is what clears the others in the group.
 */
#include "games/crowd/data/data_objects.h"

#include "core/data/data_values.h"
#include "core/references/lookup.h"
#include "engine/content/fields.h"

namespace Qavo::Crowd {

bool DataObjectCrowd::Available(IPayer* payer) const {
  if (bought) return true;
  const ReferenceObjectCrowd* design = Reference();
  // A design with a price and no requirement can be had only by buying it. In the other cases the
  // requirement decides, even for one with a price.
  if (!design || (design->CanBuy() && design->requirement->id.empty())) return false;
  return design->requirement->Check(payer);
}

bool DataObjectCrowd::Buy(IPayer* payer) {
  const ReferenceObjectCrowd* design = Reference();
  // The chain stops at the first failure, so nothing is granted unless Pay succeeds.
  return design && design->priceResource && design->priceResource->Pay(payer) && Reward(nullptr, payer, 1);
}

bool DataObjectCrowd::Reward(const IPrice*, IPayer*, int64_t) {
  bought = isCurrent = true;
  Send();
  return true;
}

void DataObjectCrowd::SetShow(bool value) {
  show = value;
  Send();
}

void DataObjectCrowd::Describe(Fields<DataObjectCrowd>& fields) {
  fields.Optional("show", &DataObjectCrowd::show).Optional("bought", &DataObjectCrowd::bought);
}

std::vector<DataObjectCrowd*> DataObjectsCrowd::GetItems(ObjectGroup group) const {
  std::vector<DataObjectCrowd*> members = Records();
  // The group is known only through the design, so records without one belong to no group.
  std::erase_if(members, [group](const DataObjectCrowd* record) {
    return !record->Reference() || record->Reference()->objectGroup != group;
  });
  std::ranges::reverse(members);
  return members;
}

// After Reward a group may hold two current records until SetCurrent is called; the first in
// record order is returned.
DataObjectCrowd* DataObjectsCrowd::GetCurrent(ObjectGroup group) const {
  for (DataObjectCrowd* record : Records()) {
    if (record->isCurrent && record->Reference() && record->Reference()->objectGroup == group) return record;
  }
  return nullptr;
}

void DataObjectsCrowd::SetCurrent(const DataObjectCrowd* chosen) {
  if (!chosen || !chosen->Reference()) return;
  const std::vector<DataObjectCrowd*> members = GetItems(chosen->Reference()->objectGroup);
  // GetItems lists A, B, C as C, B, A, so walking it backwards updates them in record order.
  std::for_each(members.rbegin(), members.rend(),
                [&](auto* record) { record->SetCurrent(record == chosen); });
  Send();
}

DataUnitCrowd* DataUnitsCrowd::Neutral() const {
  // Only a found record is kept; while there is none, each call searches again.
  if (neutral) return neutral;
  for (DataUnitCrowd* record : Records()) {
    if (record->Reference() && record->Reference()->isNeutral) return neutral = record;
  }
  return nullptr;
}

void DataUnitGift::Describe(Fields<DataUnitGift>& fields) {
  fields.Required("dataLongId", &DataUnitGift::dataLongId).Required("dataUnitId", &DataUnitGift::dataUnitId);
}

DataLong* DataUnitGift::Counter() const { return GetData<DataLong>(ReferenceType::Longs, dataLongId); }

DataUnitCrowd* DataUnitGift::DataUnit() const {
  return GetData<DataUnitCrowd>(ReferenceType::Units, dataUnitId);
}

}  // namespace Qavo::Crowd
