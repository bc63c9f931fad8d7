#pragma once

#include <functional>

#include "core/references/form_fields.h"
#include "core/references/reference.h"
#include "engine/base/math.h"

namespace Qavo {

class DataPermanentBonus;
class IPayer;

// Told whether an ad was watched. Only ad prices call it.
using PayCallback = std::function<void(bool)>;

// A cost or a reward: paying a reward gives instead of taking.
class IPrice {
 public:
  virtual ~IPrice() = default;

  virtual const std::string& Id() const = 0;
  virtual std::string TextRight() const = 0;  // translated
  virtual const std::string& TextLeft() const = 0;
  virtual std::string Icon() const = 0;
  virtual const std::string& ResourceId() const = 0;
  virtual Engine::Color Color() const = 0;
  virtual std::string GetIcon(std::string_view variant, std::string_view quality = {}) const = 0;

  // Checks, reports to analytics, then `Do`. True means started: an ad's outcome comes through `callback`.
  virtual bool Pay(IPayer* payer, const PayCallback& callback = {}, int64_t count = 1) = 0;
  virtual void Do(IPayer* payer, const PayCallback& callback = {}, int64_t count = 1) = 0;
  virtual bool Check(IPayer* payer, int64_t count = 1) const = 0;
  virtual std::string GetAmountString(IPayer* payer) const = 0;
  virtual double GetAmount(IPayer* payer, int64_t count = 1) const = 0;
  virtual int64_t GetMaximumCount(IPayer* payer) const = 0;
};

// Base of every price and reward. It holds no player state: the payer's record of the resource does the
// testing, taking and giving.
class ReferencePrice : public ReferenceIcon, public IPrice {
 public:
  static void Describe(Fields<ReferencePrice>& fields);

  // The kind's text in the dictionary form, such as "price.resource".
  virtual std::string PriceType() const = 0;

  ReferenceType Type() const override { return ReferenceType::Prices; }
  void Derive() override;
  const std::string& Id() const override { return id; }
  std::string TextRight() const override;
  const std::string& TextLeft() const override { return textLeft; }
  // The price's own icon, or else its resource's.
  std::string Icon() const override;
  const std::string& ResourceId() const override { return resourceId; }
  Engine::Color Color() const override { return color; }
  std::string GetIcon(std::string_view variant, std::string_view quality = {}) const override;

  bool Pay(IPayer* payer, const PayCallback& callback = {}, int64_t count = 1) override;
  void Do(IPayer* payer, const PayCallback& callback = {}, int64_t count = 1) override;
  bool Check(IPayer*, int64_t = 1) const override { return true; }
  std::string GetAmountString(IPayer* payer) const override;
  // `amount`, less the discount when there is one. The count is not used.
  double GetAmount(IPayer* payer, int64_t count = 1) const override;
  int64_t GetMaximumCount(IPayer*) const override { return 0; }
  // Takes back what `Do` gave, for the kinds that can.
  virtual void Return(IPayer*) {}
  virtual void Analitycs(IPayer* payer) const;

  // The design record of what is paid; null for counters and flags, which have no name or icon.
  Reference* ReferenceResource() const;
  DataPermanentBonus* Discount() const;

  Json Serialize() const override;
  void Deserealize(const Json& dictionary) override;

  ReferenceType resourceType = ReferenceType::Resources;
  std::string resourceId;
  double amount = 0;
  std::string textLeft;   // shown as it is
  std::string textRight;  // localization key
  Engine::Color color{1, 1, 1, 1};
  std::string category;    // for analytics; gold, gems and premium need one
  std::string discountId;  // the permanent bonus whose current grade lowers this price
  // The dictionary form writes the kind's name, which no field holds, after the amount, in the order that
  // tools read; the texts are the authored look, no part of it (nor is the colour, which it cannot hold).
  static constexpr auto kKind = KindAfter(&ReferencePrice::amount, "priceType", &ReferencePrice::PriceType);
  static constexpr std::tuple kLeftOut{&ReferencePrice::textLeft, &ReferencePrice::textRight};

 protected:
  // The payer's record of the resource. Logs an error when there is none.
  Qavo::Data* PayerRecord(IPayer* payer) const;

 private:
  mutable Handle<DataPermanentBonus> discount;
  mutable Handle<Reference> referenceResource;
};

// For an owner's `Derive`: gives a nested price, if there is one, the id and category it was not authored
// with.
void DerivePrice(const Shared<ReferencePrice>& price, const std::string& id, std::string_view category);

}  // namespace Qavo
