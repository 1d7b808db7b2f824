// The value side of TReader and TWriter: reading one custom property's values from the
// parsed text, and writing values in the text form format.
#include "platform/base/Filer.h"

#include <charconv>
#include <cmath>

#include "platform/base/Exceptions.h"
#include "platform/base/FormText.h"
#include "platform/base/StrUtils.h"
#include "platform/base/Persistent.h"
#include "platform/base/Streams.h"

// ---- TReader ----

void TReader::ErrorAt(int Line, const String& What) const { throw EReadError(Format("Line %d: %s", Line, What)); }

// Hands out the next value for all the Read methods. Inside a list it takes the innermost list's
// next item; outside, the property's single value, which can be taken only once. The result refers
// into the parsed form, not to a copy.
const TFormValue& TReader::NextValue() {
  if (!FPendingValue) throw EReadError("No property value is being read");
  if (!FLists.empty()) {
    // Bound by reference so that the increment below moves the stored position.
    auto& [list, index] = FLists.back();
    if (index >= list->Items.size()) ErrorAt(list->Line, "Unexpected end of list");
    return list->Items[index++];
  }
  if (FConsumed) ErrorAt(FPendingValue->Line, "Property value already read");
  FConsumed = true;
  return *FPendingValue;
}

const TFormValue& TReader::Expect(int kind, const char* what) {
  // The value is used up before its kind is checked, so a caller that catches the error cannot
  // read it again as another kind.
  const TFormValue& v = NextValue();
  if (v.Kind != kind) ErrorAt(v.Line, Format("%s expected", what));
  return v;
}

std::int64_t TReader::ReadInteger() { return Expect(TFormValue::vkInteger, "Integer").Integer; }

bool TReader::ReadBoolean() {
  const TFormValue& v = Expect(TFormValue::vkIdent, "Boolean");
  if (SameText(v.Text, "True")) return true;
  if (SameText(v.Text, "False")) return false;
  ErrorAt(v.Line, "Boolean expected");
}

double TReader::ReadFloat() {
  const TFormValue& v = NextValue();
  if (v.Kind == TFormValue::vkFloat) return v.Float;
  // Whole numbers are accepted too, so a property written as 5 reads as 5.0.
  if (v.Kind == TFormValue::vkInteger) return static_cast<double>(v.Integer);
  ErrorAt(v.Line, "Floating point number expected");
}

String TReader::ReadString() { return Expect(TFormValue::vkString, "String").Text; }

String TReader::ReadIdent() { return Expect(TFormValue::vkIdent, "Identifier").Text; }

// The list is itself fetched as a value, so a nested list first advances the position in its outer
// list and then becomes the innermost one.
void TReader::ReadListBegin() { FLists.emplace_back(&Expect(TFormValue::vkList, "List"), 0); }

// Also true when no list is open, so a loop that runs until the end of the list stops at once.
bool TReader::EndOfList() const { return FLists.empty() || FLists.back().second >= FLists.back().first->Items.size(); }

void TReader::ReadListEnd() {
  if (FLists.empty()) throw EReadError("No list is being read");
  // Items left unread are an error, reported at the line of the list.
  if (!EndOfList()) ErrorAt(FLists.back().first->Line, "End of list expected");
  FLists.pop_back();
}

void TReader::DefineProperty(const String& Name, TReaderProc ReadData, TWriterProc, bool) {
  // The instance offers its custom properties one after another, and only the one whose name
  // matches the pending name, ignoring case, gets to read. Once one is handled, the later offers
  // do nothing.
  if (FHandled || !FPendingName || !SameText(Name, *FPendingName) || !ReadData) return;
  FHandled = true;
  ReadData(*this);
}

void TReader::DefineBinaryProperty(const String& Name, TStreamProc ReadData, TStreamProc, bool) {
  if (FHandled || !FPendingName || !SameText(Name, *FPendingName) || !ReadData) return;
  FHandled = true;
  const TFormValue& v = Expect(TFormValue::vkBinary, "Binary value");
  TMemoryStream stream;
  if (!v.Bytes.empty()) stream.WriteBuffer(v.Bytes.data(), static_cast<std::int64_t>(v.Bytes.size()));
  // Writing left the position at the end, so it goes back to 0 for ReadData to find the bytes.
  stream.SetPosition(0);
  ReadData(stream);
}

bool TReader::ReadDefinedProperty(TPersistent* Instance, const String& Name, const TFormValue& Value) {
  // Only addresses are kept, so Name and Value must stay alive until the call returns.
  FPendingName = &Name;
  FPendingValue = &Value;
  FHandled = false;
  FConsumed = false;
  FLists.clear();
  // The destructor clears the pending state also when a read procedure throws, so no pointer to
  // the caller's arguments remains.
  struct Reset {
    TReader* r;
    ~Reset() {
      r->FPendingName = nullptr;
      r->FPendingValue = nullptr;
      r->FLists.clear();
    }
  } reset{this};
  Instance->DefineProperties(this);
  // False means that the instance offered no readable property of this name.
  return FHandled;
}

