// FormatDateTime and the short date and time texts built on it.
#include <cmath>
#include <cstdio>

#include "platform/base/DateUtils.h"
#include "platform/base/StrUtils.h"

namespace {

// Turns a date and time into text by walking a pattern from left to right. FormatDateTime decodes
// the value once into a TDateParts, and TDateFormatter reads those parts while it adds to one
// output string. Each run of a repeated letter is one field, its length choosing the style, while
// quoted text is copied through. Patterns such as "c" or "ddddd" call Append again with a format
// from the global FormatSettings, so a change there shows in the next call. DateToStr, TimeToStr
// and DateTimeToStr are fixed patterns over the same path.
struct TDateParts {
  WORD Year, Month, Day, Hour, Min, Sec, MSec;
  int WeekDay;  // 1 = Sunday
  bool Midnight;
};

// The width is a minimum: Digits(7, 2) gives "07", Digits(7, 1) gives "7" and Digits(12, 1) still
// gives "12".
String Digits(int value, int width) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%0*d", width, value);
  return buffer;
}

bool StartsWithText(const String& s, size_t at, const char* word) {
  String w = word;
  // The subtraction is unsigned, so at must not exceed the length of s; both callers pass an index
  // inside the format.
  return s.size() - at >= w.size() && SameText(s.substr(at, w.size()), w);
}

// Does the format ask for a 12-hour clock (an am/pm or a/p outside quotes)?
bool HasAmPm(const String& format) {
  char quote = 0;
  for (size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (StartsWithText(format, i, "am/pm") || StartsWithText(format, i, "a/p")) {
      return true;
    }
  }
  return false;
}

class TDateFormatter {
 public:
  explicit TDateFormatter(const TDateParts& parts) : FParts(parts) {}

  void Append(const String& format, int depth) {
    // Found out before any output, because the am/pm mark usually comes after the hour it affects.
    // Each nested format is scanned for itself.
    const bool twelveHour = HasAmPm(format);
    bool afterHour = false;
    size_t i = 0;
    while (i < format.size()) {
      char c = format[i];
      char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
      // Counts equal letters whatever their case, so "Dd" is one run of 2. Other characters keep a
      // run of 1.
      size_t run = 1;
      while (i + run < format.size() && (format[i + run] | 0x20) == lower && lower >= 'a' && lower <= 'z') ++run;
      bool hour = false;
      switch (lower) {
        case '"':
        case '\'': {
          size_t close = format.find(c, i + 1);
          // A quote that is never closed takes the rest of the format, and i then lands past the
          // end, which stops the loop.
          if (close == String::npos) close = format.size();
          FOut += format.substr(i + 1, close - i - 1);
          i = close + 1;
          continue;
        }
        case 'd': Day(static_cast<int>(run), depth); break;
        case 'm':
          if (afterHour) {
            FOut += Digits(FParts.Min, run >= 2 ? 2 : 1);
          } else {
            Month(static_cast<int>(run));
          }
          break;
        // One or two letters give the year within its century (2005 becomes "05"); three or more
        // give "2005".
        case 'y': FOut += run <= 2 ? Digits(FParts.Year % 100, 2) : Digits(FParts.Year, 4); break;
        case 'h': {
          int h = FParts.Hour;
          // Hours 0 and 12 both show as 12, and 13 shows as 1.
          if (twelveHour) h = h % 12 == 0 ? 12 : h % 12;
          FOut += Digits(h, run >= 2 ? 2 : 1);
          hour = true;
          break;
        }
        case 'n': FOut += Digits(FParts.Min, run >= 2 ? 2 : 1); break;
        case 's': FOut += Digits(FParts.Sec, run >= 2 ? 2 : 1); break;
        case 'z': FOut += Digits(FParts.MSec, run >= 2 ? 3 : 1); break;
        case 'a':
          if (StartsWithText(format, i, "am/pm")) {
            // The mark is cut from the format itself, so its letter case is kept: "AM/PM" gives
            // "PM" at 13 hours, "am/pm" gives "pm". The run is then set to the whole mark's length
            // to step over it.
            FOut += FParts.Hour < 12 ? format.substr(i, 2) : format.substr(i + 3, 2);
            run = 5;
          } else if (StartsWithText(format, i, "a/p")) {
            FOut += FParts.Hour < 12 ? format.substr(i, 1) : format.substr(i + 2, 1);
            run = 3;
          } else {
            FOut.append(run, c);
          }
          break;
        case 'c':
          Nested(FormatSettings.ShortDateFormat, depth);
          if (!FParts.Midnight) {
            FOut += ' ';
            Nested(FormatSettings.LongTimeFormat, depth);
          }
          // Only one letter is used up, so "cc" writes the date and time twice.
          run = 1;
          break;
        case 't': Nested(run >= 2 ? FormatSettings.LongTimeFormat : FormatSettings.ShortTimeFormat, depth); break;
        case '/': FOut += FormatSettings.DateSeparator; break;
        case ':': FOut += FormatSettings.TimeSeparator; break;
        default: FOut.append(run, c); break;
      }
      // Literal text between an hour and an "m" keeps the "m" a minute ("hh:mm").
      if (lower >= 'a' && lower <= 'z') afterHour = hour;
      i += run;
    }
  }

