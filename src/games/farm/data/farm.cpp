/*
 * Looks after the farm-wide state: restores and saves it, picks the page to start on, moves gold
 * and seeds between the purses, and answers messages. Extract reads the save and may ask for a
 * start page; Init then follows the plants, while the slots are followed only from ProfileLoaded
 * on. Each planting and unlocked part refreshes the opened counts, which in turn start the market
 * timer and the rating request. Methods that change the saved state finish with Send.
 */
#include "games/farm/data/farm.h"

#include <limits>

#include "core/data/data_values.h"
#include "core/data/payer.h"
#include "core/files/extract.h"
#include "core/helpers/current_time.h"
#include "core/references/dictionary_form.h"
#include "core/references/lookup.h"
#include "core/references/rank.h"
#include "core/registry/coroutines.h"
#include "engine/content/fields.h"
#include "games/farm/data/bonuses.h"
#include "games/farm/data/plants.h"
#include "games/farm/data/player.h"
#include "games/farm/data/silos.h"
#include "games/farm/data/slots.h"
#include "ui/hub.h"
#include "ui/windows/window_rate_us.h"

namespace Qavo::Farm {
namespace {

constexpr int64_t kSlotsForMarketTimer = 6;
constexpr int64_t kSlotsForRating = 3;
constexpr int64_t kSiloRank = 4;

// Waits five seconds before the first look and between later ones, so the offer comes only when a
// look finds the base page showing. The page request follows the message by a second.
Routine SiloOffer() {
  do {
    co_await Seconds(5);
  } while (Hub::CurrentPage() != Page::Base);
  Hub::Send(Message::SiloOffer);
  co_await Seconds(1);
  Hub::RequestPage(Page::SiloReceived);
}

}  // namespace

void ReferenceFarm::Describe(Fields<ReferenceFarm>& fields) {
  fields.Base<ReferenceCollectionOf>()
      .Optional("idleResultWindowDeltaTime", &ReferenceFarm::idleResultWindowDeltaTime)
      .Required("timeMarketOpens", &ReferenceFarm::timeMarketOpens)
      .Required("timeDailyDouble", &ReferenceFarm::timeDailyDouble)
      .Required("timeRateUs", &ReferenceFarm::timeRateUs)
      .Required("marketPrice", &ReferenceFarm::marketPrice)
      .Required("dailyDoublePrice", &ReferenceFarm::dailyDoublePrice)
      .Optional("marketOpensAt", &ReferenceFarm::marketOpensAt)
      .Required("backgroundSize", &ReferenceFarm::backgroundSize);
}

void ReferenceFarm::Derive() {
  ReferenceCollection::Derive();
  DerivePrice(marketPrice, "farm.marketPrice", "market");
  DerivePrice(dailyDoublePrice, "farm.dailyDoublePrice", "daily_double");
  DeriveRequirement(timeMarketOpens, "farm.timeMarketOpens");
  DeriveRequirement(timeDailyDouble, "farm.timeDailyDouble");
  DeriveRequirement(timeRateUs, "farm.timeRateUs");
}

Shared<ReferenceBase> ReferenceFarm::CreateItem(const Json&) const {
  Log::Error("ReferenceFarm cannot create items");
  return nullptr;
}

void DataFarm::Describe(Fields<DataFarm>& fields) {
  fields.Optional("harvested", &DataFarm::harvestedTimes)
      .Optional("totalSwipes", &DataFarm::totalSwipes)
      .Optional("harvestMode", &DataFarm::harvestModeEnabled)
      .Optional("firstSeason", &DataFarm::firstSeason)
      .Optional("nonIdleTimeStamp", &DataFarm::nonIdleTimeStamp);
}

void DataFarm::Extract(const Json& saved) {
  if (saved.IsObject()) {
    ReadFields(*this, saved);
    // A save can hold a negative count, which is brought up to 0 here.
    harvestedTimes =
        BringWithin<int64_t>(harvestedTimes, "harvested", 0, std::numeric_limits<int64_t>::max());
    totalSwipes = BringWithin<int64_t>(totalSwipes, "totalSwipes", 0, std::numeric_limits<int64_t>::max());
  }
  // Runs without a saved object too, with the fields at their defaults; a time stamp of 0 then
  // counts as a long absence. The slots must already hold their saved state, since both the count
  // and StartPage read them.
  openedSlots = Player::Slots()->FilledCount();
  Registry::AddSubscriber(StaticType::RankSystem, this);
  if (const Page page = StartPage(); page != Page::None) Hub::Send(Message::SetStartPage, {page});
}

// The order is the priority: an empty login name comes before a season change still in progress,
// and that before the idle result. With the default window of 3600 seconds, an absence of 4000
// opens the idle result if some slot is automated, and one of exactly 3600 does not.
Page DataFarm::StartPage() const {
  const auto* login = GetData<DataString>(ReferenceType::Strings, "strings.login");
  if (login && login->value.empty()) return Page::EditUserName;
  if (harvestModeEnabled) return Page::NextSeason;
  const bool wasAway =
      CurrentTime() - nonIdleTimeStamp > static_cast<double>(Reference()->idleResultWindowDeltaTime);
  const bool earned = std::ranges::any_of(Player::Slots()->Records(), &DataSlotFarm::automation);
  return wasAway && earned ? Page::IdleResult : Page::None;
}

void DataFarm::Init() {
  Hub::Subscribe(this);
  UpdateOpenedPlants();
  // A plant sends this signal after its level check, so the count already includes a plant that
  // has just grown.
  for (DataPlant* plant : Player::Plants()->Records())
    plant->OnPartUnlocked.AddOnce(this, &DataFarm::UpdateOpenedPlants);
}

Json DataFarm::Serialize() const {
  Json saved = DataCollection::Serialize();
  WriteFields(*this, saved);
  return saved;
}

void DataFarm::Reaction(Message message, const Parameters& parameters) {
  switch (message) {
    case Message::SetPage:
      // Gold of 500 on entering the sun page and 800 on the result page leaves 300. The
      // subtraction relies on the first line having stored the starting gold.
      if (parameters.Get<Page>() == Page::Sun) sunProfits = Player::Gold()->value;
      if (parameters.Get<Page>() == Page::SunResult) sunProfits = Player::Gold()->value - sunProfits;
      return;
    case Message::ProfileLoaded:
      for (DataSlotFarm* slot : Player::Slots()->Records())
        slot->OnPlantAdded.AddOnce(this, &DataFarm::UpdateOpenedSlots);
      // At loading any rank from kSiloRank up will do, because the rank may have been reached in
      // an earlier session without the silo being received. On RankUp only the exact rank counts,
      // so going from 5 to 6 makes no offer.
      if (const IRank* rank = Player::Rank(); rank && rank->Level() >= kSiloRank) OfferSilo();
      return;
    case Message::RankUp:
      if (const IRank* rank = parameters.Get<IRank>(); rank && rank->Level() == kSiloRank) OfferSilo();
      return;
    // The flag is part of the save, so StartPage leads back to the season page after a restart
    // until NextSeason clears it.
    case Message::ToHarvest: harvestModeEnabled = true; return Send();
    case Message::SiloReceived: Player::Silos()->Receive(); return Send();
    default: return;
  }
}

void DataFarm::AddGold(double value) {
  for (const auto& purse : {Player::Gold(), Player::GoldSeason(), Player::GoldTotal()})
    purse->Increment(value);
  Send();
}

void DataFarm::AddSeeds(double value) {
  for (const auto& purse : {Player::Seeds(), Player::SeedsTotal()}) purse->Increment(value);
  Send();
}

void DataFarm::AddSwipe() {
  // At the largest int64_t the counter stays put instead of overflowing.
  totalSwipes = SaturatedSum(totalSwipes, 1);
  Send();
}

void DataFarm::UpdateNonIdleTimeStamp() {
  nonIdleTimeStamp = CurrentTime();
  Send();
}

// The seeds are worked out from the season's gold, so they must be added before it is set to 0:
// 1000 gold at a coefficient of 0.01 gives 10 seeds. AddSeeds already sends while the gold is
// still there, hence the second Send at the end. The lifetime totals are not reset.
void DataFarm::NextSeason() {
  harvestModeEnabled = false;
  harvestedTimes = SaturatedSum(harvestedTimes, 1);
  AddSeeds(SeasonSeeds());
  Player::Gold()->Set(0);
  Player::GoldSeason()->Set(0);
  Send();
}

double DataFarm::SeasonSeeds() const {
  return Player::GoldSeason()->value * Player::Bonuses()->Reference()->seedsIncomeCoefficient;
}

double DataFarm::CurrentTotalReadyIncome() const {
  double total = 0;
  for (const DataSlotFarm* slot : Player::Slots()->Records()) total += slot->IncomeReady();
  return total;
}

bool DataFarm::IsBonusSunActive() const { return Player::BonusSun()->Left().current > 0; }

void DataFarm::UpdateOpenedPlants() {
  openedPlants = std::ranges::count_if(Player::Plants()->Records(), &DataPlant::IsGrown);
}

void DataFarm::UpdateOpenedSlots() {
  IPayer* payer = Instance<IPayer>(StaticType::ProfileCommon);
  const ReferenceFarm& design = *Reference();
  openedSlots = Player::Slots()->FilledCount();
  // Equality ties the timer to the sixth filled slot; the seventh does not touch it.
  if (openedSlots == kSlotsForMarketTimer) design.timeMarketOpens->Update(payer);

  // The player is asked only with at least three filled slots, no waiting time left and no rating
  // given.
  if (openedSlots < kSlotsForRating || design.timeRateUs->Left() > 0 || HasRated()) return;
  Hub::RequestPage(Page::RateUs, Hub::CurrentPage());
  design.timeRateUs->Update(payer);
}

void DataFarm::OfferSilo() {
  if (!Player::Silos()->siloReceived) StartStaticCoroutine(this, SiloOffer());
}

}  // namespace Qavo::Farm
