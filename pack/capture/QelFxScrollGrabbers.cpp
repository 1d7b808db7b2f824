// The scroll-box, memo and list-box grabbers, and the registration of all seven grabbers. Memos
// and edits paint their own text, as they show it; their grabber adds the scroll bars only.
#include "pack/capture/QelFxGrabClass.h"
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