  const String& Result() const { return FOut; }

 private:
  // The settings' own formats expand once; a format that names itself stops there.
  void Nested(const String& format, int depth) {
    // The caller's format has depth 0, and depths 0 and 1 may expand further. At depth 2 the
    // request adds nothing, which ends the recursion when ShortDateFormat itself contains "ddddd".
    if (depth < 2) Append(format, depth + 1);
  }

  void Day(int run, int depth) {
    switch (run) {
      case 1: FOut += Digits(FParts.Day, 1); break;
      case 2: FOut += Digits(FParts.Day, 2); break;
      // WeekDay counts from 1 and the name arrays from 0, so Sunday reads element 0.
      case 3: FOut += FormatSettings.ShortDayNames[FParts.WeekDay - 1]; break;
      case 4: FOut += FormatSettings.LongDayNames[FParts.WeekDay - 1]; break;
      case 5: Nested(FormatSettings.ShortDateFormat, depth); break;
      default: Nested(FormatSettings.LongDateFormat, depth); break;
    }
  }

  void Month(int run) {
    switch (run) {
      case 1: FOut += Digits(FParts.Month, 1); break;
      case 2: FOut += Digits(FParts.Month, 2); break;
      case 3: FOut += FormatSettings.ShortMonthNames[FParts.Month - 1]; break;
      default: FOut += FormatSettings.LongMonthNames[FParts.Month - 1]; break;
    }
  }

  // Held by reference: the parts must outlive the formatter, as the local in FormatDateTime does.
  const TDateParts& FParts;
  String FOut;
};

}  // namespace

String FormatDateTime(const String& Format, TDateTime Value) {
  TDateParts parts{};
  DecodeDate(Value, parts.Year, parts.Month, parts.Day);
  DecodeTime(Value, parts.Hour, parts.Min, parts.Sec, parts.MSec);
  parts.WeekDay = DayOfWeek(Value);
  // Tested on the decoded parts, after rounding to milliseconds, so a value a tiny fraction away
  // from midnight counts as midnight for "c".
  parts.Midnight = parts.Hour == 0 && parts.Min == 0 && parts.Sec == 0 && parts.MSec == 0;
  TDateFormatter formatter(parts);
  formatter.Append(Format, 0);
  return formatter.Result();
}

String DateToStr(TDateTime Value) { return FormatDateTime("ddddd", Value); }
String TimeToStr(TDateTime Value) { return FormatDateTime("tt", Value); }
String DateTimeToStr(TDateTime Value) { return FormatDateTime("c", Value); }
