/*
 * Runs the player's side of a round, from the crowd on show at the base to the ranked result.
 * SetCurrent builds currentUnitObjects, with the leader first and the followers after it, and
 * ToBattle starts StartBattle, which equips the leader, recruits the followers and launches the
 * timer, gift and bonus routines. When the time is up, FinishRound announces the result and ranks
 * the crowds; EndGame stops the routines and freezes the leader, and BackAtBase clears the field
 * and rebuilds the crowd. The skin in worn ties these steps together: a round needs it, and
 * EndGame clears it.
 */
#include "games/crowd/round/game_manager_crowd.h"

#include "battle/animation/animator_system_base.h"
#include "battle/bots/ai.h"
#include "battle/bots/ai_dispatcher.h"
#include "battle/control/net_player.h"
#include "battle/control/top_down_controller.h"
#include "battle/match/match_types.h"
#include "battle/spawns/respawn_controller.h"
#include "core/data/data_top.h"
#include "core/data/payer.h"
#include "core/formats/text_format.h"
#include "core/helpers/random_helpers.h"
#include "core/interfaces/analitycs.h"
#include "core/settings/settings.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/mesh/material.h"
#include "engine/render/particle_system.h"
#include "games/crowd/data/counters.h"
#include "games/crowd/round/attacker.h"
#include "games/crowd/round/crowd_layers.h"
#include "games/crowd/round/customizer_crowd.h"
#include "games/crowd/round/player_crowd.h"
#include "games/crowd/round/recruiter.h"
#include "games/crowd/round/unit_gift.h"
#include "services/effects/ieffects.h"
#include "ui/click_sound.h"
#include "ui/hub.h"
#include "ui/main_camera.h"

