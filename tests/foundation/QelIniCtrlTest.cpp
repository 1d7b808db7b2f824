// The INI settings store: typed values survive a save and a load, unreadable values give the
// default, and malformed files or entries raise clear errors.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "foundation/QelIniCtrl.h"
#include "platform/base/Exceptions.h"
#include "platform/base/StringList.h"
#include "platform/vcl/Font.h"

namespace {

class QelIniCtrlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Ini.SetFileName((std::filesystem::temp_directory_path() /
                     ("qelini-" + std::to_string(::getpid()) + ".ini")).string());
  }
  void TearDown() override { std::filesystem::remove(Ini.FileName()); }
  TQelIniCtrl Ini{nullptr};
};

TEST_F(QelIniCtrlTest, TypedValuesRoundTripThroughTheFile) {
  TFont font;
  font.SetName("Sans");
  font.SetSize(11);
  font.SetColor(clNavy);
  font.SetStyle({fsBold, fsItalic});
  TStringList list;
  list.Add("a=b");
  list.Add("");
  list.Add("Grüße");
  Ini.WriteString("Main", "Title", "Shimmer = kit");
  Ini.WriteInteger("Main", "Count", -42);
  Ini.WriteBool("Main", "On", true);
  Ini.WriteDate("Main", "When", EncodeDate(2024, 2, 29));
  Ini.WriteColor("Main", "Back", clRed);
  Ini.WriteRect("Win", "Bounds", TRect{-5, 10, 300, 200});
  Ini.WriteFont("Win", "Font", &font);
  Ini.WriteStrings("Lists", "Recent", &list);
  Ini.Save();

  TQelIniCtrl loaded(nullptr);
  loaded.SetFileName(Ini.FileName());
  loaded.Load();
  EXPECT_EQ(loaded.ReadString("main", "title", ""), "Shimmer = kit");
  EXPECT_EQ(loaded.ReadInteger("Main", "Count", 0), -42);
  EXPECT_TRUE(loaded.ReadBool("Main", "On", false));
  EXPECT_EQ(loaded.ReadDate("Main", "When", 0), EncodeDate(2024, 2, 29));
  EXPECT_EQ(loaded.ReadColor("Main", "Back", clBlack), clRed);
  EXPECT_TRUE(loaded.ReadRect("Win", "Bounds", TRect{}) == (TRect{-5, 10, 300, 200}));
  TFont read;
  loaded.ReadFont("Win", "Font", &read);
  EXPECT_EQ(read.Name(), "Sans");
  EXPECT_EQ(read.Size(), 11);
  EXPECT_EQ(read.Color(), clNavy);
  EXPECT_TRUE(read.Style() == (TFontStyles{fsBold, fsItalic}));
  TStringList readList;
  loaded.ReadStrings("Lists", "Recent", &readList);
  EXPECT_TRUE(readList.Equals(&list));
}

TEST_F(QelIniCtrlTest, UnreadableOrMissingValuesGiveTheDefault) {
  Ini.WriteString("S", "Num", "12x");
  Ini.WriteString("S", "Date", "2023-02-30");
  Ini.WriteString("S", "Colour", "red");
  EXPECT_EQ(Ini.ReadInteger("S", "Num", 7), 7);
  EXPECT_EQ(Ini.ReadDate("S", "Date", 1.5), 1.5);
  EXPECT_EQ(Ini.ReadColor("S", "Colour", clLime), clLime);
  EXPECT_EQ(Ini.ReadString("Other", "Num", "d"), "d");
  Ini.DeleteKey("S", "num");
  EXPECT_FALSE(Ini.ValueExists("S", "Num"));
  Ini.EraseSection("s");
  EXPECT_FALSE(Ini.SectionExists("S"));
}

TEST_F(QelIniCtrlTest, BadFilesAndEntriesRaiseClearErrors) {
  EXPECT_THROW(Ini.WriteString("S", "Key", "two\nlines"), EInvalidArgument);
  EXPECT_THROW(Ini.WriteString("S", "a=b", "v"), EInvalidArgument);
  { std::ofstream(Ini.FileName()) << "\xEF\xBB\xBF; comment\n[S]\nk=v\ngarbage\n"; }
  try {
    Ini.Load();
    ADD_FAILURE() << "no exception";
  } catch (const EParserError& e) {
    EXPECT_NE(e.Message().find("(4): not a section"), String::npos) << e.Message();
  }
  Ini.SetFileName(Ini.FileName() + ".absent");
  EXPECT_THROW(Ini.Load(), EFOpenError);
}

TEST_F(QelIniCtrlTest, WritesFireOnChangeOncePerCompoundValue) {
  int changes = 0;
  Ini.SetOnChange([&](TObject*) { ++changes; });
  TFont font;
  Ini.WriteFont("S", "F", &font);
  Ini.WriteInteger("S", "N", 1);
  EXPECT_EQ(changes, 2);
}

}  // namespace
