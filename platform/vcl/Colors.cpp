// Colour names and conversions.
#include "platform/vcl/Colors.h"

#include <cstdint>

#include "platform/base/Exceptions.h"
#include "platform/base/StrUtils.h"
#include "platform/base/StrUtils.h"

namespace {

// Translates colours between values, names and texts by searching one table in both directions.
// ColorToString prefers a name and falls back to hex digits; StringToColor tries the names first
// and then reads a number. ColorToRGB resolves system colours to their current values, and
// ColorIdentMap offers the same table to other code.
struct TColorName {
  TColor Color;
  const char* Name;
};

const TColorName kNames[] = {
    {clBlack, "clBlack"}, {clMaroon, "clMaroon"}, {clGreen, "clGreen"}, {clOlive, "clOlive"},
    {clNavy, "clNavy"}, {clPurple, "clPurple"}, {clTeal, "clTeal"}, {clGray, "clGray"},
    {clSilver, "clSilver"}, {clRed, "clRed"}, {clLime, "clLime"}, {clYellow, "clYellow"},
    {clBlue, "clBlue"}, {clFuchsia, "clFuchsia"}, {clAqua, "clAqua"}, {clWhite, "clWhite"},
    {clMoneyGreen, "clMoneyGreen"}, {clSkyBlue, "clSkyBlue"}, {clCream, "clCream"},
    {clMedGray, "clMedGray"}, {clScrollBar, "clScrollBar"}, {clBackground, "clBackground"},
    {clActiveCaption, "clActiveCaption"}, {clInactiveCaption, "clInactiveCaption"},
    {clMenu, "clMenu"}, {clWindow, "clWindow"}, {clWindowFrame, "clWindowFrame"},
    {clMenuText, "clMenuText"}, {clWindowText, "clWindowText"}, {clCaptionText, "clCaptionText"},
    {clActiveBorder, "clActiveBorder"}, {clInactiveBorder, "clInactiveBorder"},
    {clAppWorkSpace, "clAppWorkSpace"}, {clHighlight, "clHighlight"},
    {clHighlightText, "clHighlightText"}, {clBtnFace, "clBtnFace"}, {clBtnShadow, "clBtnShadow"},
    {clGrayText, "clGrayText"}, {clBtnText, "clBtnText"},
    {clInactiveCaptionText, "clInactiveCaptionText"}, {clBtnHighlight, "clBtnHighlight"},
    {cl3DDkShadow, "cl3DDkShadow"}, {cl3DLight, "cl3DLight"}, {clInfoText, "clInfoText"},
    {clInfoBk, "clInfoBk"}, {clHotLight, "clHotLight"},
    {clGradientActiveCaption, "clGradientActiveCaption"},
    {clGradientInactiveCaption, "clGradientInactiveCaption"}, {clNone, "clNone"},
    {clDefault, "clDefault"},
};

}  // namespace

COLORREF ColorToRGB(TColor color) {
  // Negative values mark system colours, with the index in the low byte: $80000005 asks for
  // GetSysColor(5).
  if (color < 0) return GetSysColor(color & 0xFF);
  return static_cast<COLORREF>(color);
}

// Leaves ident untouched when the colour has no name.
bool ColorToIdent(TColor color, String& ident) {
  for (const TColorName& n : kNames) {
    if (n.Color == color) {
      ident = n.Name;
      return true;
    }
  }
  return false;
}

bool IdentToColor(const String& ident, TColor& color) {
  for (const TColorName& n : kNames) {
    if (SameText(ident, n.Name)) {
      color = n.Color;
      return true;
    }
  }
  return false;
}

String ColorToString(TColor color) {
  String ident;
  if (ColorToIdent(color, ident)) return ident;
  String text = "$";
  text += IntToHex(color, 8);
  return text;
}

TColor StringToColor(const String& text) {
  TColor color;
  if (IdentToColor(text, color)) return color;
  // Hex texts of system colours ("$80000005") exceed the signed range; take them as 32 bits.
  std::int64_t value = StrToInt64(text);
  // Accepts the signed and the unsigned 32-bit ranges together, so both -1 and $FFFFFFFF pass.
  if (value < INT32_MIN || value > UINT32_MAX) {
    throw EConvertError(Format("'%s' is not a valid integer value", text));
  }
  // Going through 32 unsigned bits maps both spellings to one colour: $80000005 is 2147483653 and
  // becomes -2147483643.
  return static_cast<TColor>(static_cast<std::uint32_t>(value));
}

const TIdentMap& ColorIdentMap() {
  // Built on the first call and kept for the life of the program, so the returned reference stays
  // valid.
  static const TIdentMap map = [] {
    TIdentMap m;
    for (const TColorName& n : kNames) m.push_back({n.Color, n.Name});
    return m;
  }();
  return map;
}
