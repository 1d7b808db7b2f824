// Dates and times as TDateTime (days since 1899-12-30, the fraction being the time of
// day), their encoding and decoding, the clock, and formatting with FormatSettings.
#pragma once

#include "platform/base/Types.h"

using TDateTime = double;

// The texts that date and time formatting uses; change them to change every short format.
struct TFormatSettings {
  char DateSeparator = '-';
  char TimeSeparator = ':';
  String ShortDateFormat = "yyyy-mm-dd";
  String LongDateFormat = "dddd, mmmm d, yyyy";
  String ShortTimeFormat = "hh:nn";
  String LongTimeFormat = "hh:nn:ss";
  String TimeAMString = "AM";
  String TimePMString = "PM";
  String ShortMonthNames[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  String LongMonthNames[12] = {"January", "February", "March",     "April",   "May",      "June",
                               "July",    "August",   "September", "October", "November", "December"};
  String ShortDayNames[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  String LongDayNames[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
};
extern TFormatSettings FormatSettings;

// Local date and time from the system clock.
TDateTime Now();
TDateTime Date();
// The time of day; in a program that includes the X headers first (their type Time takes the
// plain name) it is sk::Time.
namespace sk {
TDateTime Time();
}
#ifndef X_H
using sk::Time;
#endif

bool IsLeapYear(int Year);
// Year 1..9999; out of range: EConvertError "Invalid argument to date encode".
TDateTime EncodeDate(int Year, int Month, int Day);
// Hour 0..23 (24:00:00.000 also), minutes and seconds 0..59, milliseconds 0..999;
// out of range: EConvertError "Invalid argument to time encode".
TDateTime EncodeTime(int Hour, int Min, int Sec, int MSec);
bool TryEncodeDate(int Year, int Month, int Day, TDateTime& Result);
bool TryEncodeTime(int Hour, int Min, int Sec, int MSec, TDateTime& Result);
// A negative value's time is its fraction taken positive (-1.25 is 1899-12-29 06:00).
void DecodeDate(TDateTime Value, WORD& Year, WORD& Month, WORD& Day);
void DecodeTime(TDateTime Value, WORD& Hour, WORD& Min, WORD& Sec, WORD& MSec);
// 1 = Sunday ... 7 = Saturday.
int DayOfWeek(TDateTime Value);

// Patterns: d dd ddd dddd ddddd (short date) dddddd (long date), m mm mmm mmmm (minutes
// right after an hour), yy yyyy, h hh, n nn, s ss, z zzz, am/pm a/p (12-hour clock), c (short
// date, then the long time unless it is midnight), t (short time), tt (long time), '/' and
// ':' (the separators), and "..." or '...' for literal text.
String FormatDateTime(const String& Format, TDateTime Value);
String DateToStr(TDateTime Value);
String TimeToStr(TDateTime Value);
String DateTimeToStr(TDateTime Value);
