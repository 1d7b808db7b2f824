// The frame driver: 201 transition slots advanced by one shared 20 ms timer, the stopwatch
// that measures each tick, and the entries that start, run and stop a transition.
#pragma once

#include <cstdint>
#include <memory>

#include "pack/engine/QelFxEffectProcs.h"
#include "pack/engine/QelFxSlotTarget.h"
#include "platform/base/Object.h"

class TCanvas;
class TQelFxBitmap;
class TQelFxAnimationRec;
class TQelFxProcItem;
class TTimer;

// One running transition. Buffers and the work picture are held only while Active, and
// only those that the transition's kind needs.
struct TQelFxSlot {
  int MaskWidth = 0;
  int MaskHeight = 0;
  int BufferSize = 0;
  std::unique_ptr<BYTE[]> Mask;
  std::unique_ptr<BYTE[]> AuxMask;
  std::unique_ptr<TQelFxSlideCell[]> Cells;
  bool Active = false;
  bool Busy = false;
  float Elapsed = 0;  // progress time in milliseconds
  TQelFxAnimationRec* Animation = nullptr;  // not owned
  TQelFxBitmap* DestImage = nullptr;        // new picture, not owned
  TQelFxBitmap* SourceImage = nullptr;      // old picture, not owned
  std::unique_ptr<TQelFxBitmap> WorkImage;
  TQelFxProcItem* Item = nullptr;  // null for the bitmap animation
  TCanvas* Canvas = nullptr;       // not owned
  int X = 0;
  int Y = 0;
  bool FrameOnCanvas = false;  // this tick's frame went straight onto the canvas
  std::unique_ptr<TQelFxSlotTarget> Target;  // what the transition needs to go on
};

constexpr int FxSlotCount = 201;
extern TQelFxSlot FxSlots[FxSlotCount];

// A stopwatch over the performance counter.
class TQelFxTimer {
 public:
  TQelFxTimer();
  // The cost of one counter read, taken from two reads in a row.
  void Calibrate();
  std::int64_t GetFrequency();
  void Start();
  void Stop();
  // Seconds between Start and Stop, less one counter read.
  long double Elapsed() const;

  std::int64_t StartValue = 0;
  std::int64_t StopValue = 0;

 private:
  std::int64_t FFrequency = 1;
  std::int64_t FCalibrate = 0;
};

// Creates the stopwatch when there is none, then starts it.
void StartFxTimer(std::unique_ptr<TQelFxTimer>& T);
// Seconds since the start; 0 without a stopwatch.
float StopFxTimer(std::unique_ptr<TQelFxTimer>& T);

// Owns the shared timer's tick handler.
class TQelFxMultiObject : public TObject {
  SK_CLASS(TQelFxMultiObject, TObject)
 public:
  TQelFxMultiObject() = default;
  void DoMultiTimer(TObject* Sender);
};

extern TQelFxMultiObject* FxMultiObject;
// 20 ms, enabled exactly while some slot runs.
extern TTimer* FxMultiTimer;

// Blocking: starts the transition and keeps handling window messages until its slot ends, the
// program is told to end, or the canvas's control goes away or leaves the screen. Returns at
// once when the transition cannot start. False when the canvas was destroyed meanwhile.
bool ExecuteFxEffect(TCanvas* Canvas, int X, int Y, TQelFxBitmap* SourceImage,
                     TQelFxBitmap* DestImage, TQelFxAnimationRec* Animation);
// The slot taken, or -1 when all are running. A slot returned for a transition that cannot
// run (empty picture, unknown effect) never becomes active.
int StartFxEffect(TCanvas* Canvas, int X, int Y, TQelFxBitmap* SourceImage,
                  TQelFxBitmap* DestImage, TQelFxAnimationRec* Animation);
void StopFxEffect(int Slot);
// Stops every running transition of these settings (their pictures are about to go).
void StopFxEffectsOf(const TQelFxAnimationRec* Animation);
bool IsFxEffectRunning(int Slot);
int FindFreeFxSlot();
bool AnyFxSlotActive();
// One tick of one slot: composes and draws the frame, and ends the slot at 100 percent or
// when its target is lost.
void ProcessFxSlot(int Slot);
// The progress percent rounded into 0..100, halves to even, as a tick shows it.
BYTE FxRoundPercent(long double Progress);
// The percent the slot's procedure sees at Progress (0..100): through the settings' easing
// curve, from the other end when played backwards; beyond 100 only for manual procedures.
BYTE FxStepPercent(const TQelFxSlot& Slot, long double Progress);
// Fills the slot from the settings for the two pictures (exchanged when played backwards):
// the procedure, the grid, its buffers and the work picture. False when there is nothing to
// run (a picture without pixels, no settings, an unknown effect).
bool PrepareFxSlot(TQelFxSlot& Slot, TQelFxBitmap* SourceImage, TQelFxBitmap* DestImage,
                   TQelFxAnimationRec* Animation);
// The frame at Percent into the work picture, and onto the slot's canvas when it has one.
void ComposeFxSlotFrame(TQelFxSlot& Slot, BYTE Percent);
// The tick handler: every slot once, then the measured time goes to every slot.
void DoMultiTimer(TObject* Sender);

// Start-up and shutdown pieces of the engine unit.
void InitFxDriver();
void DoneFxDriver();
