// The text each kind of setting is stored as, and the strict readings back: a text that is
// not a value of the asked kind gives false, so that the reader can give its default.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/DateUtils.h"
#include "platform/base/Types.h"
#include "platform/vcl/Colors.h"

// Decimal.
bool TryTextToInt64(const String& Text, std::int64_t& Value);
// The shortest decimal text that reads back as the same number, with a dot, whatever the
// locale; "inf", "-inf" and "nan" for those.
String FloatToSettingText(double Value);
bool TryTextToFloat(const String& Text, double& Value);
// "1" and "0"; reading also takes any integer (non-zero is true) and true/false, yes/no,
// on/off in any letter case.
bool TryTextToBool(const String& Text, bool& Value);
// yyyy-mm-dd, hh:nn:ss.zzz, and both with a blank between them (to the millisecond).
String DateToSettingText(TDateTime Value);
String TimeToSettingText(TDateTime Value);
String DateTimeToSettingText(TDateTime Value);
// A date, a time or both, in the forms above (seconds and milliseconds may be left out).
bool TryTextToDateTime(const String& Text, TDateTime& Value);
// The colour's name where it has one (clRed, clBtnFace), else $ and eight hex digits;
// reading also takes a decimal number.
String ColorToSettingText(TColor Value);
bool TryTextToColor(const String& Text, TColor& Value);
// Left,Top,Right,Bottom.
String RectToSettingText(const TRect& Value);
bool TryTextToRect(const String& Text, TRect& Value);
// Two lower-case hex digits per byte.
String BinaryToSettingText(const std::vector<std::uint8_t>& Value);
bool TryTextToBinary(const String& Text, std::vector<std::uint8_t>& Value);
