// The settings storage: every kind of value survives a save and a load through every store,
// plainly and encoded; unreadable values give the default; bad names and damaged files raise
// clear errors and change nothing; saving replaces files whole and follows no planted link.
#include <gtest/gtest.h>
#include <unistd.h>

#include <bit>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include "foundation/QelClass.h"
#include "foundation/QelIniCtrl.h"
#include "foundation/QelRegistryStore.h"
#include "platform/base/ClassRegistry.h"
#include "platform/base/Exceptions.h"
#include "platform/base/StringList.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Font.h"
#include "platform/vcl/Timer.h"

namespace fs = std::filesystem;

namespace {

// Reads the file byte for byte, so the format tests can compare line ends and control characters
// exactly. A file that cannot be opened gives an empty string.
String ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return String(std::istreambuf_iterator<char>(in), {});
}

// Each string holds something a text format could lose or misread: blanks at the ends, lone
// quotes, line breaks, comment and section signs, UTF-8, control characters. "~tilde" starts with
// the sign that marks encoded values and must still come back as plain text.
const String kStrings[] = {
    "",          "plain",        "  blanks at both ends  ", "\"quoted\"", "\"",   "back\\slash", "two\nlines\r\n",
    "tab\tin",   ";comment-like", "#hash",                 "[bracket]",  "k=v",  "~tilde",      "Grüße €",
    "\x01\x7f",  "\"a\\q\"",
};
// These include the largest and the smallest positive double, a negative zero and infinity, which
// a short decimal form would lose.
const double kFloats[] = {0.1, -2.5e-300, 1.7976931348623157e308, 5e-324, 3.141592653589793, -0.0,
                          std::numeric_limits<double>::infinity()};
const std::int64_t kInt64s[] = {INT64_MIN, INT64_MAX, 0, -42};
// Covers named colours, a system colour and one without a name, so both ways of writing a colour
// are used.
const TColor kColors[] = {clRed, clBtnFace, static_cast<TColor>(0x00123456), clNone};
// The second rectangle has its bottom above its top; it must come back as given, not put in order.
const TRect kRects[] = {{-5, 10, 300, 200}, {INT32_MIN, 0, INT32_MAX, -1}};

// One run of the parameterised tests: the store to use and the key passed to SetEncodingKey. Name
// becomes the suffix of the test's name.
struct TStoreCase {
  const char* Name;
  TQelStorageKind Kind;
  const char* Key;
};

// GoogleTest finds this by argument lookup and prints the case's name instead of the bytes of the
// structure.
void PrintTo(const TStoreCase& Case, std::ostream* Out) { *Out << Case.Name; }

class QelIniCtrlTest : public ::testing::TestWithParam<TStoreCase> {
 protected:
  void SetUp() override {
    // The name of a parameterised test contains a slash, which would make nested folders, so its
    // hash is used. The process id keeps test programs that run side by side apart.
    Dir = fs::temp_directory_path() /
          ("qelini-" + std::to_string(::getpid()) + "-" +
           std::to_string(std::hash<String>()(::testing::UnitTest::GetInstance()->current_test_info()->name())));
    // Clears what an interrupted run with the same process id may have left, so each test starts
    // with an empty folder.
    fs::remove_all(Dir);
    fs::create_directories(Dir);
    Configure(Ini, GetParam().Kind, GetParam().Key);
  }
  void TearDown() override { fs::remove_all(Dir); }
  // Sets the places of the file and of the registry whatever the kind, so a test can switch the
  // storage kind later without further setup.
  void Configure(TQelIniCtrl& ini, TQelStorageKind kind, const String& key) {
    ini.SetFileName((Dir / (kind == skXmlFile ? "settings.xml" : "settings.ini")).string());
    ini.SetRegistryRoot((Dir / "hive").string());
    ini.SetRegistryPath("Software\\Qel\\Test\\");
    ini.SetStorageKind(kind);
    ini.SetEncodingKey(key);
  }
  // A second storage on the same place, loaded from it.
  std::unique_ptr<TQelIniCtrl> Reloaded() {
    // A new object holds no values of its own, so whatever it returns must have come through the
    // store.
    auto ini = std::make_unique<TQelIniCtrl>(nullptr);
    Configure(*ini, GetParam().Kind, GetParam().Key);
    ini->Load();
    return ini;
  }
  // The file that holds section S.
  fs::path FileOf(const String& section) const {
    switch (GetParam().Kind) {
      case skIniFile: return Dir / "settings.ini";
      case skXmlFile: return Dir / "settings.xml";
      case skRegistry: break;
    }
    // In the registry store each section is a folder with its own "values" file. The section is
    // used here as it stands, so this suits only names that the store does not escape.
    return Dir / "hive/Software/Qel/Test" / section / "values";
  }
  fs::path Dir;
  TQelIniCtrl Ini{nullptr};
};

