// TPaintBox: a graphic control whose OnPaint handler draws on its canvas.
#include "platform/base/Publisher.h"
#include "platform/vcl/ExtCtrls.h"

// Hands its canvas, preset to the control's font and colour, to the OnPaint handler, and in the
// designer first draws a dashed outline so that the otherwise empty control can be seen.
SK_PUBLISH(TPaintBox) { p.Event("OnPaint", &T::OnPaint, &T::SetOnPaint); }

TPaintBox::TPaintBox(TComponent* AOwner) : TGraphicControl(AOwner) {
  SetControlStyle(ControlStyle() + TControlStyle{csReplicatable});
  SetBounds(FLeft, FTop, 105, 105);
}

void TPaintBox::Paint() {
  TCanvas* canvas = TGraphicControl::Canvas();
  canvas->SetFont(Font());
  // This also turns a brush left clear by an earlier paint solid again.
  canvas->Brush()->SetColor(Color());
  if (ComponentState().Contains(csDesigning)) {
    canvas->Pen()->SetStyle(psDash);
    canvas->Brush()->SetStyle(bsClear);
    canvas->Rectangle(0, 0, Width(), Height());
  }
  if (FOnPaint) FOnPaint(this);
}
