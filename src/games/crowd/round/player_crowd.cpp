/*
 * Keeps one crowd through a round: its leader, followers, timed bonuses and statistics, and the
 * death that breaks it up. OnCreated must have found the controller and the collider info before
 * Start uses them. A Recruiter then feeds it through Add, Remove and SetDead, which change the
 * list first and afterwards refresh zoom and crown and fire OnChange. Timed bonuses call back into
 * the setters and EndBonus. Report gathers the statistics for a RunReport.
 */
#include "games/crowd/round/player_crowd.h"

#include "battle/bots/ai_dispatcher.h"
#include "core/data/payer.h"
#include "core/references/rank_system.h"
#include "engine/physics3d/collider.h"
#include "engine/render/sprite.h"
#include "games/crowd/data/counters.h"
#include "games/crowd/data/player_nick.h"
#include "games/crowd/round/attacker.h"
#include "games/crowd/round/customizer_crowd.h"
#include "games/crowd/round/recruiter.h"
#include "games/crowd/round/time_bonuses.h"
#include "ui/hub.h"

namespace Qavo::Crowd {
namespace {

constexpr float kStartShield = 10;    // seconds
constexpr float kWidestViewAt = 200;  // people
constexpr int kZoomStep = 10;
constexpr int kLastPlace = 10;
constexpr int kPlaceOfTheDead = -1;

}  // namespace

// Empty handles go first, because the sort reads through each one. The dead are ranked by 0 and
// not by Count: SetDead empties the list, so a dead crowd still counts 1 and would tie with a
// living leader who has no followers. Equal crowds keep their previous order.
void PlayerCrowd::Rank(std::vector<Handle<PlayerCrowd>>& crowds) {
  std::erase_if(crowds, [](const PlayerCrowd* crowd) { return !crowd; });
  const auto strength = [](const PlayerCrowd* crowd) { return crowd->isDead ? 0 : crowd->Count(); };
  if (!std::ranges::is_sorted(crowds, std::greater(), strength))
    std::ranges::stable_sort(crowds, std::greater(), strength);
}

void PlayerCrowd::OnCreated() {
  controller = GetComponent<PController>();
  colliderInfo = GetComponent<ColliderInfo>();
}

void PlayerCrowd::Start() {
  SceneObject* model = colliderInfo->Model();
  root = SceneObject::Create("UI_Point", model);
  root->SetLocalPosition(kUp * 4.f);
  recruiter = GetComponentInChildren<Recruiter>();
  team = controller->Team();
  color = gameManager->GetColor(team);
  isMine = controller->IsMine();
  if (isMine) StartAsPlayer();
  gameManager->AddPlayer(Owner());
  Hub::Send(Message::Connected, {this});

  effectBonus = model->Find("BonusEffect");
  rootBonusEffect = model->Find("VFX");
  // The -1 means that no effect is attached for this shield. `inited` is set last, so a Recruiter
  // refuses to kill this crowd until everything above is in place.
  StartBonus("shield", {kStartShield, Resources::Load<Sprite>("UI/Icons/Bonuses/bonuses.shield.icon"), -1});
  model->SetLocalScale(1.1f);
  inited = true;
}

void PlayerCrowd::StartAsPlayer() {
  nick = PlayerNick();
  bigStart = Counters::Get("longs.peoples.bonus") > 0;
  Counters::Set("longs.kills.session", 0);
}

void PlayerCrowd::OnDestroyed() {
  if (inited) Hub::Send(Message::Disconnected, {team});
  if (gameManager) gameManager->RemovePlayer(Owner());
  // Stop skips the end step, so no bonus calls back into a crowd that is being destroyed.
  for (const auto& [name, bonus] : bonuses) bonus->Stop();
}

// The manager's places start at 0, hence the 1 added. A stored position of 0 or below counts as
// not yet final.
int PlayerCrowd::Position() { return position > 0 ? position : gameManager->GetPosition(this) + 1; }

// The result is kept, so a bot's random rank is drawn once and stays the same on later calls. With
// 1000 experience a bot is ranked by something between 750 and 1750. Without a rank system the
// answer is null, and the next call tries again.
IRank* PlayerCrowd::GetRank() {
  const auto* ranks = Instance<IRankSystem>();
  if (rank || !ranks) return rank;
  if (controller->IsMine()) return rank = ranks->Current();
  const auto* experience = GetData<DataResource>(ReferenceType::Resources, "resources.experience");
  return rank = ranks->GetRank((experience ? experience->value : 0) * Random::Range(0.75f, 1.75f));
}

void PlayerCrowd::Add(AI* ai, bool steal) {
  if (!steal && !ai->colliderInfo->spawned) {
    // Counting from 1 makes a countRecruit of 1 bring nobody extra and 2 bring one. Stolen units
    // and those marked as spawned skip this.
    for (int i = 1; i < countRecruit; ++i) Instance<IAIDispacther>()->SpawnBots(ai->unit->Position(), 1);
  }
  controllers.emplace_back(ai);
  SendZoom();
  OnChange();
  OnChangeCollection();
  // "recruit" holds the size of the crowd, leader included, at the latest neutral recruit, and is
  // no tally of recruits: a fifth follower sets it to 6. Thefts are tallied one by one.
  steal ? IncrementStat("steal", 1) : SetStat("recruit", Count());
}

// Call this while ai->mainTarget is still this crowd's formation point, since that is the point
// handed back. A unit that isn't in the list changes nothing there, but listeners are told all the
// same.
void PlayerCrowd::Remove(AI* ai) {
  const auto found = std::ranges::find(controllers, ai->Identity(), &Handle<AI>::Identity);
  if (found != controllers.end()) controllers.erase(found);
  SendZoom();
  if (recruiter) recruiter->Remove(ai->mainTarget);
  OnChange();
}

void PlayerCrowd::SendZoom() {
  // The zoom is sent at sizes that are multiples of ten. 50 people give 49/199, about 0.25, and
  // 200 give 1.
  if (isMine && Count() % kZoomStep == 0)
    Hub::Send(Message::Zoom, {InverseLerp(1, kWidestViewAt, static_cast<float>(Count()))});
  if (CustomizerCrowd* customizer = CustomizerCrowd::Of(*colliderInfo))
    customizer->EnableCrown(Position() == 1);
}

void PlayerCrowd::SetDead(PlayerCrowd* performer) {
  // A second call ends here, so the followers are released and the messages sent just once.
  if (std::exchange(isDead, true)) return;
  Owner()->name += " (Dead)";
  // The list is emptied before the loop, so SendZoom and the listeners of OnChange below already
  // see a crowd of one.
  for (AI* follower : std::exchange(controllers, {})) {
    if (follower) SetNeutral(follower);
  }
  SendZoom();
  OnChange();
  if (recruiter) recruiter->Owner()->SetActive(false);
  Hub::Send(Message::Disconnected, {team});
  if (isMine) Hub::RequestPage(Page::Respawn, this, performer);
}

// Without an owner the unit counts as neutral in Recruiter::SetMine, so a mere touch can recruit
// it again. The unit must have an Attacker, which is used untested.
void PlayerCrowd::SetNeutral(AI* follower) {
  follower->SetOwner(nullptr);
  follower->ClearActions();
  ColliderInfo& unit = *follower->colliderInfo;
  DataUnitCrowd* neutral = GetDatas<DataUnitsCrowd>(ReferenceType::Units)->Neutral();
  if (CustomizerCrowd* customizer = CustomizerCrowd::Of(unit); customizer && neutral)
    customizer->SetData(neutral, neutral->Reference()->material);
  Attacker& attacker = *Attacker::Of(unit);
  attacker.recruiter = nullptr;
  attacker.Owner()->SetLayer("Neutral");
  unit.Owner()->SetLayer("Neutral");
}

void PlayerCrowd::StartBonus(const std::string& bonus, const Parameters& parameters) {
  // Each name has one logic object for the whole round. A restart reuses it with new numbers, but
  // the sprite remains the one from the first start.
  if (!bonuses.contains(bonus)) {
    Shared<TimeBonusLogic> made = TimeBonusLogic::Create(bonus);
    if (!made) return Log::Error("There is no timed bonus '{}'", bonus);
    made->sprite = parameters.Get<Shared<Sprite>>();
    bonuses[bonus] = std::move(made);
  }
  const Shared<TimeBonusLogic> logic = bonuses[bonus];
  logic->Start(*this, parameters);

  // An effect is attached once per bonus name and afterwards only switched on and off.
  if (const int effectId = Int(parameters); effectId != -1) {
    Handle<SceneObject>& effect = bonusEffects[bonus];
    if (!effect) effect = AttachEffect(effectId, rootBonusEffect);
    if (effect) effect->SetActive(true);
  }
  IncrementStat("bonus", 1);
  if (effectBonus) effectBonus->SetActive(true);
  if (isMine) Hub::Send(Message::BattleInformation, {logic});
}

void PlayerCrowd::EndBonus(const std::string& type) {
  if (SceneObject* effect = bonusEffects[type]) effect->SetActive(false);
  // The bonus that is ending has already cleared its `active`, so it doesn't count itself. The
  // common effect goes out with the last one running.
  const bool anyRunning =
      std::ranges::any_of(bonuses, [](const auto& entry) { return entry.second->active; });
  if (effectBonus && !anyRunning) effectBonus->SetActive(false);
}

void PlayerCrowd::SetSpeed(float speed) {
  controller->SetSpeed(speed);
  for (const AI* follower : controllers) {
    if (follower) follower->pController->SetSpeed(speed);
  }
}

void PlayerCrowd::SetRadius(float radius) {
  if (recruiter) recruiter->collider->radius = radius;
}

RunReport PlayerCrowd::Report() {
  if (const auto* design =
          reward ? nullptr : GetRef<ReferenceRewardStats>(ReferenceType::Rewards, "rewards.result")) {
    // A clone is filled in, so the shared design stays untouched by this crowd's statistics.
    reward = design->Clone();
    // First place gives 9, tenth gives 0, and places beyond that go below zero.
    SetStat("place", kLastPlace - Position());
    reward->SetDictionary(stats);
  }
  const auto* table =
      GetRef<ReferenceRewardPlaceContainer>(ReferenceType::RewardsPlace, "rewards.place.session");
  // A dead crowd is looked up under -1, whatever place it held.
  ReferenceRewardPlace* rewardPlace =
      table ? table->rewards->GetByPlace(isDead ? kPlaceOfTheDead : Position()) : nullptr;
  return {Count(), position, bigStart, stats, reward, rewardPlace};
}

void PlayerCrowd::Final(bool timeout) {
  if (isMine) Report().Final(payer, timeout);
}

}  // namespace Qavo::Crowd