TEST_P(QelIniCtrlTest, EveryKindOfValueRoundTrips) {
  RegisterClass(TTimer::StaticClass());
  for (std::size_t i = 0; i < std::size(kStrings); ++i) Ini.WriteString("Strings", "S" + std::to_string(i), kStrings[i]);
  for (std::size_t i = 0; i < std::size(kFloats); ++i) Ini.WriteFloat("Numbers", "F" + std::to_string(i), kFloats[i]);
  for (std::size_t i = 0; i < std::size(kInt64s); ++i) Ini.WriteInt64("Numbers", "L" + std::to_string(i), kInt64s[i]);
  for (std::size_t i = 0; i < std::size(kColors); ++i) Ini.WriteColor("Looks", "C" + std::to_string(i), kColors[i]);
  for (std::size_t i = 0; i < std::size(kRects); ++i) Ini.WriteRect("Looks", "R" + std::to_string(i), kRects[i]);
  Ini.WriteInteger("Numbers", "Int", INT32_MIN);
  Ini.WriteBool("Numbers", "On", true);
  Ini.WriteBool("Numbers", "Off", false);
  // A leap day at the last millisecond but one second of the minute's end: 23:59:58.999 tests both
  // the date and the milliseconds.
  const TDateTime stamp = EncodeDate(2024, 2, 29) + EncodeTime(23, 59, 58, 999);
  // TDateTime counts days from 30 December 1899, so a date in 1850 is negative. Its time of day is
  // held as the size of the fraction and is therefore subtracted.
  const TDateTime old = EncodeDate(1850, 1, 2) - EncodeTime(6, 30, 0, 5);
  Ini.WriteDateTime("Times", "Stamp", stamp);
  Ini.WriteDateTime("Times", "Old", old);
  // Both calls get the full stamp; WriteDate must keep only the day and WriteTime only the time,
  // as the reads below expect.
  Ini.WriteDate("Times", "Day", stamp);
  Ini.WriteTime("Times", "Hour", stamp);
  TFont font;
  font.SetName("Sans");
  font.SetSize(11);
  font.SetColor(clNavy);
  font.SetStyle({fsBold, fsItalic});
  Ini.WriteFont("Looks", "Font", &font);
  TStringList list;
  // The items include an empty one and one with a line break, so items cannot simply be joined
  // into lines.
  for (const char* item : {"a=b", "", "multi\nline", " padded "}) list.Add(item);
  Ini.WriteStrings("Lists", "Recent", &list);
  const std::vector<std::uint8_t> bytes{0, 1, 0xFF, 0x7F, '\n'};
  Ini.WriteBinary("Data", "Bytes", bytes);
  Ini.WriteBinary("Data", "None", {});
  TTimer timer(nullptr);
  timer.SetName("Tick");
  timer.SetEnabled(false);
  timer.SetInterval(250);
  Ini.WriteObject("Data", "Timer", &timer);
  Ini.Save();

  const auto loaded = Reloaded();
  for (std::size_t i = 0; i < std::size(kStrings); ++i) {
    // Sections and keys were written with capitals and are read in small letters, as lookup
    // ignores case. The default "?" is none of the strings, so a lost value shows up.
    EXPECT_EQ(loaded->ReadString("strings", "s" + std::to_string(i), "?"), kStrings[i]) << i;
  }
  for (std::size_t i = 0; i < std::size(kFloats); ++i) {
    // Compares the bits, because == would take 0.0 for -0.0 and miss a lost sign.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(loaded->ReadFloat("Numbers", "F" + std::to_string(i), 7)),
              std::bit_cast<std::uint64_t>(kFloats[i]))
        << kFloats[i];
  }
  for (std::size_t i = 0; i < std::size(kInt64s); ++i) {
    EXPECT_EQ(loaded->ReadInt64("Numbers", "L" + std::to_string(i), 7), kInt64s[i]);
  }
  for (std::size_t i = 0; i < std::size(kColors); ++i) {
    EXPECT_EQ(loaded->ReadColor("Looks", "C" + std::to_string(i), clLime), kColors[i]);
  }
  for (std::size_t i = 0; i < std::size(kRects); ++i) {
    EXPECT_TRUE(loaded->ReadRect("Looks", "R" + std::to_string(i), TRect{}) == kRects[i]) << i;
  }
  EXPECT_EQ(loaded->ReadInteger("Numbers", "Int", 0), INT32_MIN);
  EXPECT_TRUE(loaded->ReadBool("Numbers", "On", false));
  EXPECT_FALSE(loaded->ReadBool("Numbers", "Off", true));
  EXPECT_EQ(loaded->ReadDateTime("Times", "Stamp", 0), stamp);
  EXPECT_EQ(loaded->ReadDateTime("Times", "Old", 0), old);
  EXPECT_EQ(loaded->ReadDate("Times", "Day", 0), EncodeDate(2024, 2, 29));
  EXPECT_DOUBLE_EQ(loaded->ReadTime("Times", "Hour", 0), EncodeTime(23, 59, 58, 999));
  TFont readFont;
  loaded->ReadFont("Looks", "Font", &readFont);
  EXPECT_EQ(readFont.Name(), "Sans");
  EXPECT_EQ(readFont.Size(), 11);
  EXPECT_EQ(readFont.Color(), clNavy);
  EXPECT_TRUE(readFont.Style() == (TFontStyles{fsBold, fsItalic}));
  TStringList readList;
  loaded->ReadStrings("Lists", "Recent", &readList);
  EXPECT_TRUE(readList.Equals(&list));
  EXPECT_EQ(loaded->ReadBinary("Data", "Bytes", {}), bytes);
  // An empty value that was stored is not a missing one: the result is empty, not the default {9}.
  EXPECT_EQ(loaded->ReadBinary("Data", "None", {9}), std::vector<std::uint8_t>{});
  TTimer readTimer(nullptr);
  // The stored properties are put into an existing timer, which takes over the interval, the
  // enabled state and even the name.
  EXPECT_TRUE(loaded->ReadObject("Data", "Timer", &readTimer));
  EXPECT_EQ(readTimer.Interval(), 250u);
  EXPECT_FALSE(readTimer.Enabled());
  EXPECT_EQ(readTimer.Name(), "Tick");
}

