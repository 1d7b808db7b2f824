// The frame at a given progress through a slot of its own that lives for one call.
#include "pack/engine/QelFxFrameAtProgress.h"

#include <cmath>
#include <cstring>

#include "pack/engine/QelFxDriver.h"
#include "pack/image/QelFxBitmap.h"
#include "platform/base/Exceptions.h"

namespace {

// Prepares the slot and composes its frame; false when the transition could not run.
bool ComposeAt(TQelFxSlot& Slot, TQelFxBitmap* SourceImage, TQelFxBitmap* DestImage, TQelFxAnimationRec* Animation,
               double Percent) {
  if (!(Percent >= 0 && Percent <= 100)) throw EConvertError("Progress must be a percent from 0 to 100");
  if (!PrepareFxSlot(Slot, SourceImage, DestImage, Animation)) return false;
  ComposeFxSlotFrame(Slot, FxStepPercent(Slot, Percent));
  return true;
}

}  // namespace

bool FxFrameAtProgress(TCanvas* Canvas, int X, int Y, TQelFxBitmap* SourceImage, TQelFxBitmap* DestImage,
                       TQelFxAnimationRec* Animation, double Percent) {
  TQelFxSlot slot;
  slot.Canvas = Canvas;
  slot.X = X;
  slot.Y = Y;
  return ComposeAt(slot, SourceImage, DestImage, Animation, Percent);
}

bool FxFrameAtProgress(TQelFxBitmap* Frame, TQelFxBitmap* SourceImage, TQelFxBitmap* DestImage,
                       TQelFxAnimationRec* Animation, double Percent) {
  TQelFxSlot slot;
  if (!ComposeAt(slot, SourceImage, DestImage, Animation, Percent)) return false;
  const TQelFxBitmap& work = *slot.WorkImage;
  Frame->SetSize(work.Width(), work.Height());
  std::memcpy(Frame->Bits(), work.Bits(), sizeof(TQelFxColor) * static_cast<std::size_t>(work.Width()) * work.Height());
  return true;
}