// ---- TWriter ----

namespace {

// Such bytes have 10 as their top two bits: in the pair C3 A9, A9 & C0 is 80, so no break may come
// before it.
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Quoted runs of printable text, #nnn for control characters, long text split with '+' over
// lines (never inside a UTF-8 sequence).
String QuoteString(const String& s, const String& continuation) {
  constexpr size_t lineLength = 64;
  if (s.empty()) return "''";
  String out;
  bool inQuote = false;
  size_t run = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    // Counts bytes of s, not of the output. 70 plain letters give pieces of 64 and 6, while
    // exactly 64 stay in one piece, since the break waits for a further character.
    if (run >= lineLength && !IsContinuationByte(c)) {
      if (inQuote) out += '\'';
      out += " +";
      out += continuation;
      inQuote = false;
      run = 0;
    }
    // Where char is signed, bytes from 0x80 up would be negative and pass for control characters
    // without this cast.
    auto u = static_cast<unsigned char>(c);
    if (u < 0x20 || u == 0x7F) {
      if (inQuote) out += '\'';
      inQuote = false;
      // Codes stand outside the quotes: a, line feed, b becomes 'a'#10'b'.
      out += Format("#%d", static_cast<int>(u));
    } else {
      if (!inQuote) out += '\'';
      inQuote = true;
      out += c;
      // A quote within the text is doubled: it's becomes 'it''s'.
      if (c == '\'') out += '\'';
    }
    ++run;
  }
  if (inQuote) out += '\'';
  return out;
}

}  // namespace

void TWriter::WriteValue(const String& Text) {
  // Each list item goes on a line of its own, while a single value continues the line that
  // BeginProperty started.
  if (FListDepth > 0) {
    FOut += '\n' + Indent(1) + Text;
  } else {
    FOut += Text;
  }
}

void TWriter::WriteInteger(std::int64_t Value) { WriteValue(std::to_string(Value)); }

void TWriter::WriteBoolean(bool Value) { WriteValue(Value ? "True" : "False"); }

void TWriter::WriteFloat(double Value) {
  // to_chars would write these as words such as inf or nan, which are not numbers in the form
  // text.
  if (!std::isfinite(Value)) throw EWriteError("Cannot write an infinite or undefined floating point value");
  char buf[64];
  auto res = std::to_chars(buf, buf + sizeof buf, Value);
  String text(buf, res.ptr);
  // Shortest text that reads back to the same double; a point keeps it a float (-0.0 too).
  if (text.find_first_of(".e") == String::npos) text += ".0";
  WriteValue(text);
}

void TWriter::WriteString(const String& Value) { WriteValue(QuoteString(Value, '\n' + Indent(2))); }

void TWriter::WriteIdent(const String& Value) { WriteValue(Value); }

void TWriter::WriteListBegin() {
  // The bracket is written before the depth grows, so a nested list's bracket is placed as an item
  // of the outer list.
  WriteValue("(");
  ++FListDepth;
}

void TWriter::WriteListEnd() {
  // The check keeps the depth from going below zero. The bracket follows the last item on the same
  // line.
  if (FListDepth > 0) --FListDepth;
  FOut += ')';
}

void TWriter::WriteBinary(const std::vector<std::uint8_t>& Bytes) {
  static const char digits[] = "0123456789ABCDEF";
  FOut += '{';
  for (size_t i = 0; i < Bytes.size(); ++i) {
    // 32 bytes make a line of 64 digits. The high half of a byte comes first, so 0xA5 is written
    // as A5, and no bytes at all give "{}".
    if (i % 32 == 0) FOut += '\n' + Indent(1);
    FOut += digits[Bytes[i] >> 4];
    FOut += digits[Bytes[i] & 15];
  }
  FOut += '}';
}

void TWriter::DefineProperty(const String& Name, TReaderProc, TWriterProc WriteData, bool HasData) {
  // A property without data leaves no trace in the text, not even its name.
  if (!HasData || !WriteData) return;
  BeginProperty(FPrefix + Name);
  WriteData(*this);
  EndProperty();
}

void TWriter::DefineBinaryProperty(const String& Name, TStreamProc, TStreamProc WriteData, bool HasData) {
  if (!HasData || !WriteData) return;
  TMemoryStream stream;
  // The bytes are collected before the property is begun, so if WriteData throws, nothing of this
  // property has been written.
  WriteData(stream);
  const auto* bytes = static_cast<const std::uint8_t*>(stream.Memory());
  std::vector<std::uint8_t> data;
  if (bytes) data.assign(bytes, bytes + stream.Size());
  BeginProperty(FPrefix + Name);
  WriteBinary(data);
  EndProperty();
}

// Leaves the line open after the equals sign, so the value has to be written next, before
// EndProperty.
void TWriter::BeginProperty(const String& Name) { FOut += Indent() + Name + " = "; }