TEST_P(QelIniCtrlTest, ValuesThatCannotBeReadAsTheAskedTypeGiveTheDefault) {
  for (const auto& [key, text] : std::vector<std::pair<String, String>>{
           {"Int", "12x"}, {"Big", "99999999999"}, {"Float", "1,5"}, {"Bool", "maybe"}, {"Date", "2023-02-30"},
           {"Colour", "red"}, {"Rect3", "1,2,3"}, {"RectX", "a,b,c,d"}, {"Empty", ""}, {"Odd", "abc"},
           {"Object", "object X: TNoSuchClass\nend"}}) {
    Ini.WriteString("S", key, text);
  }
  EXPECT_EQ(Ini.ReadInteger("S", "Int", 7), 7);
  // 99999999999 is beyond 32 bits, so ReadInteger gives the default instead of a cut-off number;
  // ReadInt64 reads the same text.
  EXPECT_EQ(Ini.ReadInteger("S", "Big", 7), 7);
  EXPECT_EQ(Ini.ReadInt64("S", "Big", 7), 99999999999);
  EXPECT_EQ(Ini.ReadFloat("S", "Float", 2.5), 2.5);
  EXPECT_TRUE(Ini.ReadBool("S", "Bool", true));
  // 30 February does not exist. The default comes back untouched, with its half day, although a
  // date has no fraction.
  EXPECT_EQ(Ini.ReadDate("S", "Date", 1.5), 1.5);
  EXPECT_EQ(Ini.ReadColor("S", "Colour", clLime), clLime);
  for (const char* key : {"Rect3", "RectX", "Empty", "Missing"}) {
    // "Missing" was not written at all, and an absent key gives the default just as unreadable
    // text does.
    EXPECT_TRUE(Ini.ReadRect("S", key, TRect{1, 2, 3, 4}) == (TRect{1, 2, 3, 4})) << key;
  }
  EXPECT_EQ(Ini.ReadBinary("S", "Odd", {9}), std::vector<std::uint8_t>{9});
  TTimer timer(nullptr);
  timer.SetInterval(40);
  // One text names an unknown class and the other is no object text. Both return false, and the
  // timer keeps the interval of 40 it had before.
  EXPECT_FALSE(Ini.ReadObject("S", "Object", &timer));
  EXPECT_FALSE(Ini.ReadObject("S", "Int", &timer));
  EXPECT_EQ(timer.Interval(), 40u);
  EXPECT_EQ(Ini.ReadString("Other", "Int", "d"), "d");
  // Deleting ignores letter case as reading does: "int" removes "Int", and "s" below erases "S".
  Ini.DeleteKey("S", "int");
  EXPECT_FALSE(Ini.ValueExists("S", "Int"));
  Ini.EraseSection("s");
  EXPECT_FALSE(Ini.SectionExists("S"));
}

