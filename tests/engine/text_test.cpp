#include <gtest/gtest.h>

#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"

using namespace Engine;

namespace {

TextLayout Arranged(std::string_view text, Vec2 box, TextFormat format = {}) {
  TextLayout layout;
  layout.SetText(text, format);
  layout.Arrange({0, 0, box.x, box.y}, {0, 1});
  return layout;
}

float WidthOf(std::string_view text) { return Arranged(text, {0, 0}).Measure().x; }

TEST(Utf8, RoundTripsAndReplacesMalformedBytes) {
  EXPECT_EQ(Utf8::Encode(Utf8::Decode("aЖ€😀")), "aЖ€😀");
  EXPECT_EQ(Utf8::Decode("\xFFz\xE2\x82z\xC0\x80\xD0"), U"\uFFFDz\uFFFDz\uFFFD\uFFFD");
}

TEST(RichText, TagsNestAndRestoreWhatTheyReplaced) {
  std::vector<StyledCharacter> text;
  RichText::Parse("a<color=#FF0000><size=50%>b<color=#00FF0080><b>c</color></size>d</b></color><i>e",
                  {.size = 40}, true, text);
  ASSERT_EQ(text.size(), 5u);
  EXPECT_FALSE(text[0].style.color);
  EXPECT_EQ(text[1].style.size, 20);
  EXPECT_EQ(text[2].style.color->Hex(true), "00FF0080");
  EXPECT_EQ(text[3].style.color->Hex(), "FF0000");
  EXPECT_TRUE(text[3].style.bold && text[3].style.size == 40);
  EXPECT_TRUE(text[4].style.italic && !text[4].style.bold && !text[4].style.color);
}

TEST(RichText, WhatIsNotATagOrIsEscapedShowsAsWritten) {
  for (const std::string plain : {"1 < 2 > 0", "<blink>x", "<size=-3>", "<color=nope>", "<", "<>"}) {
    EXPECT_EQ(RichText::Strip(plain), plain);
  }
  const std::string name = "<size=900></b><lt>Bob";
  EXPECT_EQ(RichText::Strip("<b>" + RichText::Escape(name) + "</b>"), name);
}

// A log line keeps its colours on a terminal, and ends with them switched off.
TEST(RichText, ATerminalShowsColoursAsEscapes) {
  EXPECT_EQ(RichText::ForTerminal("Request page [<color=magenta>Base</color>] <b>now</b>"),
            "Request page [\x1b[0;38;2;255;0;255mBase\x1b[0m] \x1b[0;1mnow\x1b[0m");
  EXPECT_EQ(RichText::ForTerminal("1 < 2, <size=40>Ж</size>"), "1 < 2, Ж");
}

TEST(Font, KernsAndFallsBack) {
  EXPECT_LT(WidthOf("AV"), WidthOf("A") + WidthOf("V") - 1);
  EXPECT_EQ(Font::Find(U'Ж').face, 0);
  EXPECT_NE(Font::Find(U'Ж').index, 0);
  EXPECT_GT(Font::Find(U'★').face, 0);
}

TEST(TextLayout, WrapsThenShrinksThenOverflows) {
  const float word = WidthOf("three");
  const TextLayout wrapped = Arranged("one two three\nfour", {word + 1, 500});
  EXPECT_EQ(wrapped.LineCount(), 4);
  EXPECT_EQ(wrapped.Scale(), 1);

  const TextLayout shrunk = Arranged("three", {word * 0.8f, 500});
  EXPECT_EQ(shrunk.LineCount(), 1) << "a word shrinks before it is split";
  EXPECT_NEAR(shrunk.Scale(), 0.8f, 0.04f);
  EXPECT_FALSE(shrunk.Overflows());

  EXPECT_TRUE(Arranged("three three three", {word * 0.8f, 20}).Overflows());
  EXPECT_TRUE(Arranged("three", {word * 0.8f, 50}, {.wrap = false, .shrink = false}).Overflows());
  EXPECT_EQ(Arranged("three", {0, 0}).LineCount(), 5);
}

// A text under its floor grows only as far as its box holds it on as many lines, so the layout around it
// holds, or on more where the box is tall enough for all of its growth.
TEST(TextLayout, GrowsTowardsItsFloorWithinItsBox) {
  const float word = WidthOf("three");  // at 40 units
  const TextFormat floored{.leastSize = 60};
  const struct {
    std::string_view text;
    Vec2 box;
    float scale;  // expected
  } cases[] = {
      {"three", {word * 2, 200}, 1.5f},                          // room to spare: up to the floor
      {"three", {word * 1.2f, 200}, 1.2f},                       // as far as the width goes
      {"three three", {WidthOf("three three") + 1, 60}, 1.f},    // growing would break the line: no further
      {"three three", {WidthOf("three three") + 1, 200}, 1.5f},  // unless the box holds the grown lines
      {"three", {word * 0.8f, 200}, 0.8f},                       // too narrow even at its size: it shrinks
      {"<size=20>a</size> three", {word * 9, 200}, 3.f},         // its smallest letter reaches the floor
  };
  for (const auto& [text, box, scale] : cases) {
    const TextLayout layout = Arranged(text, box, floored);
    EXPECT_NEAR(layout.Scale(), scale, 0.05f) << text << " in " << box.x;
    EXPECT_FALSE(layout.Overflows()) << text;
  }
  EXPECT_NEAR(Arranged("<size=20>a</size> three", {word * 9, 200}, floored).SmallestEm(), 60, 3);
  EXPECT_EQ(Arranged("three", {word * 2, 200}).Scale(), 1) << "no floor, no growth";
}

}  // namespace
