/*
 * Checks the conversions between calendar dates, clock times and TDateTime, a count of days whose
 * fraction is the time of day. Encoding is compared with known day numbers, and decoding is then
 * checked against encoding over the range of dates. Formatting is compared with literal text and
 * depends on the global FormatSettings, so the two formatting tests share a fixture that resets
 * it; the others are plain tests with no shared state.
 */
#include "platform/base/DateUtils.h"
#include "platform/base/Exceptions.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ctime>

namespace {

// Restores the global settings that a test changes.
class DateFormatTest : public ::testing::Test {
 protected:
  // Runs after a failed assertion too, so the separators and formats set by one test cannot reach
  // another that expects the defaults.
  void TearDown() override { FormatSettings = TFormatSettings(); }
};

}  // namespace

TEST(DateUtils, DaysCountFromTheEndOf1899) {
  EXPECT_EQ(0.0, EncodeDate(1899, 12, 30));
  EXPECT_EQ(2.0, EncodeDate(1900, 1, 1));
  EXPECT_EQ(36526.0, EncodeDate(2000, 1, 1));
  // The two ends of the accepted range; the decoding loop below runs between the same numbers.
  // Dates before day 0 are negative.
  EXPECT_EQ(-693593.0, EncodeDate(1, 1, 1));
  EXPECT_EQ(2958465.0, EncodeDate(9999, 12, 31));
  EXPECT_EQ(0.5, EncodeTime(12, 0, 0, 0));
  // Hour 24 is accepted only as exactly 24:00:00.000, a full day; one millisecond more is refused
  // in the next test.
  EXPECT_EQ(1.0, EncodeTime(24, 0, 0, 0));
}

TEST(DateUtils, EncodeRefusesDatesAndTimesThatDoNotExist) {
  EXPECT_NO_THROW(EncodeDate(2000, 2, 29));
  EXPECT_NO_THROW(EncodeDate(2024, 2, 29));
  // 1900 divides by 100 but not by 400, so it has no February 29, while 2000 has one. Years 0 and
  // 10000 lie just outside the range.
  const int badDates[][3] = {{1900, 2, 29}, {2023, 2, 29}, {2023, 4, 31}, {0, 1, 1},
                             {10000, 1, 1}, {2023, 13, 1}, {2023, 0, 10}, {2023, 1, 0}};
  for (const auto& d : badDates) {
    try {
      EncodeDate(d[0], d[1], d[2]);
      // Reached only when nothing was thrown. ADD_FAILURE lets the loop go on to the remaining
      // dates, where FAIL would leave the test.
      ADD_FAILURE() << d[0] << "-" << d[1] << "-" << d[2];
    } catch (const EConvertError& e) {
      EXPECT_EQ("Invalid argument to date encode", e.Message());
    }
  }
  const int badTimes[][4] = {{24, 0, 0, 1}, {25, 0, 0, 0}, {0, 60, 0, 0}, {0, 0, 60, 0}, {0, 0, 0, 1000}, {-1, 0, 0, 0}};
  for (const auto& t : badTimes) {
    EXPECT_THROW(EncodeTime(t[0], t[1], t[2], t[3]), EConvertError) << t[0] << ":" << t[1] << ":" << t[2];
  }
  // 7 is a marker that shows a refused date leaves the output argument untouched.
  TDateTime result = 7;
  EXPECT_FALSE(TryEncodeDate(2023, 2, 29, result));
  EXPECT_EQ(7, result);
}

TEST(DateUtils, DecodeIsTheInverseOfEncode) {
  // Every 17th day across the whole range, each with a different time of day.
  for (int day = -693593, n = 0; day <= 2958465; day += 17, ++n) {
    WORD y, m, d;
    DecodeDate(day, y, m, d);
    ASSERT_EQ(static_cast<double>(day), EncodeDate(y, m, d)) << y << "-" << m << "-" << d;
    // The parts step at different rates so that they do not move together: n = 100 gives
    // 04:40:14.300.
    int h = n % 24, mi = n % 60, s = (n / 7) % 60, ms = (n * 13) % 1000;
    TDateTime value = day + EncodeTime(h, mi, s, ms);
    WORD h2, mi2, s2, ms2;
    DecodeTime(value, h2, mi2, s2, ms2);
    // Below day 0 adding a positive time moves the value towards zero. Day -2 plus 0.25 is -1.75,
    // which reads as 18:00 on day -1, so the parts put in do not come back.
    if (day >= 0) {
      ASSERT_EQ(h, h2);
      ASSERT_EQ(mi, mi2);
      ASSERT_EQ(s, s2);
      ASSERT_EQ(ms, ms2);
    }
  }
}

