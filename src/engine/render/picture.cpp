/*
 * Reads a PNG or an SVG and makes bitmaps of it at the size asked for. An SVG is checked and
 * rewritten once, when it is read, and kept as root attributes and body, so that SourceAt can give
 * it a new root for another size. Start does the choosing: it returns either a finished bitmap or
 * a function that makes one, and Rasterize and RasterizeNear run that function at once. The
 * picture cache is keyed by SVG text, so a change to how that text is written also changes the
 * keys.
 */
#include "engine/render/picture.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <stdexcept>

#include "engine/render/picture_cache.h"

namespace Engine {
namespace {

using Attributes = std::map<std::string, std::string>;

constexpr std::string_view kBlanks = " \t\r\n";

// Has to come before the tags are read, since a comment may hold tags and brackets. A comment
// without an end takes the rest of the text with it.
std::string WithoutComments(std::string text) {
  for (size_t start = 0; (start = text.find("<!--", start)) != std::string::npos;) {
    const size_t end = text.find("-->", start);
    text.erase(start, end == std::string::npos ? end : end + 3 - start);
  }
  return text;
}

// The attributes of one tag, given from after its name up to its closing bracket.
Attributes ReadAttributes(std::string_view tag) {
  Attributes attributes;
  for (size_t at = 0;;) {
    const size_t name = tag.find_first_not_of(kBlanks, at);
    const size_t open = tag.find_first_of("\"'", name);
    // The value ends at the same kind of quote that opened it, so it may contain the other kind.
    const size_t close = open == tag.npos ? open : tag.find(tag[open], open + 1);
    // Ends at the first name without a complete quoted value, which is also how the slash of a
    // self-closing tag is dropped.
    if (close == tag.npos) return attributes;
    // Of two attributes with one name, the first is kept.
    attributes.emplace(tag.substr(name, tag.find_first_of("= ", name) - name),
                       tag.substr(open + 1, close - open - 1));
    at = close + 1;
  }
}

std::string Written(const Attributes& attributes) {
  std::string text;
  // The map is sorted by name, so equal attributes give equal text, whatever their order in the
  // file.
  for (const auto& [name, value] : attributes) text += fmt::format(R"( {}="{}")", name, value);
  return text;
}

bool IsOneOf(std::string_view word, std::initializer_list<std::string_view> words) {
  return std::find(words.begin(), words.end(), word) != words.end();
}

bool IsDrawablePaint(std::string_view paint) {
  // That is #RGB or #RRGGBB; the digits themselves are not checked.
  if (paint.starts_with('#')) return paint.size() == 4 || paint.size() == 7;
  return paint.starts_with("url(") || paint.starts_with("rgb(") ||
         IsOneOf(paint, {"none", "black", "white", "grey", "gray", "red", "green", "blue", "yellow", "cyan",
                         "magenta"});
}

// The rasteriser skips these or paints them grey without a word, which would leave an artist guessing.
void RejectUndrawable(std::string_view element, const Attributes& attributes) {
  if (IsOneOf(element, {"text", "use", "filter", "mask", "clipPath", "pattern", "image"})) {
    throw std::runtime_error(
        fmt::format("<{}> cannot be drawn: use paths, shapes, strokes and gradients", element));
  }
  for (const auto& [name, value] : attributes) {
    if (!IsOneOf(name, {"fill", "stroke", "stop-color"}) || IsDrawablePaint(value)) continue;
    throw std::runtime_error(
        fmt::format(R"({}="{}" cannot be drawn: use #RRGGBB and an opacity)", name, value));
  }
}

// The rasteriser understands fractions of a shape's bounds only when they are written as percentages.
Attributes WithPercentages(Attributes gradient) {
  // These coordinates are in the drawing's own units and not fractions.
  if (const auto units = gradient.find("gradientUnits");
      units != gradient.end() && units->second == "userSpaceOnUse") {
    return gradient;
  }
  for (auto& [name, value] : gradient) {
    if (!IsOneOf(name, {"x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy"}) || value.ends_with('%'))
      continue;
    float fraction = 0;
    std::from_chars(value.data(), value.data() + value.size(), fraction);
    // For example, 0.5 becomes 50.000%. A value that does not parse becomes 0.000%.
    value = fmt::format("{:.3f}%", fraction * 100);
  }
  return gradient;
}

std::string ForTheRasterizer(std::string body) {
  for (size_t at = 0; (at = body.find('<', at)) != body.npos; ++at) {
    const size_t from = body.find_first_of(" \t\r\n>", at), to = body.find('>', at);
    if (to == body.npos) break;
    const std::string element = body.substr(at + 1, from - at - 1);
    const Attributes attributes = ReadAttributes(std::string_view(body).substr(from, to - from));
    RejectUndrawable(element, attributes);
    if (element.ends_with("Gradient")) {
      // ReadAttributes drops the closing slash, so it is put back; without it the gradient would
      // stay open. The search then goes on from inside the rewritten tag, which is valid because
      // the text before it has not moved.
      body.replace(from, to - from, Written(WithPercentages(attributes)) + (body[to - 1] == '/' ? "/" : ""));
    }
  }
  return body;
}

}  // namespace

Picture::Picture(std::string bytes) {
  if (bytes.starts_with("\x89PNG")) {
    png = Bitmap::DecodePng(bytes);
    if (!png) throw std::runtime_error("the PNG is damaged");
    size = Vec2(png->Width(), png->Height());
  } else {
    ReadSvg(WithoutComments(std::move(bytes)));
  }
}

void Picture::ReadSvg(const std::string& text) {
  const size_t start = text.find("<svg");
  const size_t end = text.find('>', start);
  // A missing "<svg" ends up here too, because a search that starts from npos finds nothing.
  if (end == std::string::npos) throw std::runtime_error("neither an SVG nor a PNG");
  rootAttributes = ReadAttributes(std::string_view(text).substr(start + 4, end - start - 4));
  body = ForTheRasterizer(text.substr(end + 1));

  const std::vector<float> width = Numbers("width"), height = Numbers("height"), box = Numbers("viewBox");
  // A width of 100% also reads as one number but says nothing about pixels, so the viewBox decides
  // then.
  if (width.size() == 1 && height.size() == 1 && !rootAttributes["width"].ends_with('%')) {
    size = {width[0], height[0]};
  } else if (box.size() == 4) {
    size = {box[2], box[3]};
  }
  // Written as a negation so that NaN is refused as well.
  if (!(size.x > 0 && size.y > 0))
    throw std::runtime_error("the SVG needs a width and a height, or a viewBox");
  // Without a viewBox, a new width and height would change the canvas but not scale the drawing.
  if (box.size() != 4) rootAttributes["viewBox"] = fmt::format("0 0 {} {}", size.x, size.y);
}

std::vector<float> Picture::Numbers(const std::string& attribute) const {
  std::vector<float> numbers;
  const auto found = rootAttributes.find(attribute);
  if (found == rootAttributes.end()) return numbers;
  const char* end = found->second.data() + found->second.size();
  // Characters that start no number are stepped over one at a time, so "0,0,24,24" gives four
  // numbers and "64px" gives 64.
  for (const char* at = found->second.data(); at < end;) {
    float number = 0;
    const auto [next, error] = std::from_chars(at, end, number);
    if (error == std::errc()) numbers.push_back(number);
    at = error == std::errc() ? next : at + 1;
  }
  return numbers;
}

// A new root makes the drawing end exactly on the last pixel, so that tiles meet without a seam.
std::string Picture::SourceAt(int width, int height) const {
  Attributes root = rootAttributes;
  root["width"] = std::to_string(width);
  root["height"] = std::to_string(height);
  root["preserveAspectRatio"] = "none";
  // The body still holds the closing tag of the old root.
  return fmt::format("<svg{}>{}", Written(root), body);
}

Bitmap Picture::Rasterize(int width, int height) const {
  Raster raster = Start(width, height, false);
  return raster.ready ? std::move(*raster.ready) : raster.draw();
}

// The bitmap may differ a little in size from what was asked, so callers must go by its own width
// and height.
Bitmap Picture::RasterizeNear(int width, int height) const {
  Raster raster = Start(width, height, true);
  return raster.ready ? std::move(*raster.ready) : raster.draw();
}

// `near` also accepts a kept bitmap of about the right size. `readLater` moves the reading of a
// cache entry into the returned function, so that Start itself only opens it.
Picture::Raster Picture::Start(int width, int height, bool near, bool readLater) const {
  if (png) return {png->Shrunk(width, height), {}, {width, height}};
  // Drawn from this source, and kept under this name.
  const auto drawing = [](std::string source, std::string name, glm::ivec2 size) {
    // The function owns its strings and does not refer to the picture. A drawing that fails gives
    // a bitmap of the right size that is not kept, so the next request tries again.
    return [source = std::move(source), name = std::move(name), size] {
      std::optional<Bitmap> bitmap = Bitmap::DecodeSvg(source);
      if (!bitmap) return Bitmap(size.x, size.y);
      PictureCache::Keep(name, *bitmap);
      return std::move(*bitmap);
    };
  };
  // What an entry holds, or where it turns out unsound after all, what `otherwise` draws.
  const auto reading = [](PictureCache::Entry entry, std::function<Bitmap()> otherwise) -> Raster {
    const glm::ivec2 size(entry.width, entry.height);
    // A std::function must be copyable, and the shared pointer makes it so whatever the entry
    // allows.
    return {
        std::nullopt,
        [entry = std::make_shared<PictureCache::Entry>(std::move(entry)), otherwise = std::move(otherwise)] {
          std::optional<Bitmap> bitmap = PictureCache::Read(*entry);
          return bitmap ? std::move(*bitmap) : otherwise();
        },
        size, true};
  };
  if (!near) {
    std::string source = SourceAt(width, height);
    std::optional<PictureCache::Entry> entry = PictureCache::Open(source);
    // An exact request cannot use an entry of another size.
    if (entry && (entry->width != width || entry->height != height)) entry.reset();
    std::string name = source;
    auto draw = drawing(std::move(source), std::move(name), {width, height});
    if (entry && readLater) return reading(std::move(*entry), std::move(draw));
    if (entry) {
      // An entry that cannot be read falls through to drawing.
      if (std::optional<Bitmap> kept = PictureCache::Read(*entry))
        return {std::move(kept), {}, {width, height}};
    }
    return {std::nullopt, std::move(draw), {width, height}};
  }
  // An entry for each sixteenth of an octave of the longer side. A step's entry may be a little smaller than
  // asked for; those of the few steps above are larger, and are drawn reduced.
  constexpr int kStepsAnOctave = 16, kStepsAbove = 4;
  const int longer = std::max(width, height);
  // A longer side of 100 gives 16 * 6.64, so step 106, which covers sizes from 99 to 103.
  const int step = static_cast<int>(std::floor(kStepsAnOctave * std::log2(longer)));
  const auto nameOf = [this](int step) {
    Attributes root = rootAttributes;
    // The step stands in for the pixel size, so that neighbouring sizes share an entry. The extra
    // attribute keeps these names apart from those of exact requests.
    root["data-near"] = std::to_string(step);
    return fmt::format("<svg{}>{}", Written(root), body);
  };
  for (int above = 0; above <= kStepsAbove; ++above) {
    std::string name = nameOf(step + above);
    std::optional<PictureCache::Entry> entry = PictureCache::Open(name);
    if (!entry) continue;
    const int keptLonger = std::max(entry->width, entry->height);
    // Checks the real size, since the name tells just the step. The entry may be from 16/17 to
    // 21/16 of the size asked for: for 100, that is 95 to 131.
    const bool inStep = keptLonger * (kStepsAnOctave + 1) >= longer * kStepsAnOctave &&
                        keptLonger * kStepsAnOctave <= longer * (kStepsAnOctave + kStepsAbove + 1);
    // Compares the proportions by cross-multiplying, with about a pixel of room for rounding. For
    // 100 by 50, an entry of 104 by 53 passes and one of 104 by 54 does not.
    const bool sameShape = std::abs(entry->width * height - entry->height * width) <= longer;
    if (!inStep || !sameShape) continue;
    // One found unsound only once read is drawn again at its own size, and kept in its place.
    const glm::ivec2 size(entry->width, entry->height);
    if (readLater)
      return reading(std::move(*entry), drawing(SourceAt(size.x, size.y), std::move(name), size));
    // When the reading fails, the next step up is tried.
    if (std::optional<Bitmap> kept = PictureCache::Read(*entry)) return {std::move(kept), {}, size};
  }
  // Drawn at exactly the size asked for, but kept under its step, where later requests of about
  // this size will find it.
  return {std::nullopt, drawing(SourceAt(width, height), nameOf(step), {width, height}), {width, height}};
}

}  // namespace Engine
