// The glyphs of the message icons in the classic colours: a red disc with a white cross, a
// yellow triangle with an exclamation mark, and blue discs with a question mark or an "i".
#include "platform/vcl/MessageForm.h"

namespace {

// Paints each icon straight onto the caller's canvas, within a 32 x 32 cell whose corner is at (X,
// Y). DrawMessageIcon first sets a solid pen one pixel wide, since the helpers choose colours but
// no pen width or style. The body is drawn first and the sign over it, from lines, filled blocks
// or a character. Colours are written as blue, green, red, so 0x0000E0 is a red. The canvas keeps
// the last colours and font used.
constexpr TColor Red = TColor(0x0000E0), DarkRed = TColor(0x000080), Yellow = TColor(0x00E0FF),
                 DarkYellow = TColor(0x0080A0), Blue = TColor(0xE06020), DarkBlue = TColor(0x803000);

void Disc(TCanvas* Canvas, int X, int Y, TColor Fill, TColor Edge) {
  // A soft shadow below and right, then the disc.
  Canvas->Pen()->SetColor(clBtnShadow);
  Canvas->Brush()->SetColor(clBtnShadow);
  // Reaches two pixels further right and down than the disc, which then covers all but that rim.
  Canvas->Ellipse(X + 3, Y + 3, X + 32, Y + 32);
  Canvas->Pen()->SetColor(Edge);
  Canvas->Brush()->SetColor(Fill);
  Canvas->Ellipse(X + 1, Y + 1, X + 30, Y + 30);
}

void Block(TCanvas* Canvas, int Left, int Top, int Right, int Bottom, TColor Color) {
  Canvas->Brush()->SetColor(Color);
  Canvas->FillRect(Rect(Left, Top, Right, Bottom));
}

void Mark(TCanvas* Canvas, int X, int Y, const String& Text, TColor Color, int Height) {
  Canvas->Font()->SetName("Sans");
  Canvas->Font()->SetHeight(-Height);
  Canvas->Font()->SetStyle(TFontStyles{fsBold});
  Canvas->Font()->SetColor(Color);
  // A clear brush lets the disc show around the character; the solid style is put back afterwards
  // for later fills.
  Canvas->Brush()->SetStyle(bsClear);
  TRect r = Rect(X + 1, Y + 1, X + 30, Y + 30);
  Canvas->TextRect(r, Text, TTextFormat{tfCenter, tfVerticalCenter, tfSingleLine, tfNoPrefix});
  Canvas->Brush()->SetStyle(bsSolid);
}

}  // namespace

void DrawMessageIcon(TCanvas* Canvas, int X, int Y, TMessageIcon Icon) {
  Canvas->Pen()->SetWidth(1);
  Canvas->Pen()->SetStyle(psSolid);
  switch (Icon) {
    case miNone: break;
    case miError:
      Disc(Canvas, X, Y, Red, DarkRed);
      Canvas->Pen()->SetColor(clWhite);
      Canvas->Pen()->SetWidth(4);
      Canvas->MoveTo(X + 10, Y + 10);
      Canvas->LineTo(X + 20, Y + 20);
      Canvas->MoveTo(X + 20, Y + 10);
      Canvas->LineTo(X + 10, Y + 20);
      // Back to one pixel, so the thick pen of the cross doesn't leak into what the caller draws
      // next.
      Canvas->Pen()->SetWidth(1);
      break;
    case miWarning: {
      Canvas->Pen()->SetColor(DarkYellow);
      Canvas->Brush()->SetColor(Yellow);
      Canvas->Polygon({{X + 15, Y + 1}, {X + 30, Y + 29}, {X + 0, Y + 29}});
      // The bar and the dot below it are three pixels wide, from 14 up to 17, and so centred on
      // the triangle's tip at 15.
      Block(Canvas, X + 14, Y + 9, X + 17, Y + 21, clBlack);
      Block(Canvas, X + 14, Y + 23, X + 17, Y + 26, clBlack);
      break;
    }
    case miQuestion:
      Disc(Canvas, X, Y, Blue, DarkBlue);
      Mark(Canvas, X, Y, "?", clWhite, 22);
      break;
    case miInformation:
      Disc(Canvas, X, Y, Blue, DarkBlue);
      Block(Canvas, X + 14, Y + 7, X + 18, Y + 11, clWhite);
      Block(Canvas, X + 14, Y + 13, X + 18, Y + 24, clWhite);
      Block(Canvas, X + 12, Y + 13, X + 14, Y + 15, clWhite);
      Block(Canvas, X + 12, Y + 22, X + 20, Y + 24, clWhite);
      break;
  }
}
