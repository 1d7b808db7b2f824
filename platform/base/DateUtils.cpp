// TDateTime encoding, decoding, the clock and FormatDateTime.
#include "platform/base/DateUtils.h"

#include <cmath>
#include <ctime>

#include "platform/base/Exceptions.h"

// Converts between calendar fields and TDateTime, and reads the system clock. Encoding checks the
// fields, turns the date into a day count from 1970 and shifts it to the TDateTime day 0; the time
// becomes a fraction of a day. Decoding goes through Split, which checks the range and rounds to
// whole milliseconds, so DecodeDate, DecodeTime and DayOfWeek agree on the day even when rounding
// carries into the next one. The Try functions report bad fields by returning false, while
// EncodeDate and EncodeTime raise EConvertError.
TFormatSettings FormatSettings;

namespace {

constexpr std::int64_t kMSecsPerDay = 86400000;
// 1899-12-30, day 0 of TDateTime, counted from 1970-01-01.
constexpr std::int64_t kEpochOffset = 25569;
// Day numbers of 0001-01-01 and 9999-12-31.
constexpr std::int64_t kMinDay = -693593;
constexpr std::int64_t kMaxDay = 2958465;

// Days since 1970-01-01 of a proleptic Gregorian date.
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
  // Years are counted from March, so January and February belong to the year before and a leap day
  // falls at the very end. For 1970-01-01, y becomes 1969, era 4, yoe 369, doy 306 and doe 135080;
  // 4 * 146097 + 135080 - 719468 is 0.
  y -= m <= 2;
  std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  std::int64_t yoe = y - era * 400;
  std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

void CivilFromDays(std::int64_t z, int& y, int& m, int& d) {
  z += 719468;
  // Division truncates toward zero, so negative values are shifted first to round down and keep
  // doe within 0..146096.
  std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  std::int64_t doe = z - era * 146097;
  std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  std::int64_t mp = (5 * doy + 2) / 153;
  d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
  // mp counts months from March: 0..9 are March to December, 10 and 11 are January and February,
  // which also put the year one higher below.
  m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
  y = static_cast<int>(yoe + era * 400 + (m <= 2));
}

// The day number and the milliseconds into that day of a TDateTime.
void Split(TDateTime value, std::int64_t& day, std::int64_t& msec) {
  // The extra day at each end lets through the time fraction of the first and last day. NaN and
  // infinity must stop here, since they have no integer value to convert to.
  if (!std::isfinite(value) || value < kMinDay - 1 || value > kMaxDay + 1) {
    throw EConvertError("Invalid argument to date decode");
  }
  double whole = std::trunc(value);
  day = static_cast<std::int64_t>(whole);
  msec = std::llround(std::fabs(value - whole) * kMSecsPerDay);
  // Rounding can reach a full day, as with 1.9999999999. The carry moves away from zero, because a
  // negative value's fraction also counts away from zero.
  if (msec >= kMSecsPerDay) {
    msec -= kMSecsPerDay;
    day += value < 0 ? -1 : 1;
  }
}

int DaysInMonth(int year, int month) {
  static const int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

}  // namespace

bool IsLeapYear(int Year) { return Year % 4 == 0 && (Year % 100 != 0 || Year % 400 == 0); }

bool TryEncodeDate(int Year, int Month, int Day, TDateTime& Result) {
  // The month is checked before DaysInMonth uses it as an array index. Result is left alone on
  // failure.
  if (Year < 1 || Year > 9999 || Month < 1 || Month > 12 || Day < 1 || Day > DaysInMonth(Year, Month)) {
    return false;
  }
  Result = static_cast<double>(DaysFromCivil(Year, Month, Day) + kEpochOffset);
  return true;
}

bool TryEncodeTime(int Hour, int Min, int Sec, int MSec, TDateTime& Result) {
  bool midnight = Hour == 24 && Min == 0 && Sec == 0 && MSec == 0;
  if (!midnight && (Hour < 0 || Hour > 23 || Min < 0 || Min > 59 || Sec < 0 || Sec > 59 || MSec < 0 || MSec > 999)) {
    return false;
  }
  // The sum is at most 86400000, which fits an int; 18:00 gives 64800000 / 86400000 = 0.75, and
  // 24:00 gives exactly 1.
  Result = static_cast<double>(((Hour * 60 + Min) * 60 + Sec) * 1000 + MSec) / kMSecsPerDay;
  return true;
}

TDateTime EncodeDate(int Year, int Month, int Day) {
  TDateTime result = 0;
  if (!TryEncodeDate(Year, Month, Day, result)) throw EConvertError("Invalid argument to date encode");
  return result;
}

TDateTime EncodeTime(int Hour, int Min, int Sec, int MSec) {
  TDateTime result = 0;
  if (!TryEncodeTime(Hour, Min, Sec, MSec, result)) throw EConvertError("Invalid argument to time encode");
  return result;
}

void DecodeDate(TDateTime Value, WORD& Year, WORD& Month, WORD& Day) {
  std::int64_t day = 0, msec = 0;
  Split(Value, day, msec);
  int y = 0, m = 0, d = 0;
  CivilFromDays(day - kEpochOffset, y, m, d);
  Year = static_cast<WORD>(y);
  Month = static_cast<WORD>(m);
  Day = static_cast<WORD>(d);
}

void DecodeTime(TDateTime Value, WORD& Hour, WORD& Min, WORD& Sec, WORD& MSec) {
  std::int64_t day = 0, msec = 0;
  Split(Value, day, msec);
  Hour = static_cast<WORD>(msec / 3600000);
  Min = static_cast<WORD>(msec / 60000 % 60);
  Sec = static_cast<WORD>(msec / 1000 % 60);
  MSec = static_cast<WORD>(msec % 1000);
}

int DayOfWeek(TDateTime Value) {
  std::int64_t day = 0, msec = 0;
  Split(Value, day, msec);
  // Day 0 was a Saturday.
  return static_cast<int>(((day % 7) + 7 + 6) % 7) + 1;
}

TDateTime Now() {
  timespec ts{};
  clock_gettime(CLOCK_REALTIME, &ts);
  std::tm local{};
  localtime_r(&ts.tv_sec, &local);
  // tm_year counts from 1900 and tm_mon from 0. A leap second may be reported as 60, which
  // EncodeTime would refuse, so it is held at 59.
  return EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
         EncodeTime(local.tm_hour, local.tm_min, std::min(local.tm_sec, 59),
                    static_cast<int>(ts.tv_nsec / 1000000));
}

TDateTime Date() { return std::trunc(Now()); }

TDateTime sk::Time() {
  // The clock is read once; two readings around midnight could subtract the wrong day.
  TDateTime now = Now();
  return now - std::trunc(now);
}
