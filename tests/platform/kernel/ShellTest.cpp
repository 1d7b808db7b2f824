// ShellExecute's "open": the opener gets the target as one argument, never through a shell.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "platform/kernel/Shell.h"

namespace fs = std::filesystem;

namespace {

// A small shell script takes the place of the desktop's opener, and the tests check what it was
// handed. SetUp passes the script and its record file to ShellExecute and the started process
// through environment variables. Recorded waits for the record, reads it and deletes it, so a test
// that launches twice must collect the first record before the second launch. The failure test
// checks return values and that no record appeared.
class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Dir = fs::temp_directory_path() / ("shimmer-shell-" + std::to_string(::getpid()));
    fs::create_directories(Dir);
    Record = Dir / "args.txt";
    // Writes its arguments one per line and its working directory last.
    fs::path script = Dir / "opener.sh";
    // The script fills a .tmp file and renames it as its last step, so the existence of Record
    // means that it is complete. The stream is a temporary, closed at the end of this statement,
    // before anything runs the script.
    std::ofstream(script) << "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$SHIMMER_TEST_RECORD.tmp\"\npwd >> "
                             "\"$SHIMMER_TEST_RECORD.tmp\"\nmv \"$SHIMMER_TEST_RECORD.tmp\" \"$SHIMMER_TEST_RECORD\"\n";
    fs::permissions(script, fs::perms::owner_all);
    ::setenv("SHIMMER_SHELL_OPEN", script.c_str(), 1);
    ::setenv("SHIMMER_TEST_RECORD", Record.c_str(), 1);
  }
  void TearDown() override {
    ::unsetenv("SHIMMER_SHELL_OPEN");
    ::unsetenv("SHIMMER_TEST_RECORD");
    fs::remove_all(Dir);
  }
  // What the opener recorded; waits for it, since the opener runs on its own.
  std::string Recorded() {
    // Gives up after 1000 waits of 10 ms, about ten seconds; the result is then an empty string.
    for (int i = 0; i < 1000 && !fs::exists(Record); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::ifstream in(Record);
    std::stringstream s;
    s << in.rdbuf();
    fs::remove(Record);
    return s.str();
  }
  fs::path Dir, Record;
};

TEST_F(ShellTest, OpensAUrlAsOneArgumentWithoutAShell) {
  const char* url = "https://example.org/a b?x=1&y=$(touch pwned);`id`";
  HINSTANCE r = ShellExecute(HWND(), "open", url, nullptr, nullptr, 1);
  EXPECT_GT(r.Value, 32u);
  std::string recorded = Recorded();
  // Keeps the first line with its newline, leaving out the working directory. Without a newline,
  // npos + 1 wraps to 0 and the comparison fails.
  EXPECT_EQ(recorded.substr(0, recorded.find('\n') + 1), std::string(url) + "\n");
  EXPECT_FALSE(fs::exists("pwned"));
  // A null verb is "open" too, in any case.
  EXPECT_GT(ShellExecute(HWND(), nullptr, "mailto:someone@example.org", nullptr, nullptr, 1).Value, 32u);
  EXPECT_EQ(Recorded().substr(0, 27), "mailto:someone@example.org\n");
  EXPECT_GT(ShellExecute(HWND(), "OPEN", "https://example.org", nullptr, nullptr, 1).Value, 32u);
  // Waits for the last opener to finish before TearDown deletes its directory.
  Recorded();
}

TEST_F(ShellTest, OpensAFileRelativeToTheGivenDirectory) {
  std::ofstream(Dir / "read me.txt") << "x";
  HINSTANCE r = ShellExecute(HWND(), "open", "read me.txt", "--ignored", Dir.c_str(), 1);
  EXPECT_GT(r.Value, 32u);
  // The whole record is compared, so passing on "--ignored" would show as an extra line.
  EXPECT_EQ(Recorded(), (Dir / "read me.txt").string() + "\n" + fs::canonical(Dir).string() + "\n");
}

TEST_F(ShellTest, FailuresGiveSmallValuesAndStartNothing) {
  struct TCase {
    const char* Verb;
    const char* File;
    const char* Dir;
    std::uint32_t Expected;
  } cases[] = {
      {"print", "https://example.org", nullptr, SE_ERR_NOASSOC},
      {"edit", "https://example.org", nullptr, SE_ERR_NOASSOC},
      {"open", "", nullptr, SE_ERR_FNF},
      {"open", nullptr, nullptr, SE_ERR_FNF},
      {"open", "/no/such/file.txt", nullptr, SE_ERR_FNF},
      {"open", "x.txt", "/no/such/dir", SE_ERR_PNF},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.File ? c.File : "(null)");
    EXPECT_EQ(ShellExecute(HWND(), c.Verb, c.File, nullptr, c.Dir, 1).Value, c.Expected);
  }
  ::setenv("SHIMMER_SHELL_OPEN", (Dir / "no-such-opener").c_str(), 1);
  EXPECT_EQ(ShellExecute(HWND(), "open", "https://example.org", nullptr, nullptr, 1).Value, SE_ERR_NOASSOC);
  EXPECT_FALSE(fs::exists(Record));
}

}  // namespace
