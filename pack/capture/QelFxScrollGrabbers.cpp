// The scroll-box, memo and list-box grabbers, and the registration of all seven grabbers.
#include "pack/capture/QelFxGrabClass.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiText.h"
#include "platform/user/Windows.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/ScrollBox.h"
#include "platform/vcl/StdEdits.h"
#include "platform/vcl/StdLists.h"

TQelFxGrabberControlClass TQelFxScrollBoxGrabber::GetGrabberClassType() { return TScrollBox::StaticClass(); }
TQelFxGrabberControlClass TQelFxMemoGrabber::GetGrabberClassType() { return TCustomMemo::StaticClass(); }
TQelFxGrabberControlClass TQelFxListBoxGrabber::GetGrabberClassType() { return TCustomListBox::StaticClass(); }

void TQelFxScrollBoxGrabber::GrabToBitmap(TBitmap* ABitmap, int X, int Y, TControl* AControl, const TRect& ARect) {
  TQelFxWControlGrabber::GrabToBitmap(ABitmap, X, Y, AControl, ARect);
  FxPaintScrollBars(ABitmap, X, Y, static_cast<TWinControl*>(AControl));
}

void TQelFxMemoGrabber::GrabToBitmap(TBitmap* ABitmap, int X, int Y, TControl* AControl, const TRect& ARect) {
  TQelFxScrollBoxGrabber::GrabToBitmap(ABitmap, X, Y, AControl, ARect);
  auto* edit = static_cast<TWinControl*>(AControl);
  TRect c = edit->ClientRect();
  if (FxHasBorder(edit->Handle())) {
    c.Left += 2;
    c.Top += 2;
  }
  const LRESULT margins = edit->Perform(EM_GETMARGINS, 0, 0);
  c.Left += short(margins & 0xFFFF) + 1;
  c.Top += short((margins >> 16) & 0xFFFF) + 1;
  OffsetRect(c, X, Y);
  TCanvas* canvas = ABitmap->Canvas();
  canvas->Font()->Assign(edit->Font());
  canvas->Brush()->SetStyle(bsClear);
  const String text = edit->Text();
  RECT r = c;
  DrawTextW(canvas->Handle(), text, int(text.size()), &r, 0);
}

void TQelFxListBoxGrabber::GrabToBitmap(TBitmap* ABitmap, int X, int Y, TControl* AControl, const TRect& ARect) {
  TQelFxScrollBoxGrabber::GrabToBitmap(ABitmap, X, Y, AControl, ARect);
  // A second paint of the list, placed and clipped as the windowed painter places its own.
  FxPaintInsideEdge(ABitmap, X, Y, AControl, [AControl](HDC dc) { AControl->Perform(WM_PAINT, WPARAM(dc.Value), 0); });
}

void InitFxGrabClassUnit() {
  InitFxGrabClassLookups();
  RegisterGrabber(GrabberClassOf<TQelFxFormGrabber>("TQelFxFormGrabber"));
  RegisterGrabber(GrabberClassOf<TQelFxButtonGrabber>("TQelFxButtonGrabber"));
  RegisterGrabber(GrabberClassOf<TQelFxBitBtnGrabber>("TQelFxBitBtnGrabber"));
  RegisterGrabber(GrabberClassOf<TQelFxCheckBoxGrabber>("TQelFxCheckBoxGrabber"));
  RegisterGrabber(GrabberClassOf<TQelFxScrollBoxGrabber>("TQelFxScrollBoxGrabber"));
  RegisterGrabber(GrabberClassOf<TQelFxMemoGrabber>("TQelFxMemoGrabber"));
  RegisterGrabber(GrabberClassOf<TQelFxListBoxGrabber>("TQelFxListBoxGrabber"));
}
