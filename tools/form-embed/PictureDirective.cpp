// Finding picture directives in a form line and turning them into the binary Data text.
#include "tools/form-embed/PictureDirective.h"

#include <cctype>
#include <filesystem>
#include <memory>

#include "platform/base/Filer.h"
#include "platform/base/Format.h"
#include "platform/vcl/Picture.h"
#include "platform/vcl/PictureFormats.h"

namespace {

// Works in two steps: FindDirective parses a line into its parts without touching the disk, then
// ResolveDirective loads the picture and has the form writer produce the value text. A line
// without a directive yields nothing, while a malformed one throws, so a typing mistake is not
// passed on as plain form text. Messages leave out the form file and line, which the caller adds.
String Trim(const String& s) {
  std::size_t b = s.find_first_not_of(" \t\r"), e = s.find_last_not_of(" \t\r");
  return b == String::npos ? String() : s.substr(b, e - b + 1);
}

// The position of the first `@` outside the line's quoted strings ('...' with '' inside).
std::size_t FindAt(const String& line) {
  // The @ in 'a@b' is skipped. A quote left open hides the rest of the line.
  bool quoted = false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\'') quoted = !quoted;  // a doubled quote toggles twice
    if (!quoted && line[i] == '@') return i;
  }
  return String::npos;
}

bool IsIdent(const String& s) {
  // Empty text fails here, which is also how a missing class name or property is caught. Dots are
  // accepted for nested names such as Picture.Data.
  if (s.empty() || std::isdigit(static_cast<unsigned char>(s[0]))) return false;
  for (char c : s) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '.') return false;
  }
  return true;
}

std::unique_ptr<TGraphic> LoadGraphic(const TPictureDirective& d, const String& directory) {
  TGraphicClass cls = FindFormatByClassName(d.ClassName);
  if (!cls) throw EFormEmbedError(Format("unknown graphic class %s", d.ClassName));
  std::filesystem::path path = std::filesystem::path(directory) / d.File;
  std::error_code error;
  // The error_code overload reports a path that cannot be examined as not found instead of
  // throwing a filesystem exception.
  if (!std::filesystem::is_regular_file(path, error)) throw EFormEmbedError(Format("picture not found: %s", path.string()));
  std::unique_ptr<TGraphic> graphic(static_cast<TGraphic*>(cls->Create()));
  try {
    graphic->LoadFromFile(path.string());
  } catch (const Exception& e) {
    throw EFormEmbedError(Format("cannot read picture %s as %s: %s", path.string(), cls->Name, e.Message()));
  }
  if (graphic->Empty()) throw EFormEmbedError(Format("picture %s is empty", path.string()));
  return graphic;
}

}  // namespace

std::optional<TPictureDirective> FindDirective(const String& Line) {
  std::size_t at = FindAt(Line);
  if (at == String::npos) return std::nullopt;
  std::size_t open = Line.find('(', at);
  // Without a parenthesis the rest of the line counts as the kind, so a bare @picture passes this
  // check and is rejected as malformed below.
  String kind = Trim(Line.substr(at + 1, open == String::npos ? String::npos : open - at - 1));
  if (kind != "picture" && kind != "graphic") {
    throw EFormEmbedError(Format("unknown directive @%s (known: @picture, @graphic)", kind));
  }
  const String usage = Format("expected Name = @%s(TGraphicClass, file)", kind);
  std::size_t close = Line.find(')', open);
  std::size_t equals = Line.rfind('=', at);
  // The npos tests must come first, since the substr calls rely on valid positions. The first
  // closing parenthesis ends the directive, so a file named a(1).bmp leaves text behind it and is
  // refused.
  if (open == String::npos || close == String::npos || equals == String::npos || !Trim(Line.substr(close + 1)).empty() ||
      !Trim(Line.substr(equals + 1, at - equals - 1)).empty()) {
    throw EFormEmbedError("malformed @" + kind + ": " + usage);
  }
  TPictureDirective d;
  std::size_t indentEnd = Line.find_first_not_of(" \t");
  d.Indent = Line.substr(0, indentEnd);
  d.Property = Trim(Line.substr(indentEnd, equals - indentEnd));
  d.Picture = kind == "picture";
  String args = Line.substr(open + 1, close - open - 1);
  // Only the first comma separates, so a file name may contain more. With no comma both fields
  // stay empty and the next check throws.
  std::size_t comma = args.find(',');
  if (comma != String::npos) {
    d.ClassName = Trim(args.substr(0, comma));
    d.File = Trim(args.substr(comma + 1));
  }
  if (!IsIdent(d.Property) || !IsIdent(d.ClassName) || d.File.empty()) {
    throw EFormEmbedError("malformed @" + kind + ": " + usage);
  }
  return d;
}

String ResolveDirective(const TPictureDirective& Directive, const String& Directory) {
  std::unique_ptr<TGraphic> graphic = LoadGraphic(Directive, Directory);
  // The form writer itself turns the Data property into text, so the bytes and their layout
  // are what a saved form holds.
  TWriter writer(nullptr);
  if (Directive.Picture) {
    TPicture picture;
    picture.SetGraphic(graphic.get());
    picture.DefineProperties(&writer);
  } else {
    graphic->DefineProperties(&writer);
  }
  String text = writer.Text();
  const String head = "Data = ";
  if (text.compare(0, head.size(), head) != 0) throw EFormEmbedError("the graphic wrote no Data property");
  String value;
  for (std::size_t i = head.size(); i < text.size(); ++i) {
    if (text[i] == '\n' && i + 1 < text.size()) {
      // The writer's own indentation follows the added one, so nesting is kept. A final newline is
      // dropped, because the caller ends the line itself.
      value += '\n' + Directive.Indent;  // the writer's continuation lines, moved to this depth
    } else if (text[i] != '\n') {
      value += text[i];
    }
  }
  return Directive.Indent + Directive.Property + " = " + value;
}
