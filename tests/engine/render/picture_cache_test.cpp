/*
 * Checks that rasterized SVG pictures are kept as files in a cache folder and come back pixel for
 * pixel. The fixture points the process-wide cache folder at a scratch directory, and the tests
 * draw with Rasterize or RasterizeNear, then look at the bitmap and at the files that drawing left
 * behind. As the folder is global state, the fixture puts the earlier one back when a test ends.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "engine/render/picture.h"
#include "engine/render/picture_cache.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

class PictureCacheTest : public testing::Test {
 protected:
  // The process id in the name keeps test processes that run side by side out of each other's
  // folder.
  PictureCacheTest() : folder(fs::temp_directory_path() / fmt::format("qavo-pictures-{}", getpid())) {
    fs::remove_all(folder);
    PictureCache::SetFolder((folder / "pictures").string());
  }
  ~PictureCacheTest() override {
    PictureCache::SetFolder(kept);
    fs::remove_all(folder);
  }

  std::vector<fs::path> Entries() const {
    std::vector<fs::path> entries;
    // With an error code the iterator of a missing folder is simply at its end, so a folder that
    // is gone counts as no entries instead of throwing.
    std::error_code none;
    for (const auto& entry : fs::directory_iterator(folder / "pictures", none))
      entries.push_back(entry.path());
    return entries;
  }

  // Members are initialized before the constructor's body calls SetFolder, so this holds the
  // folder from before the test.
  const std::string kept = PictureCache::Folder();
  const fs::path folder;
  const Picture circle{R"(<svg width="40" height="30"><circle cx="20" cy="15" r="12" fill="#c33"/></svg>)"};
};

bool Same(const Bitmap& a, const Bitmap& b) {
  // The sizes have to be compared first, as std::equal reads as many pixels from b as a has.
  return a.Width() == b.Width() && a.Height() == b.Height() &&
         std::equal(a.Data(), a.Data() + static_cast<size_t>(a.Width()) * a.Height(), b.Data());
}

TEST_F(PictureCacheTest, APictureIsDrawnOnceForEachSizeAndReadBackTheSame) {
  const Bitmap drawn = circle.Rasterize(40, 30);
  ASSERT_EQ(Entries().size(), 1u);
  EXPECT_TRUE(Same(circle.Rasterize(40, 30), drawn));
  circle.Rasterize(80, 60);
  EXPECT_EQ(Entries().size(), 2u) << "each size has an entry";

  const Picture other(R"(<svg width="40" height="30"><circle cx="20" cy="15" r="12" fill="#3c3"/></svg>)");
  EXPECT_FALSE(Same(other.Rasterize(40, 30), drawn)) << "another source is another entry";
  EXPECT_EQ(Entries().size(), 3u);

  fs::remove_all(folder);
  EXPECT_TRUE(Same(circle.Rasterize(40, 30), drawn)) << "the folder may go at any time";
  EXPECT_EQ(Entries().size(), 1u);
}

// A picture whose size changes from run to run (a random scale) is drawn now and then, not at every launch.
TEST_F(PictureCacheTest, APictureDrawnNearlyAtAKeptSizeGetsTheKeptPixels) {
  const Bitmap drawn = circle.RasterizeNear(40, 30);
  EXPECT_TRUE(Same(drawn, circle.Rasterize(40, 30))) << "drawn exactly the first time";
  EXPECT_EQ(Entries().size(), 2u) << "the step's entry and the exact size's";

  struct Case {
    int width, height;
    bool kept;
    const char* what;
  };
  // 36 by 27 is 0.9 of the kept size and still gets its pixels; 28 by 21, at 0.7, does not. Same
  // compares sizes too, so a kept case returns a bitmap of the kept size, not of the asked one.
  for (const Case& asked : {
           Case{40, 30, true, "its own size"},
           Case{41, 31, true, "a little larger, in the same step"},
           Case{36, 27, true, "a few steps smaller: drawn reduced"},
           Case{44, 33, false, "the next step up"},
           Case{28, 21, false, "too much smaller"},
           Case{40, 36, false, "another shape"},
       }) {
    const Bitmap bitmap = circle.RasterizeNear(asked.width, asked.height);
    if (asked.kept) {
      EXPECT_TRUE(Same(bitmap, drawn)) << asked.what;
    } else {
      EXPECT_TRUE(Same(bitmap, circle.Rasterize(asked.width, asked.height)))
          << asked.what << ": drawn exactly";
    }
  }
}

// Whatever is wrong with an entry, the picture is drawn again and the entry written anew.
TEST_F(PictureCacheTest, ADamagedOrForeignEntryIsIgnoredAndRewritten) {
  const Bitmap drawn = circle.Rasterize(40, 30);
  const fs::path entry = Entries().at(0);
  const auto damages = std::vector<std::function<void(std::string&)>>{
      [](std::string& bytes) { bytes[bytes.size() / 2] ^= 0x40; },  // a pixel
      [](std::string& bytes) { bytes.resize(bytes.size() - 7); },   // cut short
      [](std::string& bytes) { bytes += "more"; },                  // too long
      [](std::string& bytes) { bytes[8] = 41; },                    // another width
      [](std::string& bytes) { bytes[16] ^= 1; },                   // another source
      [](std::string& bytes) { bytes.replace(0, 4, "JUNK"); },      // not an entry
      [](std::string& bytes) { bytes.clear(); },                    // empty
  };
  for (size_t i = 0; i < damages.size(); ++i) {
    std::string bytes;
    {
      std::ifstream in(entry, std::ios::binary);
      bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The redrawn entry is compared with these bytes, so writing the same picture twice has to
    // give the same file.
    const std::string sound = bytes;
    damages[i](bytes);
    // The temporary stream closes at the end of this statement, so the damaged bytes are on file
    // before Rasterize reads them.
    std::ofstream(entry, std::ios::binary | std::ios::trunc) << bytes;
    EXPECT_TRUE(Same(circle.Rasterize(40, 30), drawn)) << i;
    std::ifstream in(entry, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), sound) << i << ": written again";
  }
  EXPECT_EQ(Entries().size(), 1u) << "no half-written files are left";

  // A pipe in an entry's place is not waited on: the picture is drawn and the entry made a file again.
  fs::remove(entry);
  // Opening a pipe to read it normally blocks until a writer comes, and none does here: an
  // ordinary open would hang the test.
  ASSERT_EQ(mkfifo(entry.c_str(), 0644), 0);
  EXPECT_TRUE(Same(circle.Rasterize(40, 30), drawn));
  EXPECT_TRUE(fs::is_regular_file(entry));
}

}  // namespace
}  // namespace Engine
