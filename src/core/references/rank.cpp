/*
 * Turns authored level data into priced, rewarded ranks and moves them to and from the dictionary
 * form. The collection's `Derive` numbers the ranks first, because each rank then takes its id,
 * name and cost from its level. The dictionary form carries one reward list, which reading sorts
 * back into universal, slot and spawn rewards. `Next` relies on that round trip to copy a rank.
 * `Rewards` builds its list once and keeps it until the next read.
 */
#include "core/references/rank.h"

#include <algorithm>
#include <cmath>

#include "core/references/dictionary_form.h"
#include "engine/content/fields.h"
#include "engine/render/sprite.h"

namespace Qavo {

namespace {

constexpr std::string_view kRankCategory = "level_up";

// The two zeros are literal, not padding: level 2 gives "ranks.002" and level 12 gives
// "ranks.0012".
std::string RankId(int64_t level) { return fmt::format("ranks.00{}", level); }

// A reward of nothing, which gives a tool a row to edit.
Shared<ReferencePrice> Filler(const std::string& rankId, std::string_view currency) {
  auto filler = std::make_shared<ReferenceRewardUniversal>();
  filler->id = fmt::format("{}.rewardResources.{}", rankId, currency);
  filler->order = 0;
  filler->resourceId = fmt::format("resources.{}", currency);
  return filler;
}

}  // namespace

// The "cost" key fills `exp`. Left out, `exp` stays at -1, which tells `Derive` to compute the
// standard cost.
void ReferenceRank::Describe(Fields<ReferenceRank>& fields) {
  fields.Base<Reference>()
      .Optional("level", &ReferenceRank::level)
      .Optional("cost", &ReferenceRank::exp)
      .Optional("rewards", &ReferenceRank::rewardResources)
      .Optional("rewardSpawn", &ReferenceRank::referenceRewardSpawn)
      .Optional("rewardSlot", &ReferenceRank::referenceRewardSlot);
}

// Sums one step for each level from 2 up, so level 1 and below cost 0. Level 2 adds 1 *
// trunc(12.96) * 100 = 1200 and level 3 adds 2 * trunc(14.75) * 100 = 2800, which makes 4000. The
// finite check ends the loop early for a huge level, once the power has overflowed.
double ReferenceRank::CostOfLevel(int64_t level) {
  double cost = 0;
  for (int64_t p = 2; p <= level && std::isfinite(cost); ++p) {
    const float step = 10.0f * std::pow(1.1385f, static_cast<float>(p));
    cost += static_cast<double>(p - 1) * static_cast<double>(std::trunc(step)) * 100;
  }
  return cost;
}

Shared<Sprite> ReferenceRank::IconSprite() const { return Resources::Load<Sprite>(icon); }

// The list is built at the first call and then shared. A later change to the reward fields does
// not show in it until `Deserealize` drops it.
ReferencePrices* ReferenceRank::Rewards() const {
  if (rewards) return rewards.get();
  rewards = std::make_shared<ReferencePrices>();
  for (const auto& reward : rewardResources) {
    if (!reward->resourceId.empty() && reward->amount != 0) rewards->items.push_back(reward);
  }
  for (const auto& reward : {referenceRewardSlot, referenceRewardSpawn}) {
    if (reward && reward->amount != 0) rewards->items.push_back(reward);
  }
  return rewards.get();
}

void ReferenceRank::SetLevel(int64_t newLevel) {
  level = newLevel;
  name = std::to_string(level);
}

// The clone comes back with this rank's id and, from level 2 on, a standard cost, so level, name,
// cost and id are all set anew. The cost grows from this rank's own: 1200 gives 1740. A cost of 0
// stays 0.
Shared<ReferenceRank> ReferenceRank::Next() const {
  auto next = Clone();
  next->SetLevel(level + 1);
  next->exp = std::trunc(exp * static_cast<double>(1.45f));
  next->id = RankId(next->level);
  return next;
}

void ReferenceRank::Derive() {
  if (id.empty()) id = RankId(level);
  if (name.empty()) name = std::to_string(level);
  if (exp < 0) exp = CostOfLevel(level);
  // Must come before the loop, which numbers the rewards that remain, and before the other
  // methods, which use each entry without a null check.
  std::erase(rewardResources, nullptr);  // content faults, already reported
  int position = 0;
  for (const auto& reward : rewardResources) {
    DerivePrice(reward, fmt::format("{}.rewards.{}", id, position++), kRankCategory);
  }
  DerivePrice(referenceRewardSlot, id + ".rewardSlot", kRankCategory);
  DerivePrice(referenceRewardSpawn, id + ".rewardSpawn", kRankCategory);
}

// Gold and gems always get a row: a missing gold row goes first and a missing gems row follows the
// universal rewards. `TakeReward` drops rows with an amount of 0, so fillers do not pile up in
// copies.
Json ReferenceRank::SerializeRewards() const {
  const auto gives = [this](std::string_view resourceId) {
    return std::any_of(rewardResources.begin(), rewardResources.end(),
                       [&](const auto& reward) { return reward->resourceId == resourceId; });
  };
  ReferencePrices list;
  if (!gives("resources.gold")) list.items.push_back(Filler(id, "gold"));
  for (const auto& reward : rewardResources) {
    if (!reward->resourceId.empty()) list.items.push_back(reward);
  }
  if (!gives("resources.gems")) list.items.push_back(Filler(id, "gems"));
  if (referenceRewardSlot) list.items.push_back(referenceRewardSlot);
  if (referenceRewardSpawn) list.items.push_back(referenceRewardSpawn);
  return list.Serialize();
}

// The rewards are by hand: the form keeps them, the slot and the spawn as one list.
Json ReferenceRank::Serialize() const {
  Json dictionary = Reference::Serialize();
  WriteFields<ReferenceRank, Reference>(*this, dictionary);
  dictionary.Set("rewards", SerializeRewards());
  return dictionary;
}

void ReferenceRank::Deserealize(const Json& dictionary) {
  Reference::Deserealize(dictionary);
  ReadFields<ReferenceRank, Reference>(*this, dictionary);
  // The level has to be read by now. Level 1 keeps the cost that was read.
  if (level >= 2) exp = CostOfLevel(level);
  // The kept list was built from the old rewards.
  rewards = nullptr;
  rewardResources.clear();
  const auto list = FromDictionary<ReferencePrices>(ExtractDictionary(dictionary, "rewards"));
  for (const auto& reward : list->items) TakeReward(reward);
}

// Sorts one entry of the list by its kind; a kind that is neither slot, spawn nor universal is
// dropped. A universal reward with a positive amount takes the place of an earlier one with the
// same id.
void ReferenceRank::TakeReward(const Shared<ReferencePrice>& reward) {
  const std::string kind = reward->PriceType();
  if (kind == "reward.slot" || kind == "reward.spawn") {
    (kind == "reward.slot" ? referenceRewardSlot : referenceRewardSpawn) = reward;
    reward->category = kRankCategory;
  } else if (auto universal = std::dynamic_pointer_cast<ReferenceRewardUniversal>(reward)) {
    const auto earlier = std::find_if(rewardResources.begin(), rewardResources.end(),
                                      [&](const auto& other) { return other->id == reward->id; });
    if (earlier != rewardResources.end() && reward->amount > 0) {
      *earlier = std::move(universal);
      // `reward` still points to the record after the move, since both pointers shared it.
      reward->category = kRankCategory;
    } else if (reward->amount != 0) {
      rewardResources.push_back(std::move(universal));
    }
  }
}

void ReferenceRanks::Derive() {
  int64_t level = 1;
  for (const auto& rank : items) {
    // Levels must be set before the base call, which derives each rank from its level. Positions
    // count every rank, so authored levels 1, 1, 5, 1 become 1, 2, 5, 4.
    if (rank->level == 1) rank->level = level;  // left at its default
    ++level;
  }
  EditableCollectionOf::Derive();
}

}  // namespace Qavo
