// TCustomPanel and TPanel: a container that paints an outer bevel, a band of its colour and an
// inner bevel inside its client area, fills the rest and centres its caption there.
#include <algorithm>

#include "platform/base/Publisher.h"
#include "platform/user/Painting.h"
#include "platform/vcl/ExtCtrls.h"

namespace {

// Draws a panel as nested frames and keeps its children clear of them. BevelExtent adds up the
// thickness of the frames; AdjustClientRect takes it off the area for aligned children, and Paint
// draws the same frames from the outside in, so the two must agree. Setters that alter a frame's
// look or thickness go through Changed, which realigns the children and repaints, while the border
// style belongs to the window and needs a new one.
const TEnumNames BevelCutNames = {"bvNone", "bvLowered", "bvRaised", "bvSpace"};
const TEnumNames BorderStyleNames = {"bsNone", "bsSingle"};

}  // namespace

SK_PUBLISH(TCustomPanel) {
  p.Enum("BevelInner", &T::BevelInner, &T::SetBevelInner, BevelCutNames, bvNone);
  p.Enum("BevelOuter", &T::BevelOuter, &T::SetBevelOuter, BevelCutNames, bvRaised);
  p.Int("BevelWidth", &T::BevelWidth, &T::SetBevelWidth, 1);
  p.Int("BorderWidth", &T::BorderWidth, &T::SetBorderWidth, 0);
  p.Enum("BorderStyle", &T::BorderStyle, &T::SetBorderStyle, BorderStyleNames, bsNone);
  p.Bool("FullRepaint", &T::FullRepaint, &T::SetFullRepaint, true);
  p.Bool("Locked", &T::Locked, &T::SetLocked, false);
  p.Bool("ParentBackground", &T::ParentBackground, &T::SetParentBackground, true);
}
SK_CLASS_IMPL(TPanel)

TCustomPanel::TCustomPanel(TComponent* AOwner) : TCustomControl(AOwner) {
  // csOpaque fits because Paint covers the whole client area, with the frames and then the fill.
  SetControlStyle({csAcceptsControls, csCaptureMouse, csClickEvents, csSetCaption, csOpaque, csDoubleClicks,
                   csReplicatable, csParentBackground});
  SetBounds(FLeft, FTop, 185, 41);
  SetColor(clBtnFace);
}

void TCustomPanel::CreateParams(TCreateParams& Params) {
  inherited::CreateParams(Params);
  if (FBorderStyle == bsSingle) Params.ExStyle |= WS_EX_CLIENTEDGE;
  // Resize repaints what the bevels and the caption need (Resize below).
  Params.WindowClass.style &= ~(CS_HREDRAW | CS_VREDRAW);
}

// The thickness on one side: a border width of 3 with both bevels on and a bevel width of 2 gives
// 3 + 2 + 2 = 7. A bevel set to bvSpace counts as well.
int TCustomPanel::BevelExtent() const {
  int extent = FPanelBorderWidth;
  if (FBevelOuter != bvNone) extent += FBevelWidth;
  if (FBevelInner != bvNone) extent += FBevelWidth;
  return extent;
}

void TCustomPanel::AdjustClientRect(TRect& Rect) {
  inherited::AdjustClientRect(Rect);
  int extent = BevelExtent();
  InflateRect(Rect, -extent, -extent);
}

void TCustomPanel::Changed() {
  Realign();
  Invalidate();
}

void TCustomPanel::SetBevelInner(TBevelCut Value) {
  if (FBevelInner == Value) return;
  FBevelInner = Value;
  Changed();
}

void TCustomPanel::SetBevelOuter(TBevelCut Value) {
  if (FBevelOuter == Value) return;
  FBevelOuter = Value;
  Changed();
}

void TCustomPanel::SetBevelWidth(int Value) {
  // The least width is 1; a bevel is turned off with bvNone, not with a width of 0.
  Value = std::clamp(Value, 1, MaxControlCoord);
  if (FBevelWidth == Value) return;
  FBevelWidth = Value;
  Changed();
}

void TCustomPanel::SetBorderWidth(int Value) {
  Value = std::clamp(Value, 0, MaxControlCoord);
  if (FPanelBorderWidth == Value) return;
  FPanelBorderWidth = Value;
  Changed();
}

void TCustomPanel::SetBorderStyle(TBorderStyle Value) {
  if (Value != bsSingle) Value = bsNone;
  if (FBorderStyle == Value) return;
  FBorderStyle = Value;
  // CreateParams reads the style when the window is made, so an existing window has to be made
  // again.
  RecreateWnd();
}

void TCustomPanel::SetFullRepaint(bool Value) { FFullRepaint = Value; }

void TCustomPanel::Resize() {
  // Without bevels or caption a plain fill needs only the newly exposed area painted.
  if (FFullRepaint || BevelExtent() > 0 || !Caption().empty()) Invalidate();
  inherited::Resize();
}

void TCustomPanel::Paint() {
  TCanvas* canvas = Canvas();
  TRect r = ClientRect();
  // Frame3D draws along the edge of r and shrinks r by the frame's width, so each call starts
  // where the one before ended and r ends up as the inner area.
  auto bevel = [&](TBevelCut cut) {
    if (cut == bvNone) return;
    // Light falls from the top left: a lowered bevel is dark there and light at the bottom right,
    // a raised one the reverse. bvSpace uses the panel's colour and so takes up room without
    // showing.
    TColor top = cut == bvLowered ? clBtnShadow : cut == bvRaised ? clBtnHighlight : Color();
    TColor bottom = cut == bvLowered ? clBtnHighlight : cut == bvRaised ? clBtnShadow : Color();
    Frame3D(canvas, r, top, bottom, FBevelWidth);
  };
  bevel(FBevelOuter);
  Frame3D(canvas, r, Color(), Color(), FPanelBorderWidth);
  bevel(FBevelInner);
  canvas->Brush()->SetColor(Color());
  canvas->FillRect(r);
  if (Caption().empty()) return;
  // The text goes over the fill without a background of its own. SetColor above makes the brush
  // solid again at the next paint.
  canvas->Brush()->SetStyle(bsClear);
  canvas->SetFont(Font());
  int fontHeight = canvas->TextHeight("W");
  // Centres a strip one text line high: with r from 1 to 40 and a font height of 13, Top is (1 +
  // 40 - 13) / 2 = 14 and Bottom 27.
  r.Top = (r.Top + r.Bottom - fontHeight) / 2;
  r.Bottom = r.Top + fontHeight;
  canvas->TextRect(r, Caption(), {tfExpandTabs, tfVerticalCenter, tfCenter, tfSingleLine});
}
