// form-embed on bad input: it stops with exit code 1 and one line naming the file and line,
// and writes no source; `@` inside a quoted string is no directive.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "tests/tools/ToolRun.h"

namespace {

namespace fs = std::filesystem;

// Runs form-embed as a separate program on small forms written for each case, then judges its exit
// code, its output and the source file it leaves or does not leave. Write puts a form into the
// test's own directory, Embed calls the tool on it and Output names the file to be generated. The
// directory is made before each test and removed after it, so a generated file found there cannot
// stem from an earlier test.
class FormEmbedRun : public ::testing::Test {
 protected:
  void SetUp() override {
    Dir = fs::temp_directory_path() / ("form-embed-test-" + std::to_string(::getpid()));
    fs::create_directories(Dir);
  }
  void TearDown() override { fs::remove_all(Dir); }

  std::string Write(const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // tool opens it. Binary mode keeps the line ends as given.
    std::ofstream(Dir / name, std::ios::binary) << text;
    // The full path, because the tool's messages are compared with it word for word.
    return (Dir / name).string();
  }
  TToolResult Embed(const std::vector<std::string>& forms) {
    std::string line = Quoted(SHIMMER_FORM_EMBED);
    for (const std::string& arg : {std::string("--pictures"), Quoted(SHIMMER_DEMO_PICTURES), std::string("--output"),
                                   Quoted(Output().string())}) {
      line.append(" ").append(arg);
    }
    // The forms keep the order given, which decides the file blamed in a clash.
    for (const std::string& f : forms) line.append(" ").append(Quoted(f));
    return RunTool(line);
  }
  fs::path Output() const { return Dir / "forms.cpp"; }

  fs::path Dir;
};

// A small form whose third line is the given property line.
std::string FormWith(const std::string& line) {
  // A line follows the given one, so an unclosed directive has more text after it and must still
  // be reported on its own line.
  return "object Sample: TSample\n  Tag = 1\n" + line + "\n  Caption = 'after'\nend\n";
}

TEST_F(FormEmbedRun, BadInputStopsWithOneLineNamingFileAndLine) {
  struct TCase {
    const char* Line;
    const char* Says;
  } cases[] = {
      {"  Bitmap.Data = @graphic(TBitmap, missing.bmp)", "picture not found: "},
      {"  Bitmap.Data = @bitmap(TBitmap, animation.bmp)", "unknown directive @bitmap"},
      {"  Picture.Data = @picture(TGifImage, splash.jpg)", "unknown graphic class TGifImage"},
      {"  Picture.Data = @picture(TJPEGImage)", "malformed @picture"},
      {"  Picture.Data = @picture(TJPEGImage, splash.jpg", "malformed @picture"},
      {"  Picture.Data = @picture(TJPEGImage, splash.jpg) + 1", "malformed @picture"},
      {"  Caption = 'a' + @graphic(TBitmap, animation.bmp)", "malformed @graphic"},
      {"  Bitmap.Data = @graphic(TJPEGImage, animation.bmp)", "cannot read picture "},
      {"  Bitmap.Data = @graphic(TBitmap, splash.jpg)", "cannot read picture "},
      {"  Width = )", "Property value expected"},  // found by the form parser
  };
  for (const TCase& c : cases) {
    std::string form = Write("form.txt", FormWith(c.Line));
    TToolResult r = Embed({form});
    SCOPED_TRACE(c.Line);
    EXPECT_EQ(1, r.ExitCode);
    ASSERT_FALSE(r.Output.empty());
    // The first line break has to be the last character: for "ab" and a line break the size is 3
    // and the position 2.
    EXPECT_EQ(r.Output.size() - 1, r.Output.find('\n')) << "one line: " << r.Output;
    const std::string where = "form-embed: " + form + ":";
    // rfind with position 0 matches only at the start, so this tests a prefix.
    ASSERT_EQ(0u, r.Output.rfind(where, 0)) << r.Output;
    const std::string rest = r.Output.substr(where.size());
    EXPECT_EQ(0u, rest.rfind("3: ", 0)) << r.Output;
    EXPECT_NE(std::string::npos, rest.find(c.Says)) << r.Output;
    EXPECT_FALSE(fs::exists(Output()));
  }
}

TEST_F(FormEmbedRun, LinesAfterADirectiveKeepTheirNumbers) {
  std::string form = Write("form.txt", "object Sample: TSample\n  Bitmap.Data = @graphic(TBitmap, animation.bmp)\n"
                                       "  Caption = 'x'\n  Width = )\nend\n");
  TToolResult r = Embed({form});
  EXPECT_EQ(1, r.ExitCode);
  EXPECT_EQ("form-embed: " + form + ":4: Property value expected\n", r.Output);
}

TEST_F(FormEmbedRun, FilesThatCannotBeReadOrClash) {
  // Never written, so the message names the file without a line number.
  TToolResult missing = Embed({(Dir / "nothing.txt").string()});
  EXPECT_EQ(1, missing.ExitCode);
  EXPECT_EQ("form-embed: " + (Dir / "nothing.txt").string() + ": cannot read the file\n", missing.Output);

  // FormWith gives both forms the class TSample. The second file is reported, and the message
  // names the first as the holder of the class.
  std::string a = Write("a.txt", FormWith("  Width = 2"));
  std::string b = Write("b.txt", FormWith("  Width = 3"));
  TToolResult clash = Embed({a, b});
  EXPECT_EQ(1, clash.ExitCode);
  EXPECT_EQ("form-embed: " + b + ": class TSample already has the form " + a + "\n", clash.Output);
  EXPECT_FALSE(fs::exists(Output()));
}

TEST_F(FormEmbedRun, AnAtSignInsideAStringIsText) {
  // Doubled quotes are one quote inside a form string, so the directive-like text is still within
  // the string.
  std::string form = Write("form.txt", FormWith("  Hint = 'write to me@example.org, ''@picture(x)'''"));
  TToolResult r = Embed({form});
  ASSERT_EQ(0, r.ExitCode) << r.Output;
  std::ifstream in(Output());
  std::string source((std::istreambuf_iterator<char>(in)), {});
  // The doubled quotes are expected unchanged: the source carries the form's text as written, not
  // the decoded string.
  EXPECT_NE(std::string::npos, source.find("me@example.org, ''@picture(x)''")) << source;
  // The resource is registered under the class from the form's first line, not under the file
  // name.
  EXPECT_NE(std::string::npos, source.find("RegisterFormResource(\"TSample\""));
}

}  // namespace
