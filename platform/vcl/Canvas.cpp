// TCanvas: handle and state management, locking, and the shape and pixel calls.
#include "platform/vcl/Canvas.h"

#include "platform/base/Exceptions.h"
#include "platform/gdi/Gdi.h"
#include "platform/vcl/Graphic.h"

// Draws on a device context while tracking in FState which of the canvas's tools are selected in
// it. Drawing calls name the states they need, and RequiredState obtains the handle and selects
// just what is missing. A change to the font, pen or brush comes back through its OnChange, which
// clears that one flag so that the next call selects the tool again. SetHandle swaps contexts and
// leaves the old one holding stock objects. Calls that draw are bracketed by Changing and Changed.
SK_CLASS_IMPL(TCanvas)

TCanvas::TCanvas()
    : FFont(std::make_unique<TFont>()), FPen(std::make_unique<TPen>()), FBrush(std::make_unique<TBrush>()) {
  FFont->OnChange = [this](TObject* s) { FontChanged(s); };
  FPen->OnChange = [this](TObject* s) { PenChanged(s); };
  FBrush->OnChange = [this](TObject* s) { BrushChanged(s); };
}

// Runs while FFont, FPen and FBrush still exist, so their handles leave the context before the
// members are destroyed.
TCanvas::~TCanvas() { SetHandle(HDC()); }

HDC TCanvas::Handle() {
  // Whoever draws through the raw context expects the canvas's font, pen and brush in it.
  RequiredState({csHandleValid, csFontValid, csPenValid, csBrushValid});
  return FHandle;
}

void TCanvas::SetHandle(HDC value) {
  if (FHandle == value) return;
  if (FHandle) {
    // Must come before FHandle is cleared, since it needs the old context; it also drops the tool
    // flags, so a new context starts with nothing counted as selected.
    DeselectHandles();
    FHandle = HDC();
    FState.Exclude(csHandleValid);
  }
  if (value) {
    FState.Include(csHandleValid);
    FHandle = value;
  }
}

void TCanvas::Lock() {
  FLock.lock();
  // The count changes only while the mutex is held. The mutex is recursive, so one thread may nest
  // locks, each needing its own Unlock.
  ++FLockCount;
}

void TCanvas::Unlock() {
  --FLockCount;
  FLock.unlock();
}

bool TCanvas::TryLock() {
  if (!FLock.try_lock()) return false;
  ++FLockCount;
  return true;
}

void TCanvas::RequiredState(TCanvasStates required) {
  // Callers ask for csHandleValid together with any tool, because the selections below use FHandle
  // without a check of their own.
  TCanvasStates needed = required - FState;
  if (needed.Empty()) return;
  if (needed.Contains(csHandleValid)) {
    // The base version does nothing; a descendant is expected to supply a context through
    // SetHandle, which is what sets csHandleValid.
    CreateHandle();
    if (!FHandle) throw EInvalidOperation("Canvas does not allow drawing");
  }
  if (needed.Contains(csFontValid)) {
    SelectObject(FHandle, FFont->Handle());
    SetTextColor(FHandle, ColorToRGB(FFont->Color()));
    FState.Include(csFontValid);
  }
  if (needed.Contains(csPenValid)) {
    SelectObject(FHandle, FPen->Handle());
    SetROP2(FHandle, FPen->Rop2());
    FState.Include(csPenValid);
  }
  if (needed.Contains(csBrushValid)) {
    SelectObject(FHandle, FBrush->Handle());
    // Background colour and mode travel with the brush, so a brush change renews them too. For a
    // red hatch, 0x0000FF, the background colour becomes the complement 0xFFFF00.
    if (FBrush->Style() == bsSolid) {
      SetBkColor(FHandle, ColorToRGB(FBrush->Color()));
      SetBkMode(FHandle, OPAQUE);
    } else {
      // Hatches and patterns show what lies beneath between their lines.
      SetBkColor(FHandle, ~ColorToRGB(FBrush->Color()) & 0xFFFFFF);
      SetBkMode(FHandle, TRANSPARENT);
    }
    FState.Include(csBrushValid);
  }
}

void TCanvas::DeselectHandles() {
  if (!FHandle) return;
  if (FState.Contains(csPenValid)) SelectObject(FHandle, GetStockObject(BLACK_PEN));
  if (FState.Contains(csBrushValid)) SelectObject(FHandle, GetStockObject(HOLLOW_BRUSH));
  if (FState.Contains(csFontValid)) SelectObject(FHandle, GetStockObject(SYSTEM_FONT));
  // csHandleValid stays: the context is kept, and the next drawing call only has to select its
  // tools again.
  FState = FState - TCanvasStates{csPenValid, csBrushValid, csFontValid};
}

void TCanvas::FontChanged(TObject*) {
  if (FState.Contains(csFontValid)) {
    // The stock font takes the place of ours so that the context does not hold on to a font whose
    // handle may go; GDI objects should not be deleted while selected.
    SelectObject(FHandle, GetStockObject(SYSTEM_FONT));
    FState.Exclude(csFontValid);
  }
}

void TCanvas::PenChanged(TObject*) {
  if (FState.Contains(csPenValid)) {
    SelectObject(FHandle, GetStockObject(BLACK_PEN));
    FState.Exclude(csPenValid);
  }
}

