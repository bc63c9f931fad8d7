/*
 * Builds a deck of 52 cards and a profile that stores a record for each, then shuts the game down
 * and deals again to see which fields of a turned card are still there. Register() runs once in
 * the fixture, while each Deal() launches and boots anew, so what the second deal finds open can
 * only come from the save. A separate design test writes records to dictionaries and reads them
 * back.
 */
#include "games/modes/cards/cards.h"

#include "core/data/profile_base.h"
#include "core/references/lookup.h"
#include "support/game_fixture.h"

namespace Qavo::Cards {
namespace {

class ProfileCards : public ProfileBase {
 public:
  DataCards* const cards = Keep<DataCards>("cards");
};

class CardsTest : public GameFixture {
 protected:
  CardsTest() {
    Register();
    onlyServices = {"Files"};
  }

  // A deck of 52, and a profile that keeps it.
  DataCards* Deal() {
    Launch();
    auto deck = std::make_shared<ReferenceCards>();
    for (int i = 0; i < 52; ++i) {
      ReferenceCard& card = *deck->items.emplace_back(std::make_shared<ReferenceCard>());
      card.id = fmt::format("cards.{}", i);
      // Thirteen cards to a suit, values from 1: card 25 is suit 1, value 13, and card 26 is suit
      // 2, value 1.
      card.suit = i / 13;
      card.cardValue = i % 13 + 1;
    }
    SceneObject::Create("References")->AddComponent<ReferencesContainerCards>([&](auto& container) {
      container.collections = {deck};
    });
    SceneObject::Create("Profile")->AddComponent<ProfileCards>();
    Boot();
    return GetDatas<DataCards>(ReferenceType::Cards);
  }
};

TEST_F(CardsTest, OnlyTheFaceSurvivesARestart) {
  DataCards* cards = Deal();
  ASSERT_EQ(cards->Items().size(), 52u);
  EXPECT_EQ(cards->Get("cards.51")->id, "51");
  EXPECT_EQ(std::ranges::count_if(cards->Records(), &DataCard::isOpen), 0);
  DataCard* turned = cards->Random();
  // Copied as a string, since the second deal has to find the card again by id.
  const std::string id = turned->referenceId;
  turned->isOpen = turned->inHouse = true;
  turned->Send();
  Shutdown();

  cards = Deal();
  EXPECT_EQ(std::ranges::count_if(cards->Records(), &DataCard::isOpen), 1);
  EXPECT_TRUE(cards->Get(id)->isOpen);
  EXPECT_FALSE(cards->Get(id)->inHouse);
  // Cards 25 and 26 sit on either side of the line between suits 1 and 2, where the colour
  // changes.
  EXPECT_TRUE(cards->Get("cards.25")->Color());
  EXPECT_FALSE(cards->Get("cards.26")->Color());
}

TEST(CardsDesign, RecordsComeBackFromTheirDictionaries) {
  ReferenceCard card;
  card.suit = 3;
  card.cardValue = 7;
  EXPECT_EQ(FromDictionary<ReferenceCard>(card.Serialize())->suit, 3);
  EXPECT_EQ(FromDictionary<ReferenceCard>(card.Serialize())->cardValue, 7);

  ReferenceCardSlot slot;
  slot.id = "slots.house";
  slot.slotId = 4;
  slot.isHouse = true;
  const auto read = FromDictionary<ReferenceCardSlot>(slot.Serialize());
  EXPECT_EQ(read->id, "slots.house");
  EXPECT_EQ(read->slotId, 4);
  EXPECT_TRUE(read->isHouse);
}

}  // namespace
}  // namespace Qavo::Cards
