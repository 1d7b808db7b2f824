// TImage: a graphic control that shows its picture at the top left, centred, stretched or
// scaled to fit, and offers a canvas on a bitmap picture for drawing in code.
#include "platform/base/Exceptions.h"
#include "platform/base/Publisher.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Icon.h"

// Shows a picture inside the control's bounds and publishes the layout settings. Changes to the
// picture or to a setting meet in PictureChanged, which resizes the control if asked, updates its
// opaque style and repaints. DestRect computes the placement for both that opacity test and Paint.
SK_PUBLISH(TImage) {
  p.Bool("AutoSize", &T::AutoSize, &T::SetAutoSize, false);
  p.Bool("Center", &T::Center, &T::SetCenter, false);
  p.Object("Picture", &T::Picture);
  p.Bool("Proportional", &T::Proportional, &T::SetProportional, false);
  p.Bool("Stretch", &T::Stretch, &T::SetStretch, false);
  p.Bool("Transparent", &T::Transparent, &T::SetTransparent, false);
}

TImage::TImage(TComponent* AOwner) : TGraphicControl(AOwner), FPicture(std::make_unique<TPicture>()) {
  SetControlStyle(ControlStyle() + TControlStyle{csReplicatable});
  FPicture->OnChange = [this](TObject* sender) { PictureChanged(sender); };
  SetBounds(FLeft, FTop, 105, 105);
}

// The handler captures this control, so it is removed before the members are destroyed.
TImage::~TImage() { FPicture->OnChange = nullptr; }

TCanvas* TImage::Canvas() {
  if (!FPicture->Graphic()) {
    TBitmap blank(Width(), Height());
    FPicture->SetGraphic(&blank);
  }
  if (!FPicture->Graphic()->Is<TBitmap>()) throw EInvalidOperation("Can only modify an image if it contains a bitmap");
  return FPicture->Bitmap()->Canvas();
}

void TImage::SetAutoSize(bool Value) {
  if (FAutoSize == Value) return;
  FAutoSize = Value;
  PictureChanged(this);
}

void TImage::SetLayout(bool& Field, bool Value) {
  if (Field == Value) return;
  Field = Value;
  PictureChanged(this);
}

TRect TImage::DestRect() {
  int w = FPicture->Width(), h = FPicture->Height();
  int cw = ClientWidth(), ch = ClientHeight();
  // Proportional without Stretch only shrinks: a picture that already fits keeps its own size.
  if (FStretch || (FProportional && (w > cw || h > ch))) {
    if (FProportional && w > 0 && h > 0) {
      double ratio = static_cast<double>(w) / h;
      if (w > h) {
        w = cw;
        h = static_cast<int>(cw / ratio);
        // Fitting the longer side may still overflow the other. A 200 x 100 picture in a 105 x 40
        // control first becomes 105 x 52, then 80 x 40.
        if (h > ch) {
          h = ch;
          w = static_cast<int>(ch * ratio);
        }
      } else {
        h = ch;
        w = static_cast<int>(ch * ratio);
        if (w > cw) {
          w = cw;
          h = static_cast<int>(cw / ratio);
        }
      }
    } else {
      w = cw;
      h = ch;
    }
  }
  TRect r = Rect(0, 0, w, h);
  // The offsets turn negative for a picture larger than the control, which then shows its middle.
  if (FCenter) OffsetRect(r, (cw - w) / 2, (ch - h) / 2);
  return r;
}

void TImage::PictureChanged(TObject*) {
  // Resizing comes first because DestRect below measures against the client size.
  if (FAutoSize && FPicture->Width() > 0 && FPicture->Height() > 0)
    SetBounds(FLeft, FTop, FPicture->Width(), FPicture->Height());
  TGraphic* graphic = FPicture->Graphic();
  bool opaque = false;
  if (graphic) {
    // An icon keeps its own mask; any other graphic follows the control's setting.
    if (!graphic->Is<TIcon>() && graphic->Transparent() != FTransparent) graphic->SetTransparent(FTransparent);
    TRect r = DestRect();
    // The control counts as opaque only if a non-transparent picture covers all of it; otherwise
    // the background must still show around or through it.
    opaque = !graphic->Transparent() && r.Left <= 0 && r.Top <= 0 && r.Right >= Width() && r.Bottom >= Height();
  }
  TControlStyle style = ControlStyle();
  if (opaque)
    style.Include(csOpaque);
  else
    style.Exclude(csOpaque);
  SetControlStyle(style);
  Invalidate();
}

void TImage::Paint() {
  // The qualified call gets the control's own canvas. TImage::Canvas would return the picture's
  // bitmap canvas, and painting would alter the picture.
  if (TGraphic* graphic = FPicture->Graphic()) TGraphicControl::Canvas()->StretchDraw(DestRect(), graphic);
  if (ComponentState().Contains(csDesigning)) {
    TCanvas* canvas = TGraphicControl::Canvas();
    canvas->Pen()->SetStyle(psDash);
    canvas->Brush()->SetStyle(bsClear);
    canvas->Rectangle(0, 0, Width(), Height());
  }
}
