/*
 * Computes the player's place among rivals with formula-made scores and writes it into the top's
 * member list. Loading the profile finds the top and starts a timer loop, which compares place and
 * nick with the player's row and sends the members only when one of them differs.
 */
#include "games/merge/data/local_leaderboard.h"

#include "core/data/data_top.h"
#include "core/data/data_values.h"
#include "core/data/profile_base.h"
#include "core/references/lookup.h"
#include "ui/hub.h"

namespace Qavo::Merge {

void LocalLeaderboard::Describe(Fields<LocalLeaderboard>& fields) {
  fields.Optional("topId", &LocalLeaderboard::topId)
      .Optional("rivals", &LocalLeaderboard::rivals)
      .Optional("bestScore", &LocalLeaderboard::bestScore)
      .Optional("steepness", &LocalLeaderboard::steepness)
      .Optional("interval", &LocalLeaderboard::interval);
}

void LocalLeaderboard::Start() {
  Hub::Subscribe(this);
  // The profile may have loaded before this started.
  if (const auto* profile = Instance<ProfileBase>(); profile && profile->IsLoaded()) SignIn();
}

void LocalLeaderboard::Reaction(Message message, const Parameters&) {
  if (message == Message::ProfileLoaded) SignIn();
}

void LocalLeaderboard::SignIn() {
  top = GetData<DataTop>(ReferenceType::Tops, topId);
  // A later sign-in only looks up the top again; a second loop would answer twice per interval.
  if (!next) Answer();
}

int64_t LocalLeaderboard::PlaceOf(double score) const {
  // Written as a negation so that NaN also lands in last place.
  if (!(score > 0)) return rivals;
  if (score >= bestScore) return 0;
  // Rivals at places below (best / score)^(1 / steepness) - 1 score at least as much.
  const double ahead = std::floor(std::pow(bestScore / score, 1 / steepness));
  // With the default steepness, a score of best / 100 gives 2.33, floored to place 2. Clamping
  // comes before the cast, since a tiny score can give a value too large for int64_t.
  return static_cast<int64_t>(std::clamp(ahead, 0.0, static_cast<double>(rivals)));
}

void LocalLeaderboard::Answer() {
  // Scheduled before the early returns, so the loop goes on while there is nothing to answer.
  next = After(interval, [this] { Answer(); });
  if (!top || !top->entered) return;
  const int64_t place = PlaceOf(top->Score());
  DataMembers& members = *top->members;
  DataMember* me = members.Me();
  const auto* login = GetData<DataString>(ReferenceType::Strings, "strings.login");
  const std::string nick = login ? login->Shown() : "";
  if (me && me->place == place && me->nick == nick) return;
  if (!me) {
    auto row = std::make_shared<DataMember>();
    const auto* id = GetData<DataString>(ReferenceType::Strings, "strings.playerId");
    row->id = row->referenceId = row->playerId = id ? id->value : "";
    row->isMe = true;
    me = row.get();
    members.Add(std::move(row));
  }
  me->place = place;
  me->nick = nick;
  me->score = top->Score();
  members.Send();
}

}  // namespace Qavo::Merge
