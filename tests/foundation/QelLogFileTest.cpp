// The log file: name rules, header and numbered entries, commands, the size limit with backup
// names, and the exception entries.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/base/FileUtils.h"
#include "platform/base/StringList.h"
#include "tests/foundation/QelAppFixture.h"

namespace {

// Every test starts with the log at "run" inside Dir, so whatever it writes can be inspected
// there. The base SetUp has to run first, since the two settings below already use App and Dir.
class QelLogFileTest : public QelAppTest {
 protected:
  void SetUp() override {
    QelAppTest::SetUp();
    // ppFixed keeps the folder given in the name; under ppProgram the folder would be dropped and
    // the log would land beside the executable.
    App->SetLogPrefix(ppFixed);
    App->SetLogName((Dir / "run").string());
  }
  static String Read(const String& file) {
    std::ifstream in(file, std::ios::binary);
    return String(std::istreambuf_iterator<char>(in), {});
  }
};

TEST_F(QelLogFileTest, NameGainsLogExtensionAndKeepsOnlyItsFileNameOutsideFixedFolders) {
  EXPECT_EQ(App->LogName(), (Dir / "run.LOG").string());
  // The name is not fixed when it is set: changing the prefix alone moves the same "run" to the
  // program's folder.
  App->SetLogPrefix(ppProgram);
  EXPECT_EQ(App->LogName(), ExtractFilePath(Application->ExeName()) + "run.LOG");
  App->SetLogName("trace");
  EXPECT_EQ(App->LogName(), ExtractFilePath(Application->ExeName()) + "trace.LOG");
  // Only the last part of the path survives, so a name cannot climb out of the program's folder.
  // "x.txt" keeps its extension, as .LOG is added only to names that have none.
  App->SetLogName("../../etc/x.txt");
  EXPECT_EQ(App->LogName(), ExtractFilePath(Application->ExeName()) + "x.txt");
  // A name of blanks counts as no name, and the log is then called after the executable.
  App->SetLogName("  ");
  EXPECT_EQ(App->LogName(), ChangeFileExt(Application->ExeName(), ".LOG"));
}

TEST_F(QelLogFileTest, FirstEntryOfARunEmptiesTheFileAndWritesTheHeader) {
  { std::ofstream(App->LogName()) << "old run\n"; }
  App->SetVersion("1.2");
  App->SetOnHeaderWrite([](TObject*, TStrings* target) { target->Add("extra"); });
  App->LogWrite("hello");
  // A text starting with # can be a command: this one writes a row of 80 asterisks and uses up no
  // number, so "world" becomes 00002.
  App->LogWrite("#Line");
  App->LogWrite("world");
  const String text = Read(App->LogName());
  EXPECT_EQ(text.find("old run"), String::npos);
  // A find from the end limited to position 0 is a "starts with" test. The header opens with an
  // empty line.
  EXPECT_EQ(text.rfind("\nLogFile started: ", 0), 0u);
  EXPECT_NE(text.find("\nApplication    : " + Application->Title() + "\n"), String::npos);
  EXPECT_NE(text.find("\nPath/ExeName   : " + Application->ExeName() + "\n"), String::npos);
  EXPECT_NE(text.find("\nVersion        : 1.2\n"), String::npos);
  // Lines added by the header event come last in the header, before the row of asterisks that
  // leads to the entries.
  const String tail = "extra\n\n" + String(80, '*') + "\n\nEntries:\n00001: hello\n" + String(80, '*') +
                      "\n00002: world\n";
  ASSERT_GE(text.size(), tail.size());
  EXPECT_EQ(text.substr(text.size() - tail.size()), tail);  // #Line did not count
}

TEST_F(QelLogFileTest, MaskOrdersTheParts) {
  App->SetOptions(App->Options() - TQelApplicationOptions{aoLogHeader});
  // The mask sets the order of the parts, here the text before the number. With the header off,
  // the file holds nothing but the entry and the empty line from #CR, so it can be compared whole.
  App->SetLogMask("l#");
  App->LogWrite("abc");
  App->LogWrite("#CR");
  EXPECT_EQ(Read(App->LogName()), "abc00001: \n\n");
}

TEST_F(QelLogFileTest, LaterEntriesAppendAndUnopenableFilesAreSkipped) {
  App->SetOptions({aoLogNr});
  App->LogWrite("a");
  App->LogWrite("b");
  EXPECT_EQ(Read(App->LogName()), "00001: a\n00002: b\n");
  // The folder does not exist, so the file cannot be opened; the entry is lost without an
  // exception reaching the caller.
  App->SetLogName((Dir / "missing" / "x.LOG").string());
  EXPECT_NO_THROW(App->LogWrite("c"));
}

TEST_F(QelLogFileTest, OversizedLogIsMovedToTheFirstFreeBackupName) {
  App->SetOptions({aoLogNr});
  { std::ofstream(ChangeFileExt(App->LogName(), ".l0")) << "older backup"; }
  App->SetLogMaxsize(100);
  // Each entry takes 24 bytes (7 for the number, 16 for the text, 1 for the line end), so ten make
  // 240, well over the limit of 100 that is not enforced.
  for (int i = 0; i < 10; ++i) App->LogWrite("0123456789012345");
  EXPECT_FALSE(FileExists(ChangeFileExt(App->LogName(), ".l1")));  // 100 or less: no check
  App->SetLogMaxsize(101);
  App->SetLogMaxAction(laBackupLog);
  String seen;
  App->SetOnMaxLogSize([&](TObject*, const String& name, bool&) { seen = name; });
  // The size is checked before the entry is written: the 240 bytes go to .l1, because .l0 is
  // taken, and this entry goes to the new file.
  App->LogWrite("fresh");
  EXPECT_EQ(seen, App->LogName());
  EXPECT_EQ(Read(ChangeFileExt(App->LogName(), ".l0")), "older backup");
  EXPECT_NE(Read(ChangeFileExt(App->LogName(), ".l1")).find("00010: "), String::npos);
  // Numbering runs on across the move. The last 13 characters are just the length of this entry
  // with its line end.
  EXPECT_EQ(Read(App->LogName()).substr(Read(App->LogName()).size() - 13), "00011: fresh\n");
  // Setting cancel drops the entry and leaves the file as it is, with no backup made.
  App->SetOnMaxLogSize([](TObject*, const String&, bool& cancel) { cancel = true; });
  for (int i = 0; i < 10; ++i) App->LogWrite("0123456789012345");
  // Ten more entries of 24 bytes would pass 101 long before the loop ends, so the file has already
  // stopped growing when this copy is taken.
  const String before = Read(App->LogName());
  App->LogWrite("dropped");
  EXPECT_EQ(Read(App->LogName()), before);
}

TEST_F(QelLogFileTest, ALinkPlantedAtTheLogNameIsNeverFollowed) {
  const std::filesystem::path victim = Dir / "victim";
  { std::ofstream(victim) << "precious"; }
  std::filesystem::create_symlink(victim, App->LogName());
  App->LogWrite("fresh file");  // the first entry of a run starts the file afresh
  App->SetOptions({aoLogNr});
  App->LogWrite("appended");
  EXPECT_EQ(Read(victim.string()), "precious");
  // The link itself survives too: it is neither written through nor replaced by a regular file.
  EXPECT_TRUE(std::filesystem::is_symlink(App->LogName()));
}

TEST_F(QelLogFileTest, AFreshLogReplacesTheOldOneWhole) {
  { std::ofstream(App->LogName()) << "old run\n"; }
  App->SetLogMask("l");
  App->LogWrite("new run");
  const String text = Read(App->LogName());
  EXPECT_EQ(text.find("old run"), String::npos);
  EXPECT_NE(text.find("Entries:\nnew run\n"), String::npos) << text;
  // No temporary file is left beside it.
  int files = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(Dir)) ++files;
  EXPECT_EQ(files, 1);
}

