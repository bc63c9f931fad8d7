/*
 * Fills and shows the table of teams and their players. A Result message carries a flag and a
 * cause: the flag opens or closes the table, and the cause is kept, since it decides which buttons
 * appear, whether the pointer is freed and which later message may close the table. Each opening
 * builds the rows anew from the rules' teams, whereas the timer and the scores are also written
 * between openings. A row gathers a player's numbers into one record and draws itself from that.
 */
#include "games/shooter/ui/match/window_result.h"

#include "battle/match/game_rules.h"
#include "battle/match/local/combatant.h"
#include "battle/match/match_services.h"
#include "core/formats/number_format.h"
#include "core/formats/text_format.h"
#include "core/references/rank_system.h"
#include "engine/text/rich_text.h"
#include "games/shooter/ui/upper_case.h"

namespace Qavo::Shooter {

void ItemTeamPlayer::Describe(Fields<ItemTeamPlayer>& fields) {
  fields.Optional("ping", &ItemTeamPlayer::ping)
      .Optional("login", &ItemTeamPlayer::login)
      .Optional("frags", &ItemTeamPlayer::frags)
      .Optional("deaths", &ItemTeamPlayer::deaths)
      .Optional("respawns", &ItemTeamPlayer::respawns)
      .Optional("rank", &ItemTeamPlayer::rank)
      .Optional("higlighterBlue", &ItemTeamPlayer::higlighterBlue)
      .Optional("higlighterRed", &ItemTeamPlayer::higlighterRed);
}

// A unit of this device's match brings its own counts; one of another's would read 0 until it told them.
void ItemTeamPlayer::Initialize(const Parameters& parameters) {
  const auto* player = parameters.Get<INetPlayer>();
  if (!player) return;
  const SceneObject* unit = player->Transform();
  const Combatant* counted = unit ? unit->GetComponent<Combatant>() : nullptr;
  // Ping and rank are not set here, so the row shows the record's defaults for them.
  Show(Int(parameters), {.login = player->NickName(),
                         .frags = counted ? counted->frags : 0,
                         .deaths = counted ? counted->deaths : 0,
                         .local = player->IsMine(),
                         .respawns = counted ? counted->respawns : 0});
}

void ItemTeamPlayer::Show(int place, const Player& player) {
  SetText(ping, ToText(player.ping));
  // The nickname is a player's own text; escaped, any markup in it shows as plain characters and
  // cannot restyle the row.
  SetText(login, RichText::Escape(player.login));
  SetText(frags, std::to_string(player.frags));
  SetText(deaths, std::to_string(player.deaths));
  SetText(respawns, std::to_string(player.respawns));
  const auto* ranks = Instance<IRankSystem>();
  // The badge is looked up only if the row has a picture for it, and an unknown rank leaves the
  // picture as it was.
  if (const IRank* badge = rank && ranks ? ranks->GetRank(player.rank) : nullptr)
    rank->sprite = badge->IconSprite();
  if (const auto* master = Instance<IMaster>(); master && player.local)
    SetVisible(master->Team() == 0 ? higlighterBlue : higlighterRed, true);
  Move(place);
}

void ItemResult::Describe(Fields<ItemResult>& fields) {
  fields.Optional("parameter", &ItemResult::parameter)
      .Optional("label", &ItemResult::label)
      .Optional("value", &ItemResult::value);
}

void ItemResult::Set(std::string text) {
  // The caption's translation key is the parameter's own name in upper case, so renaming an
  // enumerator changes the key.
  SetText(label, Translate(ToUpper(NameOf(parameter))));
  SetText(value, std::move(text));
}

void WindowResult::Describe(Fields<WindowResult>& fields) {
  fields.Base<Window>()
      .Optional("playerResultTable", &WindowResult::playerResultTable)
      .Optional("teamResultTable", &WindowResult::teamResultTable)
      .Optional("teamsStrip", &WindowResult::teamsStrip)
      .Optional("battleTimer", &WindowResult::battleTimer)
      .Optional("respawnButton", &WindowResult::respawnButton)
      .Optional("leaveButton", &WindowResult::leaveButton)
      .Optional("stats", &WindowResult::stats)
      .Optional("teamRoots", &WindowResult::teamRoots)
      .Optional("teamScores", &WindowResult::teamScores);
}

void WindowResult::Reaction(Message message, const Parameters& parameters) {
  if (message == Message::BattleTime) SetText(battleTimer, Str(parameters));
  // The score goes on while the table is up.
  if (const int team = Int(parameters);
      message == Message::SetTeamScore && team >= 0 && team < std::ssize(teamScores))
    SetText(teamScores[team], std::to_string(parameters.Get<int>(1)));
  // From here on a cause matters. Letting go of Tab closes only a table that Tab opened: if it is
  // up because the player died, a false Result with TabPressed passes both branches and the table
  // stays. A false Result with another cause closes it in either case.
  if (message != Message::Result) return;
  const auto cause = parameters.Get<ResultContext>();
  if (parameters.Get<bool>()) {
    Log::Warning("{}: Reaction on {} with parameters {}", Owner()->name, message, ToStringDebug(parameters));
    context = cause;
    // With None the cause is stored but the table is not opened.
    if (context != ResultContext::None) Open();
  } else if (context == ResultContext::TabPressed || cause != ResultContext::TabPressed) {
    Hide();
  }
}

// In a small window the plates scroll: once the tables have grown to the window, the player's own team is the
// one in view.
Routine WindowResult::ShowOwnTeam() {
  co_await NextFrame();
  co_await NextFrame();
  // Team 0 scrolls to the start of the strip and any other team to its end.
  if (const auto* master = Instance<IMaster>(); master && teamsStrip)
    teamsStrip->SetHorizontalPosition(master->Team() == 0 ? 0.f : 1.f);
}

void WindowResult::Open() {
  SetVisible(respawnButton, context == ResultContext::PlayerDead);
  SetVisible(leaveButton, context != ResultContext::TabPressed);
  SetDefaultResultTable();
  // Runs before Show, so the table appears with its rows in place. Without the rules service, the
  // rows of the last opening remain.
  if (auto* rules = Instance<IGameRules>()) InitPlayers(rules->Teams());
  Show(true);
  StartRoutine(ShowOwnTeam());
  // The buttons need a free pointer. Under Tab the pointer stays locked, as the player is still
  // aiming.
  if (context != ResultContext::TabPressed) Event(Message::LockCursor, {false});
}

void WindowResult::Hide() {
  Show(false);
  Event(Message::LockCursor, {true});
}

void WindowResult::SetDefaultResultTable() {
  SetVisible(playerResultTable, false);
  SetVisible(teamResultTable, true);
}

void WindowResult::InitPlayers(const std::map<int, TeamNet>& teams) {
  Log::Info("Teams: {}; Roots: {}", teams.size(), teamRoots.size());
  // The table can be opened many times in a match; without this, each opening would add the same
  // players again.
  instantiated.Clear();
  for (const auto& [number, team] : teams) {
    // The team's number indexes both lists, so it has to fit the shorter one. A team that is
    // passed over, even just for having no players, does not get its score written here either.
    if (team.players.empty() || number < 0 || number >= std::ssize(teamRoots) ||
        number >= std::ssize(teamScores))
      continue;
    // The place moves on only for a real player, so an empty entry leaves no gap: of [A, null, B],
    // A gets 0 and B gets 1.
    for (int place = 0; INetPlayer * player : team.players)
      if (player) instantiated.Add(UIItemType::ItemTeamPlayer, teamRoots[number], {place++, player});
    SetText(teamScores[number], std::to_string(team.score));
  }
}

}  // namespace Qavo::Shooter
