// Text forms of integers, floating-point numbers, booleans, dates and times, colours,
// rectangles and binary data in the settings stores.
#include "foundation/QelSettingsValues.h"

#include <charconv>
#include <cmath>
#include <system_error>

#include "platform/base/Exceptions.h"
#include "platform/base/StrUtils.h"

namespace {

// Writes setting values as text and reads them back strictly: the whole text must fit the form,
// apart from blanks around it. The public readers work on locals or assign last, so the caller's
// Value is untouched when they return false. Booleans and rectangles are read through
// TryTextToInt64, and dates with times through the two parsers for fixed-width forms.
bool IsDigits(const String& s) {
  if (s.empty()) return false;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
  }
  return true;
}

bool TryParseDate(const String& s, TDateTime& Value) {
  int y = 0, m = 0, d = 0;
  // The length is tested first, so the indexing and substr calls that follow stay inside the text.
  // IsDigits keeps signs and blanks out of the fields, and "2024-1-05" already fails on its length
  // of 9.
  return s.size() == 10 && s[4] == '-' && s[7] == '-' && IsDigits(s.substr(0, 4)) && IsDigits(s.substr(5, 2)) &&
         IsDigits(s.substr(8, 2)) && TryStrToInt(s.substr(0, 4), y) && TryStrToInt(s.substr(5, 2), m) &&
         TryStrToInt(s.substr(8, 2), d) && TryEncodeDate(y, m, d, Value);
}

// hh:nn, hh:nn:ss or hh:nn:ss.zzz
bool TryParseTime(const String& s, TDateTime& Value) {
  if (s.size() != 5 && s.size() != 8 && s.size() != 12) return false;
  if (s[2] != ':' || (s.size() > 5 && s[5] != ':') || (s.size() > 8 && s[8] != '.')) return false;
  const String hh = s.substr(0, 2), nn = s.substr(3, 2);
  // Parts left out count as zero: "07:30" is read as 07:30:00.000.
  const String ss = s.size() > 5 ? s.substr(6, 2) : "00", zzz = s.size() > 8 ? s.substr(9, 3) : "000";
  if (!IsDigits(hh) || !IsDigits(nn) || !IsDigits(ss) || !IsDigits(zzz)) return false;
  // stoi cannot raise here, as each part is two or three checked digits.
  return TryEncodeTime(std::stoi(hh), std::stoi(nn), std::stoi(ss), std::stoi(zzz), Value);
}

}  // namespace

bool TryTextToInt64(const String& Text, std::int64_t& Value) {
  const String t = Trim(Text);
  const char* end = t.data() + t.size();
  // from_chars takes a minus but no plus, so a plus is skipped by hand. In "+-5" it stays in place
  // and makes the parse fail.
  const char* start = t.data() + (t.size() > 1 && t[0] == '+' && t[1] != '-' ? 1 : 0);
  std::int64_t v = 0;
  const auto [at, ec] = std::from_chars(start, end, v);
  // Reaching the end is required, so "12px" fails; a number beyond 64 bits fails through ec.
  if (ec != std::errc() || at != end || t.empty()) return false;
  Value = v;
  return true;
}

String FloatToSettingText(double Value) {
  char buffer[64];
  // The shortest form of a double is far below 64 characters, so the result's error code needs no
  // test.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, Value);
  return String(buffer, result.ptr);
}

