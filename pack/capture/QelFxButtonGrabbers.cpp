// The push-button, bitmap-button and check-box grabbers. Check boxes paint their whole look
// into any device context, so their grabber leaves them to the windowed painter.
#include <memory>

#include "pack/capture/QelFxGrabClass.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiFrames.h"
#include "platform/gdi/GdiText.h"
#include "platform/user/Input.h"
#include "platform/user/OwnerDraw.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/StdCtrls.h"

namespace {

bool HasFocus(TWinControl* Control) { return Control->HandleAllocated() && GetFocus() == Control->Handle(); }

TRect Shrunk(TRect R, int By) {
  InflateRect(R, -By, -By);
  return R;
}

void FramePen(TCanvas* C) {
  C->Pen()->SetColor(clWindowFrame);
  C->Pen()->SetWidth(1);
  C->Pen()->SetStyle(psSolid);
}

void FocusMark(TCanvas* C, const TRect& R) {
  FramePen(C);
  C->Brush()->SetColor(clBtnFace);
  C->Brush()->SetStyle(bsSolid);
  C->DrawFocusRect(R);
}

// The caption measured into R, placed by Place (which gets the measured rectangle), drawn.
template <class TPlace>
void DrawCaption(TCanvas* C, TControl* Control, TRect R, UINT Format, TPlace Place) {
  C->Font()->Assign(Control->Font());
  C->Brush()->SetStyle(bsClear);
  const String caption = Control->Caption();
  const HDC dc = C->Handle();
  RECT measured = R;
  DrawTextW(dc, caption, int(caption.size()), &measured, Format | DT_CALCRECT);
  RECT placed = Place(TRect(measured));
  DrawTextW(dc, caption, int(caption.size()), &placed, Format);
}

}  // namespace

TQelFxGrabberControlClass TQelFxButtonGrabber::GetGrabberClassType() { return TButton::StaticClass(); }
TQelFxGrabberControlClass TQelFxBitBtnGrabber::GetGrabberClassType() { return TBitBtn::StaticClass(); }
TQelFxGrabberControlClass TQelFxCheckBoxGrabber::GetGrabberClassType() { return TCustomCheckBox::StaticClass(); }

void TQelFxButtonGrabber::GrabToBitmap(TBitmap* ABitmap, int X, int Y, TControl* AControl, const TRect& ARect) {
  TQelFxWControlGrabber::GrabToBitmap(ABitmap, X, Y, AControl, ARect);
  auto* button = static_cast<TButton*>(AControl);
  TCanvas* c = ABitmap->Canvas();
  const TRect R{X, Y, X + button->Width(), Y + button->Height()};
  const bool focused = HasFocus(button);
  const bool defaultLook = button->Default() && !focused;
  UINT flags = DFCS_BUTTONPUSH | DFCS_ADJUSTRECT;
  if (!button->Enabled()) flags |= DFCS_INACTIVE;
  TRect r = R;
  if (focused || defaultLook) {
    FramePen(c);
    c->Brush()->SetStyle(bsClear);
    c->Rectangle(r);
    r = Shrunk(r, 1);
  }
  RECT face = r;
  DrawFrameControl(c->Handle(), &face, DFC_BUTTON, flags);
  r = focused ? Shrunk(R, 1) : TRect(face);
  DrawCaption(c, button, r, DT_CENTER, [&](TRect m) {
    TRect placed;
    const int w = m.Width(), h = m.Height();
    placed.Left = R.Left + (R.Width() - w) / 2;
    placed.Top = R.Top + (R.Height() - h) / 2 - 1;
    placed.Right = placed.Left + w;
    placed.Bottom = placed.Top + h;
    return placed;
  });
  if (focused) FocusMark(c, Shrunk(R, 4));
}

void TQelFxBitBtnGrabber::GrabToBitmap(TBitmap* ABitmap, int X, int Y, TControl* AControl, const TRect&) {
  auto face = std::make_unique<TBitmap>(AControl->Width(), AControl->Height());
  DRAWITEMSTRUCT item{};
  item.hDC = face->Canvas()->Handle();
  TMessage m{CN_DRAWITEM, 0, reinterpret_cast<LPARAM>(&item), 0};
  AControl->Dispatch(m);
  ABitmap->Canvas()->Draw(X, Y, face.get());
}
