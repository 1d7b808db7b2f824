// The look shared by check boxes and radio buttons: the box (13 pixels at 96 dots per inch)
// centred vertically at one side, the caption beside it and the focus rectangle around it.
#include "platform/base/MathUtils.h"
#include "platform/gdi/GdiFrames.h"
#include "platform/gdi/SysMetrics.h"
#include "platform/vcl/ControlText.h"
#include "platform/vcl/StdCtrls.h"

void PaintCheckControl(TButtonControl* Control, TCanvas* Canvas, UINT BoxState, TLeftRight Alignment,
                       bool Focused, UINT CaptionFlags) {
  const TRect r = Control->ClientRect();
  const int boxSize = GetSystemMetrics(SM_CXMENUCHECK);
  const int textGap = MulDiv(5, ScreenPixelsPerInch(), 96);  // between the box and the caption
  const bool boxLeft = Alignment != taLeftJustify;
  TRect box = Bounds(boxLeft ? r.Left : r.Right - boxSize, r.Top + (r.Height() - boxSize) / 2, boxSize, boxSize);
  if (!Control->Enabled()) BoxState |= DFCS_INACTIVE;
  Canvas->RequiredState({csHandleValid});
  DrawFrameControl(Canvas->Handle(), &box, DFC_BUTTON, BoxState);

  const String& caption = Control->Caption();
  if (caption.empty()) return;
  Canvas->SetFont(Control->Font());
  TRect text = Rect(0, 0, r.Width() - boxSize - textGap, r.Height());
  DrawControlText(Canvas, caption, text, CaptionFlags | DT_CALCRECT, true);
  int left = boxLeft ? r.Left + boxSize + textGap : r.Left;
  text = Bounds(left, r.Top + (r.Height() - text.Height()) / 2 - 1, text.Width(), text.Height());
  DrawControlText(Canvas, caption, text, CaptionFlags, Control->Enabled());
  if (Focused) {
    InflateRect(text, 1, 1);
    ++text.Bottom;
    Canvas->Brush()->SetStyle(bsSolid);
    Canvas->Brush()->SetColor(clBtnFace);
    Canvas->Font()->SetColor(clBtnText);
    Canvas->DrawFocusRect(text);
  }
}
