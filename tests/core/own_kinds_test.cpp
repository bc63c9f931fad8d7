/*
 * Shows that a game can add its own kind of record, extend a framework kind and keep both in one
 * profile. ReferenceBlock holds the design data, DataBlock the player's state for it, and the two
 * collections are tied together by ReferenceType::Cubes. BootWith feeds design text to the loader,
 * after which the tests pay, save, reload and read the faults that loading logs.
 */
#include "core/references/dictionary_form.h"
#include "core/test_game.h"

namespace Qavo {
namespace {

// What a game adds: a kind of its own, a framework kind extended, and a profile that keeps both.
struct ReferenceBlock : Reference {
  // Lists the fields that design data may set, on top of those of Reference. A misspelt key is
  // reported with the nearest known name.
  static void Describe(Fields<ReferenceBlock>& fields) {
    fields.Base<Reference>()
        .Required("price", &ReferenceBlock::price)
        .Optional("gift", &ReferenceBlock::gift);
  }
  // The name given to the price is its path in fault messages, such as blocks.stone.price.
  void Derive() override { DerivePrice(price, id + ".price", "blocks"); }

  // Declared as the plain kind, yet the "class" key in the data may choose a derived one.
  Shared<ReferencePriceResource> price;
  int gift = 0;
};
struct ReferenceBlocks : ReferenceCollectionOf<ReferenceBlock, ReferenceType::Cubes> {};

struct DataBlock : DataOf<ReferenceBlock> {
  // A new record starts with the gift; a saved one gets its count back from Deserealize.
  void InitNew() override { owned = Reference()->gift; }
  // Feeds prices that depend on this record, so each block owned raises the next price.
  int64_t PriceDependenceValue() const override { return owned; }
  Json Serialize() const override {
    // The base writes its own fields first; the key added here must match the one read in
    // Deserealize.
    Json dictionary = Data::Serialize();
    dictionary.Set("owned", owned);
    return dictionary;
  }
  void Deserealize(const Json& dictionary) override {
    Data::Deserealize(dictionary);
    owned = Extract<int64_t>(dictionary, "owned");
  }

  int64_t owned = 0;
};
struct DataBlocks : DataCollectionOf<DataBlock, ReferenceType::Cubes> {};

struct DataPerk : DataOf<ReferencePermanentBonus, DataPermanentBonus> {};
// The third argument keeps the framework collection as the base, so code that asks for
// DataPermanentBonuses still finds this one.
struct DataPerks : DataCollectionOf<DataPerk, ReferenceType::PermatentBonuses, DataPermanentBonuses> {};

struct ProfileBlocks : ProfileBase {
  DataBlocks* const blocks = Keep<DataBlocks>("blocks");
  DataPerks* const perks = Keep<DataPerks>("perks");
};

class OwnKinds : public TestGame {
 protected:
  OwnKinds() {
    // Design and scene text name these types by class, so they must be registered before BootWith
    // reads it.
    Types::Register<ReferenceBlock, ReferenceBlocks, ProfileBlocks>();
    onlyServices = {"Files"};
  }

  // Launches, loads the profile and references, then boots. Two collections come from mounted
  // design data and the third is built from the argument. A second call needs Shutdown first, and
  // references from the earlier profile must not be used after it.
  ProfileBlocks& BootWith(const std::string& blocks) {
    Launch();
    Testing::FromJson(R"({"ProfileBlocks": {}, "ReferencesContainer": {"collections": [
      "Design/Resources", "Design/PermanentBonuses", {"class": "ReferenceBlocks", "items": )" +
                      blocks + "}]}}");
    Boot();
    return *Instance<ProfileBlocks>();
  }
};

TEST_F(OwnKinds, AreAuthoredPaidForAndSaved) {
  const std::string design = R"([{"id": "blocks.stone", "gift": 2, "price": {
    "class": "ReferencePriceGeometryProgression", "resourceId": "resources.gold", "amount": 10, "q": 2,
    "dependenceReferenceType": "Cubes", "dependenceReferenceId": "blocks.stone"}}])";
  ProfileBlocks& profile = BootWith(design);
  DataBlock& stone = *profile.blocks->Get("blocks.stone");
  // The gift makes owned 2, so the price is 10 * 2^2 = 40 and 100 gold becomes 60.
  EXPECT_TRUE(stone.Reference()->price->Pay(&profile));
  EXPECT_EQ(Gold(), 60);
  // Paying leaves the count alone, so the test raises it and announces the change itself.
  ++stone.owned;
  stone.Send();
  EXPECT_TRUE(profile.perks->Records().front()->Buy(&profile));

  Shutdown();
  // 3 and not 2: the saved count wins over the gift.
  EXPECT_EQ(BootWith(design).blocks->Get("blocks.stone")->owned, 3);
  EXPECT_EQ(GetDatas<DataPermanentBonuses>(ReferenceType::PermatentBonuses)->Records().front()->grade, 1);
}

TEST_F(OwnKinds, FaultsInDesignDataAreReportedAndTheRestLoads) {
  // Must exist before BootWith, because the faults are logged while loading.
  const Testing::LogCapture faults;
  const ProfileBlocks& profile = BootWith(
      R"([{"class": "ReferenceBlok"}, {"id": "a", "price": {"amuont": 1}}, {"id": "a", "price": {}}])");
  EXPECT_TRUE(faults.Has(R"(the nearest is "ReferenceBlock")"));
  EXPECT_TRUE(faults.Has(R"(the nearest is "amount")"));
  EXPECT_TRUE(faults.Has("two records of 'Cubes' share an id"));
  EXPECT_TRUE(profile.blocks->Contains("a"));
}

TEST_F(OwnKinds, AnIdThatNamesNoRecordIsAFaultWithTheNearestThatDoes) {
  const Testing::LogCapture faults;
  BootWith(R"([{"id": "blocks.stone", "price": {"class": "ReferencePriceGeometryProgression",
    "resourceId": "resources.glod", "dependenceReferenceType": "Cubes", "dependenceReferenceId": "blocks.ston"}},
    {"id": "blocks.sand", "price": {"resourceType": "Units", "resourceId": "units.sand"}}])");
  EXPECT_TRUE(faults.Has(
      R"(blocks.stone.price.resourceId: "resources.glod" is not a known record of 'Resources'; the nearest is "resources.gold")"));
  EXPECT_TRUE(faults.Has(
      R"(blocks.stone.price.dependenceReferenceId: "blocks.ston" is not a known record of 'Cubes'; the nearest is "blocks.stone")"));
  // A missing collection is reported differently from a missing record, with no nearest name to
  // offer.
  EXPECT_TRUE(faults.Has(
      R"(blocks.sand.price.resourceId: "units.sand" names a record of 'Units', and there is no such collection)"));
}

}  // namespace
}  // namespace Qavo
