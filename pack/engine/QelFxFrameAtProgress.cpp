// The frame at a given progress through a slot of the composer's own, prepared again only
// when what shapes the effect has changed.
#include "pack/engine/QelFxFrameAtProgress.h"

#include <cstring>

#include "pack/engine/QelFxAnimationRec.h"
#include "pack/engine/QelFxDriver.h"
#include "pack/engine/QelFxRegistry.h"
#include "pack/image/QelFxBitmap.h"
#include "platform/base/Exceptions.h"
#include "platform/vcl/Bitmap.h"

namespace {

// Everything PrepareFxSlot reads: the same key, the same prepared slot.
struct TShape {
  // Pictures and the animation count by address, not by content; the sizes are kept beside them so
  // that a bitmap resized in place still gives a different key.
  const TQelFxBitmap* Source = nullptr;
  const TQelFxBitmap* Dest = nullptr;
  int SourceW = 0, SourceH = 0, DestW = 0, DestH = 0;
  const TQelFxAnimationRec* Animation = nullptr;
  String Effect;
  int Resolution = 0, TileCount = 0;
  TQelFxRotation Rotation = krNone;
  bool Reverse = false;

  // Compares every member, so a field added here joins the key by itself, but ShapeOf must fill it
  // or it stays at its default and never differs.
  bool operator==(const TShape&) const = default;
};

// A null picture or animation leaves its fields at their defaults, so null arguments still give a
// comparable key.
TShape ShapeOf(const TQelFxBitmap* Source, const TQelFxBitmap* Dest, const TQelFxAnimationRec* Animation) {
  TShape s;
  s.Source = Source;
  s.Dest = Dest;
  if (Source) s.SourceW = Source->Width(), s.SourceH = Source->Height();
  if (Dest) s.DestW = Dest->Width(), s.DestH = Dest->Height();
  s.Animation = Animation;
  if (Animation) {
    s.Effect = Animation->Effect();
    s.Resolution = Animation->Resolution();
    s.TileCount = Animation->TileCount();
    s.Rotation = Animation->Rotation();
    s.Reverse = Animation->Reverse();
  }
  return s;
}

// The size test must come first: it stops memcmp from running past the smaller buffer.
bool SamePixels(const TQelFxBitmap& A, const TQelFxBitmap& B) {
  return A.Width() == B.Width() && A.Height() == B.Height() &&
         std::memcmp(A.Bits(), B.Bits(), sizeof(TQelFxColor) * static_cast<std::size_t>(A.Width()) * A.Height()) == 0;
}

}  // namespace

// Shape and Grey describe Slot only while Ready is true.
struct TQelFxFrameComposer::TPrepared {
  TQelFxSlot Slot;
  TShape Shape;
  TQelFxBitmap Grey;  // the bitmap animation's grey picture that the slot's map was scaled from
  bool Ready = false;
};

TQelFxFrameComposer::TQelFxFrameComposer() : FPrepared(std::make_unique<TPrepared>()) {}
// Defined below TPrepared because destroying the owned object needs its complete type.
TQelFxFrameComposer::~TQelFxFrameComposer() = default;

bool TQelFxFrameComposer::ComposeAt(TQelFxBitmap* SourceImage, TQelFxBitmap* DestImage,
                                    TQelFxAnimationRec* Animation, double Percent) {
  // Written as a negated range so that NaN, which fails both comparisons, throws as well; 0 and
  // 100 themselves pass.
  if (!(Percent >= 0 && Percent <= 100)) throw EConvertError("Progress must be a percent from 0 to 100");
  TPrepared& p = *FPrepared;
  const TShape shape = ShapeOf(SourceImage, DestImage, Animation);
  TQelFxBitmap grey;
  const bool bitmapAnimation = Animation && Animation->Effect() == FxBitmapEffectName;
  if (bitmapAnimation && !Animation->Bitmap()->Empty()) grey.Assign(Animation->Bitmap());
  // The random selection picks anew at every preparation, so it is never kept.
  const bool keep = p.Ready && shape == p.Shape && shape.Effect != FxRandomEffectName &&
                    (!bitmapAnimation || SamePixels(grey, p.Grey));
  if (!keep) {
    // Cleared before the work starts, so if PrepareFxSlot returns false or throws, the next call
    // prepares again even with an equal shape.
    p.Ready = false;
    TQelFxSlot fresh;
    // The target was stored in the old slot by Compose just before this call, so it has to be
    // carried over into the fresh one.
    fresh.Canvas = p.Slot.Canvas;
    fresh.X = p.Slot.X;
    fresh.Y = p.Slot.Y;
    p.Slot = std::move(fresh);
    if (!PrepareFxSlot(p.Slot, SourceImage, DestImage, Animation)) return false;
    p.Shape = shape;
    if (bitmapAnimation) p.Grey.Assign(&grey);
    p.Ready = true;
  }
  ComposeFxSlotFrame(p.Slot, FxStepPercent(p.Slot, Percent));
  return true;
}

bool TQelFxFrameComposer::Compose(TCanvas* Canvas, int X, int Y, TQelFxBitmap* SourceImage, TQelFxBitmap* DestImage,
                                  TQelFxAnimationRec* Animation, double Percent) {
  // The target is not part of the key: drawing the same effect elsewhere reuses the prepared slot.
  FPrepared->Slot.Canvas = Canvas;
  FPrepared->Slot.X = X;
  FPrepared->Slot.Y = Y;
  return ComposeAt(SourceImage, DestImage, Animation, Percent);
}

bool TQelFxFrameComposer::Compose(TQelFxBitmap* Frame, TQelFxBitmap* SourceImage, TQelFxBitmap* DestImage,
                                  TQelFxAnimationRec* Animation, double Percent) {
  // Drops a canvas left by an earlier call; the result is copied from the slot's WorkImage
  // instead. On failure Frame is left untouched.
  FPrepared->Slot.Canvas = nullptr;
  if (!ComposeAt(SourceImage, DestImage, Animation, Percent)) return false;
  const TQelFxBitmap& work = *FPrepared->Slot.WorkImage;
  Frame->SetSize(work.Width(), work.Height());
  std::memcpy(Frame->Bits(), work.Bits(), sizeof(TQelFxColor) * static_cast<std::size_t>(work.Width()) * work.Height());
  return true;
}

bool FxFrameAtProgress(TCanvas* Canvas, int X, int Y, TQelFxBitmap* SourceImage, TQelFxBitmap* DestImage,
                       TQelFxAnimationRec* Animation, double Percent) {
  // The temporary composer lives for this one call, so every call prepares afresh; a series of
  // frames is cheaper through one composer that is kept.
  return TQelFxFrameComposer().Compose(Canvas, X, Y, SourceImage, DestImage, Animation, Percent);
}

bool FxFrameAtProgress(TQelFxBitmap* Frame, TQelFxBitmap* SourceImage, TQelFxBitmap* DestImage,
                       TQelFxAnimationRec* Animation, double Percent) {
  return TQelFxFrameComposer().Compose(Frame, SourceImage, DestImage, Animation, Percent);
}
