// The look shared by check boxes and radio buttons: the 13-pixel box centred vertically at
// one side, the caption beside it and the focus rectangle around the caption.
#include "platform/gdi/GdiFrames.h"
#include "platform/vcl/ControlText.h"
#include "platform/vcl/StdCtrls.h"

namespace {
constexpr int BoxSize = 13;
constexpr int TextGap = 5;  // between the box and the caption
}  // namespace

void PaintCheckControl(TButtonControl* Control, TCanvas* Canvas, UINT BoxState, TLeftRight Alignment,
                       bool Focused, UINT CaptionFlags) {
  const TRect r = Control->ClientRect();
  const bool boxLeft = Alignment != taLeftJustify;
  TRect box = Bounds(boxLeft ? r.Left : r.Right - BoxSize, r.Top + (r.Height() - BoxSize) / 2, BoxSize, BoxSize);
  if (!Control->Enabled()) BoxState |= DFCS_INACTIVE;
  Canvas->RequiredState({csHandleValid});
  DrawFrameControl(Canvas->Handle(), &box, DFC_BUTTON, BoxState);

  const String& caption = Control->Caption();
  if (caption.empty()) return;
  Canvas->SetFont(Control->Font());
  TRect text = Rect(0, 0, r.Width() - BoxSize - TextGap, r.Height());
  DrawControlText(Canvas, caption, text, CaptionFlags | DT_CALCRECT, true);
  int left = boxLeft ? r.Left + BoxSize + TextGap : r.Left;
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
