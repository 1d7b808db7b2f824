// The slot table, the shared timer and its stopwatch, and starting, ticking and ending
// transitions.
#include "pack/engine/QelFxDriver.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>

#include "pack/engine/QelFxAnimationRec.h"
#include "pack/engine/QelFxRegistry.h"
#include "pack/engine/QelFxSteps.h"
#include "pack/engine/QelFxWorkers.h"
#include "pack/image/QelFxBitmap.h"
#include "platform/base/Exceptions.h"
#include "platform/kernel/Clock.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Timer.h"

// Plays timed picture transitions out of a fixed table of slots. StartFxEffect takes an idle slot,
// lets PrepareFxSlot fill it and switches the shared timer on; ExecuteFxEffect does the same and
// then handles messages until the slot ends. Each timer tick reaches DoMultiTimer, which passes
// the slots one by one to ProcessFxSlot, where elapsed time becomes a percent and
// ComposeFxSlotFrame draws it. StopFxEffect releases what a slot owns and lets the timer rest once
// no slot is active. InitFxDriver has to come first, as without its timer a started slot gets no
// ticks.
TQelFxSlot FxSlots[FxSlotCount];
TQelFxMultiObject* FxMultiObject = nullptr;
TTimer* FxMultiTimer = nullptr;

SK_CLASS_IMPL(TQelFxMultiObject)

TQelFxTimer::TQelFxTimer() {
  Calibrate();
  GetFrequency();
}

void TQelFxTimer::Calibrate() {
  // Calibration writes the same two fields as a measurement, so calling it between Start and Stop
  // loses the running one.
  QueryPerformanceCounter(&StartValue);
  QueryPerformanceCounter(&StopValue);
  FCalibrate = StopValue - StartValue;
}

std::int64_t TQelFxTimer::GetFrequency() {
  QueryPerformanceFrequency(&FFrequency);
  return FFrequency;
}

void TQelFxTimer::Start() { QueryPerformanceCounter(&StartValue); }
void TQelFxTimer::Stop() { QueryPerformanceCounter(&StopValue); }

long double TQelFxTimer::Elapsed() const {
  // The cast makes this a floating division; whole numbers would cut anything under a second to 0.
  // At a frequency of 10,000,000, a difference of 52,000 less a calibration of 2,000 gives 0.005
  // s.
  return static_cast<long double>(StopValue - StartValue - FCalibrate) / FFrequency;
}

void StartFxTimer(std::unique_ptr<TQelFxTimer>& T) {
  if (!T) T = std::make_unique<TQelFxTimer>();
  T->Start();
}

float StopFxTimer(std::unique_ptr<TQelFxTimer>& T) {
  if (!T) return 0;
  T->Stop();
  return static_cast<float>(T->Elapsed());
}

void TQelFxMultiObject::DoMultiTimer(TObject* Sender) { ::DoMultiTimer(Sender); }

namespace {

void UpdateFxTimer() {
  // Reads the Active flags afresh instead of keeping a count, so callers must change Active before
  // they call. The timer is null before InitFxDriver and after DoneFxDriver.
  if (FxMultiTimer) FxMultiTimer->SetEnabled(AnyFxSlotActive());
}

template <class T>
std::unique_ptr<T[]> AllocateBuffer(int Count) {
  // A BYTE buffer comes with undefined contents, so it has to be filled before it is read.
  T* p = new (std::nothrow) T[static_cast<std::size_t>(Count)];
  if (!p) throw EOutOfMemory("Out of memory");
  return std::unique_ptr<T[]>(p);
}

// The grey map of the bitmap animation: the settings' picture stretched over the grid (read
// transposed later for the quarter turns), its blue bytes in memory order.
void BuildGreyMap(TQelFxSlot& Slot) {
  const TQelFxRotation rotation = Slot.Animation->Rotation();
  const bool turned = rotation == krRotate90 || rotation == krRotate270;
  TBitmap stretched;
  stretched.SetPixelFormat(pf32bit);
  // A quarter turn swaps the sides: a grid of 40 x 30 takes a picture of 30 x 40. The cell count
  // stays 1200, so the single loop below fits both cases.
  stretched.SetSize(turned ? Slot.MaskHeight : Slot.MaskWidth, turned ? Slot.MaskWidth : Slot.MaskHeight);
  stretched.Canvas()->StretchDraw(TRect{0, 0, stretched.Width(), stretched.Height()}, Slot.Animation->Bitmap());
  TQelFxBitmap grey;
  grey.Assign(&stretched);
  const TQelFxColor* bits = grey.Bits();
  const int count = Slot.MaskWidth * Slot.MaskHeight;
  for (int k = 0; k < count; ++k) {
    Slot.AuxMask[k] = static_cast<BYTE>(bits[k] & 0xFF);
    Slot.Mask[k] = Slot.AuxMask[k];
  }
}

bool HasPixels(const TQelFxBitmap* Image) {
  return Image && static_cast<std::int64_t>(Image->Width()) * Image->Height() > 0;
}

// Clears Busy on every way out of a tick.
struct TBusyGuard {
  bool& Busy;
  explicit TBusyGuard(bool& B) : Busy(B) { Busy = true; }
  ~TBusyGuard() { Busy = false; }
};

}  // namespace

