// The guide's and the README's code samples are verbatim excerpts of the example programs, and
// the guide lists exactly the effect names the registry accepts.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

#include "pack/engine/QelFxEffect.h"
#include "pack/image/QelFxBitmap.h"
#include "tests/docs/DocSamples.h"

namespace {

namespace fs = std::filesystem;

const fs::path kRoot = SHIMMER_SOURCE_DIR;

std::string Joined(const std::vector<std::string>& Lines) {
  std::string text;
  for (const std::string& line : Lines) text += line + "\n";
  return text;
}

TEST(GuideSamples, EveryCodeSampleOfTheDocumentsIsTheTextOfItsFile) {
  struct TCase {
    fs::path Document;
    std::size_t AtLeast;  // marked samples, so that a document that lost its markers fails
  } cases[] = {{kRoot / "docs" / "guide.md", 8}, {kRoot / "README.md", 2}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Document.string());
    const std::string markdown = ReadTextFile(c.Document);
    const auto samples = DocSamples(markdown);
    const auto marked = std::count_if(samples.begin(), samples.end(), [](const TDocSample& s) { return !s.File.empty(); });
    EXPECT_GE(static_cast<std::size_t>(marked), c.AtLeast);
    EXPECT_EQ(Joined(SampleProblems(markdown, c.Document.parent_path(), kRoot)), "");
  }
}

TEST(GuideSamples, TheCheckReportsEachKindOfDrift) {
  const std::string markdown =
      "From [examples/form-program/main.cpp](../examples/form-program/main.cpp):\n"
      "```cpp\n    InitApplication();\n```\n"                                   // fine
      "From [examples/form-program/main.cpp](../examples/form-program/main.cpp):\n"
      "```cpp\n    InitApplication(); // changed\n```\n"                        // drifted
      "From [examples/nothing.cpp](../examples/nothing.cpp):\n```cpp\nx\n```\n"  // no such file
      "From [examples/form-program/main.cpp](../examples/render-frame/main.cpp):\n"
      "```cpp\nint main\n```\n"                                                 // wrong link
      "```cpp\nint x;\n```\n"                                                   // unmarked code
      "```sh\nmake\n```\n";                                                     // a command: fine
  EXPECT_EQ(Joined(SampleProblems(markdown, kRoot / "docs", kRoot)),
            "line 6: the sample is not in examples/form-program/main.cpp\n"
            "line 10: examples/nothing.cpp does not exist\n"
            "line 14: the link ../examples/render-frame/main.cpp is not examples/form-program/main.cpp\n"
            "line 17: cpp sample without its file\n");
}

TEST(GuideSamples, ASampleKeepsItsLinesAndIndentation) {
  const auto samples = DocSamples("From [a](b):\n```cpp\n  one\n\n  two\n```\n");
  ASSERT_EQ(samples.size(), 1u);
  EXPECT_EQ(samples[0].File, "a");
  EXPECT_EQ(samples[0].Text, "  one\n\n  two\n");
}

// The names in the guide's section "Effect names", in backquotes, in the registry's order.
std::vector<std::string> GuideEffectNames() {
  const std::string guide = ReadTextFile(kRoot / "docs" / "guide.md");
  const auto start = guide.find("\n## Effect names\n");
  EXPECT_NE(start, std::string::npos);
  const std::string section = guide.substr(start, guide.find("\n## ", start + 1) - start);
  static const std::regex name(R"(`(\[ [A-Z]+ \] - [^`]+)`)");
  std::vector<std::string> names;
  for (std::sregex_iterator i(section.begin(), section.end(), name), end; i != end; ++i) names.push_back((*i)[1]);
  return names;
}

TEST(GuideEffects, TheGuideListsTheRegisteredNamesInOrder) {
  InitFxImageUnit();
  InitFxEffectUnit();
  std::vector<std::string> registered;
  for (int i = 0; i < FxEffectNames->Count(); ++i) registered.push_back(FxEffectNames->Get(i));
  DoneFxEffectUnit();
  FinalizeFxImageUnit();
  ASSERT_EQ(registered.size(), 60u);  // the two special names and the 58 effects
  EXPECT_EQ(GuideEffectNames(), registered);
}

}  // namespace