namespace Qavo::Crowd {
namespace {

constexpr std::string_view kPeoples = "longs.peoples";
constexpr std::string_view kPeoplesBonus = "longs.peoples.bonus";  // for the next round only
constexpr float kAttackRadius = 2;
constexpr Color kYellow = Color::Rgb(0xffeb04), kRed = Color::Rgb(0xff0000);

template <class T>
T OfTeam(const std::vector<T>& list, int team, T none = {}) {
  // Teams outside the list share its first entry: with four entries, team 2 gets the third, while
  // team 7 and the neutral -1 get the first. The value in none is used only for an empty list.
  if (list.empty()) return none;
  return list[team >= 0 && team < std::ssize(list) ? team : 0];
}

// From the leader, for the unit of that number: rows of six behind it.
Vec3 PlaceInRows(int index) {
  const int row = index / 6 + 1;
  const int column = index / row;
  return {(static_cast<float>(column) - 2.5f) * 2, 0, static_cast<float>(row) * -2};
}

}  // namespace

void GameManagerCrowd::Describe(Fields<GameManagerCrowd>& fields) {
  using Self = GameManagerCrowd;
  fields.Optional("actionRadius", &Self::actionRadius)
      .Optional("timer", &Self::timer)
      .Optional("canStop", &Self::canStop)
      .Required("materials", &Self::materials)
      .Required("colors", &Self::colors)
      .Optional("effects", &Self::effects)
      .Optional("timeSounds", &Self::timeSounds)
      .Optional("dataUnitGifts", &Self::dataUnitGifts)
      .Optional("giftsCount", &Self::giftsCount)
      .Optional("bonuses", &Self::bonuses)
      .Optional("bonusesTimer", &Self::bonusesTimer)
      .Optional("bonusesRandom", &Self::bonusesRandom)
      .Optional("bonusesMax", &Self::bonusesMax);
}

void GameManagerCrowd::Reaction(Message message, const Parameters& parameters) {
  switch (message) {
    case Message::ProfileLoaded: return OnProfileLoaded();
    case Message::ToBattle: return ToBattle();
    case Message::ToHangar: return DestroyCurrent();
    case Message::SetPage: return OnSetPage(parameters.Get<Page>());
    case Message::GamePhase:
      // Only the result phase matters here; the game phase is one that StartBattle sends itself.
      if (parameters.Get<GamePhase>() == GamePhase::Result) EndGame();
      return;
    case Message::ItemClick:
      if (parameters.Get<ReferenceType>() == ReferenceType::Effects)
        DrawEffect(parameters.Get<DataEffectCrowd>());
      if (parameters.Get<ReferenceType>() == ReferenceType::Units)
        SetCurrent(parameters.Get<DataUnitCrowd>());
      return;
    default: return;
  }
}

void GameManagerCrowd::OnProfileLoaded() {
  dataEffects = GetDatas<DataEffectsCrowd>(ReferenceType::Effects);
  dataUnits = GetDatas<DataUnitsCrowd>(ReferenceType::Units);
  // The unit collection and the bonus counter both feed SetCurrent, so a change to either has to
  // rebuild the crowd.
  dataUnits->OnChangedCollection.AddOnce(this, &GameManagerCrowd::UpdateUnit);
  if (DataLong* bonus = Counters::Find(kPeoplesBonus))
    bonus->OnChangedItem.AddOnce(this, &GameManagerCrowd::UpdateUnit);
}

void GameManagerCrowd::OnSetPage(Page page) {
  if (page == Page::Base) BackAtBase();
  // The end of a round can arrive both as a game phase and as a page, so EndGame must bear being
  // run more than once.
  if (page == Page::Result || page == Page::Respawn) EndGame();
  if (page == Page::Equipment || page == Page::Inventory || page == Page::Shop) SetShopLook(true);
}

int GameManagerCrowd::GetEffect(int team) {
  // The player's team shows the recruit effect the player has equipped, and the other teams take
  // theirs from the configured list. An id of -1 means no effect.
  if (team != 0) return OfTeam(effects, team, -1);
  const DataEffectCrowd* effect = dataEffects->GetCurrent(ObjectGroup::Recruit);
  return effect ? effect->Reference()->effectId : -1;
}

Shared<Material> GameManagerCrowd::GetMaterial(int team) { return OfTeam(materials, team); }

Color GameManagerCrowd::GetColor(int team) { return OfTeam(colors, team); }

const Crowds& GameManagerCrowd::GetPlayers() {
  // Ranked anew on each call. The result refers to the member list itself, so copy it if its order
  // must outlast a later call.
  PlayerCrowd::Rank(players);
  return players;
}

int GameManagerCrowd::GetPosition(IPlayer* player) {
  // The index counts from 0, unlike the position that FinishRound stores, which counts from 1.
  for (int index = 0; const PlayerCrowd* crowd : GetPlayers()) {
    if (crowd == player) return index;
    ++index;
  }
  return -1;
}

void GameManagerCrowd::AddPlayer(SceneObject* player) {
  players.emplace_back(player->GetComponent<PlayerCrowd>());
}

void GameManagerCrowd::RemovePlayer(SceneObject* player) {
  // Handles whose crowd no longer exists are dropped along with the one asked for.
  std::erase_if(players, [player](const PlayerCrowd* crowd) { return !crowd || crowd->Owner() == player; });
}

void GameManagerCrowd::RemoveBonus(SceneObject* bonus) {
  std::erase_if(bonusesOnScene, [bonus](const SceneObject* lying) { return !lying || lying == bonus; });
}

SceneObject* GameManagerCrowd::GetNearBonus(Vec3 position) {
  // With null this removes just the handles of destroyed bonuses, which the distance below would
  // otherwise dereference.
  RemoveBonus(nullptr);
  const auto nearest = std::ranges::min_element(bonusesOnScene, {}, [position](const SceneObject* bonus) {
    return glm::distance(bonus->Position(), position);
  });
  return nearest == bonusesOnScene.end() ? nullptr : nearest->Get();
}

IUnitController* GameManagerCrowd::PrepareToBattle(SceneObject* go, const std::string& dataUnitId, bool isMe,
                                                   int team) {
  ColliderInfo& info = *go->GetComponent<ColliderInfo>();
  go->AddComponent<SingleNetPlayer>()->SetTeamID(team);
  auto* controller = go->AddComponent<TopDownPController>();
  controller->SetMine(isMe);
  controller->SetControlled(isMe);
  // Only a leader gets a PlayerCrowd and the action sphere with its Recruiter; a neutral unit gets
  // just the controller and the attack sphere.
  if (team != kNeutralTeam) {
    controller->canStop = canStop;
    controller->GetRigidbody()->interpolate = true;
    info.player = go->GetOrAddComponent<PlayerCrowd>();
    SetActionSphere(go, dataUnitId, team, actionRadius);
  }
  // The controller must already be on the unit, because Attacker::OnCreated looks it up among its
  // parents.
  Attacker* attacker = SetAttackSphere(go, kAttackRadius);
  attacker->Owner()->SetLayer(TeamLayer(team));
  // The unit itself goes on a layer shared by all leaders, while its attack sphere has the layer
  // of its own team.
  go->SetLayer(team == kNeutralTeam ? "Neutral" : "Player");
  info.attacker = attacker;
  info.collider = attacker->GetCollider();
  info.pController = controller;
  info.settingsContainer = controller->GetSettingsContainer();
  // Comes last, after the fields set above have been filled in.
  info.Init();
  return controller;
}

void GameManagerCrowd::PrepareToBase(SceneObject* go) { Destroy(go->GetComponent<TopDownPController>()); }

Attacker* GameManagerCrowd::SetAttackSphere(SceneObject* go, float radius) {
  SceneObject* object = SceneObject::Create("AttackSphere", go);
  object->AddComponent<SphereCollider>([radius](SphereCollider& sphere) {
    sphere.isTrigger = true;
    sphere.radius = radius;
    // Raised by half the radius: a radius of 2 puts the centre 1 above the unit's origin, so the
    // sphere reaches from 1 below it to 3 above.
    sphere.center = kUp * radius / 2.f;
  });
  return object->AddComponent<Attacker>();
}

void GameManagerCrowd::SetActionSphere(SceneObject* go, const std::string& dataUnitId, int, float radius) {
  // A sphere found under the manager's own object is moved to the unit, and a new one is made when
  // there is none. The components are therefore fetched or added, as the found one may already
  // have them.
  SceneObject* object = Owner()->Find("ActionSphere");
  if (!object) object = SceneObject::Create("ActionSphere");
  object->SetParent(go, Keep::Local);
  object->SetLayer("ActionSphere");
  auto* sphere = object->GetOrAddComponent<SphereCollider>();
  sphere->isTrigger = true;
  sphere->radius = radius;
  auto* recruiter = object->GetOrAddComponent<Recruiter>();
  recruiter->dataUnit = dataUnits->Get(dataUnitId);
  recruiter->Init();
}

// Stops the round as well, since its routines must not go on working with a crowd that has been
// replaced.
void GameManagerCrowd::UpdateUnit() {
  SetCurrent(dataUnits->Current());
  StopRound();
}

void GameManagerCrowd::SetCurrent(DataUnitCrowd* dataUnit) {
  // A counter of 3 and a bonus of 2 give 5 followers, so 6 units with the leader. A negative sum
  // counts as none.
  const int64_t followers = std::max<int64_t>(0, Counters::Get(kPeoples) + Counters::Get(kPeoplesBonus));
  const ColliderInfo* previous = currentUnitObjects.empty() ? nullptr : currentUnitObjects.front().Get();
  // The same skin with the same number of units keeps the crowd that stands there. After EndGame
  // worn is null, so a current skin never matches and the round's units are replaced.
  if (previous && dataUnit == worn && std::ssize(currentUnitObjects) == followers + 1) return;

  // Read before DestroyCurrent. A change of skin keeps the leader's place, while after a round,
  // with worn empty, the zero vector asks for a spawn point.
  Vec3 position = previous && worn ? previous->Owner()->Position() : Vec3(0);
  DestroyCurrent();
  if (const SceneObject* start = position == Vec3(0) ? respawnController->GetPoint(0, 2) : nullptr)
    position = start->Position();
  worn = dataUnit;
  ColliderInfo* leader = dataUnit ? InstantiateUnit(*dataUnit, position) : nullptr;
  if (!leader) return;
  if (auto* camera = Instance<IMainCamera>()) camera->SetTarget(leader->Model());
  currentUnitObjects.emplace_back(leader);
  for (int i = 0; i < followers; ++i)
    currentUnitObjects.emplace_back(
        InstantiateUnit(*dataUnit, leader->Owner()->ToWorldPoint(PlaceInRows(i))));
  SetShopLook(Hub::CurrentPage() == Page::Shop);
  DrawPermanentEffect();
}

ColliderInfo* GameManagerCrowd::InstantiateUnit(DataUnitCrowd& dataUnit, Vec3 position) {
  const ReferenceUnitCrowd& design = *dataUnit.Reference();
  // A neutral design has no colour of its own to show here, so it wears the material of the
  // player's team.
  ColliderInfo* unit = CreateUnit(dataUnit, design.isNeutral ? GetMaterial(0) : design.material, position);
  if (unit) unit->Owner()->name = dataUnit.referenceId;
  return unit;
}

void GameManagerCrowd::DestroyCurrent() {
  // The list is emptied before the first Destroy, so nothing that runs meanwhile finds units on
  // their way out.
  for (const ColliderInfo* unit : std::exchange(currentUnitObjects, {})) {
    if (unit) Destroy(unit->Owner());
  }
}

void GameManagerCrowd::SetShopLook(bool inShop) {
  for (bool leads = true; ColliderInfo * unit : currentUnitObjects) {
    // True for the first entry only, even if its handle is empty, so a follower is never treated
    // as the leader. In the shop the leader gets the finer mesh and the followers are hidden.
    if (!std::exchange(leads, false)) {
      if (unit) unit->Model()->SetActive(!inShop);
    } else if (CustomizerCrowd* customizer = unit ? CustomizerCrowd::Of(*unit) : nullptr) {
      customizer->SetQuality(inShop);
    }
  }
}

void GameManagerCrowd::DrawEffect(const DataEffectCrowd* record) {
  auto* service = Instance<IEffects>();
  if (!service || currentUnitObjects.empty() || !currentUnitObjects.front()) return;
  SceneObject* model = currentUnitObjects.front()->Model();
  const int id = record ? record->Reference()->effectId : -1;
  // Effects of other groups play once where the model stands. A permanent one stays attached and
  // replaces its predecessor, and a null record goes the same way with id -1, which takes the old
  // one off.
  if (record && record->Reference()->objectGroup != ObjectGroup::Permanent) {
    service->Play(id, model->Position(), model->Rotation());
    return;
  }
  // An effect goes back to the pool under the id it was started with, which is why that id is kept
  // beside it.
  if (currentEffect) service->PutIntoPool(currentEffectId, currentEffect->GetComponent<ParticleSystem>());
  currentEffect = AttachEffect(id, model);
  currentEffectId = id;
}

void GameManagerCrowd::BackAtBase() {
  AnnounceSkins();
  SetCurrent(dataUnits->Current());
  // What the round left lying about goes with it, also the bonuses that nobody took.
  for (std::vector<Handle<SceneObject>>* lying : {&gifts, &bonusesOnScene}) {
    for (SceneObject* object : std::exchange(*lying, {}))
      if (object) Destroy(object);
  }
  SetShopLook(false);
  After(0, [this] { CheckTops(); });
  DrawPermanentEffect();
}

void GameManagerCrowd::AnnounceSkins() {
  for (DataUnitCrowd* skin : dataUnits->Records()) {
    // The show flag is set once a skin has been announced, so later returns to the base pass over
    // it.
    if (skin->show || !skin->Available(payer)) continue;
    Hub::QueuePage(Page::Congratulation, {skin}, true);
    skin->SetShow(true);
    if (analitycs)
      analitycs->SendEvent("skin_unlock",
                           Json::Object({{"skin_name", skin->referenceId}, {"unlock_reason", "quest"}}));
  }
}

void GameManagerCrowd::CheckTops() {
  const std::vector<DataTop*> tops = GetDatas<DataTops>(ReferenceType::Tops)->Records();
  for (DataTop* top : tops) {
    // The flag is set only for a top that has a reward place, because the first test cuts the
    // second short. A top without one can still be announced later.
    if (top->rewardPlace <= 0 || std::exchange(top->show, true)) continue;
    Log::Info("Need to reward! {}", top->rewardPlace);
    Hub::QueuePage(Page::CongratulationReward, {top}, true);
  }
  DataTop* best = nullptr;
  int64_t bestGain = 0;
  for (DataTop* top : tops) {
    if (top->members->Items().empty()) continue;
    // A negative delta is a gain: -5 counts as 5, while 0 or 3 cannot beat the starting 0. Of
    // equal gains the first top stays.
    if (-top->Delta() > bestGain) {
      best = top;
      bestGain = -top->Delta();
    }
    // Runs after Delta has been read, for the best top too, so its gain is kept as a number for
    // the page.
    top->SaveLastPlace();
  }
  if (!best) return;
  Log::Info("<color=cyan>Top {0} is not null! Delta: {1}</color>", best->referenceId, bestGain);
  Hub::QueuePage(Page::CongratulationTop, {best, bestGain}, true);
}

void GameManagerCrowd::ToBattle() {
  // A round that is starting or running blocks another start, and so does a missing skin or crowd.
  // The session is counted after this test, so refused starts leave the counter alone.
  if (startRoutine || timerRoutine || !worn || currentUnitObjects.empty()) return;
  Counters::Add("longs.sessions");
  startRoutine = StartRoutine(StartBattle());
}

Routine GameManagerCrowd::StartBattle() {
  Hub::RequestPage(Page::Battle);
  co_await NextFrame();
  SceneObject* leader = currentUnitObjects.front()->Owner();
  PrepareToBattle(leader, worn->referenceId, true, 0);
  // Held as a handle because it is used again only after the wait for the next frame.
  const Handle<Recruiter> recruiter = leader->GetComponentInChildren<Recruiter>();
  co_await NextFrame();
  // The leader at index 0 is skipped. Each follower is set up as a neutral bot first and then
  // joins through the same SetMine as a unit taken in an attack, but with false where Attacker
  // passes true.
  for (ColliderInfo* unit : std::span(currentUnitObjects).subspan(1)) {
    Instance<IAIDispacther>()->SetBot(unit, kNeutralTeam, worn);
    recruiter->SetMine(unit, false);
  }
  timerRoutine = StartRoutine(Timer(timer));
  giftsRoutine = StartRoutine(CreateGifts());
  bonusesRoutine = StartRoutine(CreateBonuses());
  Hub::Send(Message::GamePhase, {GamePhase::Game});
}

void GameManagerCrowd::StopRound() {
  for (const RoutineHandle& routine : {startRoutine, timerRoutine, giftsRoutine, bonusesRoutine})
    routine.Stop();
}

void GameManagerCrowd::EndGame() {
  // The bonus units last for one round, so they are used up here whatever the result was.
  Counters::Set(kPeoplesBonus, 0);
  // Makes the next SetCurrent rebuild the crowd, and keeps ToBattle from starting a round with the
  // units of this one.
  worn = nullptr;
  StopRound();
  // The camera follows the player's leader, which the crowd that took it would otherwise lead out of the town
  // while the round's last window is up; it stands where the round ended for it, as the bots do.
  ColliderInfo* leader = currentUnitObjects.empty() ? nullptr : currentUnitObjects.front().Get();
  if (!leader) return;
  if (AI* brain = leader->GetAI()) brain->enabled = false;
  if (PController* controller = leader->pController) {
    controller->Enable(false);
    // Disabling the controller need not stop a body that is already moving, so its speed and the
    // walking animation are set to zero as well.
    if (Rigidbody* body = controller->GetRigidbody()) body->velocity = Vec3(0);
    if (AnimatorSystemBase* animation = controller->GetAnimatorSystem()) animation->Move(Vec3(0), 0);
  }
}

Routine GameManagerCrowd::Timer(int time) {
  // Against the clock, so that what each wait overshoots does not add up.
  const double end = Time::Now() + time;
  while (time > 0) {
    --time;
    // Waits for the moment at which this many seconds are left. If one wait runs 0.1 s over, the
    // next lasts 0.9 s. The first value sent is one below the starting time, and the last is 0.
    co_await Seconds(end - time - Time::Now());
    NoticeTime(time);
    Hub::Send(Message::Timer, {time});
  }
  FinishRound();
}

void GameManagerCrowd::NoticeTime(int time) {
  const bool lastSeconds = time >= 1 && time <= 3;
  if (timeSounds.empty() || !(lastSeconds || time == 60 || time == 30 || time == 10)) return;
  // Seconds 1 to 3 use the first three sounds, and 60, 30 and 10 share the fourth. A shorter list
  // falls back on its last entry: with two sounds, second 3 plays the second.
  PlaySound(timeSounds[std::min<size_t>(lastSeconds ? time : 4, timeSounds.size()) - 1]);
  // Of the announced times, 60 keeps the default colour, 30 and 10 are yellow, and the last three
  // are red.
  const Color color = lastSeconds ? kRed : time > 30 ? Color{} : kYellow;
  Hub::ShowPage(Page::TimeInformer, fmt::format("{}\n{}", time, Translate("label_sec")), color);
}

void GameManagerCrowd::FinishRound() {
  Hub::Send(Message::GamePhase, {GamePhase::Result});
  // A copy, so the order and the crowds in it stay fixed while Final runs and the result page is
  // requested.
  const Crowds ranked = GetPlayers();
  for (int place = 1; PlayerCrowd * crowd : ranked) {
    crowd->position = place++;
    crowd->Final(true);
  }
  Hub::RequestPage(Page::Result, ranked);
}

SceneObject* GameManagerCrowd::Scatter(const SceneObject* source) {
  const SceneObject* point = respawnController->GetPoint(kNeutralTeam, 2);
  return point ? Instantiate(source, point->Position(), Quat()) : nullptr;
}

Routine GameManagerCrowd::CreateBonuses() {
  // With nothing configured the routine ends at once; otherwise it runs until StopRound.
  while (!bonuses.empty()) {
    // The maximum decides whether a batch may start, not how large it gets: with a maximum of 10,
    // nine lying bonuses still let a whole batch through.
    if (std::ssize(bonusesOnScene) < bonusesMax) {
      for (float made = 0; bonusesRandom.RandomValue() > made; ++made) {
        if (SceneObject* bonus = Scatter(RandomElement(bonuses))) bonusesOnScene.emplace_back(bonus);
      }
    }
    co_await Seconds(bonusesTimer);
  }
}

Routine GameManagerCrowd::CreateGifts() {
  std::vector<DataUnitGift> candidates = dataUnitGifts;
  std::erase_if(candidates, [this](const DataUnitGift& gift) {
    // Works on a copy, so the configured list stays complete. Entries without a unit, and skins
    // the player can already use, are left out.
    return !gift.DataUnit() || gift.DataUnit()->Available(payer);
  });
  if (candidates.empty()) co_return;
  // At most one gift is made per frame, which spreads the cost. A try that finds no spawn point
  // still uses up its turn, so the drawn number is an upper limit.
  for (int left = static_cast<int>(giftsCount.RandomValue()); left > 0; --left) {
    if (SceneObject* gift = Scatter(Resources::LoadTemplate("Prefabs/Gifts/unit_gift"))) {
      gift->GetComponent<UnitGift>()->Init(RandomWeightElement(candidates));
      gifts.emplace_back(gift);
    }
    co_await NextFrame();
  }
}

}  // namespace Qavo::Crowd
