/*
 * Runs the real baking tool on small recipes and checks the files it writes, removes or keeps.
 * Each test writes its recipe into the data folder, starts the tool there and reads the results
 * back from disk. Complaints are read from a file named "errors" in the same folder, so an empty
 * text means that the recipe was accepted.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/platform/data_folder.h"
#include "engine/render/sprite.h"
#include "support/baker.h"

namespace {

using namespace Engine;
namespace fs = std::filesystem;

class ArtBaker : public testing::Test {
 protected:
  // Runs the real tool, and gives what it complained of.
  std::string Bake(const std::string& recipe) {
    // The temporary stream closes at the end of the statement, so the recipe is fully on disk
    // before the tool starts.
    std::ofstream(folder / "Things.art") << recipe;
    Testing::RunBaker(folder, "Things.art", "Things.list");
    return Read("errors");
  }

  // Reading up to a zero byte takes in the whole text file, line breaks included. A missing file
  // gives an empty text, just as an empty one does.
  std::string Read(const std::string& file) {
    std::string text;
    std::getline(std::ifstream(folder / file), text, '\0');
    return text;
  }

  const fs::path folder = DataFolder::Path();
};

TEST_F(ArtBaker, MakesVariantsFromPartsAndPalettesAndRemovesStaleOnes) {
  // For i = 2 the dot lands at x = 20 with r = 2 * (1 + 2) = 6, and lightening #FF0000 by half
  // gives #FF8080. The dot of i = 1 is left out by the test around it. The part "both" draws its
  // content twice, the second time with every colour replaced by that of the silhouette.
  EXPECT_EQ(Bake(R"svg(
    <palette name="red" skin="#FF0000"/>
    <part name="dot" r="2" color="{skin}"><circle r="{r * (1 + 2)}" fill="{light(color, 0.5)}"/></part>
    <part name="both" id="">
      <picture file="{id}" width="40" height="30"><content/></picture>
      <picture file="{id}_dark" width="40" height="30"><silhouette color="#112233"><content/></silhouette></picture>
    </part>
    <both id="a" palette="red"><repeat count="3"><if test="{i != 1}"><dot x="{i * 10}" r="{i}"/></if></repeat></both>)svg"),
            "");
  const std::string plain = Read("a.svg");
  EXPECT_EQ(Sprite(plain).Size(), Vec2(40, 30));
  EXPECT_NE(plain.find("translate(20 0)\">\n<circle r=\"6\" fill=\"#FF8080\"/>"), plain.npos) << plain;
  EXPECT_EQ(plain.find("translate(10 0)"), plain.npos);
  EXPECT_NE(Read("a_dark.svg").find("<circle r=\"6\" fill=\"#112233\"/>"), plain.npos);

  // The new recipe makes just one picture, so the dark one from the first run is stale and has to
  // go.
  EXPECT_EQ(Bake(R"(<picture file="a" width="1" height="1"/>)"), "");
  EXPECT_FALSE(fs::exists(folder / "a_dark.svg"));
}

TEST_F(ArtBaker, NamesTheLineOfAFault) {
  const std::pair<std::string, std::string> cases[] = {
      {"<boat/>", "neither a part nor a shape"},
      {"<circle r=\"{size}\"/>", "'size' has no value"},
      {"<circle r=\"{1 / 0 + 1}\"/>", "not a number"},
      {"<part name=\"a\"/><a size=\"1\"/>", "no parameter 'size'"},
      {"<part name=\"a\"><a/></part><a/>", "draws itself"},
      {"<g>", "expected </g>"},
  };
  for (const auto& [line, complaint] : cases) {
    const std::string errors = Bake("<picture file=\"x\">\n" + line + "</picture>");
    EXPECT_NE(errors.find("Things.art:2"), errors.npos) << errors;
    EXPECT_NE(errors.find(complaint), errors.npos) << errors;
  }
}

// The build hands over the outputs of the recipes that it has; the files that a list names stay as well.
TEST_F(ArtBaker, TheBuildKeepsOnlyWhatItsRecipesMake) {
  std::ofstream(folder / "Things.art") << R"(<picture file="a" width="1" height="1"/>)";
  // A real bake first, so that the list and its picture exist.
  ASSERT_TRUE(Testing::RunBaker(folder, "Things.art", "baked/Art/Things.list"));
  // One file lies at the top, one beside a picture that stays, and one in a deep folder that holds
  // nothing else, where the emptied folders must vanish as well.
  for (const char* stale : {"baked/Gone.wav", "baked/Art/b.svg", "baked/Old/Deep/x.glb"}) {
    fs::create_directories((folder / stale).parent_path());
    std::ofstream(folder / stale) << "x";
  }
  std::ofstream(folder / "baked/Kept.wav") << "x";
  // The picture a.svg is not named here; it survives through Things.list.
  std::ofstream(folder / "outputs") << "baked/Art/Things.list\nbaked/Kept.wav\n";

  ASSERT_TRUE(Testing::RunBaker(folder, "--keep-only outputs", "baked")) << Read("errors");
  for (const char* kept : {"baked/Art/Things.list", "baked/Art/a.svg", "baked/Kept.wav"})
    EXPECT_TRUE(fs::exists(folder / kept)) << kept;
  for (const char* gone : {"baked/Gone.wav", "baked/Art/b.svg", "baked/Old"})
    EXPECT_FALSE(fs::exists(folder / gone)) << gone;
}

}  // namespace