int FindFreeFxSlot() {
  for (int i = 0; i < FxSlotCount; ++i) {
    // The lowest idle index wins. A slot that PrepareFxSlot refused is still idle and is handed
    // out again by the next search.
    if (!FxSlots[i].Active) return i;
  }
  return -1;
}

bool AnyFxSlotActive() {
  for (const TQelFxSlot& slot : FxSlots) {
    if (slot.Active) return true;
  }
  return false;
}

// The range test comes first, so the -1 of a full table can be passed in directly.
bool IsFxEffectRunning(int Slot) { return Slot >= 0 && Slot < FxSlotCount && FxSlots[Slot].Active; }

bool PrepareFxSlot(TQelFxSlot& Slot, TQelFxBitmap* SourceImage, TQelFxBitmap* DestImage,
                   TQelFxAnimationRec* Animation) {
  Slot.Animation = Animation;
  // Played backwards, the effect runs from the new picture to the old one.
  const bool reverse = Animation && Animation->Reverse();
  // The exchange works together with FxStepPercent, which counts from 100 down to 0 for such
  // settings, so the screen still goes from the old picture to the new one.
  Slot.DestImage = reverse ? SourceImage : DestImage;
  Slot.SourceImage = reverse ? DestImage : SourceImage;
  if (!HasPixels(SourceImage) || !HasPixels(DestImage) || !Animation) return false;

  const String& effect = Animation->Effect();
  const bool bitmapAnimation = effect == FxBitmapEffectName;
  // A random effect is drawn once here and kept in Item, so it stays the same for the whole
  // transition.
  Slot.Item = effect == FxRandomEffectName ? RandomFxProc() : FindFxProc(effect);
  if (!bitmapAnimation && (!Slot.Item || !Slot.Item->Proc())) return false;
  // A null Item is how ComposeFxSlotFrame recognises the bitmap animation.
  if (bitmapAnimation) Slot.Item = nullptr;

  auto work = std::make_unique<TQelFxBitmap>();
  work->SetSize(Slot.SourceImage->Width(), Slot.SourceImage->Height());
  const int tiles = Animation->TileCount();
  const int resolution = Animation->Resolution();
  // The extra cell covers what the integer divisions drop: a width of 805 at resolution 10 with 2
  // tiles gives 80, then 40, then 41 cells. Resolution and tile count must not be 0.
  Slot.MaskWidth = Slot.SourceImage->Width() / resolution / tiles + 1;
  Slot.MaskHeight = Slot.SourceImage->Height() / resolution / tiles + 1;
  const std::int64_t cells = static_cast<std::int64_t>(Slot.MaskWidth) * Slot.MaskHeight;
  // Tested with the size of a slide cell for every kind, so that both the count and the byte size
  // computed for slides fit an int.
  if (cells * static_cast<std::int64_t>(sizeof(TQelFxSlideCell)) > 0x7FFFFFFF) throw EOutOfMemory("Out of memory");
  const int count = static_cast<int>(cells);
  if (bitmapAnimation) {
    Slot.BufferSize = count;
    Slot.Mask = AllocateBuffer<BYTE>(count);
    Slot.AuxMask = AllocateBuffer<BYTE>(count);
    BuildGreyMap(Slot);
  } else if (Slot.Item->Kind() == pkFade) {
    Slot.BufferSize = count;
    Slot.Mask = AllocateBuffer<BYTE>(count);
    if (Animation->Rotation() != krNone) Slot.AuxMask = AllocateBuffer<BYTE>(count);
  } else if (Slot.Item->Kind() == pkSlide) {
    Slot.BufferSize = count * static_cast<int>(sizeof(TQelFxSlideCell));
    Slot.Cells = AllocateBuffer<TQelFxSlideCell>(count);
  }
  Slot.WorkImage = std::move(work);
  return true;
}

