// Frame3D: rings of one-pixel edges in two colours, filled as strips so that every pixel is
// where the bevels of panels and bevel controls expect it.
#include "platform/vcl/ExtCtrls.h"

void Frame3D(TCanvas* Canvas, TRect& Rect, TColor TopColor, TColor BottomColor, int Width) {
  TBrush* brush = Canvas->Brush();
  TColor oldColor = brush->Color();
  TBrushStyle oldStyle = brush->Style();
  for (; Width > 0; --Width) {
    const TRect r = Rect;
    if (!r.IsEmpty()) {
      brush->SetColor(TopColor);
      Canvas->FillRect(::Rect(r.Left, r.Top, r.Right - 1, r.Top + 1));
      Canvas->FillRect(::Rect(r.Left, r.Top, r.Left + 1, r.Bottom - 1));
      brush->SetColor(BottomColor);
      Canvas->FillRect(::Rect(r.Right - 1, r.Top, r.Right, r.Bottom));
      Canvas->FillRect(::Rect(r.Left, r.Bottom - 1, r.Right, r.Bottom));
    }
    InflateRect(Rect, -1, -1);
  }
  brush->SetColor(oldColor);
  brush->SetStyle(oldStyle);
}
