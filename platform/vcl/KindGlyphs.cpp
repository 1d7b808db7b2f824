// The stock kinds of bitmap buttons: their captions, modal results and small glyphs, drawn
// here with plain lines and shapes on the transparent key colour.
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Colors.h"

namespace {

constexpr int GlyphSize = 18;
constexpr TColor KeyColor = clFuchsia;  // the bottom-left pixel: transparent

struct TKindInfo {
  const char* Caption;
  TModalResult Result;
};

const TKindInfo Kinds[] = {
    {"", mrNone},          {"OK", mrOk},         {"Cancel", mrCancel},   {"&Help", mrNone},
    {"&Yes", mrYes},       {"&No", mrNo},        {"&Close", mrNone},     {"Abort", mrAbort},
    {"&Retry", mrRetry},   {"&Ignore", mrIgnore}, {"&All", mrAll},
};

void Lines(TCanvas* c, TColor color, int width, const std::vector<TPoint>& points) {
  c->Pen()->SetColor(color);
  c->Pen()->SetWidth(width);
  c->Polyline(points);
}

void Check(TCanvas* c, int dx, int width, TColor color) {
  Lines(c, color, width, {{2 + dx, 9}, {6 + dx, 13}, {14 + dx, 4}});
}

void Cross(TCanvas* c, TColor color) {
  Lines(c, color, 3, {{4, 4}, {13, 13}});
  Lines(c, color, 3, {{13, 4}, {4, 13}});
}

void Disc(TCanvas* c, TColor fill, TColor edge) {
  c->Pen()->SetColor(edge);
  c->Pen()->SetWidth(1);
  c->Brush()->SetStyle(bsSolid);
  c->Brush()->SetColor(fill);
  c->Ellipse(1, 1, 17, 17);
}

void DrawKind(TCanvas* c, TBitBtnKind kind) {
  switch (kind) {
    case bkOK:
    case bkYes: Check(c, 0, 3, clGreen); break;
    case bkAll:
      // Two thin marks side by side.
      Check(c, -2, 2, clGreen);
      Check(c, 3, 2, clGreen);
      break;
    case bkCancel: Cross(c, clRed); break;
    case bkNo:
      c->Pen()->SetColor(clRed);
      c->Pen()->SetWidth(2);
      c->Brush()->SetStyle(bsClear);
      c->Ellipse(2, 2, 16, 16);
      Lines(c, clRed, 2, {{5, 5}, {13, 13}});
      break;
    case bkAbort:
      Disc(c, clRed, clMaroon);
      Lines(c, clWhite, 2, {{6, 6}, {12, 12}});
      Lines(c, clWhite, 2, {{12, 6}, {6, 12}});
      break;
    case bkHelp:
      // A question mark: the hook, the stem and the dot.
      Lines(c, clNavy, 2, {{5, 6}, {6, 3}, {9, 2}, {12, 3}, {13, 6}, {9, 9}, {9, 12}});
      c->Brush()->SetStyle(bsSolid);
      c->Brush()->SetColor(clNavy);
      c->FillRect(Rect(8, 14, 11, 17));
      break;
    case bkClose:
      // A door ajar in its frame.
      c->Brush()->SetStyle(bsSolid);
      c->Brush()->SetColor(clTeal);
      c->FillRect(Rect(4, 1, 14, 17));
      c->Brush()->SetColor(clYellow);
      c->FillRect(Rect(6, 3, 12, 17));
      Lines(c, clBlack, 1, {{12, 3}, {8, 5}, {8, 17}});
      break;
    case bkRetry:
      c->Pen()->SetColor(clGreen);
      c->Pen()->SetWidth(2);
      c->Brush()->SetStyle(bsClear);
      c->Ellipse(3, 3, 15, 15);
      c->Pen()->SetWidth(1);
      c->Brush()->SetStyle(bsSolid);
      c->Brush()->SetColor(clGreen);
      c->Polygon({{10, 0}, {16, 4}, {10, 8}});
      break;
    case bkIgnore:
      // Past the bar: an arrow over a short post.
      Lines(c, clGray, 2, {{9, 3}, {9, 15}});
      Lines(c, clGreen, 2, {{2, 9}, {14, 9}});
      Lines(c, clGreen, 2, {{11, 6}, {14, 9}, {11, 12}});
      break;
    case bkCustom: break;
  }
}

}  // namespace

namespace {
const TKindInfo& InfoOf(TBitBtnKind Kind) { return Kinds[Kind >= bkCustom && Kind <= bkAll ? Kind : bkCustom]; }
}  // namespace

String KindCaption(TBitBtnKind Kind) { return InfoOf(Kind).Caption; }
TModalResult KindModalResult(TBitBtnKind Kind) { return InfoOf(Kind).Result; }

std::unique_ptr<TBitmap> CreateKindGlyph(TBitBtnKind Kind) {
  if (Kind <= bkCustom || Kind > bkAll) return nullptr;
  auto bmp = std::make_unique<TBitmap>(GlyphSize, GlyphSize, pf24bit);
  TCanvas* c = bmp->Canvas();
  c->Brush()->SetColor(KeyColor);
  c->FillRect(Rect(0, 0, GlyphSize, GlyphSize));
  DrawKind(c, Kind);
  // The key colour must stay where the transparency is read.
  c->SetPixels(0, GlyphSize - 1, KeyColor);
  return bmp;
}
