// The push-button, bitmap-button and check-box grabbers. Push buttons and check boxes paint
// their whole look (frames, box, caption, focus mark) into any device context, so their
// grabbers leave them to the windowed painter; a bitmap button is asked for its owner drawing.
#include <memory>

#include "pack/capture/QelFxGrabClass.h"
#include "platform/user/OwnerDraw.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/StdCtrls.h"

TQelFxGrabberControlClass TQelFxButtonGrabber::GetGrabberClassType() { return TButton::StaticClass(); }
TQelFxGrabberControlClass TQelFxBitBtnGrabber::GetGrabberClassType() { return TBitBtn::StaticClass(); }
TQelFxGrabberControlClass TQelFxCheckBoxGrabber::GetGrabberClassType() { return TCustomCheckBox::StaticClass(); }

void TQelFxBitBtnGrabber::GrabToBitmap(TBitmap* ABitmap, int X, int Y, TControl* AControl, const TRect&) {
  auto face = std::make_unique<TBitmap>(AControl->Width(), AControl->Height());
  DRAWITEMSTRUCT item{};
  item.hDC = face->Canvas()->Handle();
  TMessage m{CN_DRAWITEM, 0, reinterpret_cast<LPARAM>(&item), 0};
  AControl->Dispatch(m);
  ABitmap->Canvas()->Draw(X, Y, face.get());
}
