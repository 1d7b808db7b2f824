// TButtonGlyph: the cells of a button's glyph, drawn with their transparent colour left out
// (embossed for a disabled button without its own cell), and the layout of glyph and caption.
#include <algorithm>

#include "platform/gdi/Gdi.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Colors.h"
#include "platform/vcl/ControlText.h"

// Keeps a strip of glyph cells and draws the one for a button's state beside its caption. A change
// of the bitmap reaches GlyphChanged, which drops the cached FDisabledInk, may work out the cell
// count anew, and passes the news on through OnChange. Draw measures the caption, places both
// parts along the layout's axis, then lets DrawCell paint the glyph before the caption goes on.
TButtonGlyph::TButtonGlyph() : FGlyph(std::make_unique<TBitmap>()) {
  FGlyph->OnChange = [this](TObject*) { GlyphChanged(); };
}

void TButtonGlyph::SetGlyph(TBitmap* Value) {
  TBitmap none;
  FGlyph->Assign(Value ? Value : &none);
  GlyphChanged();
}

void TButtonGlyph::GlyphChanged() {
  FDisabledInk.clear();
  // A strip of square cells tells how many it holds.
  int w = FGlyph->Width(), h = FGlyph->Height();
  // A 72 x 18 strip gives 4 cells and a 16 x 16 one gives 1; a 40 x 16 strip does not divide
  // evenly, so the count set before stays.
  if (h > 0 && w % h == 0 && w / h >= 1 && w / h <= 4) FNumGlyphs = w / h;
  if (OnChange) OnChange(nullptr);
}

void TButtonGlyph::SetNumGlyphs(int Value) {
  Value = std::clamp(Value, 1, 4);
  if (Value == FNumGlyphs) return;
  FNumGlyphs = Value;
  FDisabledInk.clear();
  if (OnChange) OnChange(nullptr);
}

TSize TButtonGlyph::CellSize() const {
  if (FGlyph->Empty()) return {0, 0};
  return {FGlyph->Width() / FNumGlyphs, FGlyph->Height()};
}

void TButtonGlyph::DrawCell(TCanvas* Canvas, TPoint At, TButtonState State) {
  const TSize cell = CellSize();
  if (cell.cx <= 0 || cell.cy <= 0) return;
  TCanvas* source = FGlyph->Canvas();
  // The key comes from the first cell's bottom-left pixel and serves for every cell of the strip.
  const COLORREF key = ColorToRGB(source->Pixels(0, cell.cy - 1));
  int index = static_cast<int>(State);
  if (State == bsDisabled && FNumGlyphs < 2) {
    // Embossed from the up cell: its darker pixels in highlight, one down-right, then shadow.
    if (FDisabledInk.empty()) {
      FDisabledInk.resize(static_cast<size_t>(cell.cx) * static_cast<size_t>(cell.cy));
      for (int y = 0; y < cell.cy; ++y)
        for (int x = 0; x < cell.cx; ++x) {
          COLORREF c = ColorToRGB(source->Pixels(x, y));
          // Weighted brightness from 0 to 255: mid grey 128 gives 128 and counts as ink, while
          // light grey 192 gives 192 and is left out.
          int light = (GetRValue(c) * 30 + GetGValue(c) * 59 + GetBValue(c) * 11) / 100;
          FDisabledInk[static_cast<size_t>(y * cell.cx + x)] = c != key && light < 192;
        }
    }
    // The order matters: the shadow goes over the shifted highlight, which stays visible only
    // where no shadow pixel covers it.
    for (TColor color : {clBtnHighlight, clBtnShadow}) {
      int shift = color == clBtnHighlight ? 1 : 0;
      for (int y = 0; y < cell.cy; ++y)
        for (int x = 0; x < cell.cx; ++x)
          if (FDisabledInk[static_cast<size_t>(y * cell.cx + x)])
            Canvas->SetPixels(At.X + x + shift, At.Y + y + shift, color);
    }
    return;
  }
  // A state without its own cell falls back to the up cell: with 2 cells, bsDown is index 2 and
  // becomes 0.
  if (index >= FNumGlyphs) index = 0;
  Canvas->RequiredState({csHandleValid});
  TransparentBlt(Canvas->Handle(), At.X, At.Y, cell.cx, cell.cy, source->Handle(), index * cell.cx, 0, cell.cx,
                 cell.cy, key);
}

TRect TButtonGlyph::Draw(TCanvas* Canvas, const TRect& Client, TPoint Offset, const String& Caption,
                         TButtonLayout Layout, int Margin, int Spacing, TButtonState State, bool Enabled,
                         UINT TextFlags) {
  const TSize glyph = CellSize();
  TSize text{0, 0};
  const UINT flags = TextFlags | DT_SINGLELINE;
  if (!Caption.empty()) {
    TRect t = Rect(0, 0, Client.Width(), 0);
    // Measured with the same flags as the final drawing, so that the rectangle fits what is drawn.
    DrawControlText(Canvas, Caption, t, flags | DT_CALCRECT, true);
    text = {t.Width(), t.Height()};
  }
  // Along the layout's axis: margin, glyph, spacing, caption (mirrored for right and bottom).
  const bool horizontal = Layout == blGlyphLeft || Layout == blGlyphRight;
  const int room = horizontal ? Client.Width() : Client.Height();
  const int g = horizontal ? glyph.cx : glyph.cy;
  const int t = horizontal ? text.cx : text.cy;
  // With only one part present there is no gap to share out, so a negative Spacing becomes 0 and
  // the part is centred by the margin alone.
  int margin = Margin, spacing = (g == 0 || t == 0) ? 0 : Spacing;
  // With room 100, glyph 18 and text 30: both negative gives 52 / 3 = 17 for each; Margin -1 with
  // Spacing 4 gives a margin of 24; Margin 10 with Spacing -1 gives a spacing of 21. Nothing is
  // clamped, so parts too large for the room make these values negative and overhang.
  if (margin < 0 && spacing < 0) {
    margin = spacing = (room - g - t) / 3;
  } else if (margin < 0) {
    margin = (room - g - spacing - t) / 2;
  } else if (spacing < 0) {
    spacing = (room - margin - g - t) / 2;
  }
  const bool leading = Layout == blGlyphLeft || Layout == blGlyphTop;
  const int glyphAt = leading ? margin : room - margin - g;
  // With margin 24 and spacing 4 in that room, the glyph starts at 24 and the text at 46;
  // mirrored, the glyph starts at 58 and the text at 24.
  const int textAt = leading ? margin + g + spacing : glyphAt - spacing - t;

  auto across = [&](int size) { return ((horizontal ? Client.Height() : Client.Width()) - size) / 2; };
  TPoint glyphPos = horizontal ? TPoint{glyphAt, across(glyph.cy)} : TPoint{across(glyph.cx), glyphAt};
  TPoint textPos = horizontal ? TPoint{textAt, across(text.cy)} : TPoint{across(text.cx), textAt};
  glyphPos = {glyphPos.X + Client.Left + Offset.X, glyphPos.Y + Client.Top + Offset.Y};
  TRect textRect = Bounds(textPos.X + Client.Left + Offset.X, textPos.Y + Client.Top + Offset.Y, text.cx, text.cy);

  DrawCell(Canvas, glyphPos, State);
  if (!Caption.empty()) DrawControlText(Canvas, Caption, textRect, flags, Enabled);
  return textRect;
}
