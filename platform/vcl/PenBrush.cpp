// TPen and TBrush properties, published tables and handles.
#include "platform/vcl/PenBrush.h"

#include "platform/base/Publisher.h"
#include "platform/gdi/Gdi.h"
#include "platform/vcl/Bitmap.h"

// Holds pen and brush settings and turns them into GDI handles on demand. Setters ignore an
// unchanged value and otherwise store it and call Changed, after which the next Handle call builds
// a handle from the current fields. The pen's mode is the exception, as it is no part of the
// handle. The name lists and the code tables are indexed by enum value, so they must keep the
// order of the enums in the header.
SK_PUBLISH(TPen) {
  p.Int("Color", &T::Color, &T::SetColor, clBlack).Idents(ColorIdentMap());
  p.Enum("Mode", &T::Mode, &T::SetMode,
         {"pmBlack", "pmWhite", "pmNop", "pmNot", "pmCopy", "pmNotCopy", "pmMergePenNot",
          "pmMaskPenNot", "pmMergeNotPen", "pmMaskNotPen", "pmMerge", "pmNotMerge", "pmMask",
          "pmNotMask", "pmXor", "pmNotXor"},
         pmCopy);
  p.Enum("Style", &T::Style, &T::SetStyle,
         {"psSolid", "psDash", "psDot", "psDashDot", "psDashDotDot", "psClear", "psInsideFrame"}, psSolid);
  p.Int("Width", &T::Width, &T::SetWidth, 1);
}

// Freed here because a virtual call from the base destructor would no longer reach this class's
// FreeHandle.
TPen::~TPen() { FreeHandle(); }

void TPen::Assign(TPersistent* Source) {
  if (auto* pen = dynamic_cast<TPen*>(Source)) {
    // The handle is not copied: each pen owns its own and deletes it.
    FColor = pen->FColor;
    FWidth = pen->FWidth;
    FStyle = pen->FStyle;
    FMode = pen->FMode;
    Changed();
    return;
  }
  inherited::Assign(Source);
}

void TPen::SetColor(TColor value) {
  if (value == FColor) return;
  FColor = value;
  Changed();
}

void TPen::SetWidth(int value) {
  // A negative width is ignored; 0 is accepted, and GDI draws it one pixel wide.
  if (value < 0 || value == FWidth) return;
  FWidth = value;
  Changed();
}

void TPen::SetStyle(TPenStyle value) {
  if (value == FStyle) return;
  FStyle = value;
  Changed();
}

void TPen::SetMode(TPenMode value) {
  if (value == FMode) return;
  FMode = value;
  // Calls OnChange directly instead of Changed, so the handle, which does not depend on the mode,
  // is kept.
  if (OnChange) OnChange(this);
}

int TPen::Rop2() const {
  static const int codes[] = {R2_BLACK, R2_WHITE, R2_NOP, R2_NOT, R2_COPYPEN, R2_NOTCOPYPEN,
                              R2_MERGEPENNOT, R2_MASKPENNOT, R2_MERGENOTPEN, R2_MASKNOTPEN,
                              R2_MERGEPEN, R2_NOTMERGEPEN, R2_MASKPEN, R2_NOTMASKPEN, R2_XORPEN,
                              R2_NOTXORPEN};
  return codes[FMode];
}

HPEN TPen::Handle() {
  if (!FHandle) {
    static const int styles[] = {PS_SOLID, PS_DASH, PS_DOT, PS_DASHDOT, PS_DASHDOTDOT, PS_NULL, PS_INSIDEFRAME};
    // GDI draws the dashed and dotted styles only up to a width of 1; wider pens come out solid.
    FHandle = CreatePen(styles[FStyle], FWidth, ColorToRGB(FColor));
  }
  return FHandle;
}

void TPen::FreeHandle() {
  if (FHandle) DeleteObject(FHandle);
  FHandle = HPEN();
}

SK_PUBLISH(TBrush) {
  p.Int("Color", &T::Color, &T::SetColor, clWhite).Idents(ColorIdentMap());
  p.Enum("Style", &T::Style, &T::SetStyle,
         {"bsSolid", "bsClear", "bsHorizontal", "bsVertical", "bsFDiagonal", "bsBDiagonal",
          "bsCross", "bsDiagCross"},
         bsSolid);
}

TBrush::~TBrush() { FreeHandle(); }

void TBrush::Assign(TPersistent* Source) {
  if (auto* brush = dynamic_cast<TBrush*>(Source)) {
    FColor = brush->FColor;
    FStyle = brush->FStyle;
    // Both brushes now refer to the same bitmap, which neither of them owns.
    FBitmap = brush->FBitmap;
    Changed();
    return;
  }
  inherited::Assign(Source);
}

void TBrush::SetColor(TColor value) {
  // An equal colour still has work to do on a clear brush, which has to become solid.
  if (value == FColor && FStyle != bsClear) return;
  FColor = value;
  if (FStyle == bsClear) FStyle = bsSolid;
  Changed();
}

void TBrush::SetStyle(TBrushStyle value) {
  if (value == FStyle) return;
  FStyle = value;
  Changed();
}

// Only the pointer is kept, so the bitmap must live as long as the brush may build a handle from
// it.
void TBrush::SetBitmap(TBitmap* value) {
  if (value == FBitmap) return;
  FBitmap = value;
  Changed();
}

HBRUSH TBrush::Handle() {
  if (!FHandle) {
    // A bitmap with content takes precedence over style and colour; an empty one is passed over
    // and the style decides.
    if (FBitmap && !FBitmap->Empty()) {
      FHandle = CreatePatternBrush(FBitmap->Handle());
    } else if (FStyle == bsClear) {
      FHandle = HBRUSH(GetStockObject(NULL_BRUSH));
    } else if (FStyle == bsSolid) {
      FHandle = CreateSolidBrush(ColorToRGB(FColor));
    } else {
      static const int hatches[] = {HS_HORIZONTAL, HS_VERTICAL, HS_FDIAGONAL, HS_BDIAGONAL, HS_CROSS, HS_DIAGCROSS};
      // The table starts at bsHorizontal, which is 2 in the enum: bsCross is 6, so index 4 gives
      // HS_CROSS.
      FHandle = CreateHatchBrush(hatches[FStyle - bsHorizontal], ColorToRGB(FColor));
    }
  }
  return FHandle;
}

void TBrush::FreeHandle() {
  if (FHandle) DeleteObject(FHandle);  // stock brushes are left alone by DeleteObject
  // The empty handle is what makes the next Handle call build a new one.
  FHandle = HBRUSH();
}
