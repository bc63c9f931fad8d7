/*
 * Fills the windows around the end of a farming season: the market, the bonus of a new season, the
 * seed information and the statistics. The market window has two forms, chosen by nextSeason. One
 * shows what a harvest would bring and leads to the harvest page, at once or after an advert; the
 * other starts the next season. The windows take their figures from Player when shown, and the
 * market's timer is refreshed each frame.
 */
#include "games/farm/ui/season_windows.h"

#include "core/data/data_values.h"
#include "core/data/payer.h"
#include "core/references/rank.h"
#include "games/farm/data/farm.h"
#include "games/farm/data/loot_boxes.h"
#include "games/farm/data/plants.h"
#include "games/farm/data/slots.h"

namespace Qavo::Farm {
namespace {

const ReferenceFarm& Design() { return *Player::Farm()->Reference(); }
// Fractions are dropped before multiplying by the seeds, so a summary of 2.7 counts as 2 percent
// for each seed.
double PercentPerSeed() { return std::trunc(Summary(SettingName::Weight)); }

void ToHarvest() {
  Hub::RequestPage(Page::Harvest);
  Hub::Send(Message::ToHarvest);
}

void NextSeason() {
  // The farm moves on before the bonus page is requested, because that page reads the player's
  // seeds as it is shown.
  Player::Farm()->NextSeason();
  Hub::Send(Message::NextSeason);
  Hub::RequestPage(Page::NextSeasonBonus);
}

std::optional<std::string> Statistic(std::string_view key) {
  const Handle<DataFarm> farm = Player::Farm();
  // The time is held in seconds and the division drops the rest: 7199 seconds show as 1 hour.
  if (key == "stat_hours") return std::to_string(TruncateToLong(Player::TotalTime()->value) / 3600);
  if (key == "stat_plants") return std::to_string(farm->openedPlants);
  if (key == "stat_level") return std::to_string(Player::Rank()->Level());
  if (key == "stat_quests" || key == "stat_gifts_opened" || key == "stat_gifts_sent") return "0";
  if (key == "stat_harvested") return std::to_string(farm->harvestedTimes);
  if (key == "stat_swipes") return std::to_string(farm->totalSwipes);
  if (key == "stat_totalSeeds") return ToFormatNumberFarm(Player::SeedsTotal()->value, 4);
  if (key == "stat_totalGold") return ToFormatNumberFarm(Player::GoldTotal()->value, 4);
  if (key == "stat_exp") return ToText(Player::Experience()->value);
  if (key == "stat_lootBoxes") return std::to_string(Player::LootBoxes()->total);
  // Tells the caller that the key is unknown, which differs from a value of zero.
  return std::nullopt;
}

}  // namespace

void WindowMarket::Describe(Fields<WindowMarket>& fields) {
  fields.Base<WindowFarm>()
      .Required("btnMarket", &WindowMarket::btnMarket)
      .Optional("title", &WindowMarket::title)
      .Optional("buttonText", &WindowMarket::buttonText)
      .Optional("text1", &WindowMarket::text1)
      .Optional("text2", &WindowMarket::text2)
      .Optional("text3", &WindowMarket::text3)
      .Optional("value1", &WindowMarket::value1)
      .Optional("value2", &WindowMarket::value2)
      .Optional("value3", &WindowMarket::value3)
      .Optional("value4", &WindowMarket::value4)
      .Optional("imagesRectLocked", &WindowMarket::imagesRectLocked)
      .Optional("imagesRectUnlocked", &WindowMarket::imagesRectUnlocked)
      .Optional("nextSeason", &WindowMarket::nextSeason);
}

void WindowMarket::Init() {
  WindowFarm::Init();
  OnClick(btnMarket, &WindowMarket::CheckToMarket);
}

// Compares the count taken in AfterShow, not the live number of filled beds. The answer therefore
// stays the same while the window is open.
bool WindowMarket::IsOpen() const { return opened >= Design().marketOpensAt; }

void WindowMarket::AfterShow(const Parameters& parameters) {
  WindowFarm::AfterShow(parameters);
  const double seeds = std::floor(Player::Farm()->SeasonSeeds());
  // The next-season form needs only the seeds gained, so the lock, the progress and the timer are
  // left alone.
  if (nextSeason) return SetText(value4, "+" + Short(seeds));

  // Must come before IsOpen and UpdateTimer, which both depend on this count.
  opened = Player::Slots()->FilledCount();
  const bool open = IsOpen();
  SetText(title, Translate("market_title"));
  SetVisible(imagesRectLocked, !open);
  SetVisible(imagesRectUnlocked, open);
  SetText(text1, Translate(open ? "market_about" : "market_requirement"));
  SetText(text2, Translate("market_progress", opened, Design().marketOpensAt));
  SetVisible(text2, !open);
  SetText(value1, "+" + Short(seeds));
  SetText(value2, "+" + Short(2 * seeds) + "%");
  UpdateTimer();
}

void WindowMarket::OnFrame() {
  if (nextSeason) return;
  UpdateTimer();
  WindowFarm::OnFrame();
}

void WindowMarket::UpdateTimer() {
  const double left = Design().timeMarketOpens->Left();
  // The countdown matters only once enough beds are filled. Until then the button just
  // acknowledges the requirement, even if time is still left.
  const bool waiting = IsOpen() && left > 0;
  SetText(buttonText, Translate(!IsOpen() ? "market_understood" : waiting ? "market_ad" : "market_toMarket"));
  SetVisible(text3, waiting);
  SetVisible(value3, waiting);
  if (waiting) SetText(value3, ShortTime(left, 3));
}

// Asks the same questions as UpdateTimer, so a press does what the label says. Keep the two in
// line: too few beds closes the window, no time left goes to the harvest, and a running countdown
// offers the advert.
void WindowMarket::CheckToMarket() {
  if (nextSeason) return NextSeason();
  if (!IsOpen()) return Close();
  if (Design().timeMarketOpens->Left() <= 0) return ToHarvest();
  // The harvest follows only when the callback reports the advert as watched; otherwise the
  // countdown simply goes on. The lambda captures nothing, so it does not depend on this window
  // still being there.
  Design().marketPrice->Pay(payer, AdCallback([](bool watched) {
                              if (watched) ToHarvest();
                            }));
}

void WindowNewSeasonBonus::Describe(Fields<WindowNewSeasonBonus>& fields) {
  fields.Base<WindowCounting>().Optional("soundMarket", &WindowNewSeasonBonus::soundMarket);
}

void WindowNewSeasonBonus::AfterShow(const Parameters& parameters) {
  WindowCounting::AfterShow(parameters);
  PlaySound(soundMarket);
  // Set before Run, so the count carries the percent sign from its start. With 50 seeds at 2
  // percent each it climbs from 0 to 100%.
  counter.suffix = "%";
  counter.Run(morvex, 0, Player::Seeds()->value * PercentPerSeed(), 0.6f);
}

void WindowSeedsInfo::Describe(Fields<WindowSeedsInfo>& fields) {
  fields.Base<WindowFarm>()
      .Required("value1", &WindowSeedsInfo::value1)
      .Required("value2", &WindowSeedsInfo::value2);
}

void WindowSeedsInfo::AfterShow(const Parameters& parameters) {
  WindowFarm::AfterShow(parameters);
  value1->text = ToText(PercentPerSeed()) + "%";
  // The total over all seeds, where value1 is the share of a single one: 40 seeds at 2 percent
  // give 80%.
  value2->text = Short(Player::Seeds()->value * PercentPerSeed()) + "%";
}

void WindowStat::Describe(Fields<WindowStat>& fields) {
  fields.Base<WindowFarm>()
      .Required("subtitle", &WindowStat::subtitle)
      .Required("labels", &WindowStat::labels)
      .Required("values", &WindowStat::values)
      .Required("keys", &WindowStat::keys);
}

void WindowStat::AfterShow(const Parameters& parameters) {
  WindowFarm::AfterShow(parameters);
  subtitle->text = LevelName();
  // The labels set the number of rows. Labels without a key are hidden, and keys beyond the last
  // label are not shown.
  for (size_t i = 0; i < labels.size(); ++i) {
    SetVisible(labels[i], i < keys.size());
    if (i >= keys.size()) continue;
    labels[i]->text = Translate(keys[i]);
    // An unknown key leaves the value's text as it was. A known one needs an entry in values at
    // the same position, since at() throws when the index is out of range.
    if (auto value = Statistic(keys[i])) values.at(i)->text = std::move(*value);
  }
}

}  // namespace Qavo::Farm
