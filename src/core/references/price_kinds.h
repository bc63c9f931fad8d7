#pragma once

#include "core/references/dictionary_form.h"
#include "core/references/price.h"
#include "core/references/requirement.h"

namespace Qavo {

// A fixed amount of a resource, whatever the count.
class ReferencePriceResource : public ReferencePrice {
 public:
  std::string PriceType() const override { return "price.resource"; }
  // "owned/needed" for a price in units.
  std::string GetAmountString(IPayer* payer) const override;
  bool Check(IPayer* payer, int64_t count = 1) const override;
  Shared<ReferencePriceResource> Clone() const { return FromDictionary<ReferencePriceResource>(Serialize()); }
};

// A price driven by a count that a player record keeps, such as how often a unit was bought.
class ReferencePriceDependence : public FieldForm<ReferencePriceDependence, ReferencePriceResource> {
 public:
  static void Describe(Fields<ReferencePriceDependence>& fields);
  void Derive() override;

  ReferenceType dependenceReferenceType = ReferenceType::Units;
  std::string dependenceReferenceId = "units.ship001";

 protected:
  int64_t Dependence(IPayer* payer) const;
};

// The next purchase costs amount * q^dependence; several cost the sum of the next terms.
class ReferencePriceGeometryProgression
    : public FieldForm<ReferencePriceGeometryProgression, ReferencePriceDependence> {
 public:
  static void Describe(Fields<ReferencePriceGeometryProgression>& fields);

  std::string PriceType() const override { return "price.resource.geometryProgression"; }
  bool Check(IPayer* payer, int64_t count = 1) const override;
  double GetAmount(IPayer* payer, int64_t count = 1) const override;
  int64_t GetMaximumCount(IPayer* payer) const override;

  double q = 0;
};

// The entry of a table; the first and last entries stand for everything beyond them.
class ReferencePriceTable : public ReferencePriceDependence {
 public:
  static void Describe(Fields<ReferencePriceTable>& fields);
  double GetAmount(IPayer* payer, int64_t count = 1) const override;

  std::vector<int64_t> amounts;
};

// Paid by watching an ad. The caller grants what the ad buys when its callback is told of success.
class ReferencePriceAds : public FieldForm<ReferencePriceAds, ReferencePrice> {
 public:
  void Derive() override;
  static void Describe(Fields<ReferencePriceAds>& fields);

  std::string PriceType() const override { return "price.ads"; }
  bool Check(IPayer* payer, int64_t count = 1) const override;
  void Do(IPayer* payer, const PayCallback& callback = {}, int64_t count = 1) override;
  std::string GetAmountString(IPayer* payer) const override;
  void Analitycs(IPayer*) const override {}

  std::string placementId;
  // The cooldown. It starts when the ad is asked for, not when it ends.
  Shared<RequirementTimeResource> requirement = std::make_shared<RequirementTimeResource>();
  std::string amountText = "label_free";
  static constexpr std::tuple kNested{Nested(&ReferencePriceAds::requirement)};
};

}  // namespace Qavo
