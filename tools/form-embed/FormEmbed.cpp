// form-embed --pictures <dir> --output <file.cpp> <form.txt>...: resolves the picture
// directives of text form files and writes a C++ source that registers each form's text
// under its root class. Any problem stops it with one line naming the file and line.
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/base/FormParser.h"
#include "tools/form-embed/EmbedSource.h"
#include "tools/form-embed/PictureDirective.h"

namespace {

// A problem at a place: "file:line: what" (no line for the file as a whole).
struct TEmbedFailure {
  String Where;
  String What;
};

String ReadFile(const String& name) {
  std::ifstream in(name, std::ios::binary);
  std::ostringstream text;
  if (!in || !(text << in.rdbuf())) throw TEmbedFailure{name, "cannot read the file"};
  return text.str();
}

std::vector<String> SplitLines(const String& text) {
  std::vector<String> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == String::npos) end = text.size();
    lines.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

// The form text with its directives resolved, and the root class, which the text's syntax
// check yields. The check reads the text with each directive as an empty binary value, so
// its line numbers are those of the file.
TEmbeddedForm Embed(const String& file, const String& pictures) {
  String text = ReadFile(file);
  String resolved, checked;
  int number = 0;
  for (const String& line : SplitLines(text)) {
    ++number;
    const String where = file + ":" + std::to_string(number);
    try {
      if (auto directive = FindDirective(line)) {
        resolved += ResolveDirective(*directive, pictures) + "\n";
        checked += directive->Indent + directive->Property + " = {}\n";
        continue;
      }
    } catch (const Exception& e) {  // EFormEmbedError, or the platform's own for a bad picture
      throw TEmbedFailure{where, e.Message()};
    }
    resolved += line + "\n";
    checked += line + "\n";
  }
  try {
    return TEmbeddedForm{file, ParseFormText(checked).ClassName, resolved};
  } catch (const EParserError& e) {
    String message = e.Message();  // "Line <n>: ..." becomes "file:<n>: ..."
    if (message.compare(0, 5, "Line ") == 0 && message.find(':') != String::npos) {
      throw TEmbedFailure{file + ":" + message.substr(5, message.find(':') - 5), message.substr(message.find(':') + 2)};
    }
    throw TEmbedFailure{file, message};
  }
}

int Usage() {
  std::fprintf(stderr, "usage: form-embed --pictures <dir> --output <file.cpp> <form.txt>...\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  String pictures = ".", output;
  std::vector<String> files;
  for (int i = 1; i < argc; ++i) {
    String arg = argv[i];
    if ((arg == "--pictures" || arg == "--output") && i + 1 < argc) {
      (arg == "--pictures" ? pictures : output) = argv[++i];
    } else if (arg.rfind("--", 0) == 0) {
      return Usage();
    } else {
      files.push_back(arg);
    }
  }
  if (output.empty() || files.empty()) return Usage();
  try {
    std::vector<TEmbeddedForm> forms;
    std::map<String, String> classes;  // root class -> its form file
    for (const String& file : files) {
      forms.push_back(Embed(file, pictures));
      auto [it, added] = classes.emplace(forms.back().ClassName, file);
      if (!added) throw TEmbedFailure{file, "class " + it->first + " already has the form " + it->second};
    }
    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    if (!(out << EmbedSource(forms)) || !out.flush()) throw TEmbedFailure{output, "cannot write the file"};
  } catch (const TEmbedFailure& f) {
    std::fprintf(stderr, "form-embed: %s: %s\n", f.Where.c_str(), f.What.c_str());
    std::remove(output.c_str());
    return 1;
  }
  return 0;
}
