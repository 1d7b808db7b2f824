// TCanvas text calls: output, clipped and formatted text, and measuring.
#include "platform/gdi/GdiText.h"
#include "platform/vcl/Canvas.h"

namespace {

// Writes and measures text with the canvas's font, and turns the format set into DrawText flags
// through a table. The output calls select font and brush first, since the brush decides the
// background behind the text, and bracket their work with Changing and Changed. TextExtent only
// measures, so it raises neither, yet it still needs a device context.
UINT DrawTextFlags(TTextFormat format) {
  static const std::pair<TTextFormats, UINT> map[] = {
      {tfBottom, DT_BOTTOM}, {tfCalcRect, DT_CALCRECT}, {tfCenter, DT_CENTER},
      {tfEditControl, DT_EDITCONTROL}, {tfEndEllipsis, DT_END_ELLIPSIS},
      {tfPathEllipsis, DT_PATH_ELLIPSIS}, {tfExpandTabs, DT_EXPANDTABS},
      {tfExternalLeading, DT_EXTERNALLEADING}, {tfLeft, DT_LEFT}, {tfModifyString, DT_MODIFYSTRING},
      {tfNoClip, DT_NOCLIP}, {tfNoPrefix, DT_NOPREFIX}, {tfRight, DT_RIGHT},
      {tfRtlReading, DT_RTLREADING}, {tfSingleLine, DT_SINGLELINE}, {tfTop, DT_TOP},
      {tfVerticalCenter, DT_VCENTER}, {tfWordBreak, DT_WORDBREAK}, {tfHidePrefix, DT_HIDEPREFIX},
      {tfNoFullWidthCharBreak, DT_NOFULLWIDTHCHARBREAK}, {tfPrefixOnly, DT_PREFIXONLY},
      {tfTabStop, DT_TABSTOP}, {tfWordEllipsis, DT_WORD_ELLIPSIS},
  };
  UINT flags = 0;
  for (auto [f, dt] : map) {
    // The flags simply add up: tfCenter with tfSingleLine gives DT_CENTER | DT_SINGLELINE. DT_LEFT
    // and DT_TOP are 0, so they change nothing.
    if (format.Contains(f)) flags |= dt;
  }
  return flags;
}

}  // namespace

void TCanvas::TextOut(int x, int y, const String& text) {
  Changing();
  RequiredState({csHandleValid, csFontValid, csBrushValid});
  ::TextOut(Handle(), x, y, text);
  // Leaves the pen at the end of the text: output at x = 10 that is 50 wide moves it to 60, with y
  // unchanged.
  MoveTo(x + TextWidth(text), y);
  Changed();
}

void TCanvas::TextRect(const TRect& rect, int x, int y, const String& text) {
  Changing();
  RequiredState({csHandleValid, csFontValid, csBrushValid});
  UINT options = ETO_CLIPPED;
  if (Brush()->Style() != bsClear) options |= ETO_OPAQUE;
  ExtTextOut(Handle(), x, y, options, &rect, text);
  Changed();
}

void TCanvas::TextRect(TRect& rect, const String& text, TTextFormat format) {
  Changing();
  RequiredState({csHandleValid, csFontValid, csBrushValid});
  // A solid brush fills the text cells (opaque background); a clear one leaves them.
  DrawTextW(Handle(), text, -1, &rect, DrawTextFlags(format));
  Changed();
}

TSize TCanvas::TextExtent(const String& text) {
  RequiredState({csHandleValid, csFontValid});
  SIZE size;
  GetTextExtentPoint32(Handle(), text, -1, &size);
  return size;
}
