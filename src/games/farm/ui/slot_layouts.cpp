/*
 * Turns a density into the pictures of one slot. Positions holds the fixed spots from front to
 * back, and LayOut walks them in reverse so that the rear ones come first. ScaleOf sets size and
 * mirroring, and some densities gain extra pictures beside the main ones. Part of this is random,
 * so two calls with the same density can differ.
 */
#include "games/farm/ui/slot_layouts.h"

#include "core/helpers/random_helpers.h"

namespace Qavo::Farm {
namespace {

using enum SeedsImageDensity;

// Front first.
std::vector<Vec2> Positions(SeedsImageDensity density) {
  // clang-format off
  switch (density) {
    case C1: return {{0, 30}};
    case C2: return {{40, 40}, {-20, 120}};
    case C3: return {{40, 40}, {-60, 80}, {0, 120}};
    case C4: return {{0, 10}, {-100, 60}, {100, 60}, {0, 110}};
    // These five share their spots and differ in what LayOut and ScaleOf make of them.
    case C6: case C61: case C63: case C66: case C641:
      return {{0, 10}, {-65, 45}, {110, 60}, {-130, 80}, {45, 95}, {-20, 130}};
    case C7: return {{-50, 30}, {50, 30}, {-100, 70}, {0, 70}, {100, 70}, {-50, 110}, {50, 110}};
    case C9: case C92:
      return {{0, 10}, {-75, 45}, {75, 45}, {-150, 80}, {0, 80}, {150, 80}, {-75, 115}, {75, 115}, {0, 150}};
    case C17:
      return {{0, 10}, {-30, 25}, {30, 25}, {0, 40}, {-120, 65}, {-150, 80}, {-90, 80}, {-120, 95},
              {120, 65}, {150, 80}, {90, 80}, {120, 95}, {0, 120}, {-30, 135}, {30, 135}, {0, 150}};
    case C24:
      return {{0, 10}, {30, 25}, {-30, 25}, {0, 40}, {-60, 40}, {-30, 55}, {-90, 55}, {-60, 70},
              {-120, 70}, {-90, 85}, {-150, 85}, {-120, 100}, {120, 65}, {150, 80}, {90, 80}, {120, 95},
              {60, 95}, {90, 110}, {30, 110}, {60, 125}, {0, 125}, {30, 140}, {-30, 140}, {0, 155}};
    case C31: return {{40, 0}, {-100, 50}, {0, 60}};
    case C121: return {{80, 40}, {-100, 50}, {0, 80}};
    case C131: return {{-30, 20}, {100, 50}, {-110, 70}, {0, 80}};
    case C1002: case C10022: return {{60, 30}, {-60, 70}};
    case C1003: return {{40, 20}, {-80, 40}, {0, 70}};
    case C1004: return {{30, 20}, {-80, 40}, {100, 65}, {-10, 100}};
    case C1005: return {{40, 20}, {-40, 40}, {100, 70}, {-100, 80}, {-10, 110}};
    case C1006: return {{40, 10}, {-40, 20}, {0, 50}, {-120, 70}, {-85, 100}, {30, 110}};
    case C1040: return {{50, 40}, {-90, 40}, {50, 110}, {-80, 110}};
    // A density without spots gives an empty layout, and the slot shows no pictures.
    default: return {};
  }
  // clang-format on
}

float Between(float least, float most) { return least + GetRndF(most - least); }
Vec2 Facing(float side, float size) { return {side * size, size}; }

Vec2 EitherWay(float size) { return Facing(_50x50() ? -1 : 1, size); }
// A mirrored one keeps its full width.
Vec2 EitherWayWide(float size) { return {_50x50() ? -1 : size, size}; }

// `place` counts from the front and `index` from the back. `coin` is tossed once for the layout.
Vec2 ScaleOf(SeedsImageDensity density, int place, int index, bool coin) {
  const float front = coin ? -1 : 1;
  // The front picture and the third one face opposite ways, the others are not mirrored. With the
  // coin true, place 0 gets -1 and place 2 gets 1.
  const float opposed = place == 0 ? front : place == 2 ? -front : 1;
  switch (density) {
    // A true coin mirrors both pictures. Otherwise the front one is plain and a second toss
    // decides the rear one, so the front is never mirrored alone.
    case C2: return Facing(place == 0 ? front : coin || !_50x50() ? -1 : 1, 1);
    case C3: return Facing(opposed, 1);
    case C31: return place == 1 ? Facing(-front, 0.5f) : Facing(opposed, 1);
    case C61: return Vec2(Between(0.6f, 1));
    // This goes by index, from the back, and needs one entry for each of the nine spots. The
    // middle one, index 4, gets 0.9.
    case C92: return Vec2(std::array{0.7f, 1.2f, 1.2f, 0.7f, 0.9f, 0.7f, 1.2f, 1.2f, 0.7f}[index]);
    // Index 0 is the rearmost picture, which stays at full size and unmirrored.
    case C121: return index == 0 ? Vec2(1) : EitherWay(Between(0.7f, 0.9f));
    case C131: return index == 0 ? Vec2(1) : EitherWay(Between(0.6f, 0.9f));
    case C1002: return Facing(place == 0 ? -1 : 1, Between(0.8f, 1));
    case C1003: return Facing(opposed, Between(0.8f, 1));
    case C1004: return Facing(opposed, Between(0.7f, 1));
    // For a size of 0.7 the result is {0.7, 0.7} or, mirrored, {-1, 0.7}.
    case C1005: return EitherWayWide(Between(0.7f, 1));
    case C1006: return EitherWayWide(Between(0.6f, 1));
    case C1040: return EitherWayWide(Between(0.8f, 1));
    case C10022: return place == 0 ? Facing(-1, 0.4f) : Vec2(1);
    default: return Vec2(1);
  }
}

}  // namespace

std::vector<Placement> LayOut(SeedsImageDensity density) {
  const std::vector<Vec2> positions = Positions(density);
  const bool coin = _50x50();
  std::vector<int> withOffshoot;
  if (density == C63) {
    // Starts with all six indices and drops random ones until three are left; those pictures get
    // an offshoot.
    withOffshoot = {0, 1, 2, 3, 4, 5};
    while (withOffshoot.size() > 3) GetAtRandom(withOffshoot, 0, 6, true);
  }

  // In these densities the main picture moves 10 to the left to make room for its companion. A
  // spot at {0, 10} puts it at {-10, 10} and an offshoot at {-4, 12}.
  const bool paired = density == C63 || density == C66 || density == C641;
  const Vec2 offshootAt{-4, 2}, offshootScale{-0.6f, 0.6f};
  std::vector<Placement> layout;
  for (int index = 0, count = static_cast<int>(positions.size()); index < count; ++index) {
    // With three spots, index 0 is place 2, the rearmost.
    const int place = count - 1 - index;
    const Vec2 at = positions[place];
    // Here the offshoot comes before its main picture, so it stands behind it, and being
    // unattached it has a motion of its own.
    if (density == C66) layout.push_back({index, at + offshootAt, offshootScale});
    // Both pictures of C2 get index 0, so motions that differ by index treat them alike.
    layout.push_back(
        {density == C2 ? 0 : index, paired ? at - Vec2(10, 0) : at, ScaleOf(density, place, index, coin)});
    if (std::ranges::count(withOffshoot, index))
      layout.push_back({index, at + offshootAt, offshootScale, true});
    // Four of the six spots get a smaller companion in front, to the right and lower, which makes
    // ten pictures in all.
    if (density == C641 && index != 3 && index != 5) {
      const float size = Between(0.3f, 0.7f);
      layout.push_back({index, at + Vec2(10, -10), Facing(GetRnd(10) < 8 ? -1 : 1, size)});
    }
  }
  return layout;
}

}  // namespace Qavo::Farm