TEST_P(QelIniCtrlTest, ADamagedStoreRaisesWithItsLineAndKeepsTheValues) {
  Ini.WriteString("Keep", "Me", "here");
  Ini.Save();
  const fs::path damaged = FileOf("Keep");
  { std::ofstream(damaged, std::ios::app) << "garbage line\n"; }
  int changes = 0;
  Ini.SetOnChange([&](TObject*) { ++changes; });
  try {
    // The damage stands after the valid entry, so a load that replaced values while parsing would
    // already have touched them. The checks below require the old values and no change notice.
    Ini.Load();
    ADD_FAILURE() << "no exception";
  } catch (const EParserError& e) {
    // The message must give the full path followed by "(", where the line number begins.
    EXPECT_NE(e.Message().find(damaged.string() + "("), String::npos) << e.Message();
  }
  EXPECT_EQ(Ini.ReadString("Keep", "Me", ""), "here");
  EXPECT_EQ(changes, 0);
  // Both places are moved, so whichever store is under test finds nothing. A missing store raises
  // an error and does not count as empty settings.
  Ini.SetFileName((Dir / "absent.ini").string());
  Ini.SetRegistryPath("Software\\Absent\\");
  EXPECT_THROW(Ini.Load(), EFOpenError);
}

TEST_P(QelIniCtrlTest, ARefusedNameChangesNothingAndLeavesTheUpdateBracketAlone) {
  TStringList list;
  list.Add("one");
  list.Add("two");
  Ini.WriteStrings("S", "List", &list);
  int changes = 0;
  Ini.SetOnChange([&](TObject*) { ++changes; });
  TStringList other;
  other.Add("three");
  // A list takes several writes inside an update bracket. The bad section must be refused before
  // the old items are removed, and the bracket must not stay open, or later notices would be held
  // back.
  EXPECT_THROW(Ini.WriteStrings("", "List", &other), EInvalidArgument);
  EXPECT_THROW(Ini.WriteString("S", "", "v"), EInvalidArgument);
  TStringList read;
  Ini.ReadStrings("S", "List", &read);
  EXPECT_TRUE(read.Equals(&list));
  EXPECT_EQ(changes, 0);
  EXPECT_FALSE(Ini.IsUpdating());
  Ini.WriteStrings("S", "List", &other);
  // The count and the items are separate entries, yet the whole list gives one notice.
  EXPECT_EQ(changes, 1);
  Ini.ReadStrings("S", "List", &read);
  EXPECT_TRUE(read.Equals(&other));
  EXPECT_FALSE(Ini.ValueExists("S", "List.1"));  // the longer list's item is gone
}

