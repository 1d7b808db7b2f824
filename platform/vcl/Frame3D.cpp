// Frame3D: rings of one-pixel edges in two colours, filled as strips so that every pixel is
// where the bevels of panels and bevel controls expect it.
#include <algorithm>

#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Controls.h"

void Frame3D(TCanvas* Canvas, TRect& Rect, TColor TopColor, TColor BottomColor, int Width) {
  TBrush* brush = Canvas->Brush();
  TColor oldColor = brush->Color();
  TBrushStyle oldStyle = brush->Style();
  for (; Width > 0 && !Rect.IsEmpty(); --Width) {
    const TRect r = Rect;
    brush->SetColor(TopColor);
    Canvas->FillRect(::Rect(r.Left, r.Top, r.Right - 1, r.Top + 1));
    Canvas->FillRect(::Rect(r.Left, r.Top, r.Left + 1, r.Bottom - 1));
    brush->SetColor(BottomColor);
    Canvas->FillRect(::Rect(r.Right - 1, r.Top, r.Right, r.Bottom));
    Canvas->FillRect(::Rect(r.Left, r.Bottom - 1, r.Right, r.Bottom));
    InflateRect(Rect, -1, -1);
  }
  // Once empty, the rest of the rings draw nothing: the rectangle shrinks by them at once
  // (a width beyond any window's size counts as that size, so the sum cannot overflow).
  Width = std::min(std::max(Width, 0), MaxControlCoord);
  InflateRect(Rect, -Width, -Width);
  brush->SetColor(oldColor);
  brush->SetStyle(oldStyle);
}