bool TryTextToFloat(const String& Text, double& Value) {
  const String t = Trim(Text);
  double v = 0;
  // from_chars also knows inf and nan, so all that FloatToSettingText writes can be read. A
  // leading plus is not accepted here, unlike for integers.
  const auto [at, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (ec != std::errc() || at != t.data() + t.size() || t.empty()) return false;
  Value = v;
  return true;
}

bool TryTextToBool(const String& Text, bool& Value) {
  const String t = LowerCase(Trim(Text));
  std::int64_t n = 0;
  // Numbers are tried before words: "-1" and "007" are true, "+0" is false.
  if (TryTextToInt64(t, n)) {
    Value = n != 0;
  } else if (t == "true" || t == "yes" || t == "on") {
    Value = true;
  } else if (t == "false" || t == "no" || t == "off") {
    Value = false;
  } else {
    return false;
  }
  return true;
}

String DateToSettingText(TDateTime Value) {
  WORD y = 0, m = 0, d = 0;
  DecodeDate(Value, y, m, d);
  return Format("%.4d-%.2d-%.2d", y, m, d);
}

String TimeToSettingText(TDateTime Value) {
  WORD h = 0, n = 0, s = 0, z = 0;
  DecodeTime(Value, h, n, s, z);
  return Format("%.2d:%.2d:%.2d.%.3d", h, n, s, z);
}

String DateTimeToSettingText(TDateTime Value) { return DateToSettingText(Value) + " " + TimeToSettingText(Value); }

bool TryTextToDateTime(const String& Text, TDateTime& Value) {
  const String t = Trim(Text);
  // The zeros stand for the half that is missing: a lone date gets midnight, a lone time gets day
  // 0. With both, "1899-12-29 06:00" gives -1 and 0.25, which combine to -1.25.
  TDateTime date = 0, time = 0;
  const std::size_t blank = t.find(' ');
  const bool ok = blank == String::npos ? (TryParseDate(t, date) || TryParseTime(t, time))
                                        : TryParseDate(t.substr(0, blank), date) && TryParseTime(t.substr(blank + 1), time);
  if (!ok) return false;
  // Before 1899-12-30 the day counts down while the time of day still counts up.
  Value = date < 0 ? date - time : date + time;
  return true;
}

String ColorToSettingText(TColor Value) { return ColorToString(Value); }

bool TryTextToColor(const String& Text, TColor& Value) {
  const String t = Trim(Text);
  if (t.empty()) return false;
  // StringToColor reports a bad text by raising; only EConvertError becomes false, and other
  // exceptions pass through.
  try {
    Value = StringToColor(t);
  } catch (const EConvertError&) {
    return false;
  }
  return true;
}

String RectToSettingText(const TRect& Value) {
  return Format("%d,%d,%d,%d", Value.Left, Value.Top, Value.Right, Value.Bottom);
}

bool TryTextToRect(const String& Text, TRect& Value) {
  int parts[4];
  std::size_t start = 0;
  for (int i = 0; i < 4; ++i) {
    // The last part runs to the end of the text, so in "1,2,3,4,5" it is "4,5" and is refused as a
    // number.
    const std::size_t comma = i < 3 ? Text.find(',', start) : Text.size();
    if (comma == String::npos) return false;
    std::int64_t v = 0;
    // The range is checked before the cast to int below, which would otherwise change large values
    // silently.
    if (!TryTextToInt64(Text.substr(start, comma - start), v) || v < INT32_MIN || v > INT32_MAX) return false;
    parts[i] = static_cast<int>(v);
    start = comma + 1;
  }
  Value = TRect{parts[0], parts[1], parts[2], parts[3]};
  return true;
}

String BinaryToSettingText(const std::vector<std::uint8_t>& Value) {
  static const char kHex[] = "0123456789abcdef";
  String out;
  for (std::uint8_t b : Value) {
    out += kHex[b >> 4];
    out += kHex[b & 15];
  }
  return out;
}

bool TryTextToBinary(const String& Text, std::vector<std::uint8_t>& Value) {
  const String t = Trim(Text);
  if (t.size() % 2 != 0) return false;
  std::vector<std::uint8_t> out;
  for (std::size_t i = 0; i < t.size(); i += 2) {
    std::uint8_t b = 0;
    const auto [at, ec] = std::from_chars(t.data() + i, t.data() + i + 2, b, 16);
    // Both characters must be consumed: "1g" stops after the 1 and fails. An empty text never gets
    // here and gives an empty result with true.
    if (ec != std::errc() || at != t.data() + i + 2) return false;
    out.push_back(b);
  }
  Value = std::move(out);
  return true;
}
