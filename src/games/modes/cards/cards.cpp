/*
 * Gives the fields of cards and table slots the names they are read by, and registers the
 * reference types. Player data stays out of that list; a card's colour comes from its reference.
 */
#include "games/modes/cards/cards.h"

#include "core/files/extract.h"
#include "core/helpers/random_helpers.h"
#include "engine/content/fields.h"

namespace Qavo::Cards {

void ReferenceCard::Describe(Fields<ReferenceCard>& fields) {
  fields.Base<Reference>()
      .Optional("suit", &ReferenceCard::suit)
      .Optional("value", &ReferenceCard::cardValue);
}

void ReferenceCardSlot::Describe(Fields<ReferenceCardSlot>& fields) {
  fields.Base<Reference>()
      .Optional("isHouse", &ReferenceCardSlot::isHouse)
      .Optional("slotId", &ReferenceCardSlot::slotId);
}

bool DataCard::Color() const {
  const ReferenceCard* card = Reference();
  // Suit 1 gives true and suit 2 false; without a reference the suit is never read.
  return card && card->suit < 2;
}

void DataCard::Describe(Fields<DataCard>& fields) { fields.Optional("isOpen", &DataCard::isOpen); }

DataCard* DataCards::Random() const { return RandomElement(Records()); }

void Register() {
  Types::Register<ReferenceCard, ReferenceCardSlot, ReferenceCards, ReferenceCardsSlots,
                  ReferencesContainerCards>();
}

}  // namespace Qavo::Cards
