/*
 * Shows tournament tables, pays the prize of an ended tournament and animates the player's climb
 * in the ranking. WindowTournamentReward looks up the prize when shown and pays it on Close,
 * whichever way that is reached. WindowPlaceInformer draws all rows at once, then Climb runs as a
 * routine over several frames: it adds filler rows, takes the player's row out of the table,
 * scrolls the table past it and puts the row back. Climb relies on the order of the item list, in
 * which the fillers follow the real rows.
 */
#include "games/crowd/ui/window_tournament.h"

#include "battle/bots/ai_dispatcher.h"
#include "core/data/payer.h"
#include "core/formats/text_format.h"
#include "core/formats/time_format.h"
#include "core/helpers/random_helpers.h"

namespace Qavo::Crowd {
namespace {

constexpr int64_t kMostFillerRows = 30;
constexpr float kEndOfClimb = 0.95f;  // of the scroll range

// Returns null for an empty id, an unknown set or a set without rewards.
ReferenceRewardsPlace* RewardTable(std::string_view id) {
  const auto* set =
      id.empty() ? nullptr : GetRef<ReferenceRewardPlaceContainer>(ReferenceType::RewardsPlace, id);
  return set ? set->rewards.get() : nullptr;
}

void TintByPlace(Image* image, const std::vector<Color>& colors, int64_t place) {
  // Places beyond either end take the nearest colour: with 3 colours, place 5 is clamped to 3 and
  // uses index 2, and place 0 uses index 0.
  if (image && !colors.empty()) image->color = colors[std::clamp<int64_t>(place, 1, std::ssize(colors)) - 1];
}

float HeightOf(const ItemTop* row) { return row->Owner()->Position().y; }

}  // namespace

void WindowTournament::Describe(Fields<WindowTournament>& fields) {
  fields.Base<Window>()
      .Required("placers", &WindowTournament::placers)
      .Optional("rootRewards", &WindowTournament::rootRewards)
      .Optional("dataRewardsId", &WindowTournament::dataRewardsId)
      .Optional("timer", &WindowTournament::timer);
}

void WindowTournament::AfterShow(const Parameters& parameters) {
  Window::AfterShow(parameters);
  for (TransformMapper& placer : placers) placer.Init();
  // Prize rows are made once and kept for later showings.
  if (rootRewards && items.empty()) CreateRewardRows();
  // The countdown follows the first table only. Its time is held at zero, so an ended tournament
  // never shows a negative one.
  if (timer && !placers.empty() && placers.front().dataTop)
    WhileShown(1, [this] { timer->text = ToTimeFull(std::max(0.0, placers.front().dataTop->Left())); });
}

void WindowTournament::CreateRewardRows() {
  const ReferenceRewardsPlace* table = RewardTable(dataRewardsId);
  if (!table) return;
  for (const auto& prize : table->items) {
    // Prizes worth nothing, and those with order -1, get no row.
    if (prize->GetAmount(payer) != 0 && prize->order != -1)
      items.Add(UIItemType::ItemRewardPlace, rootRewards, {prize});
  }
}

void WindowTournamentReward::Describe(Fields<WindowTournamentReward>& fields) {
  fields.Base<Window>()
      .Optional("tournamentText", &WindowTournamentReward::tournamentText)
      .Required("placeText", &WindowTournamentReward::placeText)
      .Required("rewardText", &WindowTournamentReward::rewardText)
      .Optional("imageMain", &WindowTournamentReward::imageMain)
      .Optional("imageShadow", &WindowTournamentReward::imageShadow)
      .Required("okButton", &WindowTournamentReward::okButton)
      .Optional("mainColors", &WindowTournamentReward::mainColors)
      .Optional("shadowColors", &WindowTournamentReward::shadowColors);
}

void WindowTournamentReward::Init() {
  Window::Init();
  OnPress(okButton, [this] { Close(-1); });
}

void WindowTournamentReward::AfterShow(const Parameters& parameters) {
  Window::AfterShow(parameters);
  dataTop = parameters.Get<DataTop>();
  const ReferenceRewardsPlace* table = dataTop ? dataTop->Reference()->Rewards() : nullptr;
  reward = table ? table->GetByPlace(dataTop->rewardPlace) : nullptr;
  // Without a prize there is nothing to show, and the window closes itself.
  if (reward) return UpdateInfo();
  // Not within the delivery of this page: the windows behind this one in the list would hear it last.
  After(0, [this] { Close(-1); });
}

void WindowTournamentReward::UpdateInfo() {
  placeText->text = Translate("label_place", dataTop->rewardPlace);
  SetText(tournamentText, Translate(dataTop->referenceId));
  rewardText->text = reward->GetAmountString(payer);
  TintByPlace(imageMain, mainColors, dataTop->rewardPlace);
  TintByPlace(imageShadow, shadowColors, dataTop->rewardPlace);
}

void WindowTournamentReward::Close(float timeout) {
  // The prize is empty after the first payment, so closing again pays nothing.
  if (reward) Pay();
  Window::Close(timeout);
}

void WindowTournamentReward::Pay() {
  // The member is emptied before Pay runs, so a Close reached during the payment could not pay a
  // second time.
  std::exchange(reward, nullptr)->Pay(payer);
  dataTop->rewardPlace = -1;
  if (Data* score = dataTop->Reference()->DataScore()) score->Reset();
  dataTop->lastPlace = 0;
  // Comes last, so that whoever hears it finds the place, score and last place already reset.
  dataTop->Send();
}

void WindowPlaceInformer::Describe(Fields<WindowPlaceInformer>& fields) {
  fields.Base<Window>()
      .Required("parent", &WindowPlaceInformer::parent)
      .Required("scroll", &WindowPlaceInformer::scroll)
      .Required("itemParent", &WindowPlaceInformer::itemParent)
      .Optional("minSpeed", &WindowPlaceInformer::minSpeed)
      .Optional("lerpSpeed", &WindowPlaceInformer::lerpSpeed)
      .Optional("caption", &WindowPlaceInformer::caption)
      .Required("dataRewardsId", &WindowPlaceInformer::dataRewardsId);
}

void WindowPlaceInformer::AfterShow(const Parameters& parameters) {
  Window::AfterShow(parameters);
  reward = RewardTable(dataRewardsId);
  dataTop = parameters.Get<DataTop>();
  delta = parameters.Get<int64_t>();
  if (!dataTop) return;
  SetText(caption, Translate(dataTop->referenceId));
  Draw();
  // The climb takes its length from delta and not from the saved place, so this need not wait for
  // the animation.
  dataTop->SaveLastPlace();
}

void WindowPlaceInformer::Draw() {
  items.Clear();
  std::optional<size_t> ownIndex;
  for (DataMember* member : dataTop->members->Records()) {
    // The size before the Add is the index the player's row is about to get. If the player is not
    // in the table, the index stays empty and no climb starts.
    if (member->isMe) ownIndex = items.size();
    items.Add(UIItemType::ItemTop, parent, {member, member->isMe ? delta : int64_t{0}, reward});
  }
  if (ownIndex && items[*ownIndex]) StartRoutine(Climb(*ownIndex));
}

// Made-up rows below the real ones, so that a climb from the bottom has something to pass.
void WindowPlaceInformer::AddFillerRows() {
  auto* bots = Instance<IAIDispacther>();
  Shared<DataMember> last = items[items.size() - 1]->dataMember;
  // A climb of 4 places adds 4 rows and one of 100 adds 30; a delta of 0 or less adds none.
  for (int64_t i = 0; i < std::min(kMostFillerRows, delta); ++i) {
    auto copy = std::make_shared<DataMember>();
    // Copied through its serialized form, so that changing the copy leaves the real member alone.
    // Each copy starts from the one before it: after place 50 come 51 and 52, with scores that
    // fall until they reach 0.
    copy->Deserealize(last->Serialize());
    copy->nick = bots ? RandomElement(bots->nicks) : "";
    copy->score = std::max(0.0, copy->score - Random::Range(1, 5));
    // The last real row may be the player's own, and its copies must not count as the player.
    copy->isMe = false;
    ++copy->place;
    items.Add(UIItemType::ItemTop, parent, {copy, reward});
    last = copy;
  }
}

// The waits for the next frame let the layout take in new rows, a changed order or a new scroll
// position before heights are read.
Routine WindowPlaceInformer::Climb(size_t ownIndex) {
  co_await NextFrame();
  AddFillerRows();
  const Handle<ItemTop> own = items[ownIndex], neighbour = items[ownIndex + 1];
  if (!neighbour) co_return;
  // Remembered so the row can return to its final place at the end.
  const int siblingIndex = own->Owner()->SiblingIndex();
  // The row at the place the player climbed from: index 4 with a delta of 10 gives 14, or the last
  // index if the list is shorter.
  const ItemTop* cameFrom = items[std::min<size_t>(ownIndex + delta, items.size() - 1)];
  own->Owner()->SetSiblingIndex(cameFrom->Owner()->SiblingIndex());
  co_await NextFrame();
  Vec2 normalized(0);
  scroll->SetNormalizedPosition(normalized);
  co_await NextFrame();

  // Outside the scrolled content the row stands still while the others move past it.
  own->Owner()->SetParent(itemParent, Keep::Local);
  own->Owner()->SetLocalPosition(Vec3(0));
  own->SetPosition(dataTop->Place() + kMostFillerRows);
  std::vector<Handle<ItemTop>> up;
  // Rows above the player's, in list order, so that the last one is the nearest still to be
  // passed.
  std::ranges::copy_if(items, std::back_inserter(up),
                       [&](const auto& row) { return HeightOf(row) > HeightOf(own); });
  // The neighbour, the row that follows the player's in the list, marks the goal. The climb ends
  // when it is no longer above the player's row, or when the scroll nears its end.
  while (!up.empty() && HeightOf(own) < HeightOf(neighbour) && normalized.y < kEndOfClimb) {
    while (up.size() > 1 && HeightOf(up.back()) < HeightOf(own)) up.pop_back();
    // Slows down as the goal nears. With the default speeds a gap of 400 pixels gives 0.1 of the
    // range a second; below 200 pixels minSpeed takes over, so the last stretch does not crawl.
    normalized.y += Time::Delta() * std::max((HeightOf(neighbour) - HeightOf(own)) * lerpSpeed, minSpeed);
    scroll->SetNormalizedPosition(normalized);
    // Stored places count from 0. Below the row stored as 11, which is twelfth, the player's row
    // shows 13.
    own->SetPosition(up.back()->dataMember->place + 1);
    co_await NextFrame();
  }
  own->SetPosition(own->dataMember->place + 1);
  own->Owner()->SetParent(parent, Keep::Local);
  // Set after the return to the parent, since the index counts among that parent's children.
  own->Owner()->SetSiblingIndex(siblingIndex);
}

}  // namespace Qavo::Crowd
