#pragma once

#include "core/data/data_values.h"
#include "core/data/payer.h"
#include "core/references/lookup.h"
#include "games/hero/data/data_gallery.h"
#include "games/hero/data/data_tower_hero.h"

namespace Qavo::Hero {

// The ids that more than one class needs.
inline constexpr char kGoldId[] = "resources.gold";
inline constexpr char kScoreId[] = "longs.score";
inline constexpr char kBestScoreId[] = "longs.score.best";
inline constexpr char kLastWeaponId[] = "longs.pellwick.lastweaponnumber";
inline constexpr char kDailyStreakId[] = "longs.daily";
inline constexpr char kDailyDayId[] = "longs.daily.days";
inline constexpr char kTowerId[] = "towers.main";
inline constexpr char kPlayerId[] = "player.main";
inline constexpr char kRouletteId[] = "roulettes.main";

// A member that finds a player record on first use; it reads as null until the profile has that record.
// Content writes it as the record's id.
template <class T, ReferenceType kType>
class Record {
 public:
  Record(std::string recordId = {}) : id(std::move(recordId)) {}
  void ReadContent(const Json& json, Reader& reader) { ReadField(id, json, reader); }

  T* Get() const { return CachedData(cached, kType, id); }
  operator T*() const { return Get(); }
  T* operator->() const { return Handle<T>(Get()).operator->(); }

  // For the kinds that hold one value: zero without a record.
  auto Value() const { return Get() ? cached->value : decltype(cached->value){}; }
  void Set(auto value) const {
    if (Get()) cached->Set(value);
  }

 private:
  std::string id;
  mutable Handle<T> cached;
};

using BoolRecord = Record<DataBool, ReferenceType::Bools>;
using LongRecord = Record<DataLong, ReferenceType::Longs>;
using ResourceRecord = Record<DataResource, ReferenceType::Resources>;
using TowerRecord = Record<DataTowerHero, ReferenceType::Towers>;

inline DataUnitsHero* Skins() { return GetDatas<DataUnitsHero>(ReferenceType::Units); }

// The design record of the skin that the player wears, or null.
ReferenceUnitHero* WornSkin();

// Takes a number that an older build kept in the settings store, unless it is not above zero. The key is
// deleted, so it is given only once.
std::optional<int> TakeLegacyValue(std::string_view key);

}  // namespace Qavo::Hero