// Must stay a routine of its own: if it were inlined, the throw would sit in the test body and the
// address range checked below would mean nothing.
[[gnu::noinline]] void RaiseHere() { throw EInvalidOperation("raised"); }

TEST_F(QelLogFileTest, ExceptionEntriesGiveTheCodeAddressThatRaised) {
  // With no options and a mask of "l", the file holds a single bare line. A direct LogException
  // call writes even without aoLogException.
  App->SetOptions({});
  App->SetLogMask("l");
  try {
    RaiseHere();
  } catch (...) {
    App->LogException(nullptr);
  }
  TStringList lines;
  lines.SetText(Read(App->LogName()));
  ASSERT_EQ(lines.Count(), 1);
  const String& entry = lines.Get(0);
  const std::size_t at = entry.find("Address: ");
  ASSERT_NE(at, String::npos) << entry;
  // "Address: " is 9 characters long, so the hexadecimal digits start at at + 9.
  const auto address = std::stoull(entry.substr(at + 9), nullptr, 16);
  const auto start = reinterpret_cast<std::uintptr_t>(&RaiseHere);
  // Inside the raising routine, not the exception object somewhere in memory.
  EXPECT_GT(address, start);
  // 512 bytes is a generous upper bound for the length of so small a routine.
  EXPECT_LT(address, start + 512) << entry;
}

TEST_F(QelLogFileTest, ExceptionEntriesNameTheSender) {
  App->SetOptions({aoLogException});
  App->SetLogMask("l");
  TComponent named(nullptr);
  named.SetName("Panel1");
  TComponent unnamed(nullptr);
  App->LogException(&named);  // not inside a handler: nothing
  try {
    throw EInvalidOperation("bad move");
  } catch (...) {
    App->LogException(&named);
    App->LogException(&unnamed);
  }
  bool cancelled = true;
  // The handler reads cancelled by reference, so the assignment further down changes its answer.
  // When it cancels, the exception is neither logged nor shown.
  App->SetOnException([&](TObject*, Exception&, bool& cancel) { cancel = cancelled; });
  Exception e("quiet");
  App->HandleException(nullptr, e);
  cancelled = false;
  Exception shown("shown");
  App->HandleException(nullptr, shown);
  TStringList lines;
  lines.SetText(Read(App->LogName()));
  // Two entries come from inside the catch block and one from "shown"; the call outside a handler
  // and the cancelled "quiet" add none.
  ASSERT_EQ(lines.Count(), 3);
  // Only the beginnings are compared, as the address varies. A sender without a name gives just
  // its class, and a null sender gives no prefix.
  EXPECT_EQ(lines.Get(0).rfind("TComponent (Name: Panel1): bad move, Address: ", 0), 0u);
  EXPECT_EQ(lines.Get(1).rfind("TComponent: bad move, Address: ", 0), 0u);
  EXPECT_EQ(lines.Get(2).rfind("shown, Address: ", 0), 0u);
  EXPECT_NE(Errors.str().find("shown"), String::npos);
  EXPECT_EQ(Errors.str().find("quiet"), String::npos);
}

}  // namespace
