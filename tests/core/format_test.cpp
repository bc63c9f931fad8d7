/*
 * Pins the exact text that the formatting helpers give for numbers, counts, durations, rich text
 * and language codes. Tables of got and expected strings go through ExpectAll, with single checks
 * beside them. The output depends on shared state: the device language, which a test may override
 * midway, and a localization object, which takes effect once its OnCreated has run. The order of
 * statements inside a test therefore decides what a check sees.
 */
#include <gtest/gtest.h>

#include <limits>

#include "core/formats/language_codes.h"
#include "core/formats/number_format.h"
#include "core/formats/text_format.h"
#include "core/formats/time_format.h"
#include "core/interfaces/localization.h"
#include "core/registry/static_behaviour.h"
#include "support/core_fixture.h"

namespace Qavo {
namespace {

using FormatTest = Testing::CoreTest;
using Cases = std::vector<std::pair<std::string, std::string>>;  // got, expected

// The whole table is built before the first comparison, so its calls run under one device
// language. A mismatch does not stop the loop, and later rows are still compared.
void ExpectAll(const Cases& cases) {
  for (const auto& [got, expected] : cases) EXPECT_EQ(got, expected);
}

// Knows the words for days, in Russian.
struct DayWords : StaticPattern, ILocalization {
  StaticType ServiceKey() const override { return kKey; }
  bool TryLocalize(std::string_view key, std::string& text) const override {
    // The text is written even for a key that is not known here; the return value alone says
    // whether it counts.
    text = key == "inclination_days_1" ? "день" : "дня";
    return key.starts_with("inclination_days");
  }
  std::vector<SystemLanguage> GetAvailableLanguages() const override { return {}; }
  void SetSystemLanguage(SystemLanguage) override {}
  SystemLanguage CurrentLanguage() const override { return SystemLanguage::Russian; }
};

TEST_F(FormatTest, NumbersAreShortenedAndGrouped) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  // Digits are cut, not rounded: 12345678901 gives 12,345m and 8200 gives 8.19k. In the plain form
  // the suffix first appears at 1000000, while -12345.6 gets neither suffix nor separator and -0.5
  // loses its sign.
  ExpectAll({{ToFormatNumber(999999), "999,999"},
             {ToFormatNumber(1000000), "1,000k"},
             {ToFormatNumber(12345678901.0), "12,345m"},
             {ToFormatNumber(-12345.6), "-12345"},
             {ToFormatNumber(-0.5), "0"},
             {ToFormatNumber(1500, 3, true), "1.0k"},
             {ToFormatNumber(250000, 3, true), "250k"},
             {ToFormatNumber(1.00001e46), "10,000jj"},
             {ToFormatNumber(kInfinity), "Infinity"},
             {ToFormatNumberFarm(1500, 3), "1.50k"},
             {ToFormatNumberFarm(2000, 3), "2.00k"},
             {ToFormatNumberFarm(8200, 3), "8.19k"},
             {ToFormatNumberFarm(123456, 3), "123k"},
             {ToFormatNumberFarm(12.345, 3), "12.3"},
             {ToFormatNumberFarm(999, 3), "999"},
             {ToFormatNumberFarm(2.505e18, 3), "2.50bb"},
             {ToFormatNumberFarm(kInfinity, 3), "Infinity"},
             {ToFormatNumberSimple(1005000.9), "1,005,000"},
             {FormatNumber(1005000), "1 005 000"},
             {ToText(3.0f), "3"},
             {ToText(0.1f), "0.1"},
             {ToText(1.0f / 3), "0.3333333"}});
  // This must follow the table, whose commas need the device language that was set before.
  Device::OverrideLanguage(SystemLanguage::Russian);
  EXPECT_EQ(ToFormatNumber(1000000), "1 000k");
}

// Counts, scores and decimal marks go by the language chosen in the game, and the forms above by the
// device's.
TEST_F(FormatTest, ACountIsGroupedAsTheChosenLanguageWritesIt) {
  EXPECT_EQ(FormatCount(-12345), "-12,345") << "with no localization, the device's language";
  struct Speaks : StaticPattern, ILocalization {
    StaticType ServiceKey() const override { return kKey; }
    bool TryLocalize(std::string_view, std::string&) const override { return false; }
    std::vector<SystemLanguage> GetAvailableLanguages() const override { return {}; }
    void SetSystemLanguage(SystemLanguage chosen) override { language = chosen; }
    SystemLanguage CurrentLanguage() const override { return language; }
    SystemLanguage language = SystemLanguage::Russian;
  } chosen;
  // Until this call FormatCount finds no localization, which is why the check above comes first.
  chosen.OnCreated();
  // The results must be the same under both devices, which shows that the chosen language decides.
  for (const SystemLanguage device : {SystemLanguage::English, SystemLanguage::Russian}) {
    Device::OverrideLanguage(device);
    chosen.SetSystemLanguage(SystemLanguage::Russian);
    // The lowest int64_t has no positive counterpart in its own type, so plain negation before
    // grouping would overflow.
    ExpectAll({{FormatCount(1004), "1 004"},
               {FormatCount(999), "999"},
               {FormatCount(-1234567), "-1 234 567"},
               {FormatCount(std::numeric_limits<int64_t>::min()), "-9 223 372 036 854 775 808"}});
    // Only a dot between two digits is a decimal mark; the one after 3 and the closing one stay.
    EXPECT_EQ(WithDecimalMark("21.6 km/h, 1.7 sec, 3. 4.5."), "21,6 km/h, 1,7 sec, 3. 4,5.");
    chosen.SetSystemLanguage(SystemLanguage::English);
    EXPECT_EQ(FormatCount(1004), "1,004");
    EXPECT_EQ(WithDecimalMark("21.6 km/h"), "21.6 km/h");
  }
  // The loop ends with a Russian device and English chosen, so the space can only come from the
  // device.
  EXPECT_EQ(ToFormatNumberSimple(1004), "1 004") << "the device's";
}

TEST_F(FormatTest, HalvesRoundToEven) {
  EXPECT_EQ(Round(2.5, 0), 2);
  EXPECT_EQ(Round(3.5, 0), 4);
  EXPECT_EQ(Round(-2.5f, 0), -2);
  EXPECT_EQ(Round(0.125, 2), 0.12);
}

TEST_F(FormatTest, Durations) {
  // 90061 seconds are 1 day, 1 hour, 1 minute and 1 second, of which ToTimeFull keeps the two
  // largest units. ToTime does not roll hours into days, hence 100:00:00. 3725 is 1:02:05, and a
  // limit of two units leaves "1:2:" with its colon. Label keys appear bare because no
  // localization is registered yet.
  ExpectAll({{ToTime(59.9), "00:59"},
             {ToTime(3600), "01:00:00"},
             {ToTime(360000), "100:00:00"},
             {ToTime(-1), "<0"},
             {ToTimeFull(307), "5label_minutes 07label_seconds"},
             {ToTimeFull(90061), "1label_days 1label_hours"},
             {GetDigitTimeString(3725, 4, false, true), "01:02:05"},
             {GetDigitTimeString(3725, 4, true, true), "0:01:02:05"},
             {GetDigitTimeString(3725, 2), "1:2:"},
             {GetDigitTimeString(5, 3, true), "0:0:5"},
             {GetDigitTimeString(172800, 1), "2:"},
             {GetDigitTimeString(0, 1), ""},
             {GetDigitTimeString(100, 5), ""},
             {GetTimeString(90061, 2), "1inclination_days_1 1inclination_hours_1 "},
             {GetTimeString(125, 2, false, false, false, false, true, true), "125 inclination_seconds_3"}});
  // 21 and 22 repeat the forms of 1 and 2, while 11 takes form 3, like 5 and 10.
  for (const auto& [value, form] :
       {std::pair{1, 1}, {2, 2}, {5, 3}, {10, 3}, {11, 3}, {21, 1}, {22, 2}, {111, 1}})
    EXPECT_EQ(GetLocatizedInclination(value, "days"), fmt::format("inclination_days_{}", form)) << value;

  // Registered only now, since the checks above expect bare keys.
  DayWords words;
  words.OnCreated();
  EXPECT_EQ(GetLocatizedInclination(2, "days", true), "2 дня");
  EXPECT_EQ(GetTimeString(86400, 1, true, false, false, true), "1д. ");
}

TEST_F(FormatTest, RichTextAndPlaceholders) {
  // Styles wrap in the order listed, so the last, i, ends up outermost; unknown or valueless
  // entries are ignored. Half of 255 is 127.5, cut to 7F. A placeholder without an argument stays
  // as written.
  ExpectAll({{FormatString("x", "Style:b,i;other:1;color:red;size"), "<i><b><color=red>x</color></b></i>"},
             {ToHex({1, 0.5f, 0, 1}), "#FF7F00"},
             {Format("{1} of {0}, {2} {x} {", 10, "two"), "two of 10, {2} {x} {"},
             {Concat({"a", "b", "c"}, 1, 1), "\nb"},
             {ToSmall(SystemLanguage::ChineseSimplified), "ZN"},
             {ToSmall(SystemLanguage::Arabic), "arabic"}});
  // Short codes match with their case and language names without it; no match gives Afrikaans.
  EXPECT_EQ(ToLanguage("PT-EU"), SystemLanguage::Portuguese);
  EXPECT_EQ(ToLanguage("aRabic"), SystemLanguage::Arabic);
  EXPECT_EQ(ToLanguage("pt-eu"), SystemLanguage::Afrikaans);

  ColoredDebug::Log("a [b] c] d", std::vector<std::string>{"red"});
  EXPECT_TRUE(log.Has("a <color=red>b</color> c"));
  // Two bracketed pieces but one colour: the counts are logged and the whole text takes that
  // colour, brackets kept.
  ColoredDebug::Log("a [b] c [d]", std::vector<std::string>{"red"});
  EXPECT_TRUE(log.Has("Parts: 3; Colors: 1"));
  EXPECT_TRUE(log.Has("<color=red>a [b] c [d]</color>"));
}

}  // namespace
}  // namespace Qavo
