/*
 * Blends the kinds of value that need more than the header's plain formula: whole numbers, text,
 * rotations and composites, which go field by field. Text is measured in UTF-8 characters, not
 * bytes.
 */
#include "ui/tweens/tween_values.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Qavo::TweenValues {
namespace {

// Working in double lets unsigned values fall: 10 to 4 at t = 0.5 gives 7. An overshoot to t = 2
// gives -2, clamped to 0 before the cast.
template <class T>
T BlendWhole(T from, T to, float t) {
  const double value = std::round(Blend<double>(from, to, t));
  return static_cast<T>(
      std::clamp<double>(value, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

bool StartsCharacter(char byte) { return (byte & 0xC0) != 0x80; }

int CharacterCount(const std::string& text) {
  return static_cast<int>(std::ranges::count_if(text, StartsCharacter));
}

// The byte offset just past that many characters, or the size when there are fewer: "aéb" with 2
// gives 3.
size_t BytesOf(const std::string& text, int characters) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (StartsCharacter(text[i]) && characters-- <= 0) return i;
  }
  return text.size();
}

}  // namespace

int Blend(int from, int to, float t) { return BlendWhole(from, to, t); }

unsigned Blend(unsigned from, unsigned to, float t) { return BlendWhole(from, to, t); }

// Counting by the longer text also wipes the rest of `from`: "abcd" to "xy" types 2 of 4 at t =
// 0.5, giving "xycd", and ends as "xy".
std::string Blend(const std::string& from, const std::string& to, float t) {
  const int typed = Blend(0, std::max(CharacterCount(from), CharacterCount(to)), t);
  return to.substr(0, BytesOf(to, typed)) + from.substr(BytesOf(from, typed));
}

Quat Blend(const Quat& from, const Quat& to, float t) { return glm::slerp(from, to, t); }

Color Blend(const Color& from, const Color& to, float t) { return Lerp(from, to, t); }

Area Blend(const Area& from, const Area& to, float t) {
  return {Blend(from.x, to.x, t), Blend(from.y, to.y, t), Blend(from.w, to.w, t), Blend(from.h, to.h, t)};
}

Insets Blend(const Insets& from, const Insets& to, float t) {
  return {Blend(from.left, to.left, t), Blend(from.top, to.top, t), Blend(from.right, to.right, t),
          Blend(from.bottom, to.bottom, t)};
}

}  // namespace Qavo::TweenValues
