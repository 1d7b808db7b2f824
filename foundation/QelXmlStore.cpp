// Settings as an XML tree: reading the tree into sections and values, writing them as one.
#include "foundation/QelXmlStore.h"

#include "foundation/QelSafeFile.h"
#include "foundation/QelSettingsText.h"
#include "foundation/xml/QelXmlChars.h"
#include "foundation/xml/QelXmlDocument.h"
#include "foundation/xml/QelXmlError.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Streams.h"

namespace {

// Never returns, and callers rely on that: ParseXmlSettingsText uses the root pointer right after
// the check that ends here, with no branch of its own.
[[noreturn]] void Damaged(const String& SourceName, const String& What) {
  throw EParserError(Format("%s: %s", SourceName, What));
}

// Turns the exception of QelXmlCheckChars into a yes or no. The label "a setting" only goes into
// the message dropped here. An empty text, tabs and line breaks count as carried.
bool XmlCanCarry(const String& Text) {
  try {
    QelXmlCheckChars(Text, "a setting");
  } catch (const EQelXmlError&) {
    return false;
  }
  return true;
}

// A name or text as stored: as it is, or unquoted when the value element is marked quoted.
String Stored(const String& Text, bool Quoted, const String& SourceName, const String& What) {
  String plain = Text;
  // Unquoting is tried only under the mark, so an unmarked text that happens to look quoted is
  // kept as it stands.
  if (Quoted && !TryUnquoteText(Text, plain)) Damaged(SourceName, What + " is marked quoted but is not");
  return plain;
}

void ReadValue(const TQelXmlNode& Value, const String& SourceName, TQelSettingsTreeBuilder& Tree) {
  // One mark covers both the name and the text of the element, and only the exact value "1" sets
  // it.
  const bool quoted = Value.GetAttribute("quoted") == "1";
  if (!Value.HasAttribute("name")) Damaged(SourceName, "a <value> has no name");
  const String name = Stored(Value.GetAttribute("name"), quoted, SourceName, "a value's name");
  TQelSettingValue v;
  // A missing kind leaves the default of TQelSettingValue in place; a kind that is present but
  // unknown is refused.
  if (Value.HasAttribute("kind") && !ValueKindFromName(Value.GetAttribute("kind"), v.Kind)) {
    Damaged(SourceName, "the value \"" + name + "\" has an unknown kind \"" + Value.GetAttribute("kind") + "\"");
  }
  // Tested after unquoting, so a quoted name that unquotes to nothing is refused as well.
  if (name.empty()) Damaged(SourceName, "a <value> has an empty name");
  v.Text = Stored(Value.Text(), quoted, SourceName, "the text of \"" + name + "\"");
  Tree.Add(name, v);  // of a repeated name the first counts
}

// Sections have no quoted form, unlike values, so a section name that XML cannot carry is refused
// here instead of being escaped.
void CheckSection(const String& Section) {
  if (Section.empty() || !XmlCanCarry(Section)) {
    throw EInvalidArgument(Format("An XML settings file cannot hold the section \"%s\": %s", Section,
                                  Section.empty() ? "its name is empty" : "its name holds a character XML cannot carry"));
  }
}

}  // namespace

// Only emptiness is refused for the value name, because FormatXmlSettingsText can quote a name
// with characters XML cannot carry.
void TQelXmlStore::CheckName(const String& Section, const String& Name) const {
  CheckSection(Section);
  if (Name.empty()) {
    throw EInvalidArgument(Format(
        "An XML settings file cannot hold the value \"%s\" in section \"%s\": the value name is empty", Name,
        Section));
  }
}

TQelSettingsTree ParseXmlSettingsText(const String& Text, const String& SourceName) {
  std::unique_ptr<TQelXmlDocument> doc;
  try {
    doc = QelXmlParse(Text);
  } catch (const EQelXmlError& e) {
    // The parser's reason and line are put into the settings error format; the line is 0 when the
    // failure has no place in the text.
    throw EParserError(Format("%s(%d): %s", SourceName, e.Line(), e.Reason()));
  }
  const TQelXmlNode* root = doc->DocumentElement();
  if (!root || root->Name() != "settings") Damaged(SourceName, "the root element is not <settings>");
  TQelSettingsTreeBuilder tree;
  // Only direct children with these exact names are visited, so other elements, comments and stray
  // text are passed over without an error.
  for (const TQelXmlNode* section : root->FindChildren("section")) {
    if (!section->HasAttribute("name") || section->GetAttribute("name").empty()) {
      Damaged(SourceName, "a <section> has no name");
    }
    tree.BeginSection(section->GetAttribute("name"));
    for (const TQelXmlNode* value : section->FindChildren("value")) ReadValue(*value, SourceName, tree);
  }
  return tree.Take();
}

String FormatXmlSettingsText(const TQelSettingsTree& Tree) {
  const TQelXmlStore store;
  TQelXmlDocument doc;
  TQelXmlNode* root = doc.AddElement("settings");
  for (const TQelSettingSection& s : Tree.Sections()) {
    TQelXmlNode* section = root->AddElement("section");
    CheckSection(s.Name);
    section->SetAttribute("name", s.Name);
    for (const TQelSettingEntry& e : s.Entries) {
      store.CheckName(s.Name, e.Name);
      TQelXmlNode* value = section->AddElement("value");
      // If either part needs quoting, both are quoted, since ReadValue applies the one mark to
      // both. A plain name "Key" whose text holds U+0001 is therefore written quoted too.
      const bool quoted = !XmlCanCarry(e.Name) || !XmlCanCarry(e.Value.Text);
      value->SetAttribute("name", quoted ? QuoteText(e.Name) : e.Name);
      value->SetAttribute("kind", ValueKindName(e.Value.Kind));
      if (quoted) value->SetAttribute("quoted", "1");
      value->SetText(quoted ? QuoteText(e.Value.Text) : e.Value.Text);
    }
  }
  return doc.SaveToText();
}

TQelSettingsTree TQelXmlStore::Load(const String& FileName) const {
  TFileStream stream(FileName, fmOpenRead);
  String text(static_cast<std::size_t>(stream.Size()), '\0');
  stream.ReadBuffer(text.data(), static_cast<std::int64_t>(text.size()));
  return ParseXmlSettingsText(text, FileName);
}

void TQelXmlStore::Save(const TQelSettingsTree& Tree, const String& FileName) const {
  // The whole text is built before the save is called, so a section or value name that is refused
  // throws before the file is touched.
  SaveFileAtomically(FileName, FormatXmlSettingsText(Tree));
}
