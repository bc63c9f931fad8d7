/*
 * Loads the shop and weapon entities on first use and serves them by id, category or slot. Start
 * links it with the UI hub both ways: requests come in through Reaction, and answers go out
 * through Event. The lists own the entities, and lookups hand out plain pointers into them.
 */
#include "battle/entities/entities_container.h"

#include "core/formats/text_format.h"

namespace Qavo {

namespace {

template <class T>
T* FirstWithId(const std::vector<Shared<T>>& entities, int id) {
  // The first match in list order wins if ids repeat. The list must hold no null entries, since
  // each one is asked for its id.
  const auto found =
      std::ranges::find_if(entities, [id](const Shared<T>& entity) { return entity->ID() == id; });
  return found == entities.end() ? nullptr : found->get();
}

}  // namespace

void EntitiesContainer::Describe(Fields<EntitiesContainer>& fields) {
  fields.Optional("shopEntitiesPath", &EntitiesContainer::shopEntitiesPath)
      .Optional("weaponsEntitiesPath", &EntitiesContainer::weaponsEntitiesPath)
      .Optional("units", &EntitiesContainer::units);
}

void EntitiesContainer::Start() {
  Registry::AddSubscriber(StaticType::UI, this);
  AddSubscriber(Instance(StaticType::UI));
}

void EntitiesContainer::Reaction(Message message, const Parameters& parameters) {
  if (message == Message::SignIn) {
    Log::Info("{} EntitiesInited: {}", Owner()->name, units.size());
    Init();
  } else if (message == Message::HeroChase && !units.empty()) {
    // An index outside the units is logged and gets no answer; with no units at all the request is
    // dropped silently.
    const int index = Int(parameters);
    if (index < 0 || index >= std::ssize(units))
      return Log::Error("[EntitiesContainer] There is no unit {}", index);
    Event(Message::EntityUpdated, {units[index]});
  } else if (message == Message::WeaponChase && parameters.Has<int>() && !parameters.Has<IWeaponEntity>()) {
    // With an entity it is this service's own answer; without an id, a unit's news of its weapon.
    SendWeaponChase(parameters.Get<int>(0), parameters.Get<int>(1));
  }
}

void EntitiesContainer::Init() {
  // Has to come before the event, because loading the shop entities is what fills resultShopItems.
  // A second SignIn sends the same lists again without loading them.
  ShopEntities();
  WeaponsEntities();
  Event(Message::EntitiesInited, {units, resultShopItems});
}

const ShopEntityList& EntitiesContainer::ShopEntities() {
  if (shopEntities) return *shopEntities;
  // Stored first: an entity that works out its state may come back here through the profile.
  shopEntities = Resources::LoadAll<IShopEntity>(shopEntitiesPath);
  for (const Shared<IShopEntity>& entity : *shopEntities) {
    // An unavailable entity gets no status and stays out of the shop's list, but it can still be
    // found by its id.
    if (!entity->IsAvailable()) continue;
    entity->SetEntityStatus();
    resultShopItems.push_back(entity);
  }
  return *shopEntities;
}

const std::vector<Shared<IWeaponEntity>>& EntitiesContainer::WeaponsEntities() {
  if (!weaponsEntities) weaponsEntities = Resources::LoadAll<IWeaponEntity>(weaponsEntitiesPath);
  return *weaponsEntities;
}

IWeaponEntity* EntitiesContainer::GetWeaponByID(int id) {
  IWeaponEntity* weapon = FirstWithId(WeaponsEntities(), id);
  if (!weapon) Log::Error("[EntitiesContainer] Try get non valid or not instance weapon!{}", id);
  return weapon;
}

IShopEntity* EntitiesContainer::GetShopEntityByID(int id) {
  IShopEntity* entity = FirstWithId(ShopEntities(), id);
  if (!entity) Log::Error("[EntitiesContainer] Try get non valid or not instance entity!");
  return entity;
}

IShopEntity* EntitiesContainer::GetSelectedWeapon(ItemShopType type) {
  for (const Shared<IShopEntity>& entity : ShopEntities())
    if (entity->State() == ItemShopState::Selected && entity->GetItemShopType() == type) return entity.get();
  // With nothing chosen in the category, the entity with id -1 stands in and is marked as
  // selected, whatever its own type. If there is none, the lookup logs an error and the result is
  // null.
  IShopEntity* empty = GetShopEntityByID(-1);
  if (empty) empty->SetState(ItemShopState::Selected);
  return empty;
}

int EntitiesContainer::GetDefaultWeaponInSlot(WeaponSlot slot) {
  for (const Shared<IWeaponEntity>& weapon : WeaponsEntities()) {
    if (weapon->Slot() != slot) continue;
    // Whether a weapon is chosen is known only to the shop entity with the same id. The first
    // selected one in list order wins, and a weapon without a shop entity is logged and passed
    // over.
    IShopEntity* entity = GetShopEntityByID(weapon->ID());
    if (!entity) Log::Error("Shop entity is NULL: ID=>'{0}';Name=>'{1}'!", weapon->ID(), weapon->Name());
    if (entity && entity->State() == ItemShopState::Selected) return weapon->ID();
  }
  return -1;
}

void EntitiesContainer::SendWeaponChase(int id, int slot) {
  // Searches directly, not through GetWeaponByID, so an unknown id leaves just the coloured debug
  // line below and no answer is sent.
  IWeaponEntity* weapon = FirstWithId(WeaponsEntities(), id);
  if (!weapon)
    return ColoredDebug::Log(fmt::format("{} weapon with id {} not found!", Owner()->name, id),
                             RichColor::Darkblue);
  Log::Error("Weapon Enity of id '{}' is {}", id, weapon->Name());
  // The slot from the request goes back unchanged as the last value, beside the weapon's own slot.
  Event(Message::WeaponChase, {weapon, weapon->ID(), weapon->GetWeaponClass(), weapon->Slot(), slot});
}

}  // namespace Qavo
