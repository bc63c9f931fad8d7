/*
 * Fills the hangar's hero and unit windows from entities and settings. WindowHero builds its cards
 * once, and a HeroChase then makes each weapon row load the choice saved for that hero.
 * EntityUpdated drives the other two windows: one lists the settings of the unit or its weapon as
 * ItemSetting rows, the other shows the price of a locked unit. Setting rows keep their
 * untranslated text, so that a change of language can write them afresh.
 */
#include "games/shooter/ui/hangar/unit_windows.h"

#include "core/files/saves.h"
#include "core/formats/number_format.h"
#include "core/formats/text_format.h"
#include "games/shooter/data/unit.h"
#include "games/shooter/ui/set_key.h"

namespace Qavo::Shooter {

void ItemUnit::Describe(Fields<ItemUnit>& fields) {
  fields.Base<UIItem>().Optional("title", &ItemUnit::title).Optional("icon", &ItemUnit::icon);
}

void ItemUnit::Initialize(const Parameters& parameters) {
  // Stores the index as the id and places the card by it in one step.
  Move(id = Int(parameters));
  // The first string is the name's key, the second the icon's file name within the units' texture
  // folder.
  SetKey(title, parameters.Get<std::string>(0));
  SetSprite(icon, "Textures/Units/" + parameters.Get<std::string>(1));
}

void WindowHero::Describe(Fields<WindowHero>& fields) {
  fields.Base<Window>()
      .Optional("dynamic", &WindowHero::dynamic)
      .Optional("root", &WindowHero::root)
      .Optional("toggleContainer", &WindowHero::toggleContainer);
}

void WindowHero::Reaction(Message message, const Parameters& parameters) {
  if (message == Message::EntitiesInited) Show(true, parameters);
  Window::Reaction(message, parameters);
}

void WindowHero::AfterShow(const Parameters& parameters) {
  Log::Info("Parameters: {}", parameters.size());
  // Cards are built at the first showing only; later ones find items filled. InitSlots goes out
  // every time, and after the cards exist.
  if (dynamic && items.empty()) Build();
  Event(Message::InitSlots);
}

void WindowHero::Build() {
  const auto units = Resources::LoadAll<Unit>(kUnitsFolder);
  Log::Info("Units: {}", units.size());
  for (int index = 0; const auto& unit : units)
    items.Add(unit->ItemType(), root, {index++, unit->Name(), unit->Icon()});
  // Follows the loop so that the container is set up again with all cards in place.
  if (toggleContainer) toggleContainer->ReInit();
}

void WeaponToggleContainer::Describe(Fields<WeaponToggleContainer>& fields) {
  fields.Base<ToggleContainer>().Optional("slot", &WeaponToggleContainer::slot);
}

void WeaponToggleContainer::Reaction(Message heard, const Parameters& parameters) {
  // The parameter is called heard because message is the container's own, the one it sends. Rows
  // that send something other than WeaponChase do not depend on the hero.
  if (heard == Message::HeroChase && message == Message::WeaponChase) StartRoutine(Reload(Int(parameters)));
}

// Until the frame ends, Stored still uses the old hero, so a choice saved meanwhile goes under the
// right one. The new hero must be set before Load for the same reason. The number is taken by
// value and so outlives the wait.
Routine WeaponToggleContainer::Reload(int newHero) {
  co_await EndOfFrame();
  hero = newHero;
  Load();
}

// Nests the choice under hero, slot and index, so two heroes or two slots never share an entry.
// The test is for a hero being set at all: hero 0 is a valid one.
SaveParameter WeaponToggleContainer::Stored(int index) const {
  if (!hero) return ToggleContainer::Stored(index);
  return SaveInt(SaveKey::Unit, *hero)
      .SetDepth(SaveInt(saveKey, static_cast<int>(slot)))
      .SetDepth(SaveInt(saveKey, index));
}

void WeaponToggleContainer::SelectToggle(int index) {
  // Without a message of its own the row announces nothing.
  if (message) Event(*message, {index, slot});
}

namespace {

// A setting's value with its unit and decimal mark in the player's language.
std::string WithLocalUnit(std::string text) {
  text = WithDecimalMark(std::move(text));
  static constexpr std::pair<std::string_view, std::string_view> kUnits[] = {
      {" km/h", "unit_km_h"}, {"°/sec", "unit_degrees_sec"}, {" sec", "unit_sec"}, {" m", "unit_m"}};
  // Cuts the English unit and appends the translated one, with a space only if the unit had one:
  // "12 m" becomes "12", a space and the text of unit_m, while "90°/sec" gets its unit directly
  // after 90. Text without a listed unit changes only its decimal mark.
  for (const auto& [unit, key] : kUnits)
    if (text.ends_with(unit)) {
      text.resize(text.size() - unit.size());
      return text + (unit.starts_with(' ') ? " " : "") + Translate(key);
    }
  return text;
}

}  // namespace

void ItemSetting::Describe(Fields<ItemSetting>& fields) {
  fields.Base<UIItem>().Optional("key", &ItemSetting::key).Optional("value", &ItemSetting::value);
}

void ItemSetting::Initialize(const Parameters& parameters) {
  // No string means a setting with its Clamper; otherwise the strings are two keys. Only the first
  // kind subscribes to Localization, as its value is composed text and not a key.
  if (Str(parameters).empty()) {
    const auto setting = parameters.Get<SettingName>();
    SetKey(key, "i" + NameOf(setting));
    this->setting = parameters.Get<Clamper>().ToString(setting);
    SetText(value, WithLocalUnit(this->setting));
    Registry::AddSubscriber(StaticType::Localization, this);
  } else {
    SetKey(key, parameters.Get<std::string>(0));
    SetKey(value, parameters.Get<std::string>(1));
  }
  Move(id = Int(parameters));
}

void ItemSetting::Reaction(Message message, const Parameters&) {
  // Starts from the stored text, since a translated value may no longer end in a unit that
  // WithLocalUnit knows.
  if (message == Message::TranslateAll && !setting.empty()) SetText(value, WithLocalUnit(setting));
}

void WindowUnitInfo::Describe(Fields<WindowUnitInfo>& fields) {
  fields.Base<Window>()
      .Optional("title", &WindowUnitInfo::title)
      .Required("root", &WindowUnitInfo::root)
      .Optional("key", &WindowUnitInfo::key)
      .Optional("skipSettings", &WindowUnitInfo::skipSettings);
}

void WindowUnitInfo::Reaction(Message message, const Parameters& parameters) {
  Window::Reaction(message, parameters);
  if (message == Message::EntityUpdated && parameters.Has<IUnitEntity>())
    ReFill(*parameters.Get<IUnitEntity>());
}

void WindowUnitInfo::AddRow(const Value& name, const Value& value) {
  // The count before adding is the row number, so rows run from 0 again after each Clear.
  items.Add(UIItemType::ItemSetting, root, {static_cast<int>(items.size()), name, value});
}

void WindowUnitInfo::ReFill(const IUnitEntity& unit) {
  const IBattleEntity* source = &unit;
  // May be null for a unit without a primary weapon; the list then stays empty and the title keeps
  // its old text.
  if (key != SaveKey::Unit) source = unit.PrimaryWeapon();
  items.Clear();
  if (source) SetKey(title, source->Name());
  if (const Shared<Settings> settings = source ? source->GetSettings() : nullptr) {
    for (const auto& setting : settings->items) {
      // Settings at zero are left out, as are those named in skipSettings.
      if (setting->value.current != 0 && !std::ranges::count(skipSettings, setting->settingName))
        AddRow(setting->settingName, setting->value);
    }
  }
  if (key != SaveKey::Unit) return;
  AddRow("iFront", "iBig");
  AddRow("iSide", "iMedium");
  AddRow("iRear", "iSmall");
}

void WindowLock::Reaction(Message message, const Parameters& parameters) {
  Window::Reaction(message, parameters);
  const auto* entity = message == Message::EntityUpdated ? parameters.Get<IResearchEntity>() : nullptr;
  // An entity in any other state does not bring the window up.
  if (!entity || entity->State() != ItemShopState::Locked) return;
  Show(true);
  SetText(label, Translate("iUnlock", Translate("i" + NameOf(ValutaName::Point)),
                           entity->GetCost().GetCost(ValutaName::Point)));
}

}  // namespace Qavo::Shooter