void TCanvas::BrushChanged(TObject*) {
  if (FState.Contains(csBrushValid)) {
    SelectObject(FHandle, GetStockObject(HOLLOW_BRUSH));
    FState.Exclude(csBrushValid);
  }
}

void TCanvas::Changing() {
  if (OnChanging) OnChanging(this);
}

void TCanvas::Changed() {
  if (OnChange) OnChange(this);
}

void TCanvas::Refresh() { DeselectHandles(); }

TPoint TCanvas::PenPos() {
  RequiredState({csHandleValid});
  POINT p;
  GetCurrentPositionEx(FHandle, &p);
  return p;
}

TRect TCanvas::ClipRect() {
  RequiredState({csHandleValid});
  RECT r;
  GetClipBox(FHandle, &r);
  return r;
}

void TCanvas::FillRect(const TRect& rect) {
  // Changing comes before RequiredState, so whatever its handler alters on the font, pen or brush
  // is selected for this very call.
  Changing();
  RequiredState({csHandleValid, csBrushValid});
  ::FillRect(FHandle, &rect, FBrush->Handle());
  Changed();
}

void TCanvas::FrameRect(const TRect& rect) {
  Changing();
  RequiredState({csHandleValid, csBrushValid});
  ::FrameRect(FHandle, &rect, FBrush->Handle());
  Changed();
}

void TCanvas::Rectangle(int x1, int y1, int x2, int y2) {
  Changing();
  RequiredState({csHandleValid, csPenValid, csBrushValid});
  ::Rectangle(FHandle, x1, y1, x2, y2);
  Changed();
}

void TCanvas::RoundRect(int x1, int y1, int x2, int y2, int x3, int y3) {
  Changing();
  RequiredState({csHandleValid, csPenValid, csBrushValid});
  ::RoundRect(FHandle, x1, y1, x2, y2, x3, y3);
  Changed();
}

void TCanvas::Ellipse(int x1, int y1, int x2, int y2) {
  Changing();
  RequiredState({csHandleValid, csPenValid, csBrushValid});
  ::Ellipse(FHandle, x1, y1, x2, y2);
  Changed();
}

void TCanvas::Polygon(const std::vector<TPoint>& points) {
  Changing();
  RequiredState({csHandleValid, csPenValid, csBrushValid});
  ::Polygon(FHandle, points.data(), static_cast<int>(points.size()));
  Changed();
}

void TCanvas::Polyline(const std::vector<TPoint>& points) {
  Changing();
  RequiredState({csHandleValid, csPenValid, csBrushValid});
  ::Polyline(FHandle, points.data(), static_cast<int>(points.size()));
  Changed();
}

void TCanvas::MoveTo(int x, int y) {
  RequiredState({csHandleValid});
  MoveToEx(FHandle, x, y, nullptr);
}

void TCanvas::LineTo(int x, int y) {
  Changing();
  RequiredState({csHandleValid, csPenValid, csBrushValid});
  ::LineTo(FHandle, x, y);
  Changed();
}

// Windows draws this rectangle by XOR, so a second call with the same rectangle removes it.
void TCanvas::DrawFocusRect(const TRect& rect) {
  Changing();
  RequiredState({csHandleValid, csBrushValid});
  ::DrawFocusRect(FHandle, &rect);
  Changed();
}

void TCanvas::Draw(int x, int y, TGraphic* graphic) {
  if (!graphic || graphic->Empty()) return;
  StretchDraw(Rect(x, y, x + graphic->Width(), y + graphic->Height()), graphic);
}

void TCanvas::StretchDraw(const TRect& rect, TGraphic* graphic) {
  if (!graphic || graphic->Empty()) return;
  Changing();
  // Everything selected first, so that the graphic's own use of Handle() keeps this colour.
  RequiredState({csHandleValid, csFontValid, csPenValid, csBrushValid});
  SetBkColor(FHandle, ColorToRGB(FBrush->Color()));  // mono bitmaps draw in these colours
  graphic->Draw(this, rect);
  Changed();
}

void TCanvas::CopyRect(const TRect& dest, TCanvas* canvas, const TRect& source) {
  Changing();
  // The brush matters for copy modes with a pattern, such as cmPatCopy. Text and background
  // colours matter too: a monochrome source takes both from the destination, and a copy to
  // monochrome compares with the source's background colour, which is why the other canvas selects
  // its brush.
  RequiredState({csHandleValid, csFontValid, csBrushValid});
  canvas->RequiredState({csHandleValid, csBrushValid});
  StretchBlt(FHandle, dest.Left, dest.Top, dest.Width(), dest.Height(), canvas->FHandle, source.Left,
             source.Top, source.Width(), source.Height(), FCopyMode);
  Changed();
}

TColor TCanvas::Pixels(int x, int y) {
  RequiredState({csHandleValid});
  // GetPixel yields CLR_INVALID for a point outside the clipping region, and that value is passed
  // on as it is.
  return static_cast<TColor>(GetPixel(FHandle, x, y));
}

void TCanvas::SetPixels(int x, int y, TColor color) {
  Changing();
  RequiredState({csHandleValid, csPenValid});
  // Converted first because GDI takes plain RGB values, while a TColor may name a system colour
  // such as clBtnShadow.
  SetPixel(FHandle, x, y, ColorToRGB(color));
  Changed();
}
