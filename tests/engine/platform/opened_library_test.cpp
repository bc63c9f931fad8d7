/*
 * Looks up functions in a library that does not exist and in the C library, and checks that a
 * failed search leaves the pointer null and a reason in Failure().
 */
#include "engine/platform/opened_library.h"

#include <gtest/gtest.h>

namespace Engine {
namespace {

TEST(OpenedLibrary, FindsWhatIsThereAndSaysWhatIsNot) {
  size_t (*length)(const char*) = nullptr;
  OpenedLibrary missing("libqavo-nowhere.so.0");
  missing.Find(length, "strlen");
  EXPECT_EQ(length, nullptr);
  EXPECT_NE(missing.Failure(), "");

  OpenedLibrary c("libc.so.6");
  // The pointer is still null from the failed search, so only this call can have filled it.
  c.Find(length, "strlen");
  ASSERT_NE(length, nullptr);
  EXPECT_EQ(length("abc"), 3u);
  EXPECT_EQ(c.Failure(), "");
  int (*nothing)() = nullptr;
  c.Find(nothing, "qavo_no_such_function");
  EXPECT_EQ(nothing, nullptr);
  EXPECT_NE(c.Failure().find("qavo_no_such_function"), std::string::npos);
}

}  // namespace
}  // namespace Engine
