// TBevel: a lowered or raised box, etched frame or line along one edge, in the button shadow
// and highlight colours; bsSpacer draws nothing.
#include <utility>

#include "platform/base/Publisher.h"
#include "platform/vcl/ExtCtrls.h"

SK_PUBLISH(TBevel) {
  p.Enum("Shape", &T::Shape, &T::SetShape,
         {"bsBox", "bsFrame", "bsTopLine", "bsBottomLine", "bsLeftLine", "bsRightLine", "bsSpacer"}, bsBox);
  p.Enum("Style", &T::Style, &T::SetStyle, {"bsLowered", "bsRaised"}, bsLowered);
}

TBevel::TBevel(TComponent* AOwner) : TGraphicControl(AOwner) {
  SetControlStyle(ControlStyle() + TControlStyle{csReplicatable});
  SetBounds(FLeft, FTop, 50, 50);
}

void TBevel::SetShape(TBevelShape Value) {
  if (FShape == Value) return;
  FShape = Value;
  Invalidate();
}

void TBevel::SetStyle(TBevelStyle Value) {
  if (FStyle == Value) return;
  FStyle = Value;
  Invalidate();
}

void TBevel::Paint() {
  TCanvas* canvas = Canvas();
  TColor dark = clBtnShadow, light = clBtnHighlight;
  if (FStyle == bsRaised) std::swap(dark, light);
  int w = Width(), h = Height();
  // A line is two one-pixel strips side by side: the first colour on the outer side for the
  // top and left lines, on the inner side for the bottom and right ones.
  auto strip = [&](TColor color, TRect r) {
    canvas->Brush()->SetColor(color);
    canvas->FillRect(r);
  };
  TRect r;
  switch (FShape) {
    case bsBox:
      r = ClientRect();
      Frame3D(canvas, r, dark, light, 1);
      break;
    case bsFrame:
      // An etched frame: a light ring one pixel in from a dark one.
      r = Rect(1, 1, w, h);
      Frame3D(canvas, r, light, light, 1);
      r = Rect(0, 0, w - 1, h - 1);
      Frame3D(canvas, r, dark, dark, 1);
      break;
    case bsTopLine:
      strip(dark, Rect(0, 0, w, 1));
      strip(light, Rect(0, 1, w, 2));
      break;
    case bsBottomLine:
      strip(dark, Rect(0, h - 2, w, h - 1));
      strip(light, Rect(0, h - 1, w, h));
      break;
    case bsLeftLine:
      strip(dark, Rect(0, 0, 1, h));
      strip(light, Rect(1, 0, 2, h));
      break;
    case bsRightLine:
      strip(dark, Rect(w - 2, 0, w - 1, h));
      strip(light, Rect(w - 1, 0, w, h));
      break;
    case bsSpacer: break;
  }
}
