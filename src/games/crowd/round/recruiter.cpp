/*
 * Turns contacts and attacks into members of the crowd. Both go through SetMine, which decides
 * whether a unit may be taken, kills or robs its crowd first where needed, and leaves the rest to
 * Enlist. Enlist gives the unit its owner, formation point, team, layers and look, and then adds
 * it to the PlayerCrowd. Points freed by Remove wait in a queue that TakePoint empties before it
 * makes new ones.
 */
#include "games/crowd/round/recruiter.h"

#include "battle/bots/ai_dispatcher.h"
#include "battle/effects/effect_settings.h"
#include "core/formats/text_format.h"
#include "core/interfaces/vibration.h"
#include "engine/physics3d/collider.h"
#include "games/crowd/data/counters.h"
#include "games/crowd/round/attacker.h"
#include "games/crowd/round/crowd_layers.h"
#include "games/crowd/round/customizer_crowd.h"
#include "games/crowd/round/player_crowd.h"
#include "services/sounds/isounds.h"
#include "services/sounds/sound_settings.h"
#include "ui/hub.h"

namespace Qavo::Crowd {
namespace {

constexpr float kRingSpacing = 1.5f;
constexpr float kNearestPoint = 3;
constexpr int kMorePointsPerRing = 4;

}  // namespace

void Recruiter::Init() {
  pController = GetComponentInParents<PController>();
  player = GetComponentInParents<PlayerCrowd>();
  collider = GetComponentInChildren<SphereCollider>();
}

void Recruiter::Start() {
  Init();
  // The leader's own Attacker is tied to this recruiter here; those of its recruits are tied in
  // Enlist.
  Attacker::Of(*player->colliderInfo)->recruiter = this;
  effectSettings = GetComponentInParents<IEffectSettings>();
  if (effectSettings)
    effectSettings->SetEffect(EffectTarget::Hit, Instance<IGameManager>()->GetEffect(pController->Team()));
  const auto* vibration = GetData<DataBool>(ReferenceType::Bools, "bools.settings.vibration");
  vibrate = vibration && vibration->value;
  if (const auto* sounds = Instance<Component>(ISounds::kKey))
    soundSettings = sounds->GetComponentInChildren<ISoundSettings>();
  if (!IsMine()) return;
  Hub::Send(Message::Kills, {kills});
  for (const char* id : {"longs.recruits.session", "longs.kills.session", "longs.steals.session"})
    Counters::Set(id, 0);
}

bool Recruiter::IsMine() const { return pController->IsMine(); }

// Without `attack` a touch can take neutral units only; leaders and other crowds' followers are
// refused.
void Recruiter::OnTriggerEnter(Collider& other) { SetMine(container->GetInfo(&other), false); }

SceneObject* Recruiter::SetMine(ColliderInfo* other, bool attack) {
  if (!pController || !player || player->isDead || !other || !other->pController) return nullptr;
  PController& unit = *other->pController;
  if (&unit == pController) return nullptr;

  const AI* brain = other->GetAI();
  // A leader is a unit with no AI, or one whose AI is marked `main`. Anything else is a follower
  // or a neutral.
  if (!brain || brain->main) {
    PlayerCrowd* victim = PlayerCrowd::Of(*other);
    if (!attack || !victim || victim->shield || !victim->inited) return nullptr;
    Kill(*victim);
    // A leader without an AI needs one now, because Enlist gives its orders through it.
    if (!brain) {
      unit.SetAI(std::make_shared<AI>(other->Owner()));
      unit.SetControlled(false);
    }
  }

  // Asked for again, since `brain` is null when the AI was only just made.
  AI* ai = other->GetAI();
  PlayerCrowd* robbed = ai->Owner() ? PlayerCrowd::Of(*ai->Owner()->GetColliderInfo()) : nullptr;
  if (robbed) {
    // Only a strictly larger crowd can rob: 12 against 11 succeeds, 11 against 11 doesn't. The
    // same test refuses a unit of this very crowd, whose size equals itself.
    if (!attack || robbed->shield || robbed->Count() >= player->Count()) return nullptr;
    // This has to come before Enlist, which overwrites the mainTarget by which the old point is
    // given back.
    robbed->Remove(ai);
  }
  Announce(*other, robbed);
  return Enlist(*other, robbed != nullptr);
}

void Recruiter::Kill(PlayerCrowd& victim) {
  const Vec3 place = victim.Owner()->Position();
  player->SetStat("kills", ++kills);
  // SetDead turns the victim's followers neutral. They don't pass to the killer, who gets only the
  // leader's body, through SetMine.
  victim.SetDead(player);
  Instance<IAIDispacther>()->SpawnBots(place, -1);
  if (victim.isMine) {
    // SetDead has already asked for the respawn page here, so no notice of the kill is requested
    // over it. The branch below likewise stays silent while that page is open.
    Vibrate(1000);
  } else if (Hub::CurrentPage() != Page::Respawn) {
    Hub::RequestPage(Page::BattleInfo, Translate("label_you_killed"), &victim, player);
  }
  if (!IsMine()) return;
  Log::Error("Death:{}; KILL: {}", victim.Owner()->name, kills);
  Hub::Send(Message::Kills, {kills});
  Sound(EffectTarget::Kill);
  if (effectSettings) effectSettings->Play(EffectTarget::Kill, place);
  Counters::Add("longs.kills");
  Counters::Set("longs.kills.session", kills);
  Vibrate(700);
}

void Recruiter::Announce(const ColliderInfo& unit, const PlayerCrowd* robbed) {
  if (IsMine()) {
    Counters::Add(robbed ? "longs.steals" : "longs.recruits");
    Counters::Add(robbed ? "longs.steals.session" : "longs.recruits.session");
    Sound(EffectTarget::PickUp);
    Sound(EffectTarget::Shot);
    // A bot's gain is heard only when the player pays for it, by losing the unit itself or a
    // follower.
    Vibrate(45);
  } else if (unit.pController->IsMine() || (robbed && robbed->isMine)) {
    Sound(EffectTarget::PickUp);
    Sound(EffectTarget::Hit);
  }
}

SceneObject* Recruiter::Enlist(ColliderInfo& unit, bool steal) {
  SceneObject* point = TakePoint();
  const int team = pController->Team();
  AI& ai = *unit.GetAI();
  ai.SetOwner(pController);
  // From here on SetMine treats a former leader as an ordinary follower.
  ai.main = false;
  // The old orders are cleared before the follow order is added, or that would be lost too.
  ai.ClearActions();
  ai.AddAction(AIStatus::Calmness, ActionsFactory::CreateFollow(point, &ai, -1));
  ai.mainTarget = point;
  unit.pController->SetTeam(team);

  Attacker& attacker = *Attacker::Of(unit);
  unit.Owner()->SetLayer(IsMine() ? "PlayerUnit" : "Unit");
  attacker.Owner()->SetLayer(TeamLayer(team));
  // The leader's own material is passed on, so the recruit matches the crowd it joins.
  if (CustomizerCrowd* customizer = CustomizerCrowd::Of(unit))
    customizer->SetData(dataUnit, CustomizerCrowd::Of(*player->colliderInfo)->material);

  player->Add(&ai, steal);
  if (effectSettings) effectSettings->Play(EffectTarget::Hit, unit.Owner()->Position());
  attacker.delayTime = Time::Now();
  attacker.recruiter = this;
  attacker.leader = pController;
  return point;
}

SceneObject* Recruiter::TakePoint() {
  // Gaps left by lost followers are filled, oldest first, before the formation grows.
  if (freeTranforms.empty()) return CreatePoint();
  SceneObject* point = freeTranforms.front();
  freeTranforms.pop_front();
  return point;
}

void Recruiter::Remove(SceneObject* point) {
  // A target that isn't one of this formation's points is ignored, so another crowd's point can't
  // enter the queue.
  if (point && point->Parent() == pointsRoot) freeTranforms.emplace_back(point);
}

SceneObject* Recruiter::CreatePoint() {
  if (!pointsRoot) pointsRoot = SceneObject::Create("Points_Root", Owner());
  SceneObject* point = SceneObject::Create(std::to_string(pointsRoot->ChildCount()), pointsRoot);
  const Vec3 direction = Normalized(Vec3{Random::Range(-1.f, 1.f), 0, Random::Range(-1.f, 1.f)});
  const auto ring = static_cast<float>(currentLine);
  // Each ring is wider than the last and its centre lies further back. In ring 3 a direction
  // straight to the side gives 3 across and 1 back, times 1.5: 4.5 and 1.5. Ring 1 reaches only
  // 1.5, so its points are all pushed out to 3.
  const Vec3 place = (direction * ring - kForward * (ring - 1) * 0.5f) * kRingSpacing;
  point->SetLocalPosition(glm::length(place) < kNearestPoint ? Normalized(place) * kNearestPoint : place);
  // The test comes before the decrement, so a count of 7 serves eight points. The eighth sets the
  // count to 11, which makes twelve in the next ring.
  if (currentCount-- == 0) {
    currentCount = positionsInLine += kMorePointsPerRing;
    ++currentLine;
  }
  return point;
}

void Recruiter::Sound(EffectTarget occasion) {
  if (soundSettings) soundSettings->Play(occasion);
}

void Recruiter::Vibrate(int64_t milliseconds) {
  if (vibrate && vibrationSystem) vibrationSystem->Vibrate(milliseconds);
}

}  // namespace Qavo::Crowd
