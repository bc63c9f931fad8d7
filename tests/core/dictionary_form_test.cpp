/*
 * Writes records to Json through the fields they describe, reads them back and compares the
 * results. Small local records fix the rules for key order, nested values and kind names, and the
 * later tests apply them to the references of a booted game. Describe sets the keys and their
 * order, while kNested, kUnread and kKind adjust how single members are written or read. Most
 * checks compare the dumped text, so a key that is added, lost or moved fails them.
 */
#include "core/references/dictionary_form.h"
#include "core/data/data_top.h"
#include "core/references/quest_kinds.h"
#include "core/references/rank.h"
#include "core/references/reference_getter.h"
#include "core/references/slot_farm.h"
#include "core/references/top.h"
#include "core/test_game.h"

namespace Qavo {
namespace {

class DictionaryForm : public TestGame {
 protected:
  // Each test starts from a booted game, because GetRef, GetRefs and Resource look up its loaded
  // content.
  void SetUp() override { Boot(); }
};

// Adds no fields, only a price kind of its own. The rank test registers it so that "reward.slot"
// can be read.
struct SlotReward : ReferencePrice {
  std::string PriceType() const override { return "reward.slot"; }
};

// Two nested prices, one read into the record it holds and one made afresh, and a kind that adds a field.
struct Stall : FieldForm<Stall, Reference> {
  static void Describe(Fields<Stall>& fields) {
    fields.Base<Reference>().Optional("cost", &Stall::price).Optional("spare", &Stall::spare);
  }
  Shared<ReferencePriceResource> price, spare;
  // Says only how the members are read; their keys and places come from Describe. NestedInPlace
  // fills the record already held, so pointers to it stay valid, while Nested puts a new record in
  // its place.
  static constexpr std::tuple kNested{NestedInPlace(&Stall::price), Nested(&Stall::spare)};
};

// Describes Stall's fields first, so "corner" comes last. It lists no nested members itself, yet
// both inherited prices are still written and read as nested records.
struct CornerStall : FieldForm<CornerStall, Stall> {
  static void Describe(Fields<CornerStall>& fields) {
    fields.Base<Stall>().Optional("corner", &CornerStall::corner);
  }
  int64_t corner = 0;
};

TEST_F(DictionaryForm, NestedRecordsAreStoredUnderTheirDescribedNamesAndReadAsListed) {
  CornerStall stall;
  stall.id = "stalls.fish";
  stall.corner = 3;
  stall.price = std::make_shared<ReferencePriceResource>();
  stall.price->amount = 5;
  const Json written = stall.Serialize();
  EXPECT_EQ(written.Dump(),
            R"({"id":"stalls.fish","order":-1,"type":0,"icon":"","name":"","prefab":"","cost":)" +
                stall.price->Serialize().Dump() + R"(,"spare":null,"corner":3})");

  const ReferencePriceResource* held = stall.price.get();
  // Changed after writing, so that the 5 found later can only have come from the stored text.
  stall.price->amount = 1;
  stall.spare = std::make_shared<ReferencePriceResource>();
  const ReferencePriceResource* spare = stall.spare.get();
  stall.Deserealize(written);
  EXPECT_EQ(stall.price.get(), held);
  EXPECT_EQ(stall.price->amount, 5);
  EXPECT_NE(stall.spare.get(), spare);
  ASSERT_NE(stall.spare, nullptr) << "a stored null reads as a record with nothing set";
  // A new CornerStall holds no price to read into, so the in-place read has to make one here for
  // the two texts to match.
  EXPECT_EQ(FromDictionary<CornerStall>(written)->Serialize().Dump(), stall.Serialize().Dump());
}

// A market's form in Describe's order: a plain field, a list of records, a struct of its own fields whose
// fold is written and never read, the kind's name, and a list read into the records held.
struct Awning {
  static void Describe(Fields<Awning>& fields) {
    fields.Optional("width", &Awning::width).Optional("fold", &Awning::fold);
  }
  double width = 0;
  double fold = 0;
  // Reading skips a member listed here, so it keeps the value that the struct was made with, 0 for
  // a new Awning.
  static constexpr std::tuple kUnread{&Awning::fold};
};

struct Market : FieldForm<Market, Reference> {
  static void Describe(Fields<Market>& fields) {
    fields.Base<Reference>()
        .Optional("street", &Market::street)
        .Optional("stalls", &Market::stalls)
        .Optional("awning", &Market::awning)
        .Optional("open", &Market::open)
        .Optional("rows", &Market::rows);
  }
  // The kind is computed and has no field behind it, so reading has nowhere to put "marketType".
  std::string Kind() const { return "market.covered"; }