TEST_P(QelIniCtrlTest, AStringListReadsItsItemsWhateverTheirLetterCaseAndGaps) {
  // A list is kept as a count and numbered items under its name. The count decides how many items
  // are read, so 4 gives four even though only three are stored.
  Ini.WriteString("S", "LIST.count", "4");
  Ini.WriteString("S", "list.0", "zero");
  Ini.WriteString("S", "List.1", "one");
  Ini.WriteString("S", "other", "x");
  Ini.WriteString("S", "LIST.3", "three");  // item 2 is missing and reads empty
  TStringList read;
  Ini.ReadStrings("s", "List", &read);
  ASSERT_EQ(read.Count(), 4);
  EXPECT_EQ(read.Get(0), "zero");
  EXPECT_EQ(read.Get(1), "one");
  EXPECT_EQ(read.Get(2), "");
  EXPECT_EQ(read.Get(3), "three");
}

TEST_P(QelIniCtrlTest, SavingReplacesTheFileWholeAndRefusesAPlantedLink) {
  Ini.WriteString("S", "K", "new");
  Ini.Save();
  const fs::path file = FileOf("S");
  const fs::path victim = Dir / "victim";
  { std::ofstream(victim) << "precious"; }
  fs::remove(file);
  // The saved file's place is taken by a link to another file. Writing through it would overwrite
  // that file, whose content is checked after the refusal.
  fs::create_symlink(victim, file);
  try {
    Ini.Save();
    ADD_FAILURE() << "no exception";
  } catch (const EFCreateError& e) {
    EXPECT_NE(e.Message().find("symbolic link"), String::npos) << e.Message();
  }
  EXPECT_EQ(ReadFile(victim), "precious");
  fs::remove(file);
  // No value has changed since the first save, yet Save must write the file again now that the
  // link is gone.
  Ini.Save();
  // The walk includes the registry's folders. A name with a leading dot or the pattern ".XXXXXX"
  // would be a temporary file left by the refused or the finished save.
  for (const auto& entry : fs::recursive_directory_iterator(Dir)) {
    EXPECT_EQ(entry.path().filename().string().find(".XXXXXX"), String::npos);
    EXPECT_NE(entry.path().filename().string()[0], '.') << entry.path();  // no temporary left
  }
}

// Runs each test of QelIniCtrlTest six times: three stores, each with both keys. The names become
// parts of test names, so they must be unique and hold no blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(Stores, QelIniCtrlTest,
                         ::testing::Values(TStoreCase{"Ini", skIniFile, ""}, TStoreCase{"Registry", skRegistry, ""},
                                           TStoreCase{"Xml", skXmlFile, ""},
                                           TStoreCase{"EncodedIni", skIniFile, "k3y"},
                                           TStoreCase{"EncodedRegistry", skRegistry, "k3y"},
                                           TStoreCase{"EncodedXml", skXmlFile, "k3y"}),
                         [](const auto& info) { return String(info.param.Name); });

// Tests of one store's own format.
class QelIniFormatTest : public QelIniCtrlTest {};

