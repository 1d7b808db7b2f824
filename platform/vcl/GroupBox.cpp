// TCustomGroupBox/TGroupBox: an etched frame with the caption cut into its top line; a
// container for other controls.
#include "platform/base/ClassRegistry.h"
#include "platform/gdi/GdiFrames.h"
#include "platform/vcl/ControlText.h"
#include "platform/vcl/StdCtrls.h"

SK_CLASS_IMPL(TCustomGroupBox)
SK_CLASS_IMPL(TGroupBox)

namespace {
constexpr int CaptionIndent = 8;  // from the frame's left edge to the caption
}

TCustomGroupBox::TCustomGroupBox(TComponent* AOwner) : TCustomControl(AOwner) {
  FControlStyle = TControlStyle{csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks,
                                csReplicatable};
  SetBounds(0, 0, 185, 105);
}

int TCustomGroupBox::CaptionHeight() {
  return MeasureControlText(Font(), "0", Rect(0, 0, 1 << 20, 0), DT_SINGLELINE).Height();
}

void TCustomGroupBox::AdjustClientRect(TRect& Rect) {
  inherited::AdjustClientRect(Rect);
  Rect.Top += CaptionHeight();
  InflateRect(Rect, -2, -2);
}

void TCustomGroupBox::Paint() {
  TCanvas* canvas = Canvas();
  canvas->SetFont(Font());
  const int h = canvas->TextHeight("0");
  // The frame's top line runs through the middle of the caption's line.
  TRect frame = Rect(0, h / 2 - 1, FWidth, FHeight);
  canvas->RequiredState({csHandleValid});
  DrawEdge(canvas->Handle(), &frame, EDGE_ETCHED, BF_RECT);
  if (FText.empty()) return;
  TRect text = Rect(CaptionIndent, 0, FWidth - CaptionIndent, h);
  DrawControlText(canvas, FText, text, DT_SINGLELINE | DT_CALCRECT, true);
  // The caption's cell, one pixel wider each side, is filled to cut the line.
  TRect cell = text;
  InflateRect(cell, 1, 0);
  canvas->Brush()->SetStyle(bsSolid);
  canvas->Brush()->SetColor(Color());
  canvas->FillRect(cell);
  DrawControlText(canvas, FText, text, DT_SINGLELINE, Enabled());
}

void TCustomGroupBox::CMTextChanged(TMessage& Message) {
  inherited::CMTextChanged(Message);
  Invalidate();
}

[[maybe_unused]] static const bool Registered =
    (RegisterClasses({TCustomGroupBox::StaticClass(), TGroupBox::StaticClass()}), true);
