// TQelFxImage: properties, layout, painting and the reaction to a changed picture.
#include "pack/components/QelFxImage.h"

#include "pack/components/QelFxAnimation.h"
#include "pack/components/QelFxImageList.h"
#include "platform/base/Publisher.h"
#include "platform/user/MessageQueue.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Icon.h"
#include "platform/vcl/Picture.h"
#include "platform/vcl/PngImage.h"

// Shows a picture taken from an image list or from the control's own TPicture, and leads picture
// changes, list notices and layout flag changes into ImageChanged. That method decides whether the
// control counts as opaque, runs the transition, and then records the shown picture in
// FSavedPicture as the start of the next one. PictureRect gives painting, transitions and the
// opacity test the same layout. While FAnimating is set, Paint and ImageChanged return at once,
// and changes during loading wait for Loaded to take the first snapshot.
SK_PUBLISH(TQelFxImage) {
  p.Component("Animation", &T::Animation, &T::SetAnimation);
  p.Bool("AutoSize", &T::AutoSize, &T::SetAutoSize, false);
  p.Bool("Center", &T::Center, &T::SetCenter, false);
  p.Int("ImageIndex", &T::ImageIndex, &T::SetImageIndex, -1);
  p.Component("Images", &T::Images, &T::SetImages);
  p.Bool("IncrementalDisplay", &T::IncrementalDisplay, &T::SetIncrementalDisplay, false);
  p.Object("Picture", &T::Picture);
  p.Bool("Proportional", &T::Proportional, &T::SetProportional, false);
  p.Bool("Stretch", &T::Stretch, &T::SetStretch, false);
  p.Bool("Transparent", &T::Transparent, &T::SetTransparent, false);
}

TQelFxImage::TQelFxImage(TComponent* AOwner)
    : TQelFxGraphicControl(AOwner),
      FChangeLink(std::make_unique<TQelFxChangeLink>()),
      FPicture(std::make_unique<TPicture>()),
      FSavedPicture(std::make_unique<TPicture>()) {
  SetControlStyle(ControlStyle() + TControlStyle{csReplicatable});
  FPicture->OnChange = [this](TObject* sender) { ImageChanged(sender); };
  FPicture->OnProgress = [this](TObject* sender, TProgressStage stage, BYTE percent, bool redraw, const TRect& r,
                                const String& msg) { PictureProgress(sender, stage, percent, redraw, r, msg); };
  FChangeLink->SetOnChange(TNotifyEvent([this](TObject* sender) { ImageChanged(sender); }));
  SetHeight(105);
  SetWidth(105);
}

TQelFxImage::~TQelFxImage() {
  // The callbacks capture this, so they are cleared before the members are destroyed; otherwise a
  // late notice would run ImageChanged on a half-destroyed control.
  FChangeLink->SetOnChange(TNotifyEvent());
  FChangeLink.reset();  // unregisters itself
  FPicture->OnChange = nullptr;
  FPicture->OnProgress = nullptr;
}

void TQelFxImage::SetAnimation(TQelFxAnimation* Value) {
  FAnimation = Value;
  if (Value) Value->FreeNotification(this);
}

void TQelFxImage::SetImages(TQelFxImageList* Value) {
  // Unregistering comes first because RegisterChanges does not look for duplicates: assigning the
  // same list again still leaves a single entry for the link.
  if (FImageList) FImageList->UnRegisterChanges(FChangeLink.get());
  FImageList = Value;
  if (Value) {
    Value->RegisterChanges(FChangeLink.get());
    Value->FreeNotification(this);
  }
}

void TQelFxImage::SetImageIndex(int Value) {
  if (Value == FImageIndex) return;
  FImageIndex = Value;
  // While loading, the index is stored unchecked, as the list or its items may not have been read
  // yet. Afterwards an index without an item falls back to -1, for example 5 in a list of three.
  if (ComponentState().Contains(csLoading)) return;
  if (IMLEmpty()) FImageIndex = -1;
  ImageChanged(this);
}

void TQelFxImage::SetPicture(TPicture* Value) { FPicture->Assign(Value); }

// Field refers to one of the layout members, so their setters share one path. Setting the value a
// flag already has starts neither a transition nor a repaint.
void TQelFxImage::SetLayoutFlag(bool& Field, bool Value) {
  if (Field == Value) return;
  Field = Value;
  ImageChanged(this);
}

bool TQelFxImage::IMLEmpty() const { return !FImageList || !FImageList->IsValidItem(FImageIndex); }

TPicture* TQelFxImage::CurrentPicture() const {
  return IMLEmpty() ? FPicture.get() : FImageList->Images()->Items(FImageIndex)->Picture();
}

TRect TQelFxImage::PictureRect(TPicture* APicture) {
  int w = APicture->Width(), h = APicture->Height();
  const int cw = ClientWidth(), ch = ClientHeight();
  // Proportional alone only shrinks a picture that is too large; together with Stretch it also
  // enlarges a small one.
  if (FStretch || (FProportional && (w > cw || h > ch))) {
    if (FProportional && w > 0 && h > 0) {
      const double ratio = double(w) / h;
      if (w > h) {
        // The longer side is fitted first and the other derived from it; if that overflows, the
        // other side is fitted instead. A 200x100 picture has ratio 2: in a 105x105 client it
        // becomes 105x52, while in 105x40 the height 52 is too much, so it becomes 80x40.
        w = cw;
        h = int(cw / ratio);
        if (h > ch) {
          h = ch;
          w = int(ch * ratio);
        }
      } else {
        h = ch;
        w = int(ch * ratio);
        if (w > cw) {
          w = cw;
          h = int(cw / ratio);
        }
      }
    } else {
      w = cw;
      h = ch;
    }
  }
  TRect r{0, 0, w, h};
  // The offset turns negative for a picture larger than the client area: a width of 205 in 105
  // gives -50, which crops both sides equally.
  if (FCenter) OffsetRect(r, (cw - w) / 2, (ch - h) / 2);
  return r;
}