int StartFxEffect(TCanvas* Canvas, int X, int Y, TQelFxBitmap* SourceImage, TQelFxBitmap* DestImage,
                  TQelFxAnimationRec* Animation) {
  const int index = FindFreeFxSlot();
  if (index < 0) return -1;
  TQelFxSlot& slot = FxSlots[index];
  // A refused slot is returned without Active set, so callers need IsFxEffectRunning to tell
  // whether anything plays.
  if (!PrepareFxSlot(slot, SourceImage, DestImage, Animation)) return index;
  slot.Elapsed = 0.01f;
  slot.Active = true;
  slot.Busy = false;
  slot.Canvas = Canvas;
  slot.X = X;
  slot.Y = Y;
  slot.Target = std::make_unique<TQelFxSlotTarget>(Canvas, Animation);
  UpdateFxTimer();
  return index;
}

void StopFxEffect(int Slot) {
  if (Slot < 0 || Slot >= FxSlotCount) return;
  TQelFxSlot& slot = FxSlots[Slot];
  // An inactive slot is left alone, so stopping twice does no harm. The picture and settings
  // pointers stay behind after a stop, and Active must be tested before they are followed.
  if (!slot.DestImage || !slot.SourceImage || !slot.WorkImage || !slot.Active) return;
  slot.Mask.reset();
  slot.AuxMask.reset();
  slot.Cells.reset();
  slot.BufferSize = 0;
  slot.WorkImage.reset();
  slot.Target.reset();
  slot.Active = false;
  UpdateFxTimer();
}

void StopFxEffectsOf(const TQelFxAnimationRec* Animation) {
  for (int i = 0; i < FxSlotCount; ++i) {
    // Active is tested first because an ended slot still carries the settings pointer of its last
    // transition.
    if (FxSlots[i].Active && FxSlots[i].Animation == Animation) StopFxEffect(i);
  }
}

namespace {

bool FxSlotTargetLost(int Slot) {
  const TQelFxSlot& slot = FxSlots[Slot];
  return slot.Active && slot.Target && slot.Target->Lost();
}

}  // namespace

bool ExecuteFxEffect(TCanvas* Canvas, int X, int Y, TQelFxBitmap* SourceImage, TQelFxBitmap* DestImage,
                     TQelFxAnimationRec* Animation) {
  const int slot = StartFxEffect(Canvas, X, Y, SourceImage, DestImage, Animation);
  if (!IsFxEffectRunning(slot)) return true;
  // The slot drops its own watch when it stops; this one still tells the caller afterwards
  // whether the canvas exists.
  const TQelFxSlotTarget canvasWatch(Canvas, nullptr);
  // HandleMessage waits for the next message instead of spinning; under the virtual clock it
  // moves time on to the next tick.
  while (IsFxEffectRunning(slot) && Application && !Application->Terminated()) {
    // The timer ticks that advance the slot arrive through this call; without it the loop would
    // never end.
    Application->HandleMessage();
    if (FxSlotTargetLost(slot)) StopFxEffect(slot);
  }
  // The program ends: so does its transition. (A slot that ended on its own may already
  // belong to another transition, so only this case stops it here.)
  if (Application && Application->Terminated()) StopFxEffect(slot);
  return canvasWatch.CanvasExists();
}

void ProcessFxSlot(int Slot) {
  if (Slot < 0 || Slot >= FxSlotCount) return;
  TQelFxSlot& slot = FxSlots[Slot];
  if (!slot.DestImage || !slot.SourceImage || !slot.WorkImage || !slot.Active) return;
  // Nothing of a lost target is touched, its pictures and canvas included.
  if (FxSlotTargetLost(Slot)) {
    StopFxEffect(Slot);
    return;
  }
  // The nominal interval is added here and the measured work time in DoMultiTimer: a tick that
  // took 3 ms moves the slot on by 23 ms in all.
  slot.Elapsed += 20;
  // A tick that arrives while this slot's frame is still being composed only adds its time.
  if (slot.Busy) return;
  TBusyGuard busy(slot.Busy);

  // For a time of 1000, an Elapsed of 250 gives 25 percent.
  const long double progress = static_cast<long double>(slot.Elapsed) / slot.Animation->Time() * 100;
  ComposeFxSlotFrame(slot, FxStepPercent(slot, progress));
  // The end is judged by progress, not by the percent drawn, which runs to 0 when reversed.
  // Progress of 99.5 already rounds to 100. The stop comes after composing, since it frees the
  // work picture.
  if (FxRoundPercent(progress) == 100) StopFxEffect(Slot);
}