  std::string street;
  std::vector<Shared<ReferencePriceResource>> stalls;
  Awning awning;
  bool open = false;
  std::vector<Shared<ReferencePriceResource>> rows;
  // Places the kind's key right after the awning member: "marketType" comes between "awning" and
  // "open", although Describe does not mention it.
  static constexpr auto kKind = KindAfter(&Market::awning, "marketType", &Market::Kind);
  // Nested serves a list of records and a plain struct alike. For a list, NestedInPlace fills the
  // records held one by one and does not make the list longer.
  static constexpr std::tuple kNested{Nested(&Market::stalls), Nested(&Market::awning),
                                      NestedInPlace(&Market::rows)};
};

// Sets nothing but the amount, which is enough to tell the prices in a list apart.
Shared<ReferencePriceResource> Costing(double amount) {
  auto price = std::make_shared<ReferencePriceResource>();
  price->amount = amount;
  return price;
}

TEST_F(DictionaryForm, NestedMembersTakeTheirPlaceInDescribesOrderAndReadBackAsListed) {
  Market market;
  market.street = "quay";
  market.stalls = {Costing(2), Costing(3)};
  market.awning = {4, 0.5};
  market.open = true;
  market.rows = {Costing(7), Costing(8)};
  const Json written = market.Serialize();
  std::vector<std::string> keys;
  for (const Json::Member& member : written.Members()) keys.push_back(member.key);
  EXPECT_EQ(keys, (std::vector<std::string>{"id", "order", "type", "icon", "name", "prefab", "street",
                                            "stalls", "awning", "marketType", "open", "rows"}));
  EXPECT_EQ(written["stalls"].Items()[1].Dump(), market.stalls[1]->Serialize().Dump());
  // Doubles keep a decimal point even when they are whole, so a width of 4 is written as 4.0.
  EXPECT_EQ(written["awning"].Dump(), R"({"width":4.0,"fold":0.5})");
  EXPECT_EQ(written["marketType"].AsString(), "market.covered");

  Market read;
  // A value that the text does not hold: 9 would remain if the awning were filled in place, and
  // 0.5 would appear if fold were read.
  read.awning.fold = 9;
  // One record is held against two stored, 7 and 8. The held one takes the 7 and the 8 is dropped.
  read.rows = {Costing(1)};
  const ReferencePriceResource* held = read.rows[0].get();
  read.Deserealize(written);
  ASSERT_EQ(read.stalls.size(), 2u);
  EXPECT_EQ(read.stalls[1]->amount, 3);
  EXPECT_EQ(read.awning.width, 4);
  EXPECT_EQ(read.awning.fold, 0) << "a nested value is read afresh, and its fold never";
  ASSERT_EQ(read.rows.size(), 1u) << "a list read in place keeps the records it holds";
  EXPECT_EQ(read.rows[0].get(), held);
  EXPECT_EQ(read.rows[0]->amount, 7);
  EXPECT_TRUE(read.open);
}

TEST_F(DictionaryForm, LookupsAnswerOnlyTheKindAskedFor) {
  EXPECT_NE(GetRefs<ReferenceBools>(ReferenceType::Bools), nullptr);
  // The collection exists, but a wrong type gives null instead of a bad cast.
  EXPECT_EQ(GetRefs<ReferenceLongs>(ReferenceType::Bools), nullptr);
  // This id is real, as the collection test below shows, yet asking for it as the base Reference
  // finds nothing.
  EXPECT_EQ(GetRef<Reference>(ReferenceType::Longs, "longs.kills"), nullptr);
  EXPECT_EQ(GetRef(ReferenceType::Longs, "longs.mud"), nullptr);
  EXPECT_EQ(GetData(ReferenceType::Longs, "longs.mud"), nullptr);
  EXPECT_EQ(GetData(ReferenceType::Cubes, "cubes.mud"), nullptr);
  // A missing reference and missing data have separate messages, and each failed lookup reports
  // once. Cubes has no data collection at all, which is reported differently from an unknown id
  // inside an existing one.
  EXPECT_EQ(Logged("Can't find resource: 'longs.mud'"), 1);
  EXPECT_EQ(Logged("'Longs' data 'longs.mud' was not found!"), 1);
  EXPECT_EQ(Logged("Data collection of 'Cubes' is null"), 1);

  ReferenceGetter gold;
  gold.referenceType = ReferenceType::Resources;
  gold.referenceId = "resources.gold";
  // Addresses are compared, not contents: the getter and the reference both lead to the one data
  // object that the game holds, so a change made through either is seen by the other.
  EXPECT_EQ(gold.GetData<DataResource>(), &Resource("gold"));
  EXPECT_EQ(gold.Reference()->Data(), &Resource("gold"));
}

TEST_F(DictionaryForm, ARecordWritesAndReadsBackEveryPlainFieldThatItDescribes) {
  ReferenceTop top;
  top.id = "tops.weekly";
  top.scoreReferenceType = ReferenceType::Longs;
  top.scoreReferenceId = "longs.kills";
  top.splitByPow = false;
  top.updateOnChange = true;
  top.rewardsId = "rewards.place.weekly";
  const Json written = top.Serialize();
  // An enum is stored as its number, not as its name, so renumbering ReferenceType would change
  // the meaning of stored records.
  EXPECT_EQ(written["scoreReferenceType"], Json(static_cast<int64_t>(ReferenceType::Longs)));

  const auto read = FromDictionary<ReferenceTop>(written);
  EXPECT_EQ(read->scoreReferenceType, ReferenceType::Longs);
  EXPECT_EQ(read->scoreReferenceId, "longs.kills");
  EXPECT_FALSE(read->splitByPow);
  EXPECT_TRUE(read->updateOnChange);
  EXPECT_EQ(read->rewardsId, "rewards.place.weekly");
  EXPECT_EQ(read->Serialize().Dump(), written.Dump());

  DataMember member;
  // This id never reaches the text. The "id" key carries playerId, so "rival" is written in place
  // of "0", and reading puts it back into playerId.
  member.id = "0";
  member.playerId = "rival";
  member.nick = "Ann";
  member.place = 2;
  const Json stored = member.Serialize();
  EXPECT_EQ(
      stored.Dump(),
      R"({"id":"rival","refId":"","type":0,"nick":"Ann","score":0.0,"isMe":false,"place":2,"isDead":false})");
  EXPECT_EQ(FromDictionary<DataMember>(stored)->playerId, "rival");
}

TEST_F(DictionaryForm, AnAdPriceWritesItsKeysInOrder) {
  const auto& price =
      *GetRef<ReferenceTimeBonus>(ReferenceType::TimeBonuses, "timeBonuses.earning")->adsPrice;
  // The price's id is its owner's id with ".adsPrice" added. The requirement is written as a whole
  // record inside the price, between "placementId" and "amountText".
  const Json written = price.Serialize();
  EXPECT_EQ(
      written.Dump(),
      R"({"id":"timeBonuses.earning.adsPrice","order":-1,"type":5,"icon":"","resourceType":1,)"
      R"("resourceId":"resources.ads","amount":-1.0,"priceType":"price.ads","category":"time_bonus",)"
      R"("discountId":"","placementId":"boost","requirement":{"id":"","order":-1,"type":6,"icon":"",)"
      R"("requirementType":"requirement.timeResource","seconds":15,"timeResource":"resources.time.ads",)"
      R"("label":""},"amountText":"label_free"})");
  // The nested requirement has to survive the reading as well, since the second text is compared
  // whole.
  EXPECT_EQ(FromDictionary<ReferencePriceAds>(written)->Serialize().Dump(), written.Dump());
}

TEST_F(DictionaryForm, QuestsAndBonusesComeBackWithTheirGrades) {
  const auto quests = FromDictionary<ReferenceQuests>(GetRefs(ReferenceType::Quests)->Serialize());
  std::vector<std::string> kinds;
  // The list holds quests of different kinds. Each has to come back as its own kind, and in the
  // same order, for these names to match.
  for (const auto& quest : quests->items) kinds.push_back(quest->QuestType());
  EXPECT_EQ(kinds, (std::vector<std::string>{"quest.ads", "quest.rating", "quest.long", "quest.long",
                                             "quest.rank"}));
  const auto& kills = *quests->GetRef<ReferenceQuestLong>("quests.kills");
  EXPECT_EQ(kills.longId, "longs.kills");
  EXPECT_EQ(kills.grades->Get("quests.kills.grades.1")->reward->amount, 5);
  EXPECT_TRUE(quests->Get("quests.unlock")->nextGradeOnComlete);
  // Only a fragment is looked for, so the other keys of the new item are free to change.
  EXPECT_NE(quests->NewItem().Dump().find(R"("unitId":"units.ship004")"), std::string::npos);

  const auto bonuses =
      FromDictionary<ReferencePermanentBonuses>(GetRefs(ReferenceType::PermatentBonuses)->Serialize());
  auto& grade = *bonuses->Get("permanentBonuses.discount")->grades->ByLevel(2);
  grade.name = "Haggling {0}";
  grade.description = "-{0}%";
  // The placeholder stands for a different number in each text: 2 in the name and 50 in the
  // description, which gives "Haggling 2" and "-50%".
  EXPECT_EQ(grade.Name() + grade.Description(), "Haggling 2-50%");
  EXPECT_EQ(grade.price->category, "shop_others");
}

TEST_F(DictionaryForm, APlainCollectionUpdatesWhatItKnowsAndAddsNothing) {
  // This is the game's own collection, not a copy, and the read below changes it in place.
  auto& longs = *GetRefs<ReferenceLongs>(ReferenceType::Longs);
  const size_t count = longs.items.size();
  // Items are matched by id. "longs.new" matches none and is dropped, so the count stays the same.
  // An order written as 5.0 is accepted for a whole number. With orders 50 and 5, "longs.kills"
  // sorts last and "longs.season" first.
  longs.Deserealize(Json::Parse(R"({"type": 18, "items": [
    {"id": "longs.kills", "order": 50, "type": 18, "defaultValue": 7}, {"id": "longs.new"},
    {"id": "longs.season", "order": 5.0}]})"));
  EXPECT_EQ(longs.items.size(), count);
  EXPECT_EQ(longs.Sorted().back()->defaultValue, 7);
  // The text gives no maxValue, so the update of "longs.kills" leaves it at 100.
  EXPECT_EQ(longs.Sorted().back()->maxValue, 100);
  EXPECT_EQ(longs.Sorted().front()->id, "longs.season");
  EXPECT_EQ(longs.Get("longs.season")->defaultValue, 0);
}

TEST_F(DictionaryForm, ARankMergesItsRewardsAndTakesTheStandardCost) {
  // Has to come before the read, which picks the type of each reward by its priceType.
  ReferencePrices::RegisterKind<SlotReward>();
  const auto rank =
      FromDictionary<ReferenceRank>(Json::Parse(R"({"level": 4, "cost": 5.0, "rewards": {"items": [
    {"priceType": "reward.slot", "id": "s", "amount": 1.0},
    {"priceType": "reward.universal", "id": "a", "resourceId": "resources.gold", "amount": 100.0},
    {"priceType": "reward.universal", "id": "a", "resourceId": "resources.gold", "amount": 200.0},
    {"priceType": "price.resource.geometryProgression", "id": "g"},
    {"priceType": "reward.resource", "id": "r", "resourceId": "resources.gems", "amount": 1.0}]}})"));
  // The stored cost of 5 is not used; level 4 gets its cost from the standard rule.
  EXPECT_EQ(rank->Cost(), 8800);
  EXPECT_EQ(Logged("Try create price 'price.resource.geometryProgression'!"), 1);
  const auto next = rank->Next();
  const auto& rewards = next->Rewards()->items;
  // Five rewards are stored and two come out. The gold rewards share the id "a", so the later 200
  // replaces the 100. The geometry progression is refused with a log line, and the gems reward is
  // not in the result. Gold comes first, although the slot reward was listed before it.
  ASSERT_EQ(rewards.size(), 2u);
  EXPECT_EQ(rewards[0]->amount, 200);
  EXPECT_EQ(rewards[0]->category, "level_up");
  EXPECT_EQ(rewards[1]->PriceType(), "reward.slot");
}