TEST_P(QelIniFormatTest, TheIniFileStaysReadableAndOlderFilesStillRead) {
  Ini.WriteString("Main", "Title", "Shimmer = kit");
  Ini.WriteString("Main", "Padded", " x ");
  Ini.WriteInteger("Main", "Count", -42);
  Ini.WriteColor("Main", "Back", clRed);
  Ini.Save();
  // Only the value with blanks at its ends is quoted. "Shimmer = kit" needs no quotes, since the
  // first equals sign ends the key.
  EXPECT_EQ(ReadFile(Dir / "settings.ini"),
            "[Main]\nTitle=Shimmer = kit\nPadded=\" x \"\nCount=-42\nBack=clRed\n\n");
  // What older versions wrote: a BOM, comments, blanks around =, colours in hex.
  { std::ofstream(Dir / "settings.ini") << "\xEF\xBB\xBF; comment\n[Main]\n Count = 5 \nBack=$000000ff\nQ=\"half\n"; }
  Ini.Load();
  EXPECT_EQ(Ini.ReadInteger("Main", "Count", 0), 5);
  // In a colour number the lowest byte is red, so $000000ff is clRed.
  EXPECT_EQ(Ini.ReadColor("Main", "Back", clBlack), clRed);
  // A quote without its partner is ordinary text and is kept, not removed.
  EXPECT_EQ(Ini.ReadString("Main", "Q", ""), "\"half");
}

TEST_P(QelIniFormatTest, KeysTheIniFormatCannotHoldAreRefusedBeforeAnythingChanges) {
  // Each name would be read back as something else: a comment, a section header, a shorter key cut
  // at the equals sign, a second line or a key without its blank.
  for (const auto& [section, key] : std::vector<std::pair<String, String>>{
           {"S", ";x"}, {"S", "#x"}, {"S", "[x"}, {"S", "a=b"}, {"S", "two\nlines"}, {"S", " pad"}, {"S", ""},
           {"a]b", "k"}, {"", "k"}, {"S\n", "k"}}) {
    SCOPED_TRACE(key);
    try {
      Ini.WriteString(section, key, "v");
      ADD_FAILURE() << "no exception";
    } catch (const EInvalidArgument& e) {
      EXPECT_NE(e.Message().find("cannot hold the key"), String::npos) << e.Message();
    }
    // The refused write must not leave an empty section behind.
    EXPECT_FALSE(Ini.SectionExists(section));
  }
  // The registry holds such names; switched to an INI file they are refused when saving.
  Ini.SetStorageKind(skRegistry);
  Ini.WriteString("S", "a=b", "v");
  // Switching the kind keeps the values in memory, so "a=b" is still there when Save checks the
  // names for the new format.
  Ini.SetStorageKind(skIniFile);
  EXPECT_THROW(Ini.Save(), EInvalidArgument);
  // The names are checked before the file is created, so a refused save leaves no partly written
  // file.
  EXPECT_FALSE(fs::exists(Dir / "settings.ini"));
}

TEST_P(QelIniFormatTest, EncodedValuesHideTheTextAndPlainOnesStillRead) {
  Ini.WriteString("S", "Secret", "visible words");
  // The value was written before the key was set, so encoding takes place on saving and not on
  // writing.
  Ini.SetEncodingKey("k3y");
  Ini.Save();
  const String stored = ReadFile(Dir / "settings.ini");
  EXPECT_EQ(stored.find("visible"), String::npos) << stored;
  // Only the value is encoded: the key's name stays readable, and "~" marks the text after it as
  // encoded.
  EXPECT_NE(stored.find("Secret=~"), String::npos) << stored;
  { std::ofstream(Dir / "settings.ini", std::ios::app) << "Plain=as it was\n"; }
  Ini.Load();
  EXPECT_EQ(Ini.ReadString("S", "Secret", ""), "visible words");
  // A value without the mark is taken as it is even while an encoding key is set, so plain and
  // encoded entries can share a file.
  EXPECT_EQ(Ini.ReadString("S", "Plain", ""), "as it was");
  // Another key does not decode it: the stored text comes back as it is.
  Ini.SetEncodingKey("other");
  Ini.Load();
  EXPECT_EQ(Ini.ReadString("S", "Secret", "").rfind("~", 0), 0u);
}