TEST(DateUtils, DecodeRoundsToTheMillisecondAndHandlesNegativeValues) {
  WORD y, m, d, h, mi, s, ms;
  // 0.4 ms before midnight rounds up to a whole day. The date has to carry along with the time, or
  // the pair would read as midnight at the start of December 31.
  TDateTime almostNewYear = EncodeDate(2020, 12, 31) + (86400000 - 0.4) / 86400000.0;
  DecodeDate(almostNewYear, y, m, d);
  DecodeTime(almostNewYear, h, mi, s, ms);
  EXPECT_EQ((std::vector<WORD>{2021, 1, 1, 0, 0, 0, 0}), (std::vector<WORD>{y, m, d, h, mi, s, ms}));
  // Before day 0 the integer part counts the days back and the fraction is the time.
  DecodeDate(-1.25, y, m, d);
  DecodeTime(-1.25, h, mi, s, ms);
  EXPECT_EQ((std::vector<WORD>{1899, 12, 29, 6, 0, 0, 0}), (std::vector<WORD>{y, m, d, h, mi, s, ms}));
  // Neither NaN nor 1e300 can be turned into a day number, so both must end in an exception and
  // not in an arbitrary date.
  EXPECT_THROW(DecodeDate(NAN, y, m, d), EConvertError);
  EXPECT_THROW(DecodeTime(1e300, h, mi, s, ms), EConvertError);
}

TEST(DateUtils, DayOfWeekStartsOnSunday) {
  EXPECT_EQ(7, DayOfWeek(0));                          // 1899-12-30, a Saturday
  EXPECT_EQ(1, DayOfWeek(EncodeDate(2026, 12, 20)));   // a Sunday
  EXPECT_EQ(2, DayOfWeek(EncodeDate(2000, 1, 3)));     // a Monday
  // This is day -1, a Friday. The C++ remainder of a negative number is negative or zero, so days
  // before 0 need their own care to land in 1 to 7.
  EXPECT_EQ(6, DayOfWeek(EncodeDate(1899, 12, 29)));   // before day 0
}

TEST(DateUtils, NowIsTheLocalClock) {
  std::time_t before = std::time(nullptr);
  TDateTime now = Now();
  std::tm local{};
  localtime_r(&before, &local);
  // tm_year counts from 1900 and tm_mon from 0, hence the two additions.
  TDateTime expected = EncodeDate(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday) +
                       EncodeTime(local.tm_hour, local.tm_min, local.tm_sec, 0);
  // The clock was read before Now(), so the values may differ a little; the tolerance is 60
  // seconds expressed in days.
  EXPECT_NEAR(expected, now, 60.0 / 86400);
  EXPECT_EQ(std::trunc(now), Date());
  EXPECT_GE(Time(), 0.0);
  EXPECT_LT(Time(), 1.0);
}

TEST_F(DateFormatTest, FormatDateTimePatterns) {
  // Day, month, minute and second have one digit, so padded and unpadded patterns give different
  // text, and the afternoon hour tells the 12-hour clock from the 24-hour one.
  TDateTime t = EncodeDate(2024, 3, 5) + EncodeTime(14, 7, 9, 45);
  struct Case {
    const char* format;
    const char* text;
  };
  const Case cases[] = {
      {"yyyy-mm-dd hh:nn:ss.zzz", "2024-03-05 14:07:09.045"},
      {"d/m/yy", "5-3-24"},
      {"hh:mm", "14:07"},  // m after an hour is the minute
      {"h:nn am/pm", "2:07 pm"},
      {"h:nn AM/PM", "2:07 PM"},
      {"hh a/p", "02 p"},
      {"ddd dddd mmm mmmm", "Tue Tuesday Mar March"},
      {"'yyyy' \"mm\" yyyy", "yyyy mm 2024"},
      {"c", "2024-03-05 14:07:09"},
      {"ddddd", "2024-03-05"},
      {"t", "14:07"},
      {"tt", "14:07:09"},
      {"s z", "9 45"},
  };
  for (const auto& tc : cases) {
    EXPECT_EQ(tc.text, FormatDateTime(tc.format, t)) << tc.format;
  }
  // Hour 0 is shown as 12 on the 12-hour clock.
  EXPECT_EQ("12:00 am", FormatDateTime("hh:nn am/pm", EncodeDate(2024, 3, 5)));
  EXPECT_EQ("2024-03-05", FormatDateTime("c", EncodeDate(2024, 3, 5)));  // midnight: no time
}

TEST_F(DateFormatTest, ShortFormatsFollowFormatSettings) {
  TDateTime t = EncodeDate(1999, 12, 31) + EncodeTime(23, 59, 58, 0);
  EXPECT_EQ("1999-12-31", DateToStr(t));
  EXPECT_EQ("23:59:58", TimeToStr(t));
  EXPECT_EQ("1999-12-31 23:59:58", DateTimeToStr(t));
  FormatSettings.ShortDateFormat = "dd/mm/yyyy";
  // A slash in a date format stands for this separator, so dd/mm/yyyy gives 31.12.1999; with the
  // default settings d/m/yy gave 5-3-24 above.
  FormatSettings.DateSeparator = '.';
  FormatSettings.LongTimeFormat = "hh.nn";
  EXPECT_EQ("31.12.1999", DateToStr(t));
  EXPECT_EQ("23.59", TimeToStr(t));
  // A format that names itself expands only so far and still ends.
  FormatSettings.ShortDateFormat = "c";
  // The pattern c takes in ShortDateFormat, which is now c itself. Only the end of the expansion
  // and some output are required, not a particular text.
  EXPECT_FALSE(DateToStr(t).empty());
}
