// The showcase's settings file: read over the defaults; a missing file is quiet, a malformed
// or unreadable one leaves the defaults and says why.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "apps/showcase/ShowcaseSettings.h"

namespace {

class ShowcaseSettingsFile : public ::testing::Test {
 protected:
  void SetUp() override {
    Dir = std::filesystem::temp_directory_path() / ("showcase-settings-" + std::to_string(::getpid()));
    std::filesystem::create_directories(Dir);
  }
  void TearDown() override { std::filesystem::remove_all(Dir); }
  String Write(const char* name, const char* text) {
    const auto path = Dir / name;
    std::ofstream(path) << text;
    return path.string();
  }
  std::filesystem::path Dir;
  std::ostringstream Errors;
};

TEST_F(ShowcaseSettingsFile, ValuesOfTheFileOverrideTheDefaults) {
  const String file = Write("showcase.ini",
                            "; ours\n[Other]\nOrderUrl=wrong\n[Showcase]\nOrderUrl=https://shop.test/buy\n"
                            "Notice2=Second line\n");
  const TShowcaseSettings s = ReadShowcaseSettings(file, Errors);
  EXPECT_EQ(s.OrderUrl, "https://shop.test/buy");
  EXPECT_EQ(s.Notice2, "Second line");
  EXPECT_EQ(s.WebAddress, TShowcaseSettings().WebAddress);  // not in the file
  EXPECT_EQ(Errors.str(), "");
}

TEST_F(ShowcaseSettingsFile, MissingFaultyOrUnreadableFilesGiveTheDefaults) {
  struct TCase {
    String File;
    const char* Said;  // a part of the report; empty: none
  };
  std::filesystem::create_directories(Dir / "folder.ini");
  const TCase cases[] = {
      {(Dir / "absent.ini").string(), ""},
      {Write("broken.ini", "[Showcase]\nOrderUrl=https://shop.test\nthis line is broken\n"), "(3): not a section"},
      {(Dir / "folder.ini").string(), "folder.ini cannot be used"},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.File);
    Errors.str("");
    const TShowcaseSettings s = ReadShowcaseSettings(c.File, Errors);
    EXPECT_EQ(s.OrderUrl, TShowcaseSettings().OrderUrl);  // nothing of a broken file is taken
    if (*c.Said) {
      EXPECT_NE(Errors.str().find(c.Said), String::npos) << Errors.str();
      EXPECT_NE(Errors.str().find("the defaults apply"), String::npos);
    } else {
      EXPECT_EQ(Errors.str(), "");
    }
  }
}

}  // namespace
