/*
 * Describes the chain of merge units in design data: finds a unit by level, chooses which price
 * applies, and checks requirements against what the player has owned. Derive and Deserealize pass
 * through the same stages, look, then settings, then prices, and either may meet a record that is
 * already partly filled. Some values are therefore rebuilt each time, while others are filled in
 * only where they are absent. The level drives nearly everything: picture paths, default settings
 * and the scale of the bars.
 */
#include "games/merge/data/reference_unit.h"

#include <cmath>

#include "core/references/dictionary_form.h"
#include "core/references/lookup.h"
#include "games/merge/data/data_unit.h"
#include "games/merge/data/ids.h"

namespace Qavo::Merge {
namespace {

constexpr std::string_view kCategory = "shop_ships";
// What the speed formula gives at kTopLevel: 50 / 10 + 1 = 6. The two constants and the formula in
// UseFormulas have to change together.
constexpr float kTopSpeed = 6;
constexpr float kTopLevel = 50;

// The level is padded to two digits after a fixed 0: level 7 gives units.ship007 and level 12
// gives units.ship012. IconPath does not pad.
std::string UnitId(int64_t level) { return fmt::format("units.ship0{:02}", level); }
std::string IconPath(int64_t level, std::string_view suffix = "") {
  return fmt::format("UI/Icons/Units/unit_{}{}", level, suffix);
}

// Takes null as not owned, so the result of a lookup can be passed straight in.
bool WasOwned(const DataUnit* unit) { return unit && unit->ownNumber > 0; }

}  // namespace

void RequirementUnitLevel::Describe(Fields<RequirementUnitLevel>& fields) {
  fields.Base<Requirement>().Optional("unitLevel", &RequirementUnitLevel::unitLevel);
}

std::string RequirementUnitLevel::Icon() const {
  const ReferenceUnit* unit = UnitOfLevel(unitLevel);
  return unit ? unit->iconHidden : "UI/Icons/Icon_lock";
}

bool RequirementUnitLevel::Check(IPayer*) const {
  const DataUnit* unit = UnitRecordOfLevel(unitLevel);
  // Level 1 passes with nothing owned yet, but it still needs a record; without one the check
  // fails at any level.
  return unit && (WasOwned(unit) || unitLevel < 2);
}

Json RequirementUnitLevel::Serialize() const {
  Json dictionary = Requirement::Serialize();
  WriteFields<RequirementUnitLevel, Requirement>(*this, dictionary);
  return dictionary;
}

// The level by hand: it is read only where it was stored, so that a requirement stored without one is met
// from the first level, as the record's default says, and with no warning.
void RequirementUnitLevel::Deserealize(const Json& dictionary) {
  Requirement::Deserealize(dictionary);
  if (dictionary.Find("unitLevel")) unitLevel = Extract<int64_t>(dictionary, "unitLevel");
}

bool RequirementUnitLevelEqual::Check(IPayer*) const {
  // Only this level and the one above are looked at. With levels 1 to 5 owned, 5 passes and 4 does
  // not. A null record above counts as not owned, so the last unit of the chain can pass too.
  return WasOwned(UnitRecordOfLevel(unitLevel)) && !WasOwned(UnitRecordOfLevel(unitLevel + 1));
}

void ReferenceUnit::Describe(Fields<ReferenceUnit>& fields) {
  fields.Base<Reference>()
      .Optional("iconSlot", &ReferenceUnit::iconSlot)
      .Optional("iconAction", &ReferenceUnit::iconAction)
      .Optional("iconHidden", &ReferenceUnit::iconHidden)
      .Optional("iconBack", &ReferenceUnit::iconBack)
      .Required("level", &ReferenceUnit::level)
      .Optional("levelOnUpgrade", &ReferenceUnit::levelOnUpgrade)
      .Optional("settings", &ReferenceUnit::settings)
      .Required("price", &ReferenceUnit::price)
      .Optional("priceAds", &ReferenceUnit::priceAds)
      .Optional("priceLevelUpAds", &ReferenceUnit::priceLevelUpAds)
      .Optional("priceInGems", &ReferenceUnit::priceInGems)
      .Optional("priceLevelUpInGems", &ReferenceUnit::priceLevelUpInGems)
      .Optional("rewardOnCreate", &ReferenceUnit::rewardOnCreate)
      .Optional("requirement", &ReferenceUnit::requirement)
      .Optional("requirementGoldPrice", &ReferenceUnit::requirementGoldPrice)
      .Optional("requirementAdsPriceUnit", &ReferenceUnit::requirementAdsPriceUnit);
}

// The ad has to pass both its unit requirement and its own Check. Gold and gems are returned
// without their own Check, so the result tells which kind applies, not whether the payer can
// afford it. The record keeps ownership of the price.
IPrice* ReferenceUnit::GetPrice(IPayer* payer) const {
  if (requirementAdsPriceUnit->Check(payer) && priceAds->Check(payer)) return priceAds.get();
  return requirementGoldPrice->Check(payer) ? price.get() : priceInGems.get();
}

ReferenceUnit* ReferenceUnit::NextUnit() const {
  ReferenceUnit* unit = UnitOfLevel(level + 1);
  if (!unit) Log::Warning("Next level not found: {}: {}", id, level + 1);
  return unit;
}

ReferenceUnit* ReferenceUnit::LevelUpUnit() const {
  ReferenceUnit* unit = UnitOfLevel(levelOnUpgrade);
  if (!unit) Log::Warning("LevelUpUnit level not found: {}: {}", id, levelOnUpgrade);
  return unit;
}

// The id comes first, because the name and the nested ids are built from it.
void ReferenceUnit::Derive() {
  if (id.empty()) id = UnitId(level);
  DeriveLook();
  // Fewer than two settings count as incomplete, and then a single stored one is replaced along
  // with the missing one.
  if (settings->Count() < 2) UseFormulas();
  ScaleBars();
  DerivePrices();
}

void ReferenceUnit::DeriveLook() {
  name = id + ".name";
  icon = IconPath(level);
  // An empty path holds no level either, so it gets the standard one, such as
  // UI/Icons/Units/unit_7_slot.
  for (const auto& [path, suffix] : {std::pair{&iconSlot, "_slot"}, std::pair{&iconAction, "_track"},
                                     std::pair{&iconHidden, "_hidden"}, std::pair{&iconBack, "_back"}}) {
    // A path without the level in it was left behind by the unit that this one was copied from.
    if (path->find(std::to_string(level)) == std::string::npos) *path = IconPath(level, suffix);
  }
}

void ReferenceUnit::UseFormulas() {
  const auto number = static_cast<float>(level);
  const float speed = number / 10 + 1;
  settings->SetList({});
  settings->Set(SettingName::Speed, Clamper(speed));
  // The rounding comes before the division, so speed times earning is a whole number. At level 3
  // the speed is 1.3 and 4.3 * 2.105^2 = 19.05 becomes 19, which gives an earning of about 14.6.
  settings->Set(SettingName::Earning, Clamper(std::nearbyint(4.3f * std::pow(2.105f, number - 1)) / speed));
}

// The maxima only scale the bars, which are full at the top level.
void ReferenceUnit::ScaleBars() {
  settings->Get(SettingName::Speed)->max = kTopSpeed;
  const auto earning = settings->Get(SettingName::Earning);
  // Makes the bar's share equal to level / 50: an earning of 20 at level 10 gets a maximum of 20 *
  // 50 / 10 = 100. Level 0 is counted as 1 to avoid dividing by zero.
  earning->max = earning->current * kTopLevel / static_cast<float>(std::max<int64_t>(level, 1));
}

void ReferenceUnit::DerivePrices() {
  if (levelOnUpgrade == 0 && level > 1) levelOnUpgrade = level + 1;
  price->discountId = "permanentBonuses.unitsDiscount";
  price->dependenceReferenceType = ReferenceType::Units;
  price->dependenceReferenceId = id;
  // The copy goes through the dictionary form to get a requirement of its own; setting the 300
  // seconds on a shared one would put the cooldown on the ordinary ad price too. Once made, it is
  // kept on later runs.
  if (!priceLevelUpAds) {
    priceLevelUpAds = FromDictionary<ReferencePriceAds>(priceAds->Serialize());
    priceLevelUpAds->requirement->timeResource = "resources.timeUnitLevelUpAds";
    priceLevelUpAds->requirement->seconds = 300;
  }
  priceAds->amount = priceLevelUpAds->amount = -1;
  // Without a resource the whole price is replaced by 3 gems, even if an amount was given. The id
  // is cleared so that the next check names it after this unit.
  if (priceLevelUpInGems->resourceId.empty()) {
    priceLevelUpInGems->resourceType = ReferenceType::Resources;
    priceLevelUpInGems->resourceId = kGems;
    priceLevelUpInGems->amount = 3;
    priceLevelUpInGems->id.clear();
  }
  if (priceLevelUpInGems->id.empty()) priceLevelUpInGems->id = id + ".priceLevelUpInGems";

  // Unlike the id just above, these are overwritten on each run, so a record copied from another
  // unit does not keep that unit's ids.
  price->id = id + ".price";
  priceAds->id = id + ".priceAds";
  priceLevelUpAds->id = id + ".priceLevelUpAds";
  priceInGems->id = id + ".priceInGems";
  price->category = priceAds->category = priceLevelUpAds->category = priceInGems->category =
      priceLevelUpInGems->category = kCategory;
  rewardOnCreate->id = id + ".rewardOnCreate";
  requirement->id = id + ".requirement";
  requirementGoldPrice->id = id + ".requirementGoldPrice";
  requirementAdsPriceUnit->id = id + ".requirementAdsPriceUnit";
  // Comes last, so that the nested records derive from the ids, categories and resources set
  // above.
  for (const Shared<ReferencePrice>& nested : std::initializer_list<Shared<ReferencePrice>>{
           price, priceAds, priceLevelUpAds, priceInGems, priceLevelUpInGems, rewardOnCreate})
    nested->Derive();
}

void ReferenceUnit::Deserealize(const Json& dictionary) {
  // Has to come first: it can change the id, the level and the settings, from which the rest is
  // worked out again.
  FieldForm::Deserealize(dictionary);
  DeriveLook();
  settings->Count() > 1 ? ScaleBars() : UseFormulas();
  DerivePrices();
}

// Moves the base collection's new item up one level: level 7 becomes 8, with the id units.ship008.
// Entries not set here, such as the prices, stay as the base gave them.
Json ReferenceUnits::NewItem() const {
  Json dictionary = ReferenceCollection::NewItem();
  if (!dictionary.IsObject()) return dictionary;
  const int64_t level = Extract<int64_t>(dictionary, "level") + 1;
  dictionary.Set("level", level);
  dictionary.Set("id", UnitId(level));
  dictionary.Set("name", UnitId(level) + ".name");
  dictionary.Set("icon", IconPath(level, "_slot"));
  dictionary.Set("iconSlot", IconPath(level, "_slot"));
  dictionary.Set("iconAction", IconPath(level, "_track"));
  dictionary.Set("iconHidden", IconPath(level, "_hidden"));
  return dictionary;
}

// The search runs from the back, which lets the later of two equal levels win. The collection owns
// the unit returned.
ReferenceUnit* UnitOfLevel(int64_t level) {
  const auto* units = GetRefs<ReferenceUnits>(ReferenceType::Units);
  if (!units) return nullptr;
  const auto found = std::find_if(units->items.rbegin(), units->items.rend(),
                                  [level](const auto& unit) { return unit->level == level; });
  return found == units->items.rend() ? nullptr : found->get();
}

}  // namespace Qavo::Merge
