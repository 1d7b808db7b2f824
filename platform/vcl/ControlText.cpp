// Caption text of the standard controls, enabled or embossed.
#include "platform/vcl/ControlText.h"

#include <cctype>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiText.h"
#include "platform/vcl/Colors.h"

void DrawControlText(TCanvas* Canvas, const String& Text, TRect& R, UINT Flags, bool Enabled) {
  Canvas->Brush()->SetStyle(bsClear);
  auto draw = [&](TRect& r) {
    Canvas->RequiredState({csHandleValid, csFontValid, csBrushValid});
    DrawTextW(Canvas->Handle(), Text, -1, &r, Flags);
  };
  if (Enabled || (Flags & DT_CALCRECT)) {
    draw(R);
    return;
  }
  // Disabled: a highlight copy one pixel down and right, the shadow copy on top of it.
  TColor color = Canvas->Font()->Color();
  TRect lower = R;
  OffsetRect(lower, 1, 1);
  Canvas->Font()->SetColor(clBtnHighlight);
  draw(lower);
  Canvas->Font()->SetColor(clBtnShadow);
  draw(R);
  Canvas->Font()->SetColor(color);
}

TRect MeasureControlText(TFont* Font, const String& Text, const TRect& R, UINT Flags) {
  // A memory DC measures as the screen would, without reading the screen.
  HDC dc = CreateCompatibleDC(HDC());
  TRect result = R;
  {
    TCanvas canvas;
    canvas.SetHandle(dc);
    canvas.SetFont(Font);
    DrawControlText(&canvas, Text, result, Flags | DT_CALCRECT, true);
    canvas.SetHandle(HDC());
  }
  DeleteDC(dc);
  return result;
}

bool IsAccel(unsigned CharCode, const String& Caption) {
  for (size_t i = 0; i + 1 < Caption.size(); ++i) {
    if (Caption[i] != '&') continue;
    unsigned char next = static_cast<unsigned char>(Caption[i + 1]);
    if (next == '&') {
      ++i;
      continue;
    }
    return std::toupper(next) == std::toupper(static_cast<int>(CharCode & 0xFF)) && CharCode < 0x100;
  }
  return false;
}
