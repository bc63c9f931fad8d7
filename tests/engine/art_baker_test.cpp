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
    std::ofstream(folder / "Things.art") << recipe;
    Testing::RunBaker(folder, "Things.art", "Things.list");
    return Read("errors");
  }

  std::string Read(const std::string& file) {
    std::string text;
    std::getline(std::ifstream(folder / file), text, '\0');
    return text;
  }

  const fs::path folder = DataFolder::Path();
};

TEST_F(ArtBaker, MakesVariantsFromPartsAndPalettesAndRemovesStaleOnes) {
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

}  // namespace
