/*
 * Turns changes of the experience resource into rank changes. `Start` fetches the ranks and
 * extends a short design; the loaded profile then supplies the resource to listen to. Each change
 * runs `UpdateRank`, which finds the rank reached, refreshes its progress range and either signals
 * progress or pays and announces the new rank. Lookups by position rely on the list being in level
 * order, and lookups by experience on costs that rise.
 */
#include "core/references/rank_system.h"

#include <algorithm>

#include "core/data/data_values.h"
#include "core/data/payer.h"
#include "core/helpers/scoped_flag.h"
#include "core/interfaces/analitycs.h"
#include "core/messages/events_queue.h"
#include "core/references/lookup.h"
#include "engine/content/fields.h"

namespace Qavo {

void RankSystem::Describe(Fields<RankSystem>& fields) {
  fields.Base<StaticBehaviour>()
      .Optional("expResourceId", &RankSystem::expResourceId)
      .Optional("callPageOnLevelUp", &RankSystem::callPageOnLevelUp);
}

void RankSystem::Start() {
  Registry::AddSubscriber(StaticType::UI, this);
  ranks = GetRefs<ReferenceRanks>(ReferenceType::Ranks);
  if (ranks) GenerateRanks();
}

void RankSystem::GenerateRanks() {
  constexpr size_t kLevels = 100;
  auto list = ranks->items;
  // From two ranks up, growth starts at the last authored cost: after 4000 come 5800 and 8410.
  if (list.size() < 2 || list.size() > 3) return;
  while (list.size() < kLevels) {
    list.push_back(list.back()->Next());
    // The clone carries its predecessor's order, so it is moved one further.
    list.back()->order = list[list.size() - 2]->order + 1;
  }
  ranks->SetList(std::move(list));
}

void RankSystem::Reaction(Message message, const Parameters&) {
  if (message == Message::ProfileLoaded) {
    // The message may come again, and the old subscription must go before the resource is
    // replaced.
    if (resource) resource->OnChangedItem.Remove(this);
    resource = GetData<DataResource>(ReferenceType::Resources, expResourceId);
    if (resource) resource->OnChangedItem.Add(this, &RankSystem::OnExperienceUpdate);
    OnExperienceUpdate();
  } else if (message == Message::ServerClick) {
    // With no current rank, the next update adopts the rank it finds without paying or announcing
    // it.
    current = nullptr;
  }
}

ReferenceRank* RankSystem::GetRank(int index) const {
  if (!ranks || ranks->items.empty()) return nullptr;
  return ranks->items[std::min(static_cast<size_t>(std::max(index, 0)), ranks->items.size() - 1)].get();
}

// The search starts at the second rank, so the first is the answer for any lower amount. With
// costs 0, 1200 and 4000, 1199 gives level 1 and 1200 gives level 2. Past the last cost, the last
// rank stays.
ReferenceRank* RankSystem::GetRank(double experience) const {
  if (!ranks || ranks->items.empty()) return nullptr;
  const auto beyond = std::find_if(ranks->items.begin() + 1, ranks->items.end(),
                                   [experience](const auto& rank) { return rank->Cost() > experience; });
  return std::prev(beyond)->get();
}

// A rank's rewards may include experience. That change waits for the running update to end, so each level is
// paid once.
void RankSystem::OnExperienceUpdate() {
  // Set before the guard, so that a nested call returns at once but leaves a request for the
  // running loop.
  updateAgain = true;
  if (updating) return;
  const ScopedFlag busy(updating);
  while (std::exchange(updateAgain, false)) UpdateRank();
}

void RankSystem::UpdateRank() {
  ReferenceRank* rank = resource ? GetRank(resource->value) : nullptr;
  if (!rank) return;
  // A level used as a position points to the rank after it. At the last rank the index is clamped,
  // and `next` is that same rank.
  const ReferenceRank* next = GetRank(static_cast<int>(rank->level));
  rank->expa = Clamper(static_cast<float>(rank->Cost()), static_cast<float>(resource->value),
                       static_cast<float>(next->Cost()));
  if (!current) {
    current = rank;
  } else if (rank == current) {
    rank->OnUpdate();
  } else {
    // Moving from level 2 to 4 visits positions 2 and 3, which pays levels 3 and 4. `current`
    // changes after the payments, and a single announcement follows.
    for (int64_t passed = current->level; passed < rank->level; ++passed) {
      GetRank(static_cast<int>(passed))->Reward(payer);
    }
    current = rank;
    Announce(*rank);
  }
}

void RankSystem::Announce(ReferenceRank& rank) {
  Event(Message::RankUp, {&rank});
  if (auto* queue = Instance<IEventsQueue>(); queue && callPageOnLevelUp != Page::None) {
    queue->AddToQueue(StaticType::UI, Message::RequestPage, true, {callPageOnLevelUp, &rank});
  }
  if (analitycs) {
    Json parameters = Json::Object();
    parameters.Set("level_id", rank.level);
    analitycs->SendEvent("level_unlock", parameters);
  }
}

}  // namespace Qavo
