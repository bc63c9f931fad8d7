#include "games/crowd/ui/pointers.h"

#include "core/number_format.h"
#include "core/references/rank.h"
#include "engine/text/rich_text.h"
#include "games/crowd/round/field_bonuses.h"
#include "games/crowd/round/player_crowd.h"
#include "ui/main_camera.h"

namespace Qavo::Crowd {
namespace {

constexpr float kPlateLift = 64;  // UI units
constexpr float kSearchPeriod = 2;

}  // namespace

void ScreenPointer::Describe(Fields<ScreenPointer>& fields) {
  fields.Base<UIItem>()
      .Optional("offsetUp", &ScreenPointer::offsetUp)
      .Optional("offsetDown", &ScreenPointer::offsetDown)
      .Required("rotator", &ScreenPointer::rotator);
}

bool ScreenPointer::Follow(Vec3 point, float lift) {
  if (!mainCamera) return false;
  const Vec2 size = rectTransform->ParentRect()->Size();
  const Vec2 center = From3DToUI(point, *mainCamera.Get()) * size + Vec2(0, lift);
  const Vec2 pos = glm::max(offsetUp, glm::min(center, size - offsetDown));
  rotator->SetLocalEuler({0, 0, SignedAngle(kUp, Vec3(pos - center, 0), kForward)});
  rectTransform->SetAnchoredPosition(pos);
  return pos == center;
}

void ItemContextPlayer::Describe(Fields<ItemContextPlayer>& fields) {
  fields.Base<ScreenPointer>()
      .Required("nick", &ItemContextPlayer::nick)
      .Required("count", &ItemContextPlayer::count)
      .Required("pointsBG", &ItemContextPlayer::pointsBG)
      .Required("directionalArrow", &ItemContextPlayer::directionalArrow)
      .Optional("rankIcon", &ItemContextPlayer::rankIcon);
}

void ItemContextPlayer::Initialize(const Parameters& parameters) {
  player = parameters.Get<PlayerCrowd>();
  Owner()->name = player->Owner()->name;
  nick->text = RichText::Escape(player->nick);
  pointsBG->color = directionalArrow->color = player->color;
  if (const IRank* rank = player->GetRank()) SetSprite(rankIcon, rank->Icon());
  player->OnChange.Add(this, &ItemContextPlayer::UpdateCount);
  UpdateCount();
}

void ItemContextPlayer::UpdateCount() { count->text = FormatCount(player->Count()); }

void ItemContextPlayer::OnLateFrame() {
  if (player && player->root) SetVisible(nick, Follow(player->root->Position(), kPlateLift));
}

void ItemNearBonus::Describe(Fields<ItemNearBonus>& fields) {
  fields.Base<ScreenPointer>()
      .Required("image", &ItemNearBonus::image)
      .Required("enabler", &ItemNearBonus::enabler);
}

void ItemNearBonus::Initialize(const Parameters& parameters) {
  player = parameters.Get<PlayerCrowd>();
  StartRoutine(Search());
}

Routine ItemNearBonus::Search() {
  while (player) {
    const SceneObject* nearest = Instance<IGameManager>()->GetNearBonus(player->root->Position());
    const auto* bonus = nearest ? nearest->GetComponent<BonusCrowd>() : nullptr;
    root = bonus ? bonus->root : nullptr;
    if (bonus) image->sprite = bonus->sprite;
    co_await Seconds(kSearchPeriod);
  }
}

void ItemNearBonus::OnLateFrame() {
  enabler->SetActive(player && root);
  if (root) Follow(root->Position(), 0);
}

void PanelContextPlayers::Describe(Fields<PanelContextPlayers>& fields) {
  fields.Base<UIBase>().Required("root", &PanelContextPlayers::root);
}

void PanelContextPlayers::Reaction(Message message, const Parameters& parameters) {
  if (message == Message::Disconnected) RemovePlate(Int(parameters));
  auto* crowd = message == Message::Connected ? parameters.Get<PlayerCrowd>() : nullptr;
  if (!crowd) return;
  RemovePlate(crowd->team);
  if (crowd->isMine) Create(UIItemType::ItemNearBonus, root, {crowd});
  items[crowd->team] = Create(UIItemType::ItemContextPlayer, root, {crowd});
}

void PanelContextPlayers::RemovePlate(int team) {
  if (const auto entry = items.extract(team); entry && entry.mapped()) entry.mapped()->DestroySelf();
}

}  // namespace Qavo::Crowd
