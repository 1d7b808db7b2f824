// The recursive capture of a control and its windowed children, and the entry points that
// make new pictures of a control or of the screen.
#include "pack/capture/QelFxGrab.h"

#include "pack/image/QelFxBitmap.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/Painting.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Controls.h"

namespace {

// The clipping region of one level, deleted and the canvas's clipping removed on the way out,
// also when a grabber raises.
class TClipGuard {
 public:
  TClipGuard(HDC DC, const TRect& R) : FDC(DC), FRegion(CreateRectRgn(R.Left, R.Top, R.Right, R.Bottom)) {
    SelectClipRgn(FDC, FRegion);
  }
  ~TClipGuard() {
    DeleteObject(FRegion);
    SelectClipRgn(FDC, 0);
  }
  TClipGuard(const TClipGuard&) = delete;
  TClipGuard& operator=(const TClipGuard&) = delete;

 private:
  HDC FDC;
  HRGN FRegion;
};

TRect Intersection(const TRect& A, const TRect& B) {
  TRect r;
  IntersectRect(r, A, B);
  return r;
}

}  // namespace

void GrabControlInto(TBitmap* Bitmap, int X, int Y, const TRect& Rect, TControl* Control) {
  const TRect r = Intersection(Rect, TRect{0, 0, Control->Width(), Control->Height()});
  if (r.Width() <= 0 || r.Height() <= 0) return;
  TClipGuard clip(Bitmap->Canvas()->Handle(), TRect{X + r.Left, Y + r.Top, X + r.Right, Y + r.Bottom});
  FindGrabberClass(Control)->Create()->GrabToBitmap(Bitmap, X, Y, Control, r);

  auto* container = dynamic_cast<TWinControl*>(Control);
  if (!container || container->ControlCount() == 0) return;
  const TPoint offset = GetClientOffset(container);
  const TRect client{0, 0, container->ClientWidth(), container->ClientHeight()};
  // Children are placed in client coordinates: the captured part goes there too.
  TRect wantedInClient = r;
  OffsetRect(wantedInClient, -offset.X, -offset.Y);
  const TRect visible = Intersection(wantedInClient, client);
  for (int i = 0; i < container->ControlCount(); ++i) {
    TControl* child = container->Controls(i);
    // Graphic children were painted by the container itself.
    if (!dynamic_cast<TWinControl*>(child) || !child->Visible()) continue;
    const TRect bounds = GetControlBounds(child);
    const TRect part = Intersection(bounds, visible);
    // The captured part in the child's own coordinates, so that a child cut off at its left
    // or top edge shows the part that is really inside, at its true place.
    TRect childRect = part;
    OffsetRect(childRect, -bounds.Left, -bounds.Top);
    GrabControlInto(Bitmap, X + bounds.Left + offset.X, Y + bounds.Top + offset.Y, childRect, child);
  }
}

std::unique_ptr<TBitmap> GrabControlToBitmap(TControl* Control, const TRect& Rect) {
  auto bitmap = std::make_unique<TBitmap>(std::max(Rect.Width(), 0), std::max(Rect.Height(), 0));
  if (Rect.Width() > 0 && Rect.Height() > 0) GrabControlInto(bitmap.get(), -Rect.Left, -Rect.Top, Rect, Control);
  return bitmap;
}

std::unique_ptr<TQelFxBitmap> GrabControlToFxBitmap(TControl* Control, const TRect& Rect) {
  auto result = std::make_unique<TQelFxBitmap>();
  const std::unique_ptr<TBitmap> bitmap = GrabControlToBitmap(Control, Rect);
  result->Assign(bitmap.get());
  return result;
}

std::unique_ptr<TBitmap> GrabScreenToBitmap(const TRect& Rect) {
  auto bitmap = std::make_unique<TBitmap>(std::max(Rect.Width(), 0), std::max(Rect.Height(), 0));
  const HDC screen = GetDC(0);
  struct TRelease {
    HDC DC;
    ~TRelease() { ReleaseDC(0, DC); }
  } release{screen};
  BitBlt(bitmap->Canvas()->Handle(), 0, 0, bitmap->Width(), bitmap->Height(), screen, Rect.Left, Rect.Top, SRCCOPY);
  return bitmap;
}

std::unique_ptr<TQelFxBitmap> GrabScreenToFxBitmap(const TRect& Rect) {
  auto result = std::make_unique<TQelFxBitmap>();
  const std::unique_ptr<TBitmap> bitmap = GrabScreenToBitmap(Rect);
  result->Assign(bitmap.get());
  return result;
}
