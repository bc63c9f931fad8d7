/*
 * Builds a tournament table from the clock alone. SignIn finds the top once the profile is loaded,
 * and until then Refresh does nothing. Refresh divides the time into a period number and a
 * progress, first settles a period that has ended, then fills the members if the player has
 * entered. Standings can be worked out again for an earlier period, because its random draws
 * depend only on the period's number.
 */
#include "games/crowd/data/local_tournament.h"

#include "battle/bots/ai_dispatcher.h"
#include "core/data/data_top.h"
#include "core/helpers/current_time.h"
#include "games/crowd/data/counters.h"
#include "games/crowd/data/player_nick.h"
#include "ui/hub.h"

namespace Qavo::Crowd {
namespace {

constexpr double kStepBetweenRivals = 0.9;  // each ends with about this share of the one above
constexpr double kHeadStart = 0.3;          // the share of their scores that rivals begin a period with

}  // namespace

void LocalTournament::Describe(Fields<LocalTournament>& fields) {
  fields.Optional("topId", &LocalTournament::topId)
      .Optional("period", &LocalTournament::period)
      .Optional("rivals", &LocalTournament::rivals)
      .Optional("bestScore", &LocalTournament::bestScore)
      .Optional("periodLongs", &LocalTournament::periodLongs);
}

void LocalTournament::Start() {
  Owner()->KeepAcrossScenes();
  Hub::Subscribe(this);
  Registry::AddSubscriber(StaticType::Localization, this);
}

void LocalTournament::Reaction(Message message, const Parameters& parameters) {
  if (message == Message::ProfileLoaded) SignIn();
  // The rivals are named in the player's language, once the bots' names have followed it.
  if (message == Message::TranslateAll) After(0, [this] { Refresh(); });
  if (message == Message::SetPage && parameters.Get<Page>() == Page::Base) Refresh();
}

void LocalTournament::SignIn() {
  if (auto* id = GetData<DataString>(ReferenceType::Strings, "strings.playerId"); id && id->value.empty())
    id->Set(std::to_string(Random::System().Range(100'000, 1'000'000)));
  top = GetData<DataTop>(ReferenceType::Tops, topId);
  if (!top) return;
  // Like a server's, the answer to an entry comes a moment later.
  top->OnChangedItem.Add(this, [this] {
    // The empty member list marks an entry that has had no answer yet. `answer` keeps further
    // changes of the top from scheduling a second one.
    if (top->entered && top->members->Items().empty() && !answer) answer = After(0.3, [this] { Refresh(); });
  });
}

void LocalTournament::Refresh() {
  if (!top) return;
  // With a period of 86400, the time 216000 gives 2.5: period 2, half passed, ending at 259200.
  const double periods = CurrentTime() / static_cast<double>(period);
  const auto number = static_cast<int64_t>(periods);
  // A clock that is put back reopens nothing.
  if (number > top->rewardedVersion) ClosePeriod(number);
  top->end = static_cast<double>((number + 1) * period);
  if (top->entered) FillMembers(number, periods - static_cast<double>(number));
}

void LocalTournament::ClosePeriod(int64_t next) {
  // Only the stored period is settled, even if several have gone by since. A negative stored
  // number means there is none to settle, so just the new one is recorded.
  const int64_t ended = std::exchange(top->rewardedVersion, next);
  if (ended >= 0) {
    if (top->entered && top->Score() > 0 && top->rewardPlace <= 0) {
      // Must come before the score is reset below, since PlaceAmong reads the player's score. The
      // 1 asks for the final scores, and the added 1 turns the count of rivals ahead into a place
      // that starts from 1. A reward place that is already set is not overwritten.
      top->rewardPlace = PlaceAmong(Standings(ended, 1)) + 1;
      top->show = false;
    }
    if (Data* score = top->Reference()->DataScore()) score->Reset();
    for (const std::string& id : periodLongs) Counters::Set(id, 0);
    top->lastPlace = 0;
  }
  top->Send();
}

void LocalTournament::FillMembers(int64_t number, double progress) {
  std::vector<Rival> standings = Standings(number, progress);
  const int64_t ownPlace = PlaceAmong(standings);
  // The rows before this position all have at least the player's score, so the list stays sorted
  // without another sort.
  standings.insert(standings.begin() + ownPlace, {PlayerNick(), top->Score()});

  DataMembers& members = *top->members;
  for (const DataMember* member : members.Records()) members.Remove(member);
  for (int64_t place = 0; Rival & row : standings) {
    auto member = std::make_shared<DataMember>();
    member->id = member->referenceId = member->playerId = std::to_string(place);
    member->nick = std::move(row.nick);
    member->score = row.score;
    member->isMe = place == ownPlace;
    // The increment comes last because the id, `isMe` and the place of a row must share one
    // number, counted from 0.
    member->place = place++;
    members.Add(std::move(member));
  }
  members.Send();
}

std::vector<LocalTournament::Rival> LocalTournament::Standings(int64_t number, double progress) const {
  // Seeded with the period's number, so each refresh repeats the same draws and the scores only
  // grow. Adding, removing or reordering draws in the loop changes the rivals of every period.
  RandomGenerator dice(number);
  auto* bots = Instance<IAIDispacther>();
  std::vector<std::string> nicks = bots ? bots->nicks : std::vector<std::string>();
  std::vector<Rival> standings;
  for (int i = 0; i < rivals; ++i) {
    Rival& rival = standings.emplace_back();
    if (!nicks.empty()) {
      // The drawn nick is moved to the end and removed, so no entry of the list is used twice.
      // Rivals left over when the list runs out have an empty nick.
      std::swap(nicks[dice.Range(0, static_cast<int>(nicks.size()))], nicks.back());
      rival.nick = std::move(nicks.back());
      nicks.pop_back();
    }
    // For i = 2 and a best score of 4000 the base is 3240, and the draw puts it between about 2916
    // and 3564. Halfway through the period the factor below is 0.65.
    const double finalScore = bestScore * std::pow(kStepBetweenRivals, i) * dice.Range(0.9f, 1.1f);
    rival.score = std::ceil(finalScore * std::lerp(kHeadStart, 1.0, progress));
  }
  // The random spread can lift a rival above the one before it, so the loop's order is not yet the
  // final one.
  std::ranges::stable_sort(standings, std::greater(), &Rival::score);
  return standings;
}

int64_t LocalTournament::PlaceAmong(const std::vector<Rival>& standings) const {
  // Ties go to the rivals: with 300, 200, 200, 100 and an own score of 200 the result is 3, the
  // index of the player's row.
  return std::ranges::count_if(standings,
                               [own = top->Score()](const Rival& rival) { return rival.score >= own; });
}

}  // namespace Qavo::Crowd
