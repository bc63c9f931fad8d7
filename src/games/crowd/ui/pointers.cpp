#include "games/crowd/ui/pointers.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "core/formats/number_format.h"
#include "core/references/rank.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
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

// Where the framed screen's left and right edges lie in a rectangle's units, from its left.
std::pair<float, float> FrameAcross(const Rect& rect) {
  const float pivot = rect.Pivot().x * rect.Size().x;
  return {rect.ToLocal(Vec2(0)).x + pivot, rect.ToLocal(Screen::Size()).x + pivot};
}

}  // namespace

// The items waiting at one edge, as stretches along it: from `low` over `length`, with `low` kept in [min,
// max]. They keep clear of the `blocked` stretches, where items that follow their points stand.
struct EdgeRow {
  struct Slot {
    ScreenPointer* item;
    float low, length, min, max;
    float start;  // `low` where the item would wait alone
  };
  struct Stretch {
    float low, high;
  };
  int axis = 0;  // along the edge
  std::vector<Slot> slots;
  std::vector<Stretch> blocked;

  // The blocked stretch that one from `low` over `length` runs into, with the gap kept; null when clear.
  const Stretch* Blocking(float low, float length) const {
    for (const Stretch& stretch : blocked) {
      if (low < stretch.high + kEdgeGap && low + length + kEdgeGap > stretch.low) return &stretch;
    }
    return nullptr;
  }

