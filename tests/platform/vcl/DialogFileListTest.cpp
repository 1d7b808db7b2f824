// The file dialogs' filters, wildcard masks and folder listings.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "platform/base/Exceptions.h"
#include "platform/vcl/FileList.h"

namespace {

namespace fs = std::filesystem;

// Checks how a filter string splits into descriptions and masks, how names match those masks, and
// how a folder is listed with them. The first two tests work on strings alone; the last builds a
// scratch folder on disk, lists it with and without a mask, tries two bad paths and removes it.
TEST(DialogFileList, FiltersParseIntoDescriptionsAndMasks) {
  auto f = ParseFilter("Text (*.txt)|*.txt|Pictures|*.bmp; *.JPG;*.jpeg|All (*.*)|*.*|Bare");
  ASSERT_EQ(f.size(), 4u);
  EXPECT_EQ(f[0].Description, "Text (*.txt)");
  EXPECT_EQ(f[0].Masks, std::vector<String>{"*.txt"});
  EXPECT_EQ(f[1].Masks, (std::vector<String>{"*.bmp", "*.JPG", "*.jpeg"}));
  EXPECT_EQ(f[2].Masks, std::vector<String>{"*.*"});
  EXPECT_EQ(f[3].Masks, std::vector<String>{"*"});  // no masks: everything
  EXPECT_TRUE(ParseFilter("").empty());
}

TEST(DialogFileList, MasksMatchWithWildcardsAndEitherCase) {
  // "*.*" accepts "notes" although it has no dot, "?" stands for exactly one character, with "é"
  // counting as one, and an empty mask matches nothing.
  const std::tuple<const char*, const char*, bool> cases[] = {
      {"notes.txt", "*.txt", true},     {"NOTES.TXT", "*.txt", true},  {"notes.txt.bak", "*.txt", false},
      {"notes", "*.*", true},           {"a.b.c", "*.c", true},        {"photo1.jpg", "photo?.jpg", true},
      {"photo12.jpg", "photo?.jpg", false}, {"été.txt", "?t?.txt", true}, {"x", "", false},
      {"abc", "a*b*c", true},           {"abxc", "a*b*c", true},       {"acb", "a*b*c", false},
      {"readme", "readme", true},       {"readme", "*", true},
  };
  for (auto [name, mask, expected] : cases) EXPECT_EQ(MatchesMask(name, mask), expected) << name << " " << mask;
  EXPECT_TRUE(MatchesAnyMask("a.log", {"*.txt", "*.LOG"}));
  // An empty list accepts every name, unlike an empty mask.
  EXPECT_TRUE(MatchesAnyMask("a.log", {}));
}

TEST(DialogFileList, FoldersFirstThenMatchingFilesSortedWithoutHiddenOnes) {
  // The process id keeps simultaneous runs apart, and remove_all clears what an earlier run with
  // the same id left.
  fs::path dir = fs::temp_directory_path() / ("sk-filelist-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir / "zeta");
  fs::create_directories(dir / "Alpha");
  fs::create_directories(dir / ".git");
  // Each temporary stream closes at the end of its statement, so the files are complete before the
  // listing.
  for (const char* name : {"b.txt", "A.TXT", "c.log", ".hidden.txt", "readme"}) std::ofstream(dir / name) << "x";
  using E = TFolderEntry;
  // The mask filters files only: both folders stay, while c.log and readme drop out.
  EXPECT_EQ(ListFolder(dir.string(), {"*.txt"}),
            (std::vector<E>{{"Alpha", true}, {"zeta", true}, {"A.TXT", false}, {"b.txt", false}}));
  EXPECT_EQ(ListFolder(dir.string(), {}),
            (std::vector<E>{{"Alpha", true}, {"zeta", true}, {"A.TXT", false}, {"b.txt", false}, {"c.log", false},
                            {"readme", false}}));
  try {
    ListFolder((dir / "missing").string(), {});
    ADD_FAILURE() << "no error";
  } catch (EInOutError& e) {
    // rfind from position 0 tests for a prefix, leaving the reason after the colon open.
    EXPECT_EQ(e.Message().rfind("Cannot open folder " + (dir / "missing").string() + ": ", 0), 0u) << e.Message();
  }
  EXPECT_THROW(ListFolder((dir / "b.txt").string(), {}), EInOutError);  // a file is no folder
  fs::remove_all(dir);
}

}  // namespace
