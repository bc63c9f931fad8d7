#pragma once

#include "core/data/data_collection.h"
#include "core/helpers/random_helpers.h"
#include "core/references/dictionary_form.h"
#include "games/hero/data/references.h"

namespace Qavo::Hero {

// Whether the player owns a skin or a season, and uses it.
class DataGalleryItem : public FieldForm<DataGalleryItem, DataOf<ReferenceGalleryItem>> {
 public:
  static void Describe(Fields<DataGalleryItem>& fields);
  void SetCurrent(bool value);
  virtual bool Available(IPayer* payer) const;

  // Gives it to the player.
  bool Reward(const IPrice* price, IPayer* payer, int64_t count) override;

  void InitNew() override { current = Reference()->isDefault; }

  bool current = false;
  bool bought = false;
};

class DataUnitHero : public DataOf<ReferenceUnitHero, DataGalleryItem> {
 public:
  void InitNew() override { bought = current = Reference()->isDefault; }
};

class DataSeason : public DataOf<ReferenceSeason, DataGalleryItem> {
 public:
  // Also once its requirement is met.
  bool Available(IPayer* payer) const override;
};

template <class T, ReferenceType kType>
class DataGallery : public DataCollectionOf<T, kType> {
 public:
  T* Current() const {
    for (T* record : this->Records()) {
      if (record->current) return record;
    }
    return nullptr;
  }

  void SetCurrent(const T* chosen) {
    for (T* record : this->Records()) record->SetCurrent(record == chosen);
  }

  // Any record that is not `excluded`, with equal chances; null when none is left.
  T* GetRandom(const std::vector<T*>& excluded = {}) const {
    std::vector<T*> left = this->Records();
    std::erase_if(left, [&](T* record) { return std::ranges::count(excluded, record) > 0; });
    return RandomElement(left);
  }

  T* GetById(int galleryId) const {
    Log::Info("In Items with length {0} get elem by id = {1}", this->Items().size(), galleryId);
    for (T* record : this->Records()) {
      if (!record->Reference() || record->Reference()->galleryId != galleryId) continue;
      Log::Info("Check id: {} galleryId: {}", record->Reference()->galleryId, galleryId);
      return record;
    }
    return nullptr;
  }
};

class DataUnitsHero : public DataGallery<DataUnitHero, ReferenceType::Units> {
 public:
  // Different skins that the player lacks, in a random order; fewer when there are not that many.
  std::vector<DataUnitHero*> DrawUnbought(size_t count) const;

  // A skin that is only tried on is not worn: that takes SetCurrent.
  void TrySetCurrent(const DataUnitHero*) {}
};

class DataSeasons : public DataGallery<DataSeason, ReferenceType::Seasons> {
 public:
  // Marks a bought season, and leaves the others as they are.
  void TrySetCurrent(int galleryId);
};

}  // namespace Qavo::Hero