// A derived fixture forms its own suite and does not run the base fixture's tests again, so only
// the format tests above run here.
INSTANTIATE_TEST_SUITE_P(Ini, QelIniFormatTest, ::testing::Values(TStoreCase{"Ini", skIniFile, ""}),
                         [](const auto& info) { return String(info.param.Name); });

// The separate class lets these tests be instantiated for the registry alone, with the setup
// inherited.
class QelRegistryFormatTest : public QelIniCtrlTest {};

TEST_P(QelRegistryFormatTest, KeysAreFoldersAndValuesKeepTheirKind) {
  Ini.WriteInteger("Window/Main", "Count", -42);
  Ini.WriteString("Window/Main", "Title", "a \"b\"");
  Ini.WriteString(".hidden", "x", "y");
  Ini.WriteString("Old", "x", "y");
  Ini.Save();
  // A slash would split the folder name, so it is stored as %2F, and a leading dot becomes %2E.
  // Each line starts with the value's kind, and quotes inside the text are escaped.
  EXPECT_EQ(ReadFile(Dir / "hive/Software/Qel/Test/Window%2FMain/values"),
            "; Shimmerkit settings key: kind \"name\" = \"text\"\n"
            "integer \"Count\" = \"-42\"\nstring \"Title\" = \"a \\\"b\\\"\"\n");
  EXPECT_TRUE(fs::exists(Dir / "hive/Software/Qel/Test/%2Ehidden/values"));
  Ini.EraseSection("Old");
  Ini.Save();
  // Saving also removes the folder of an erased section; otherwise the next load would bring the
  // section back.
  EXPECT_FALSE(fs::exists(Dir / "hive/Software/Qel/Test/Old"));
  const auto loaded = Reloaded();
  // Lookup ignores letter case here too, although the folder name on disk keeps its capitals.
  EXPECT_EQ(loaded->ReadInteger("window/main", "count", 0), -42);
  EXPECT_TRUE(loaded->SectionExists(".hidden"));
  EXPECT_FALSE(loaded->SectionExists("Old"));
  // A backslash separates registry keys, so a section name must not contain one.
  EXPECT_THROW(Ini.WriteString("A\\B", "x", "y"), EInvalidArgument);
}

TEST_P(QelRegistryFormatTest, TheDefaultPathIsTheApplicationsUnderTheUsersConfigFolder) {
  const char* saved = std::getenv("XDG_CONFIG_HOME");
  // Copies the text at once, because the pointer from getenv may no longer be valid after setenv.
  const String savedValue = saved ? saved : "";
  ::setenv("XDG_CONFIG_HOME", Dir.c_str(), 1);
  // The fixture makes no application object, so the test creates the platform's first and the
  // library's second, and ends them in reverse order.
  InitApplication();
  Application->SetTitle("Showcase");
  TQelApplication* app = InitQelApplication();
  app->SetCompany("Qel");
  app->SetVersion("2.1");
  // This storage is given neither root nor path, so both come from the defaults: the configuration
  // folder and company, title and version.
  TQelIniCtrl ini(nullptr);
  ini.SetStorageKind(skRegistry);
  ini.WriteBool("Options", "Sound", true);
  ini.Save();
  EXPECT_TRUE(fs::exists(Dir / "shimmerkit-registry/Software/Qel/Showcase/2.1/Options/values"));
  // Empties the memory first, so the value read next must come from the file.
  ini.Clear();
  ini.Load();
  EXPECT_TRUE(ini.ReadBool("Options", "Sound", false));
  DoneQelApplication();
  DoneApplication();
  // Tells a variable that was unset from one that was empty, so the environment is put back
  // exactly.
  if (saved) {
    ::setenv("XDG_CONFIG_HOME", savedValue.c_str(), 1);
  } else {
    ::unsetenv("XDG_CONFIG_HOME");
  }
}