bool TQelFxImage::CanAutoSize(int& NewWidth, int& NewHeight) {
  TPicture* picture = CurrentPicture();
  if (ComponentState().Contains(csDesigning) && (picture->Width() <= 0 || picture->Height() <= 0)) return true;
  // Only a dimension that the alignment leaves free follows the picture: a control aligned to the
  // top keeps NewWidth as passed in and takes just the picture's height.
  if (Align() == alNone || Align() == alLeft || Align() == alRight) NewWidth = picture->Width();
  if (Align() == alNone || Align() == alTop || Align() == alBottom) NewHeight = picture->Height();
  return true;
}

void TQelFxImage::Loaded() {
  TQelFxGraphicControl::Loaded();
  // ImageChanged ignores everything that happens during loading, so without this snapshot the
  // first change afterwards would have no old picture to start from.
  FSavedPicture->Assign(CurrentPicture());
}

void TQelFxImage::Notification(TComponent* AComponent, TOperation Operation) {
  TQelFxGraphicControl::Notification(AComponent, Operation);
  if (Operation != opRemove) return;
  if (AComponent == FAnimation) SetAnimation(nullptr);
  // The list detached the link itself on its way out and is only a component by now.
  if (AComponent == FImageList) FImageList = nullptr;
}

void TQelFxImage::Paint() {
  // AnimateChange has the parent paint its children into a background bitmap; returning here keeps
  // this control's own picture out of it.
  if (FAnimating) return;
  TQelFxGraphicControl::Paint();  // the design frame
  struct TDrawingFlag {
    bool& Flag;
    bool Saved;
    // Puts back the earlier value instead of false, so a nested Paint does not end the outer one's
    // drawing state, and does so even when drawing throws.
    ~TDrawingFlag() { Flag = Saved; }
  } drawing{FDrawing, FDrawing};
  FDrawing = true;
  TPicture* picture = CurrentPicture();
  if (picture->Graphic()) Canvas()->StretchDraw(PictureRect(picture), picture->Graphic());
}

void TQelFxImage::ImageChanged(TObject*) {
  // A change arriving during a transition is dropped here, but the outer call saves and
  // invalidates with whatever picture is current once its transition returns.
  if (FAnimating || ComponentState().Contains(csLoading)) return;
  if (FAutoSize && FPicture->Width() > 0 && FPicture->Height() > 0) {
    SetBounds(Left(), Top(), FPicture->Width(), FPicture->Height());
  }
  TPicture* current = CurrentPicture();
  if (TGraphic* g = current->Graphic()) {
    // Icons and PNGs always draw blended through their own alpha, whatever their flag says,
    // so the background must be painted under them.
    const bool drawsBlended = dynamic_cast<TIcon*>(g) || dynamic_cast<TPngImage*>(g);
    if (!drawsBlended) g->SetTransparent(FTransparent);
    const TRect r = PictureRect(current);
    // An opaque control gets no background from its parent, so the picture must reach all four
    // edges. A 200x100 picture fitted proportionally into 105x105 covers only 52 rows, and the
    // rest would keep stale pixels.
    const bool covers = r.Left <= 0 && r.Top <= 0 && r.Right >= Width() && r.Bottom >= Height();
    if (drawsBlended || g->Transparent() || !covers) {
      SetControlStyle(ControlStyle() - TControlStyle{csOpaque});
    } else {
      SetControlStyle(ControlStyle() + TControlStyle{csOpaque});
    }
    if (UpdatePalette() && FDrawing) Update();
  } else {
    SetControlStyle(ControlStyle() - TControlStyle{csOpaque});
  }
  // Has to run before FSavedPicture is overwritten below, because the transition draws that
  // snapshot as its old picture.
  if (Enabled() && !ComponentState().Contains(csDesigning)) AnimateChange();
  // The next transition starts from what the control shows now, also after a change that
  // played none (the old picture is no longer read from the screen).
  FSavedPicture->Assign(CurrentPicture());
  // A change that no transition showed appears at the next paint; ask for it now.
  Invalidate();
}

// Returns true only when the parent form has been asked to realize the palette. If that form is
// not the active one or has no handle yet, the modified flag stays set and a later call tries
// again.
bool TQelFxImage::UpdatePalette() {
  TGraphic* g = CurrentPicture()->Graphic();
  if (!Visible() || ComponentState().Contains(csLoading) || !g || !g->PaletteModified()) return false;
  if (!g->Palette()) {
    g->SetPaletteModified(false);
    return false;
  }
  TCustomForm* form = ParentForm();
  if (form && Screen && Screen->ActiveForm() == form && form->HandleAllocated()) {
    // In the middle of a draw the palette is needed at once, so the message is sent synchronously;
    // otherwise it is queued.
    if (FDrawing) {
      form->Perform(WM_QUERYNEWPALETTE, 0, 0);
    } else {
      PostMessage(form->Handle(), WM_QUERYNEWPALETTE, 0, 0);
    }
    g->SetPaletteModified(false);
    return true;
  }
  return false;
}

void TQelFxImage::PictureProgress(TObject* Sender, TProgressStage Stage, BYTE PercentDone, bool RedrawNow,
                                  const TRect& R, const String& Msg) {
  if (FIncrementalDisplay && RedrawNow) {
    if (UpdatePalette()) {
      Update();
    } else {
      // Calls Paint directly, so the partly loaded picture appears without waiting for a paint
      // message.
      Paint();
    }
  }
  if (FOnProgress) FOnProgress(Sender, Stage, PercentDone, RedrawNow, R, Msg);
}
