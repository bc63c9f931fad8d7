#pragma once

#include "engine/prelude.h"

namespace Qavo {

NAMED_ENUM(ValutaName, None = 0, Credits = 1, Expa = 2, Gold = 3, Point = 4, Money = 5);

struct Valuta {
  ValutaName name = ValutaName::None;
  int value = 0;
};

// A price in the shooter's currencies. In content: 250 (credits), or {"Credits": 250, "Point": 3}.
struct Cost {
  Cost() = default;
  Cost(int credits) : Cost(ValutaName::Credits, credits) {}
  Cost(ValutaName name, int value) : valutas{{name, value}} {}
  explicit Cost(std::vector<Valuta> amounts) : valutas(std::move(amounts)) {}
  void ReadContent(const Json& json, Reader& reader);

  // -1 when it has no amount in that currency.
  int GetCost(ValutaName name) const;
  explicit operator int() const { return GetCost(ValutaName::Credits); }
  // The first amount; empty without any.
  std::string ToString() const;

  std::vector<Valuta> valutas;
};

}  // namespace Qavo
