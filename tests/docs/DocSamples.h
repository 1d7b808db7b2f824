// The code samples of a Markdown document and the check that each is a verbatim excerpt of the
// file named on the line above it ("From [examples/x/main.cpp](../examples/x/main.cpp):").
#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct TDocSample {
  int Line = 0;          // of the opening fence, counted from 1
  std::string Language;  // the fence's info string
  std::string File;      // the marked file, relative to the source root; empty when unmarked
  std::string Link;      // the marker's link target, relative to the document's folder
  std::string Text;      // the lines between the fences, each ending in a newline
};

std::vector<TDocSample> DocSamples(const std::string& Markdown);

// One line per problem: a code sample without a marker, a marked file that does not exist or
// whose link points elsewhere, a sample that is not verbatim in its file.
std::vector<std::string> SampleProblems(const std::string& Markdown, const std::filesystem::path& DocFolder,
                                        const std::filesystem::path& SourceRoot);

std::string ReadTextFile(const std::filesystem::path& Path);
