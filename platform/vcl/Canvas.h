// TCanvas: drawing on a device context with a font, a pen and a brush that are selected into
// the context lazily, when a drawing call first needs them; with locking for shared canvases.
#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "platform/base/Events.h"
#include "platform/base/Persistent.h"
#include "platform/base/SmallSet.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/vcl/Font.h"
#include "platform/vcl/PenBrush.h"

class TGraphic;

enum TCanvasState { csHandleValid, csFontValid, csPenValid, csBrushValid };
using TCanvasStates = TSet<TCanvasState>;

using TCopyMode = DWORD;
constexpr TCopyMode cmBlackness = BLACKNESS, cmDstInvert = DSTINVERT, cmMergeCopy = MERGECOPY,
                    cmMergePaint = MERGEPAINT, cmNotSrcCopy = NOTSRCCOPY, cmNotSrcErase = NOTSRCERASE,
                    cmPatCopy = PATCOPY, cmPatInvert = PATINVERT, cmPatPaint = PATPAINT,
                    cmSrcAnd = SRCAND, cmSrcCopy = SRCCOPY, cmSrcErase = SRCERASE,
                    cmSrcInvert = SRCINVERT, cmSrcPaint = SRCPAINT, cmWhiteness = WHITENESS;

enum TTextFormats {
  tfBottom, tfCalcRect, tfCenter, tfEditControl, tfEndEllipsis, tfPathEllipsis, tfExpandTabs,
  tfExternalLeading, tfLeft, tfModifyString, tfNoClip, tfNoPrefix, tfRight, tfRtlReading,
  tfSingleLine, tfTop, tfVerticalCenter, tfWordBreak, tfHidePrefix, tfNoFullWidthCharBreak,
  tfPrefixOnly, tfTabStop, tfWordEllipsis, tfComposited
};
using TTextFormat = TSet<TTextFormats>;

class TCanvas : public TPersistent {
  SK_CLASS(TCanvas, TPersistent)
 public:
  TCanvas();
  ~TCanvas() override;

  // The device context with the font, pen and brush selected; a canvas without one asks
  // CreateHandle, and raises EInvalidOperation "Canvas does not allow drawing" when it still has none.
  HDC Handle();
  void SetHandle(HDC value);
  bool HandleAllocated() const { return static_cast<bool>(FHandle); }

  void Lock();
  void Unlock();
  bool TryLock();
  int LockCount() const { return FLockCount; }

  TFont* Font() { return FFont.get(); }
  TPen* Pen() { return FPen.get(); }
  TBrush* Brush() { return FBrush.get(); }
  void SetFont(TFont* value) { FFont->Assign(value); }
  void SetPen(TPen* value) { FPen->Assign(value); }
  void SetBrush(TBrush* value) { FBrush->Assign(value); }

  TPoint PenPos();
  void SetPenPos(TPoint value) { MoveTo(value.X, value.Y); }
  TRect ClipRect();
  TCopyMode CopyMode() const { return FCopyMode; }
  void SetCopyMode(TCopyMode value) { FCopyMode = value; }

  void FillRect(const TRect& rect);
  void FrameRect(const TRect& rect);
  void Rectangle(int x1, int y1, int x2, int y2);
  void Rectangle(const TRect& rect) { Rectangle(rect.Left, rect.Top, rect.Right, rect.Bottom); }
  void RoundRect(int x1, int y1, int x2, int y2, int x3, int y3);
  void Ellipse(int x1, int y1, int x2, int y2);
  void Ellipse(const TRect& rect) { Ellipse(rect.Left, rect.Top, rect.Right, rect.Bottom); }
  void Polygon(const std::vector<TPoint>& points);
  void Polyline(const std::vector<TPoint>& points);
  void MoveTo(int x, int y);
  void LineTo(int x, int y);
  void DrawFocusRect(const TRect& rect);

  void TextOut(int x, int y, const String& text);
  // Text at (x, y) clipped to rect; the rectangle is filled first unless the brush is clear.
  void TextRect(const TRect& rect, int x, int y, const String& text);
  // Formatted text (alignment, wrapping, ellipsis); with tfCalcRect, rect receives the extent
  // and nothing is drawn.
  void TextRect(TRect& rect, const String& text, TTextFormat format);
  TSize TextExtent(const String& text);
  int TextWidth(const String& text) { return TextExtent(text).cx; }
  int TextHeight(const String& text) { return TextExtent(text).cy; }

  void Draw(int x, int y, TGraphic* graphic);
  void StretchDraw(const TRect& rect, TGraphic* graphic);
  // Stretches source of canvas onto dest with CopyMode.
  void CopyRect(const TRect& dest, TCanvas* canvas, const TRect& source);

  TColor Pixels(int x, int y);
  void SetPixels(int x, int y, TColor color);

  // Deselects font, pen and brush; the next drawing call selects them again.
  void Refresh();

  TNotifyEvent OnChange;
  TNotifyEvent OnChanging;

  // Selects what a drawing call needs into the device context.
  void RequiredState(TCanvasStates required);

 protected:
  virtual void CreateHandle() {}
  virtual void Changing();
  virtual void Changed();
  // Puts the stock objects back into the context so that ours can change or go.
  void DeselectHandles();

 private:
  void FontChanged(TObject*);
  void PenChanged(TObject*);
  void BrushChanged(TObject*);

  HDC FHandle;
  TCanvasStates FState;
  std::unique_ptr<TFont> FFont;
  std::unique_ptr<TPen> FPen;
  std::unique_ptr<TBrush> FBrush;
  TPoint FPenPos;
  TCopyMode FCopyMode = cmSrcCopy;
  std::recursive_mutex FLock;
  int FLockCount = 0;
};
