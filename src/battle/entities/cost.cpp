/*
 * Reads a price from content, replacing the amounts held before, and looks up amounts by currency.
 */
#include "battle/entities/cost.h"

namespace Qavo {

void Cost::ReadContent(const Json& json, Reader& reader) {
  valutas.clear();
  if (!json.IsObject())
    return ReadField(valutas.emplace_back(Valuta{ValutaName::Credits}).value, json, reader);
  for (const auto& [name, amount] : json.Members()) {
    const Reader::Step step(reader, name);
    Valuta& valuta = valutas.emplace_back();
    Codec<ValutaName>::Read(valuta.name, name, reader);
    ReadField(valuta.value, amount, reader);
  }
}

int Cost::GetCost(ValutaName name) const {
  // If a currency is listed twice, the first amount counts.
  const auto found = std::ranges::find(valutas, name, &Valuta::name);
  // A price of 0 is a real amount, so callers have to test for -1 before they calculate with the
  // result.
  return found == valutas.end() ? -1 : found->value;
}

std::string Cost::ToString() const { return valutas.empty() ? "" : std::to_string(valutas.front().value); }

}  // namespace Qavo
