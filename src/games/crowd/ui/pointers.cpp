#include "games/crowd/ui/pointers.h"

#include <algorithm>
#include <array>
#include <vector>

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
constexpr float kEdgeGap = 8;  // UI units between items waiting side by side

enum Edge { kLeft, kRight, kBottom, kTop };

float ArrowAngle(Vec2 pos, Vec2 target) { return SignedAngle(kUp, Vec3(pos - target, 0), kForward); }

}  // namespace

// The items waiting at one edge, as stretches along it: from `low` over `length`, with `low` kept in [min,
// max].
struct EdgeRow {
  struct Slot {
    ScreenPointer* item;
    float low, length, min, max;
    float start;  // `low` where the item would wait alone
  };
  int axis = 0;  // along the edge
  std::vector<Slot> slots;

  // In order along the edge, each pushed on past the one before it, then back from the far end where they ran
  // over it. A row too long for its edge overlaps at the near end.
  void Place() {
    std::ranges::stable_sort(slots, {}, &Slot::low);
    for (size_t i = 1; i < slots.size(); ++i) {
      slots[i].low = std::max(slots[i].low, slots[i - 1].low + slots[i - 1].length + kEdgeGap);
    }
    for (size_t i = slots.size(); i-- > 0;) {
      float last = slots[i].max;
      if (i + 1 < slots.size()) last = std::min(last, slots[i + 1].low - kEdgeGap - slots[i].length);
      slots[i].low = std::max(std::min(slots[i].low, last), slots[i].min);
    }
    for (const Slot& slot : slots) {
      ScreenPointer& item = *slot.item;
      Vec2 pos = item.edge;
      pos[axis] += slot.low - slot.start;
      item.rotator->SetLocalEuler({0, 0, ArrowAngle(pos, item.target)});
      item.rectTransform->SetAnchoredPosition(pos);
    }
  }

  // The span across the edge of a slot's item, from its lower side.
  static std::pair<float, float> Across(const Slot& slot, int axis) {
    const Rect& rect = *slot.item->rectTransform;
    const float low = slot.item->edge[axis] - rect.Pivot()[axis] * rect.Size()[axis];
    return {low, low + rect.Size()[axis]};
  }
};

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
  rotator->SetLocalEuler({0, 0, ArrowAngle(pos, center)});
  rectTransform->SetAnchoredPosition(pos);
  pinned = pos != center;
  edge = pos;
  target = center;
  SpreadSiblings();
  return !pinned;
}

void ScreenPointer::SpreadSiblings() const {
  const Rect* parent = rectTransform->ParentRect();
  if (!parent) return;
  const Vec2 size = parent->Size();
  std::array<EdgeRow, 4> rows;
  rows[kLeft].axis = rows[kRight].axis = 1;
  for (SceneObject* child : parent->Owner()->Children()) {
    auto* item = child->GetComponent<ScreenPointer>();
    if (!item || !item->pinned || !child->Active()) continue;
    const Vec2 low = item->offsetUp, high = size - item->offsetDown;
    const Edge edge = item->edge.x <= low.x    ? kLeft
                      : item->edge.x >= high.x ? kRight
                      : item->edge.y <= low.y  ? kBottom
                                               : kTop;
    const int axis = rows[edge].axis;
    const float length = item->rectTransform->Size()[axis];
    const float below = item->rectTransform->Pivot()[axis] * length;
    const float start = item->edge[axis] - below;
    rows[edge].slots.push_back({item, start, length, low[axis] - below, high[axis] - below, start});
  }
  rows[kLeft].Place();
  rows[kRight].Place();
  // In a corner the items of the side rows stand fast, and those of the top and bottom keep clear of them.
  for (EdgeRow* row : {&rows[kBottom], &rows[kTop]}) {
    for (EdgeRow::Slot& slot : row->slots) {
      const auto [bottom, top] = EdgeRow::Across(slot, 1);
      for (const Edge side : {kLeft, kRight}) {
        for (const EdgeRow::Slot& other : rows[side].slots) {
          if (other.low >= top || other.low + other.length <= bottom) continue;
          const auto [left, right] = EdgeRow::Across(other, 0);
          if (side == kLeft) slot.min = std::max(slot.min, right + kEdgeGap);
          if (side == kRight) slot.max = std::min(slot.max, left - kEdgeGap - slot.length);
        }
      }
      slot.low = std::clamp(slot.low, slot.min, std::max(slot.min, slot.max));
    }
    row->Place();
  }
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
  if (root) {
    Follow(root->Position(), 0);
  } else {
    Unpin();
  }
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
