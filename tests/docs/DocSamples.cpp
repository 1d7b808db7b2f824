// Reading fenced samples and their markers out of Markdown, and comparing them with the files.
#include "tests/docs/DocSamples.h"

#include <fstream>
#include <regex>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Samples in these languages are program text and must come from a file; shell commands and
// program output need not.
bool IsCode(const std::string& Language) { return Language == "cpp" || Language == "cmake" || Language == "text"; }

}  // namespace

// Reads the bytes unchanged, so SampleProblems compares line ends exactly as stored. A file that
// cannot be opened gives an empty string.
std::string ReadTextFile(const fs::path& Path) {
  std::ifstream in(Path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<TDocSample> DocSamples(const std::string& Markdown) {
  // The whole line must match, from "From [" to the closing colon: "From [a](b):" gives File "a"
  // and Link "b".
  static const std::regex marker(R"(^From \[([^\]]+)\]\(([^)]+)\):$)");
  std::vector<TDocSample> samples;
  std::istringstream in(Markdown);
  std::string line, previous;
  TDocSample* open = nullptr;
  for (int number = 1; std::getline(in, line); ++number) {
    // A line that begins with three backquotes opens a sample or closes the open one, so fences do
    // not nest.
    if (line.rfind("```", 0) == 0) {
      if (open) {
        open = nullptr;
      } else {
        // The pointer kept in open stays valid because the vector grows only at an opening fence,
        // when open is null.
        TDocSample& sample = samples.emplace_back();
        sample.Line = number;
        sample.Language = line.substr(3);
        if (std::smatch m; std::regex_match(previous, m, marker)) {
          sample.File = m[1];
          sample.Link = m[2];
        }
        open = &sample;
      }
    } else if (open) {
      open->Text += line + "\n";
    }
    // Only the line directly above a fence can be its marker; a blank line between them leaves the
    // sample unmarked.
    previous = line;
  }
  return samples;
}

std::vector<std::string> SampleProblems(const std::string& Markdown, const fs::path& DocFolder,
                                        const fs::path& SourceRoot) {
  std::vector<std::string> problems;
  for (const TDocSample& sample : DocSamples(Markdown)) {
    const std::string where = "line " + std::to_string(sample.Line) + ": ";
    if (sample.File.empty()) {
      if (IsCode(sample.Language)) problems.push_back(where + sample.Language + " sample without its file");
      continue;
    }
    const fs::path file = SourceRoot / sample.File;
    std::error_code error;
    if (!fs::is_regular_file(file)) {
      problems.push_back(where + sample.File + " does not exist");
    } else if (!fs::equivalent(DocFolder / sample.Link, file, error)) {
      problems.push_back(where + "the link " + sample.Link + " is not " + sample.File);
    } else if (ReadTextFile(file).find(sample.Text) == std::string::npos) {
      problems.push_back(where + "the sample is not in " + sample.File);
    }
  }
  return problems;
}
