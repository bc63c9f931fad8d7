#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/text/text_layout.h"
#include "engine/widgets/layout.h"

namespace Engine {

// Rich text in a rectangle, wrapped and shrunk to fit it. Write `text` or any other field at any time.
// Put outside text through RichText::Escape.
class Text : public LayoutSource, public TextFormat {
 public:
  using Translator = std::function<std::string(const std::string& key)>;

  static void Describe(Fields<Text>& fields);

  // Replaces the function that turns keys into texts, and refreshes. Until one is set, and when it answers
  // with nothing, a Text keeps its authored text, or else shows the key.
  static void SetTranslator(Translator translator);
  // Looks every key up again: call it when the language changes.
  static void RefreshTranslations();

  // No letter of a text on a screen canvas is drawn smaller, in pixels to the em, in a window of at least
  // 480 x 480; in a smaller one the floor falls with its shorter side. Texts that cannot shrink to fit
  // then wrap more, or stick out.
  static float LeastPixels();

  // Shows the key's translation from now on, until `text` is written.
  void SetKey(std::string newKey);
  const std::string& Key() const { return key; }

  std::string PlainText() const;  // without tags
  bool Overflows() const;         // sticks out of its rectangle even when shrunk
  const TextLayout& Arranged() const;

  std::optional<float> ContentSize(int axis) const override;
  bool TakeChange() override;
  void Draw(const WidgetBrush& brush) const override;
  bool CatchesPointer() const override { return !ignorePointer; }

  std::string text;
  Anchor align = Anchor::Center;
  Color color{1, 1, 1, 1};
  Color outlineColor{0.14f, 0.17f, 0.30f, 1};
  float outline = 0;  // width
  float shadow = 0;   // drop
  bool ignorePointer = true;

 private:
  void OnCreated() override;
  void Translate();
  void Reshape() const;

  std::optional<float> PixelsPerUnit();  // on a screen canvas

  std::string key;
  std::string translation;
  float leastSize = 0;                // LeastPixels in units
  std::optional<int64_t> lowerSince;  // the frame from which the screen has needed less than leastSize
  float seenScale = 0;
  bool onScreen = false;
  unsigned translatedAt = 0;

  // What `layout` was last given.
  mutable TextLayout layout;
  mutable std::string shapedText;
  mutable TextFormat shapedFormat;
  mutable std::optional<std::tuple<Vec2, Vec2, Anchor>> arrangedFor;
  mutable bool reshaped = false;
};

}  // namespace Engine