TEST_F(DictionaryForm, ASlotPricesItsSeedsByItsOwnRecordAndNamesItsGroupsAutomation) {
  ReferenceSlotFarm slot;
  // Set before the read, which builds the automation bonus from the group: 2 gives
  // "pBonus.automation.2" and overwrites "authored". The profits bonus is left as it was set.
  slot.group = 2;
  slot.automationBonusID = "authored";
  slot.profitsBonusID = "pBonus.slot.profits.2";
  // The price's text holds only an amount and q. The read fills in the rest: its id comes from the
  // slot's id, and the price depends on the slot's own record.
  slot.Deserealize(Json::Parse(R"({"id": "slots.bed", "price": {"amount": 10, "q": 1.5}})"));
  const ReferencePriceGeometryProgression& price = *slot.price;
  EXPECT_EQ(price.id, "slots.bed.price");
  EXPECT_EQ(price.category, "buy_plants");
  EXPECT_EQ(price.resourceId, "resources.gold");
  EXPECT_EQ(price.dependenceReferenceType, ReferenceType::Slots);
  EXPECT_EQ(price.dependenceReferenceId, "slots.bed");
  EXPECT_EQ(slot.automationBonusID, "pBonus.automation.2");
  EXPECT_EQ(slot.profitsBonusID, "pBonus.slot.profits.2");

  // Only the price has a key besides a record's own.
  const Json written = slot.Serialize();
  EXPECT_EQ(written["price"]["id"].AsString(), "slots.bed.price");
  // Set in content and never stored, so these fields must already have their values when a slot is
  // read.
  for (const char* key : {"position", "group", "incomeValue", "startPrice", "automationBonusID"})
    EXPECT_EQ(written.Find(key), nullptr) << key;
}

}  // namespace
}  // namespace Qavo
