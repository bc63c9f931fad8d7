#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/interfaces/ads.h"
#include "services/profile_service.h"

namespace Qavo {

class DataLong;

// One provider's place in the rotation. Its weight and order are player records, so that remote settings can
// retune them; where a game has no such records, `count` and the authored order hold.
struct AdsMediationSettings {
  static void Describe(Fields<AdsMediationSettings>& fields);

  int64_t Order() const;
  IADS* Provider() const { return Instance<IADS>(staticType); }

  std::string name;
  StaticType staticType = StaticType::AdsVeyla;
  int64_t count = 1;  // shows in a row
  std::string dataLongId = "longs.adsveyla";
  std::string dataLongOrderId = "longs.adsveyla.order";

  Handle<DataLong> dataLong;
  Handle<DataLong> dataLongOrder;
  int64_t Current = 0;  // shows left before the turn moves on
};

// The ads service that everyone addresses. It spreads the shows over its providers in a weighted rotation.
class AdsContainer : public ProfileService, public IADS {
 public:
  static void Describe(Fields<AdsContainer>& fields);
  StaticType ServiceKey() const override { return kKey; }

  void Init() override;
  // Moves the turn to the first provider that has an ad.
  bool AdAvailable(const std::string& placementId) override;
  void ShowAds(const std::string& placementId, Callback callback) override;

  std::vector<AdsMediationSettings> advertisements;

 private:
  void OnProfileLoaded() override { Init(); }
  void Bind(AdsMediationSettings& entry);
  void TakeWeight(const DataLong* record);
  void Sort();
  void SkipSpentEntries();
  void Advance() { current = (current + 1) % advertisements.size(); }

  size_t current = 0;  // whose turn it is; a re-sort leaves the index alone
};

}  // namespace Qavo
