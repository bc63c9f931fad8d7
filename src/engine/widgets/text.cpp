#include "engine/widgets/text.h"

#include <algorithm>
#include <utility>

#include "engine/base/time.h"
#include "engine/content/fields.h"
#include "engine/platform/screen.h"
#include "engine/scene/scene_object.h"
#include "engine/widgets/canvas.h"

namespace Engine {
namespace {

Text::Translator translator;
unsigned language = 1;  // counts refreshes

constexpr float kLeastPixels = 12;
constexpr float kSmallWindow = 480;  // pixels along its shorter side

}  // namespace

void Text::Describe(Fields<Text>& fields) {
  fields.Optional("text", &Text::text)
      .Optional("key", &Text::key)
      .Optional("size", &Text::size)
      .Optional("minSize", &Text::minSize)
      .Optional("align", &Text::align)
      .Optional("color", &Text::color)
      .Optional("outline", &Text::outline)
      .Optional("outlineColor", &Text::outlineColor)
      .Optional("shadow", &Text::shadow)
      .Optional("lineSpacing", &Text::lineSpacing)
      .Optional("wrap", &Text::wrap)
      .Optional("shrink", &Text::shrink)
      .Optional("rich", &Text::rich)
      .Optional("bold", &Text::bold)
      .Optional("italic", &Text::italic)
      .Optional("ignorePointer", &Text::ignorePointer);
}

void Text::SetTranslator(Translator newTranslator) {
  translator = std::move(newTranslator);
  RefreshTranslations();
}

// Each text notices in the next layout flush in which it is enabled.
void Text::RefreshTranslations() { ++language; }

void Text::OnCreated() {
  LayoutSource::OnCreated();
  Translate();
}

void Text::SetKey(std::string newKey) {
  key = std::move(newKey);
  text.clear();
  Translate();
}

void Text::Translate() {
  translatedAt = language;
  if (key.empty()) return;
  if (std::string found = translator ? translator(key) : ""; !found.empty()) text = std::move(found);
  if (text.empty()) text = key;
  translation = text;
}

float Text::LeastPixels() {
  const Vec2 window = Screen::WindowSize();
  return kLeastPixels * std::min(std::min(window.x, window.y) / kSmallWindow, 1.f);
}

// The walk up to the canvas is made again only when the scale changes, which is seldom.
std::optional<float> Text::PixelsPerUnit() {
  const Mat4& world = Owner()->WorldMatrix();
  const float scale = std::max(glm::length(Vec3(world[0])), glm::length(Vec3(world[1])));
  if (scale != seenScale) {
    seenScale = scale;
    onScreen = false;
    for (const SceneObject* object = Owner(); object; object = object->Parent()) {
      if (object->GetComponent<WorldCanvas>()) {
        onScreen = false;
        break;
      }
      onScreen |= object->GetComponent<Canvas>() != nullptr;
    }
  }
  return onScreen && scale > 0 ? std::optional(scale) : std::nullopt;
}

void Text::Reshape() const {
  TextFormat format = *this;
  format.leastSize = leastSize;
  if (text == shapedText && format == shapedFormat) return;
  shapedText = text;
  shapedFormat = format;
  layout.SetText(text, format);
  arrangedFor.reset();
  reshaped = true;
}

bool Text::TakeChange() {
  // The floor never lags below what the screen needs, but a text that grows a little for a moment, as a
  // button does after a press, keeps its lines. Once it has stood larger for half a second, as in a dialog
  // that grew just after the window shrank, the floor comes down to it.
  const std::optional<float> pixelsPerUnit = PixelsPerUnit();
  const float least = pixelsPerUnit ? LeastPixels() / *pixelsPerUnit : 0;
  if (least >= leastSize) {
    lowerSince.reset();
  } else if (!lowerSince) {
    lowerSince = Time::Frame();
  }
  const bool settled = lowerSince && Time::Frame() - *lowerSince >= 30;
  if (least > leastSize || least < leastSize * 0.85f || settled) {
    leastSize = least;
    lowerSince.reset();
  }
  if (!key.empty() && text != translation) key.clear();
  if (translatedAt != language) Translate();
  Reshape();
  return std::exchange(reshaped, false);
}

const TextLayout& Text::Arranged() const {
  Reshape();
  const Rect& area = GetRect();
  if (Differs(arrangedFor, {{area.Size(), area.Pivot(), align}}))
    layout.Arrange(area.LocalArea(), SpanOf(align).Middle());
  return layout;
}

std::string Text::PlainText() const { return rich ? RichText::Strip(text) : text; }

bool Text::Overflows() const { return Arranged().Overflows(); }

std::optional<float> Text::ContentSize(int axis) const {
  Reshape();
  return axis == 0 ? layout.MeasureGrown().x : layout.MeasureGrown(GetRect().Width()).y;
}

void Text::Draw(const WidgetBrush& brush) const {
  TextPaint paint{color, outlineColor, outline, shadow, brush.opacity};
  if (brush.grey && outline > 0) paint.outlineColor = {0.36f, 0.38f, 0.44f, outlineColor.a};
  Arranged().Draw(brush.batch, brush.transform, paint, brush.pixelsPerUnit, brush.onScreen);
}

}  // namespace Engine
