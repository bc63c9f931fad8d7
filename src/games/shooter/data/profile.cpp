/*
 * Keeps the player's credits, experience, login, unit and weapon slots in memory, backed by the
 * settings store. The number getters go through Cached, which reads the store on first use, while
 * the setters write both copies at once. Reaction turns messages about units, weapons, sales,
 * cheats and the start of a match into changes of these values. Credits are also copied to a data
 * record for display. The version check runs at creation, before these values are read, because it
 * may empty the store.
 */
#include "games/shooter/data/profile.h"

#include "battle/entities/entities_container.h"
#include "core/data/data_values.h"
#include "core/files/saves.h"
#include "core/formats/number_format.h"
#include "core/formats/text_format.h"
#include "core/interfaces/development_info.h"
#include "core/references/lookup.h"
#include "engine/platform/settings_store.h"
#include "ui/hub.h"

namespace Qavo::Shooter {

namespace {

constexpr int kStartingAmount = 1'000'000;

// -1 means not read yet. A value that is already there, such as a slots of 3 from the template, is
// returned without a look at the store.
int Cached(int& value, SaveKey key, int fallback) {
  if (value == -1) value = Saves::Get(key, fallback);
  return value;
}

// Serves both directions: SetWeaponToSlot passes the id to be saved, GetWeaponIdInSlot the slot's
// default before it loads.
SaveParameter SlotChain(WeaponSlot slot, int id) {
  return SaveInt(SaveKey::Weapon, static_cast<int>(slot)).SetDepth(SaveInt(SaveKey::Weapon, id));
}

Color SlotColor(WeaponSlot slot) {
  static const Vec3 kColors[] = {
      {0.5, 0.5, 0.5},    {1, 1, 1},          {0.5, 0.75, 0.5},   {0, 0, 1},
      {0, 1, 0},          {1, 0.92, 0.016},   {1, 0, 1},          {0.5, 0.5, 0},
      {0, 0.5, 0.5},      {0.5, 0, 0.5},      {0.5, 0.5, 0.5},    {0.15, 0.15, 0.5},
      {0.15, 0.15, 0.25}, {0.75, 0.15, 0.25}, {0.75, 0.15, 0.75}, {0.75, 0.75, 0.25}};
  // The remainder keeps the index within the 16 colours: a slot numbered 17 would share the colour
  // of slot 1.
  const Vec3 color = kColors[static_cast<size_t>(slot) % std::size(kColors)];
  return {color.x, color.y, color.z, 1};
}

DataResource* Record(std::string_view id) { return GetData<DataResource>(ReferenceType::Resources, id); }

}  // namespace

void Profile::Describe(Fields<Profile>& fields) {
  fields.Optional("debug", &Profile::debug)
      .Optional("stack", &Profile::stack)
      .Optional("slots", &Profile::slots);
}

void Profile::OnCreated() {
  StaticBehaviour::OnCreated();
  CheckVersion();
}

void Profile::Start() {
  Registry::AddSubscriber(StaticType::Console, this);
  Hub::Connect(this);
}

void Profile::CheckVersion() {
  const auto* build = Instance<IDevelopmentInfo>();
  // Without a version to compare, the store is left untouched.
  if (!build) return Log::Error("{} cannot check the version: there is no development info", Description());
  const std::string stored = SettingsStore::GetString(SaveString(SaveKey::Version, "").KeyString());
  // An empty stored version, as on a first run, also leads to the wipe.
  if (!stored.empty() && stored == build->Version()) return;
  // The wipe must come before the new version is written; the other way round, the version would
  // be lost too and the next start would wipe the store again.
  SettingsStore::DeleteAll();
  Log::Error("New version '{0}' is not equal old '{1}'!", build->Version(), stored);
  Saves::Set(SaveKey::Version, build->Version());
}

int Profile::Slots() { return Cached(slots, SaveKey::Slots, 1); }
int Profile::Expa() { return Cached(expa, SaveKey::Experience, kStartingAmount); }
int Profile::Credits() { return Cached(credits, SaveKey::Credits, kStartingAmount); }
int Profile::UnitID() { return Cached(unitId, SaveKey::Unit, 0); }

void Profile::SetExpa(int value) { Saves::Set(SaveKey::Experience, expa = value); }

void Profile::AddExpa(int delta) {
  // Added as double, because the sum of two ints may not fit in an int.
  SetExpa(TruncateToInt(static_cast<double>(Expa()) + delta));
  // The record gets the gain alone, not the new total.
  if (DataResource* record = Record("resources.experience")) record->Increment(delta);
}

void Profile::SetCredits(int value) {
  Saves::Set(SaveKey::Credits, credits = value);
  ShowCredits();
}

// The hangar's header follows the record.
void Profile::ShowCredits() {
  if (DataResource* record = Record("resources.credits")) record->Set(Credits());
}

std::string Profile::Login() {
  if (login.empty()) login = Saves::Get(SaveKey::Login, "Player");
  // The call sign that the game suggests reads in the player's language.
  const auto* record = GetData<DataString>(ReferenceType::Strings, "strings.login");
  // Only the returned text is translated; the member and the store keep the raw value, which this
  // comparison needs.
  return record && record->value == login ? record->Shown() : login;
}

void Profile::SetLogin(const std::string& value) { Saves::Set(SaveKey::Login, login = value); }

int Profile::GetWeaponIdInSlot(WeaponSlot slot) {
  if (const auto known = weapons.find(slot); known != weapons.end()) return known->second;
  auto* entities = Instance<IEntitiesContainer>();
  const int id = SlotChain(slot, entities ? entities->GetDefaultWeaponInSlot(slot) : 0).Load<int>();
  // What was loaded is cached and saved at once, so a slot that fell back on the default keeps
  // that id even if the default changes later.
  SetWeaponToSlot(slot, id);
  return id;
}

void Profile::SetWeaponToSlot(WeaponSlot slot, int id) {
  weapons[slot] = id;
  SlotChain(slot, id).Save();
  if (debug) Log::Error("SetWeaponToSlot <color={}>'{}'</color> as {}", ToHex(SlotColor(slot)), slot, id);
}

bool Profile::ItemUsed(int itemID) {
  return std::ranges::any_of(weapons, [itemID](const auto& entry) { return entry.second == itemID; });
}

void Profile::Reaction(Message message, const Parameters& parameters) {
  const auto slot = parameters.Get<WeaponSlot>();
  switch (message) {
    case Message::ProfileLoaded: return ShowCredits();
    case Message::Cheat: return OnCheat(parameters.Get<Cheat>(), parameters.Get<float>());
    case Message::EntitySell: return OnSold(Int(parameters));
    case Message::HeroChase: unitId = Int(parameters); return;
    case Message::WeaponChase:
      // Without an id it is a unit's news of the weapon in its hands.
      if (parameters.Has<int>()) SetWeaponToSlot(slot, Int(parameters));
      return;
    case Message::SignIn: unitId = Saves::Get(SaveKey::Unit, 0); return Event(Message::HeroChase, {unitId});
    case Message::ToBattle:
      if (auto* weaponStack = Instance<IStackController>(); stack && weaponStack) {
        // An empty stack writes -1, which leaves the primary slot without a weapon. With the stack
        // flag off, the slot keeps what it had.
        const StackItems& items = weaponStack->StackBase();
        SetWeaponToSlot(WeaponSlot::Primary, items.empty() ? -1 : items.front()->weaponId);
      }
      return;
    case Message::StackWeaponTaken:
      Log::Info("{}: reaction on {}; parameters: {}", Owner()->name, message, ToStringDebug(parameters));
      // Written before the event goes out, so that a listener who asks for the slot already gets
      // the new id.
      SetWeaponToSlot(slot, Int(parameters));
      return Event(Message::ProfileWeaponChase, {slot, Int(parameters)});
    default: return;
  }
}

void Profile::OnCheat(Cheat cheat, float value) {
  if (cheat != Cheat::Expa && cheat != Cheat::Credits) return;
  // Experience is set outright here and, unlike in AddExpa, the record behind the rank does not
  // move.
  cheat == Cheat::Expa ? SetExpa(TruncateToInt(value)) : SetCredits(TruncateToInt(value));
  Event(Message::UpdateProfileInfo);
}

void Profile::OnSold(int id) {
  auto* entities = Instance<IEntitiesContainer>();
  const IShopEntity* sold = entities ? entities->GetShopEntityByID(id) : nullptr;
  // The slot is emptied only if it holds the sold item: selling 7 while the slot holds 9 leaves
  // the 9 in place.
  if (sold && GetWeaponIdInSlot(sold->Slot()) == id) SetWeaponToSlot(sold->Slot(), -1);
}

}  // namespace Qavo::Shooter
