// TPen and TBrush: the outline and fill settings of a canvas, with their platform handles
// created lazily and freed whenever a property changes.
#pragma once

#include "platform/gdi/GdiTypes.h"
#include "platform/vcl/Colors.h"
#include "platform/vcl/GraphicsObject.h"

class TBitmap;

enum TPenStyle { psSolid, psDash, psDot, psDashDot, psDashDotDot, psClear, psInsideFrame };
enum TPenMode {
  pmBlack, pmWhite, pmNop, pmNot, pmCopy, pmNotCopy, pmMergePenNot, pmMaskPenNot,
  pmMergeNotPen, pmMaskNotPen, pmMerge, pmNotMerge, pmMask, pmNotMask, pmXor, pmNotXor
};
enum TBrushStyle { bsSolid, bsClear, bsHorizontal, bsVertical, bsFDiagonal, bsBDiagonal, bsCross, bsDiagCross };

class TPen : public TGraphicsObject {
  SK_CLASS(TPen, TGraphicsObject)
 public:
  TPen() = default;
  ~TPen() override;
  void Assign(TPersistent* Source) override;

  TColor Color() const { return FColor; }
  void SetColor(TColor value);
  int Width() const { return FWidth; }
  void SetWidth(int value);
  TPenStyle Style() const { return FStyle; }
  void SetStyle(TPenStyle value);
  // The mode is a drawing mode of the device context, not part of the handle.
  TPenMode Mode() const { return FMode; }
  void SetMode(TPenMode value);
  // The R2_* code of Mode.
  int Rop2() const;

  HPEN Handle();

 protected:
  void FreeHandle() override;

 private:
  TColor FColor = clBlack;
  int FWidth = 1;
  TPenStyle FStyle = psSolid;
  TPenMode FMode = pmCopy;
  HPEN FHandle;
};

class TBrush : public TGraphicsObject {
  SK_CLASS(TBrush, TGraphicsObject)
 public:
  TBrush() = default;
  ~TBrush() override;
  void Assign(TPersistent* Source) override;

  TColor Color() const { return FColor; }
  // Setting a colour turns a clear brush solid.
  void SetColor(TColor value);
  TBrushStyle Style() const { return FStyle; }
  void SetStyle(TBrushStyle value);
  // A pattern brush paints with this bitmap, which stays the caller's; null: no pattern.
  TBitmap* Bitmap() const { return FBitmap; }
  void SetBitmap(TBitmap* value);

  HBRUSH Handle();

 protected:
  void FreeHandle() override;

 private:
  TColor FColor = clWhite;
  TBrushStyle FStyle = bsSolid;
  TBitmap* FBitmap = nullptr;
  HBRUSH FHandle;
};