  // In order along the edge, each pushed on past the one before it, and to the nearer side of a blocked
  // stretch that it runs into; then back from the far end where they ran over it. A row too long for its
  // edge overlaps at the near end.
  void Place() {
    std::ranges::stable_sort(slots, {}, &Slot::low);
    std::ranges::sort(blocked, {}, &Stretch::low);
    float floor = -std::numeric_limits<float>::infinity();
    for (Slot& slot : slots) {
      float low = std::max(slot.low, floor);
      for (const Stretch* stretch = Blocking(low, slot.length); stretch;
           stretch = Blocking(low, slot.length)) {
        const float before = stretch->low - kEdgeGap - slot.length, after = stretch->high + kEdgeGap;
        if (before >= floor && before >= slot.min && low - before < after - low &&
            !Blocking(before, slot.length)) {
          low = before;
          break;
        }
        low = after;
      }
      slot.low = low;
      floor = low + slot.length + kEdgeGap;
    }
    float ceiling = std::numeric_limits<float>::infinity();
    for (size_t i = slots.size(); i-- > 0;) {
      Slot& slot = slots[i];
      float low = std::min({slot.low, slot.max, ceiling - kEdgeGap - slot.length});
      if (low < slot.low) {
        for (const Stretch* stretch = Blocking(low, slot.length); stretch && low > slot.min;
             stretch = Blocking(low, slot.length)) {
          // Put just below a stretch, the sum can round back onto it: then it stands as close as it can.
          const float below = stretch->low - kEdgeGap - slot.length;
          if (below >= low) break;
          low = below;
        }
      }
      slot.low = std::max(low, slot.min);
      ceiling = slot.low;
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

  // Blocks what of `area`, in the parent's units, lies across from this row's items.
  void Block(const Area& area) {
    if (slots.empty()) return;
    const int across = 1 - axis;
    float low = std::numeric_limits<float>::infinity(), high = -low;
    for (const Slot& slot : slots) {
      const auto [from, to] = Across(slot, across);
      low = std::min(low, from);
      high = std::max(high, to);
    }
    if (area.Min()[across] < high && area.Max()[across] > low)
      blocked.push_back({area.Min()[axis], area.Max()[axis]});
  }
};

void ScreenPointer::Describe(Fields<ScreenPointer>& fields) {
  fields.Base<UIItem>()
      .Optional("offsetUp", &ScreenPointer::offsetUp)
      .Optional("offsetDown", &ScreenPointer::offsetDown)
      .Optional("offsetBeside", &ScreenPointer::offsetBeside)
      .Optional("arrowReach", &ScreenPointer::arrowReach)
      .Required("rotator", &ScreenPointer::rotator);
}

bool ScreenPointer::Follow(Vec3 point, float lift) {
  const Rect* parent = rectTransform->ParentRect();
  const Camera* camera = mainCamera ? mainCamera->GetCamera() : nullptr;
  if (!parent || !camera) return false;
  // Through the screen, so that a parent reaching past a framed screen meets the camera that does too.
  const Vec2 size = parent->Size();
  const Vec2 center =
      parent->ToLocal(Vec2(camera->WorldToScreenPoint(point))) + parent->Pivot() * size + Vec2(0, lift);
  Vec2 pos = glm::max(offsetUp, glm::min(center, size - offsetDown));
  // The gauges along the top keep to the framed screen: beside it an item may rise nearer the window's top.
  // Coming up to the frame it glides down to the gauges' limit, as far down as it goes across, and never
  // jumps between the two.
  const auto [left, right] = FrameAcross(*parent);
  const float width = rectTransform->Size().x, from = pos.x - rectTransform->Pivot().x * width;
  const float clear = std::max({0.f, left - kEdgeGap - (from + width), from - kEdgeGap - right});
  const float below = size.y - offsetDown.y, beside = size.y - offsetBeside.value_or(offsetDown.y);
  const float rise = std::abs(beside - below);
  ceiling = rise > 0 ? below + (beside - below) * std::min(1.f, clear / rise) : below;
  pos.y = std::max(offsetUp.y, std::min(center.y, ceiling));
  rotator->SetLocalEuler({0, 0, ArrowAngle(pos, center)});
  rectTransform->SetAnchoredPosition(pos);
  following = true;
  pinned = pos != center;
  edge = pos;
  target = center;
  SpreadSiblings();
  return !pinned;
}

Area ScreenPointer::Reach() const {
  const Vec2 size = rectTransform->Size();
  return {-rectTransform->Pivot().x * size.x, -rectTransform->Pivot().y * size.y, size.x, size.y};
}

Area ScreenPointer::ReachOf(const Rect& part) const {
  // Both as last drawn, which leaves where the one stands from the other right.
  const Area whole = rectTransform->ScreenArea(), area = part.ScreenArea();
  if (whole.Empty()) return {};
  const Vec2 scale = rectTransform->Size() / whole.Size();
  const Vec2 pivot = whole.Min() + rectTransform->Pivot() * whole.Size();
  return Area::Between((area.Min() - pivot) * scale, (area.Max() - pivot) * scale);
}

void ScreenPointer::SpreadSiblings() const {
  const Rect* parent = rectTransform->ParentRect();
  if (!parent) return;
  const Vec2 size = parent->Size();
  std::array<EdgeRow, 4> rows;
  rows[kLeft].axis = rows[kRight].axis = 1;
  std::vector<Area> standing;  // of the items that follow their points, in the parent's units
  for (SceneObject* child : parent->Owner()->Children()) {
    auto* item = child->GetComponent<ScreenPointer>();
    if (!item || !item->following || !child->Active()) continue;
    if (!item->pinned) {
      const Area reach = item->Reach();
      standing.push_back({item->edge.x + reach.x, item->edge.y + reach.y, reach.w, reach.h});
      continue;
    }
    const Vec2 low = item->offsetUp, high(size.x - item->offsetDown.x, item->ceiling);
    const Edge edge = item->edge.x <= low.x    ? kLeft
                      : item->edge.x >= high.x ? kRight
                      : item->edge.y <= low.y  ? kBottom
                                               : kTop;
    const int axis = rows[edge].axis;
    const float length = item->rectTransform->Size()[axis];
    const float below = item->rectTransform->Pivot()[axis] * length;
    float start = item->edge[axis] - below, reach = length;
    // The arrow, turned to the point, may stick out of the item along the edge.
    if (const Rect* turning = Rect::Of(item->rotator.Get()); turning && item->arrowReach > 0) {
      const Vec2 base = item->edge + item->ReachOf(*turning).Center(), way = item->target - base;
      if (glm::length(way) > 0) {
        const float tip = base[axis] + way[axis] / glm::length(way) * item->arrowReach;
        const float under = std::max(0.f, start - tip);
        reach = std::max(length, tip - start) + under;
        start -= under;
      }
    }
    const float shift = item->edge[axis] - below - start;
    rows[edge].slots.push_back(
        {item, start, reach, low[axis] - below - shift, high[axis] - below - shift, start});
  }
  for (EdgeRow& row : rows) {
    for (const Area& area : standing) row.Block(area);
  }
  rows[kLeft].Place();
  rows[kRight].Place();
  // Those risen beside the framed screen stay beside it.
  const auto [left, right] = FrameAcross(*parent);
  for (EdgeRow::Slot& slot : rows[kTop].slots) {
    if (slot.item->ceiling <= size.y - slot.item->offsetDown.y) continue;
    if (slot.item->edge.x < left) slot.max = std::min(slot.max, left - kEdgeGap - slot.length);
    if (slot.item->edge.x > right) slot.min = std::max(slot.min, right + kEdgeGap);
  }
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

Area ItemContextPlayer::Reach() const {
  const Area own = ScreenPointer::Reach();
  if (!nick) return own;
  Area over = ReachOf(nick->GetRect());
  if (over.Empty()) return own;
  // The name is centred in a rectangle wide enough for the longest.
  const float width = nick->GetRect().Width();
  if (const std::optional<float> words = nick->ContentSize(0); words && width > 0 && *words < width) {
    over.x += over.w * (1 - *words / width) / 2;
    over.w *= *words / width;
  }
  return Area::Between(glm::min(own.Min(), over.Min()), glm::max(own.Max(), over.Max()));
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
  if (crowd->isMine) own = items[crowd->team];
  // Where crowds meet, the player's own plate is drawn over the others, whoever came later.
  if (own && own->GetRect()) own->GetRect()->Owner()->SetAsLastSibling();
}

void PanelContextPlayers::RemovePlate(int team) {
  if (const auto entry = items.extract(team); entry && entry.mapped()) entry.mapped()->DestroySelf();
}

}  // namespace Qavo::Crowd