BYTE FxRoundPercent(long double Progress) {
  const long double rounded = std::nearbyint(Progress);  // halves to even
  return rounded >= 100 ? 100 : static_cast<BYTE>(rounded < 0 ? 0 : rounded);
}

BYTE FxStepPercent(const TQelFxSlot& Slot, long double Progress) {
  const TQelFxAnimationRec& animation = *Slot.Animation;
  const TQelFxEasing easing = animation.Easing();
  if (easing == keLinear) {
    const BYTE percent = FxRoundPercent(Progress);
    return animation.Reverse() ? static_cast<BYTE>(100 - percent) : percent;
  }
  const double t = static_cast<double>(std::clamp<long double>(Progress / 100, 0, 1));
  long double eased = FxEase(easing, t, animation.Bezier()) * 100;
  // Mirroring also turns overshoot round: an eased 110 becomes -10 and is clamped to 0, while an
  // eased -10 becomes 110, which a manual procedure gets to see.
  if (animation.Reverse()) eased = 100 - eased;
  // Only the whole-picture procedures can draw beyond the end; below the start they would need
  // a negative percent, which their byte does not hold.
  const bool overshoots = Slot.Item && Slot.Item->Kind() == pkManual;
  const long double rounded = std::nearbyint(eased);
  return static_cast<BYTE>(std::clamp<long double>(rounded, 0, overshoots ? 255 : 100));
}

void ComposeFxSlotFrame(TQelFxSlot& Slot, BYTE Percent) {
  // The old picture is laid down first as the ground for the step, unless the slot composes in one
  // pass.
  if (!FxSlotComposesInOnePass(Slot)) Slot.SourceImage->Draw(Slot.WorkImage.get(), 0, 0);
  // Cleared before the step, which may set it to report that the frame is already on the canvas; a
  // stale true would suppress the draw below.
  Slot.FrameOnCanvas = false;
  if (!Slot.Item) {
    DoBitmapStep(Slot, Percent);
  } else {
    switch (Slot.Item->Kind()) {
      case pkFade: DoFadeStep(Slot, Percent); break;
      case pkSlide: DoSlideStep(Slot, Percent); break;
      case pkManual: DoManualStep(Slot, Percent); break;
    }
  }
  if (Slot.Canvas && !Slot.FrameOnCanvas) Slot.WorkImage->Draw(Slot.Canvas, Slot.X, Slot.Y);
}

void DoMultiTimer(TObject*) {
  std::unique_ptr<TQelFxTimer> stopwatch;
  StartFxTimer(stopwatch);
  for (int i = 0; i < FxSlotCount; ++i) ProcessFxSlot(i);
  const float ms = StopFxTimer(stopwatch) * 1000;
  // Idle slots get the time too, which is harmless because StartFxEffect sets Elapsed anew.
  for (TQelFxSlot& slot : FxSlots) slot.Elapsed += ms;
}

void InitFxDriver() {
  for (TQelFxSlot& slot : FxSlots) slot = TQelFxSlot();
  FxMultiObject = new TQelFxMultiObject;
  FxMultiTimer = new TTimer(nullptr);
  // The timer stays off until the first transition starts and UpdateFxTimer enables it.
  FxMultiTimer->SetEnabled(false);
  FxMultiTimer->SetInterval(20);
  FxMultiTimer->SetOnTimer(TNotifyEvent(FxMultiObject, &TQelFxMultiObject::DoMultiTimer));
}

void DoneFxDriver() {
  // The timer goes before the object whose method it calls, so no tick can reach a deleted
  // handler.
  delete FxMultiTimer;
  FxMultiTimer = nullptr;
  delete FxMultiObject;
  FxMultiObject = nullptr;
  for (TQelFxSlot& slot : FxSlots) slot = TQelFxSlot();
  StopFxWorkers();
}
