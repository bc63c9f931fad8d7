#include "games/modes/cards/cards.h"

#include "core/extract.h"
#include "core/random_helpers.h"

namespace Qavo::Cards {

void ReferenceCard::Describe(Fields<ReferenceCard>& fields) {
  fields.Base<Reference>()
      .Optional("suit", &ReferenceCard::suit)
      .Optional("value", &ReferenceCard::cardValue);
}

Json ReferenceCard::Serialize() const {
  Json dictionary = Reference::Serialize();
  dictionary.Set("suit", suit);
  dictionary.Set("value", cardValue);
  return dictionary;
}

void ReferenceCard::Deserealize(const Json& dictionary) {
  Reference::Deserealize(dictionary);
  suit = Extract<int>(dictionary, "suit");
  cardValue = Extract<int>(dictionary, "value");
}

void ReferenceCardSlot::Describe(Fields<ReferenceCardSlot>& fields) {
  fields.Base<Reference>()
      .Optional("isHouse", &ReferenceCardSlot::isHouse)
      .Optional("slotId", &ReferenceCardSlot::slotId);
}

Json ReferenceCardSlot::Serialize() const {
  Json dictionary = Reference::Serialize();
  dictionary.Set("isHouse", isHouse);
  dictionary.Set("slotId", slotId);
  return dictionary;
}

void ReferenceCardSlot::Deserealize(const Json& dictionary) {
  Reference::Deserealize(dictionary);
  isHouse = Extract<bool>(dictionary, "isHouse");
  slotId = Extract<int>(dictionary, "slotId");
}

bool DataCard::Color() const {
  const ReferenceCard* card = Reference();
  return card && card->suit < 2;
}

Json DataCard::Serialize() const {
  Json dictionary = Data::Serialize();
  dictionary.Set("isOpen", isOpen);
  return dictionary;
}

void DataCard::Deserealize(const Json& dictionary) {
  Data::Deserealize(dictionary);
  isOpen = Extract<bool>(dictionary, "isOpen");
}

DataCard* DataCards::Random() const { return RandomElement(Records()); }

void Register() {
  Types::Register<ReferenceCard, ReferenceCardSlot, ReferenceCards, ReferenceCardsSlots,
                  ReferencesContainerCards>();
}

}  // namespace Qavo::Cards