TEST_P(QelRegistryFormatTest, DamagedValuesFilesNameTheirLine) {
  fs::create_directories(Dir / "hive/Software/Qel/Test/S");
  // The damage in turn: a name without quotes, no equals sign, an unknown kind, text after the
  // value, an empty name and an unknown escape.
  for (const char* line : {"integer Count = \"1\"", "integer \"Count\" \"1\"", "whatever \"Count\" = \"1\"",
                           "string \"Count\" = \"1\" tail", "string \"\" = \"1\"", "string \"A\" = \"bad\\q\""}) {
    SCOPED_TRACE(line);
    { std::ofstream(Dir / "hive/Software/Qel/Test/S/values") << "; header\nstring \"Ok\" = \"1\"\n" << line << "\n"; }
    try {
      Ini.Load();
      ADD_FAILURE() << "no exception";
    } catch (const EParserError& e) {
      EXPECT_NE(e.Message().find("values(3)"), String::npos) << e.Message();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Registry, QelRegistryFormatTest, ::testing::Values(TStoreCase{"Registry", skRegistry, ""}),
                         [](const auto& info) { return String(info.param.Name); });

// As with the registry, a class of its own keeps these tests to the one store whose text they
// compare.
class QelXmlFormatTest : public QelIniCtrlTest {};

TEST_P(QelXmlFormatTest, TheXmlFileIsOneElementPerValueAndQuotesWhatXmlCannotCarry) {
  Ini.WriteInteger("Main", "Count", -42);
  Ini.WriteString("Main", "Odd", "bell\x07");
  Ini.Save();
  // XML 1.0 cannot hold the bell character even as a reference, so the value is written in quotes
  // with \x07 and marked quoted="1". The name of that entry is quoted as well.
  EXPECT_EQ(ReadFile(Dir / "settings.xml"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<settings>\n  <section name=\"Main\">\n"
            "    <value name=\"Count\" kind=\"integer\">-42</value>\n"
            "    <value name=\"&quot;Odd&quot;\" kind=\"string\" quoted=\"1\">\"bell\\x07\"</value>\n"
            "  </section>\n</settings>\n");
  // A section name with a control character is refused when written, not only when saved.
  EXPECT_THROW(Ini.WriteString("Bad\x01", "k", "v"), EInvalidArgument);
}

TEST_P(QelXmlFormatTest, DamagedXmlNamesItsLineOrWhatIsWrong) {
  for (const auto& [text, expected] : std::vector<std::pair<String, String>>{
           {"<settings>\n<section name=\"a\">\n<value name=\"x\">1</valu>\n</section></settings>", "settings.xml(3)"},
           {"<other/>", "the root element is not <settings>"},
           {"<settings><section/></settings>", "a <section> has no name"},
           {"<settings><section name=\"a\"><value>1</value></section></settings>", "a <value> has no name"},
           {"<settings><section name=\"a\"><value name=\"x\" kind=\"blob\">1</value></section></settings>",
            "unknown kind"},
           {"<settings><section name=\"a\"><value name=\"x\" quoted=\"1\">1</value></section></settings>",
            "marked quoted"}}) {
    SCOPED_TRACE(text);
    { std::ofstream(Dir / "settings.xml") << text; }
    try {
      Ini.Load();
      ADD_FAILURE() << "no exception";
    } catch (const EParserError& e) {
      EXPECT_NE(e.Message().find(expected), String::npos) << e.Message();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Xml, QelXmlFormatTest, ::testing::Values(TStoreCase{"Xml", skXmlFile, ""}),
                         [](const auto& info) { return String(info.param.Name); });

}  // namespace
