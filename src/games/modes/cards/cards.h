#pragma once

#include "core/data/data_collection.h"
#include "core/references/dictionary_form.h"
#include "core/references/references_container.h"

// The design data and player data of a card game. No game plays them yet.
namespace Qavo::Cards {

class ReferenceCard : public FieldForm<ReferenceCard, Reference> {
 public:
  static void Describe(Fields<ReferenceCard>& fields);

  int suit = 0;  // 0 and 1 are one colour, 2 and 3 the other
  int cardValue = 1;
};

// A place on the table.
class ReferenceCardSlot : public FieldForm<ReferenceCardSlot, Reference> {
 public:
  static void Describe(Fields<ReferenceCardSlot>& fields);

  bool isHouse = false;
  int slotId = 0;
};

class ReferenceCards : public EditableCollectionOf<ReferenceCard, ReferenceType::Cards> {};
class ReferenceCardsSlots : public EditableCollectionOf<ReferenceCardSlot, ReferenceType::CardSlots> {};
class ReferencesContainerCards : public ReferencesContainerBase {};

class DataCard : public FieldForm<DataCard, DataOf<ReferenceCard>> {
 public:
  // The saved fields, each under its own name.
  static void Describe(Fields<DataCard>& fields);
  // True for the first colour; false, too, for a card that has left the design data.
  bool Color() const;

  bool isOpen = false;  // face up

  // Where it lies during play; not saved.
  bool inHouse = false;
  bool inDeck = false;
  bool isOnTop = false;
  int numberInColmn = 0;
};

class DataCards : public DataCollectionOf<DataCard, ReferenceType::Cards> {
 public:
  // Null without any.
  DataCard* Random() const;
};

void Register();

}  // namespace Qavo::Cards
