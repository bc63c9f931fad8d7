/*
 * Draws a sprite or a flat colour into the widget's rectangle, whole or filled in part. Draw
 * settles the tint and the picture's area, then takes one of four ways: a sliced sprite, a whole
 * sprite, a pie, or a plain quad cut to the fill. Shares from 0 to 1, counted from the low corner,
 * describe both the part of the area and the part of the texture, so a partial fill uncovers the
 * picture instead of squeezing it.
 */
#include "engine/widgets/image.h"

#include <algorithm>
#include <cmath>

#include "engine/content/fields.h"
#include "engine/render/atlas.h"
#include "engine/render/quad_batch.h"

namespace Engine {
namespace {

// A sliced bar keeps its round ends: it is never shorter than this share of its thickness.
constexpr float kShortestBar = 0.7f;

Area PartOf(const Area& area, Vec2 from, Vec2 to) {
  return {area.x + area.w * from.x, area.y + area.h * from.y, area.w * (to.x - from.x),
          area.h * (to.y - from.y)};
}

AnchorSpan BarSpan(FillDirection fill, float amount) {
  switch (fill) {
    // Filling leftwards keeps the right end: 0.25 gives the span from 0.75 to 1.
    case FillDirection::Left: return {{1 - amount, 0}, {1, 1}};
    case FillDirection::Up: return {{0, 0}, {1, amount}};
    case FillDirection::Down: return {{0, 1 - amount}, {1, 1}};
    default: return {{0, 0}, {amount, 1}};
  }
}

// A fan of up to eight triangles about the middle, each reaching the edge of the area.
void DrawPie(const WidgetBrush& brush, const TextureRegion& region, const Area& area, Pixel color,
             float amount, bool clockwise) {
  const auto vertex = [&](Vec2 share) {
    const Vec4 local(area.x + area.w * share.x, area.y + area.h * share.y, 0, 1);
    return QuadVertex{brush.transform * local, region.Uv(share), color};
  };
  const auto rim = [&](float degrees) {
    const Vec2 way(std::sin(glm::radians(clockwise ? degrees : -degrees)), std::cos(glm::radians(degrees)));
    // Dividing by the larger component pushes the direction out to the edge of the unit square: 0
    // degrees is the middle of the top, 45 a corner.
    return vertex(0.5f + 0.5f * way / std::max(std::abs(way.x), std::abs(way.y)));
  };
  // Steps of 45 degrees put a vertex on each corner passed, so the rim stays straight between
  // them. An amount of 0.3 is 108 degrees: wedges to 45, 90 and 108.
  for (float from = 0; from < amount * 360; from += 45) {
    const QuadVertex last = rim(std::min(from + 45, amount * 360));
    // The batch takes four corners; repeating the last one leaves a single triangle.
    brush.batch.Add(*region.texture, {vertex(Vec2(0.5f)), rim(from), last, last});
  }
}

Color Greyed(const Color& color) {
  const float light = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
  return {light, light, light, color.a};
}

}  // namespace

void Image::Describe(Fields<Image>& fields) {
  fields.Base<Graphic>()
      .Optional("sprite", &Image::sprite)
      .Optional("fillAmount", &Image::fillAmount)
      .Optional("fill", &Image::fill)
      .Optional("borderScale", &Image::borderScale)
      .Optional("stretch", &Image::stretch)
      .Optional("cover", &Image::cover)
      .Optional("grey", &Image::grey)
      .Optional("flat", &Image::flat)
      .Optional("optional", &Image::optional);
}

void Image::OnCreated() {
  Graphic::OnCreated();
  flat |= !sprite && color != Color{};
  if (optional && !sprite) Owner()->SetActive(false);
}

Area Image::PictureArea() const {
  const Area area = GetRect().LocalArea();
  if (!sprite || stretch || cover || sprite->HasBorder()) return area;
  const Vec2 ratio = area.Size() / sprite->Size();
  // Fits the whole sprite in, centred: a 50 by 50 sprite in 200 by 100 has ratios 4 and 2, so it
  // takes shares of 0.5 and 1.
  const Vec2 share = std::min(ratio.x, ratio.y) / ratio;
  return PartOf(area, 0.5f - share / 2.f, 0.5f + share / 2.f);
}

void Image::Draw(const WidgetBrush& brush) const {
  const float amount = std::min(fillAmount, 1.f);
  // Written as a negated comparison, the amount test also turns away NaN.
  if ((!sprite && !flat) || !(amount > 0) || GetRect().Width() <= 0 || GetRect().Height() <= 0) return;
  const bool greyed = grey || brush.grey;
  Color tint = greyed ? Greyed(color) : color;
  tint.a *= brush.opacity;
  const Pixel pixel = Premultiply(tint);
  if (pixel.a == 0) return;

  const Sprite* shown = sprite && greyed ? &sprite->Greyed() : sprite.get();
  const Area area = PictureArea();
  const Vec2 size = area.Size();
  const bool radial = fill == FillDirection::Clockwise || fill == FillDirection::CounterClockwise;
  if (shown && shown->HasBorder() && !radial) {
    const int along = fill == FillDirection::Up || fill == FillDirection::Down;
    // A bar 200 long and 40 thick shows at least 0.7 * 40 / 200 = 0.14 of its length, even at an
    // amount of 0.05.
    const auto [from, to] =
        BarSpan(fill, std::min(std::max(amount, kShortestBar * size[1 - along] / size[along]), 1.f));
    shown->DrawSliced(brush.batch, brush.transform, PartOf(area, from, to), pixel, brush.pixelsPerUnit,
                      borderScale);
    return;
  }

  if (shown && amount == 1 && !cover)
    return shown->Draw(brush.batch, brush.transform, area, pixel, brush.pixelsPerUnit);

  TextureRegion region = Atlas::White();
  if (shown) {
    const Vec2 ratio = size / shown->Size();
    const float largest = std::max(ratio.x, ratio.y);
    region = shown->Region(largest * brush.pixelsPerUnit);
    // Trims the side that overflows: for the same 50 by 50 sprite in 200 by 100, the middle half
    // of its height is used.
    if (cover) region = region.Part(0.5f - ratio / largest / 2.f, 0.5f + ratio / largest / 2.f);
  }
  if (radial && amount < 1)
    return DrawPie(brush, region, area, pixel, amount, fill == FillDirection::Clockwise);
  // A full pie comes here too, and the default span gives it the whole area.
  const auto [from, to] = BarSpan(fill, amount);
  brush.batch.Add(region.Part(from, to), brush.transform, PartOf(area, from, to), pixel);
}

}  // namespace Engine
