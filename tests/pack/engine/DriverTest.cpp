// The frame driver under the virtual clock: the frames a transition shows, the slots, the
// shared timer, nesting, and what an exception inside a step does.
#include "tests/pack/engine/EngineFixture.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "pack/image/QelFxBitmap.h"
#include "platform/base/Random.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/UtilityWindows.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Timer.h"

namespace {

// One entry per recorded frame, from whichever slot drew it and in drawing order; the values are
// percents after easing and reversal.
std::vector<int> gPercents;
int gWidth = 0, gHeight = 0;
// Runs inside the effect procedure, so its slot is in the middle of a step. Tests that want work
// done between ticks post a message from here.
std::function<void(BYTE)> gOnFrame;

void RecordingMask(BYTE* mask, int w, int h, BYTE percent) {
  gPercents.push_back(percent);
  gWidth = w;
  gHeight = h;
  // A full mask shows only the new picture, which is why the last frame can be checked against
  // New's colour.
  std::fill(mask, mask + w * h, BYTE(255));
  if (gOnFrame) gOnFrame(percent);
}

// Throws before recording anything, so gPercents holds only the frames of other slots.
void ThrowingMask(BYTE*, int, int, BYTE) { throw EInvalidOperation("broken effect"); }

void RecordingManual(TQelFxBitmap*, TQelFxBitmap*, TQelFxAnimationRec*, BYTE percent) { gPercents.push_back(percent); }

class Driver : public EngineTest {
 protected:
  // The base set-up comes first because registering needs the started engine unit. The globals
  // outlive a test and are reset here. SetEffect comes last, once the names it may accept are
  // listed.
  void SetUp() override {
    EngineTest::SetUp();
    gPercents.clear();
    gOnFrame = nullptr;
    RegisterFxProc("Recording", pkFade, FxProcAddress(&RecordingMask));
    RegisterFxProc("Throwing", pkFade, FxProcAddress(&ThrowingMask));
    RegisterFxProc("RecordingManual", pkManual, FxProcAddress(&RecordingManual));
    // Entries registered after start-up are not listed; the settings accept listed names only.
    FxEffectNames->Add("[ FADE ] - Recording");
    FxEffectNames->Add("[ FADE ] - Throwing");
    FxEffectNames->Add("[ MANUAL ] - RecordingManual");
    Old.SetSize(8, 6);
    Old.Clear(0xFF102030);
    New.SetSize(8, 6);
    New.Clear(0xFFA0B0C0);
    Target.SetSize(8, 6);
    Anim.SetEffect("[ FADE ] - Recording");
  }
  void TearDown() override {
    // Handlers capture locals of the finished test by reference, so the hook is dropped before the
    // engine is taken down.
    gOnFrame = nullptr;
    EngineTest::TearDown();
  }
  TQelFxColor TargetPixel(int x, int y) {
    TQelFxBitmap shown;
    shown.Assign(&Target);
    return shown.GetPixel(x, y);
  }

  TQelFxBitmap Old, New;
  TBitmap Target{8, 6, pf32bit};
  TQelFxAnimationRec Anim{nullptr};
};

// The last value is included when the steps land on it: Percents(5, 5, 100) gives 20 values.
std::vector<int> Percents(int first, int step, int last) {
  std::vector<int> v;
  for (int p = first; p <= last; p += step) v.push_back(p);
  return v;
}

}  // namespace

TEST_F(Driver, CheapTicksOf400msShowFiveToHundredThenStop) {
  // Returns only when the transition has ended. Each tick adds 20 ms to a start of 0.01, so the
  // first frame is 20.01 / 400, or 5 percent, and the twentieth, at 400.01 ms, is the last.
  ExecuteFxEffect(Target.Canvas(), 0, 0, &Old, &New, &Anim);
  EXPECT_EQ(Percents(5, 5, 100), gPercents);
  EXPECT_FALSE(AnyFxSlotActive());
  EXPECT_FALSE(FxMultiTimer->Enabled());
  EXPECT_EQ(0xFFA0B0C0u, TargetPixel(7, 5));  // the last frame stays on the canvas
  EXPECT_TRUE(New.AlphaBlend());
}

TEST_F(Driver, ProceduresSeeTheEasedPercentAndTheRunStillEndsOnTime) {
  // Frame k at 5k percent: quadratic in gives 100 (k / 20)^2, rounded halves to even.
  Anim.SetEasing(keQuadraticIn);
  ExecuteFxEffect(Target.Canvas(), 0, 0, &Old, &New, &Anim);
  const std::vector<int> quadratic = {0, 1, 2, 4, 6, 9, 12, 16, 20, 25, 30, 36, 42, 49, 56, 64, 72, 81, 90, 100};
  EXPECT_EQ(quadratic, gPercents);

  // Back in dips below the start: a mask procedure sees 0 there, never a wrapped byte.
  gPercents.clear();
  Anim.SetEasing(keBackIn);
  ExecuteFxEffect(Target.Canvas(), 0, 0, &Old, &New, &Anim);
  ASSERT_EQ(20u, gPercents.size());
  // Entry 4 is the frame at 25 percent of the time, where back in gives about -0.064. That is -6
  // percent, which would be 250 if wrapped into a byte.
  EXPECT_EQ(0, gPercents[4]);
  EXPECT_EQ(100, gPercents.back());
  // A wrapped negative would exceed 100, so the maximum covers every other frame of the dip too.
  EXPECT_EQ(100, *std::max_element(gPercents.begin(), gPercents.end()));
}

TEST_F(Driver, ManualProceduresSeeTheOvershootBeyondTheEnd) {
  Anim.SetEffect("[ MANUAL ] - RecordingManual");
  Anim.SetEasing(keElasticOut);
  ExecuteFxEffect(Target.Canvas(), 0, 0, &Old, &New, &Anim);
  ASSERT_EQ(20u, gPercents.size());
  // Entry 1 is the second frame, 40.01 of 400 ms. Unlike a mask procedure, a manual one receives
  // values above 100.
  EXPECT_EQ(125, gPercents[1]) << "elastic out is 1.25 at a tenth of the time";
  EXPECT_EQ(100, gPercents.back());
  // Played backwards, the overshoot would fall below 0 percent and stops there.
  gPercents.clear();
  Anim.SetReverse(true);
  ExecuteFxEffect(Target.Canvas(), 0, 0, &Old, &New, &Anim);
  // Reversed, the same frame would be 100 - 125 = -25, which is held at 0.
  EXPECT_EQ(0, gPercents[1]);
  EXPECT_EQ(0, gPercents.back());
}

TEST_F(Driver, LongTransitionStartsAtZeroPercent) {
  Anim.SetTime(9000);
  ExecuteFxEffect(Target.Canvas(), 0, 0, &Old, &New, &Anim);
  // Frame k carries 0.01 + 20k ms; 99.5 percent (8955 ms) already rounds to 100.
  ASSERT_EQ(448u, gPercents.size());
  // The first tick is 20.01 of 9000 ms, or 0.22 percent, which rounds to 0. At the other end frame
  // 447 (8940.01 ms) is still 99 and frame 448 (8960.01 ms) rounds to 100, so the run ends two
  // ticks short of the full 450.
  EXPECT_EQ(0, gPercents.front());
  EXPECT_EQ(100, gPercents.back());
}

// Each side is the picture size divided by resolution times tiles, rounded down, plus one: 300 / 6
// + 1 = 51 and 200 / 6 + 1 = 34.
TEST_F(Driver, GridIsPictureSizeByResolutionAndTilesPlusOne) {
  struct Case {
    int w, h, resolution, tiles, gridW, gridH;
  } cases[] = {{1, 1, 1, 1, 2, 2}, {300, 200, 1, 1, 301, 201}, {300, 200, 3, 2, 51, 34}};
  for (const Case& c : cases) {
    Old.SetSize(c.w, c.h);
    New.SetSize(c.w, c.h);
    Anim.SetResolution(c.resolution);
    Anim.SetTileCount(c.tiles);
    // The grid size is fixed at the start, before any frame. Without a canvas the slot still runs;
    // ProcessFxSlot then makes one step by hand, so the procedure reports the size it was given.
    const int slot = StartFxEffect(nullptr, 0, 0, &Old, &New, &Anim);
    EXPECT_EQ(c.gridW, FxSlots[slot].MaskWidth);
    EXPECT_EQ(c.gridH, FxSlots[slot].MaskHeight);
    ProcessFxSlot(slot);
    EXPECT_EQ(c.gridW, gWidth);
    EXPECT_EQ(c.gridH, gHeight);
    StopFxEffect(slot);
  }
}

// Slot 0 is returned in every case because none of the refused starts keeps it occupied.
TEST_F(Driver, TransitionsThatCannotRunTakeASlotButNeverStart) {
  TQelFxBitmap empty;
  TQelFxAnimationRec unknown(nullptr);
  unknown.Assign(&Anim);
  unknown.SetEffect("[ random ] - random selection");  // accepted, but names no entry
  struct Case {
    TQelFxBitmap* source;
    TQelFxBitmap* dest;
    TQelFxAnimationRec* anim;
  } cases[] = {{&empty, &New, &Anim}, {&Old, &empty, &Anim}, {nullptr, &New, &Anim}, {&Old, &New, &unknown}};
  bool pumped = false;
  HWND window = AllocateHWnd([&](TMessage& m) { pumped = pumped || m.Msg == WM_USER; });
  for (const Case& c : cases) {
    // Posted before the calls, so that a single round of message handling in ExecuteFxEffect would
    // set pumped. A transition that cannot run must return without dispatching anything.
    PostMessage(window, WM_USER, 0, 0);
    EXPECT_EQ(0, StartFxEffect(Target.Canvas(), 0, 0, c.source, c.dest, c.anim));
    ExecuteFxEffect(Target.Canvas(), 0, 0, c.source, c.dest, c.anim);
    EXPECT_FALSE(AnyFxSlotActive());
    EXPECT_FALSE(FxMultiTimer->Enabled());
    EXPECT_FALSE(pumped);
  }
  DeallocateHWnd(window);
  EXPECT_TRUE(gPercents.empty());
  EXPECT_EQ(0xFF000000u, TargetPixel(0, 0) | 0xFF000000u);  // nothing drawn: still black
}

TEST_F(Driver, AllSlotsRunningRefusesAnotherStart) {
  for (int i = 0; i < FxSlotCount; ++i) {
    // The lowest free slot is the one handed out, so the number is known before each start.
    ASSERT_EQ(i, FindFreeFxSlot());
    ASSERT_EQ(i, StartFxEffect(Target.Canvas(), 0, 0, &Old, &New, &Anim));
  }
  EXPECT_TRUE(FxMultiTimer->Enabled());
  EXPECT_EQ(-1, FindFreeFxSlot());
  EXPECT_EQ(-1, StartFxEffect(Target.Canvas(), 0, 0, &Old, &New, &Anim));
  ExecuteFxEffect(Target.Canvas(), 0, 0, &Old, &New, &Anim);  // returns at once
  EXPECT_TRUE(gPercents.empty());
  // Freeing one slot in the middle leaves a gap, and the next search finds exactly that one.
  StopFxEffect(7);
  EXPECT_FALSE(IsFxEffectRunning(7));
  EXPECT_EQ(7, FindFreeFxSlot());
  // -1 is what a refused start returns, so callers may ask about it without checking first.
  EXPECT_FALSE(IsFxEffectRunning(-1));
  // Slot 7 is stopped a second time here. The shared timer goes off only with the last running
  // slot.
  for (int i = 0; i < FxSlotCount; ++i) StopFxEffect(i);
  EXPECT_FALSE(FxMultiTimer->Enabled());
}

TEST_F(Driver, TickAdvancesEverySlotAndTheStopwatchAddsToAll) {
  const int a = StartFxEffect(nullptr, 0, 0, &Old, &New, &Anim);
  const int b = StartFxEffect(nullptr, 0, 0, &Old, &New, &Anim);
  // Called directly rather than through the timer, so exactly one tick happens. Elapsed starts at
  // 0.01 and gains the fixed 20 ms plus whatever the stopwatch measured.
  DoMultiTimer(nullptr);
  EXPECT_FLOAT_EQ(20.01f, FxSlots[a].Elapsed);  // the virtual clock measures 0 ms
  EXPECT_FLOAT_EQ(20.01f, FxSlots[b].Elapsed);
  EXPECT_EQ((std::vector<int>{5, 5}), gPercents);
  // A busy slot gains time but shows no frame.
  FxSlots[a].Busy = true;
  ProcessFxSlot(a);
  EXPECT_FLOAT_EQ(40.01f, FxSlots[a].Elapsed);
  EXPECT_EQ(2u, gPercents.size());
}

TEST_F(Driver, ChangedTimeTakesEffectOnTheNextFrame) {
  // The driver reads the time from the settings on every tick, so a change made during a frame
  // counts from the next one. There 220.01 / 200 is 110 percent, shown as 100, which makes 10 + 1
  // frames.
  gOnFrame = [this](BYTE p) {
    if (p == 50) Anim.SetTime(200);
  };
  ExecuteFxEffect(Target.Canvas(), 0, 0, &Old, &New, &Anim);
  // 200.01 ms is 50 percent of 400; the next tick, 220.01 ms of 200, is the last.
  EXPECT_EQ(Percents(5, 5, 50).size() + 1, gPercents.size());
  EXPECT_EQ(100, gPercents.back());
}

TEST_F(Driver, NestedCallsRunTogetherAndTheInnerEndsFirst) {
  TQelFxBitmap old2, new2;
  old2.SetSize(4, 4);
  new2.SetSize(4, 4);
  TQelFxAnimationRec inner(nullptr);
  inner.SetEffect("[ FADE ] - Recording");
  inner.SetTime(200);
  std::vector<String> events;
  std::vector<std::pair<int, int>> frames;  // (grid width, percent)
  // A click handled while the outer call pumps messages starts the inner transition.
  HWND window = AllocateHWnd([&](TMessage& m) {
    if (m.Msg != WM_USER) return;
    events.push_back("inner start");
    // Does not return until the inner transition is over. It handles messages itself meanwhile, so
    // the outer one keeps advancing from within this call.
    ExecuteFxEffect(nullptr, 0, 0, &old2, &new2, &inner);
    events.push_back("inner end");
    EXPECT_TRUE(IsFxEffectRunning(0));
  });
  gOnFrame = [&](BYTE p) {
    frames.emplace_back(gWidth, p);
    // The grid width tells the two runs apart: 8 + 1 = 9 for the outer, 4 + 1 = 5 for the inner.
    // Posting delays the inner start until the outer step has finished.
    if (gWidth == 9 && p == 25) PostMessage(window, WM_USER, 0, 0);
  };
  ExecuteFxEffect(Target.Canvas(), 0, 0, &Old, &New, &Anim);
  events.push_back("outer end");
  DeallocateHWnd(window);
  EXPECT_EQ((std::vector<String>{"inner start", "inner end", "outer end"}), events);
  std::vector<std::pair<int, int>> expected;
  for (int p = 5; p <= 25; p += 5) expected.emplace_back(9, p);
  // Both slots advance on each shared tick, the outer first because it holds the lower slot. The
  // inner run of 200 ms moves in steps of 10 percent, so its ten frames pair with the outer 30 to
  // 75.
  for (int i = 1; i <= 10; ++i) {
    expected.emplace_back(9, 25 + 5 * i);
    expected.emplace_back(5, 10 * i);
  }
  for (int p = 80; p <= 100; p += 5) expected.emplace_back(9, p);
  EXPECT_EQ(expected, frames);
  EXPECT_FALSE(AnyFxSlotActive());
}

TEST_F(Driver, ExceptionInAStepLeavesTheTickAndTheSlotRunning) {
  TQelFxAnimationRec broken(nullptr);
  broken.SetEffect("[ FADE ] - Throwing");
  // Started first, so it has the lower slot and its exception cuts the tick short before the good
  // slot is reached.
  const int bad = StartFxEffect(nullptr, 0, 0, &Old, &New, &broken);
  const int good = StartFxEffect(nullptr, 0, 0, &Old, &New, &Anim);
  EXPECT_THROW(DoMultiTimer(nullptr), EInvalidOperation);
  EXPECT_TRUE(IsFxEffectRunning(bad));
  // Busy must be cleared even when the step throws; a slot left busy would gain time but never
  // show a frame again.
  EXPECT_FALSE(FxSlots[bad].Busy);
  EXPECT_FLOAT_EQ(20.01f, FxSlots[bad].Elapsed);
  EXPECT_FLOAT_EQ(0.01f, FxSlots[good].Elapsed);  // not reached on that tick
  EXPECT_TRUE(gPercents.empty());
  // Through the timer the platform reports it on every tick; slots before it keep running.
  StopFxEffect(bad);
  StopFxEffect(good);
  // The order is now reversed, so the working slot is served before the exception on every tick
  // and finishes normally.
  const int first = StartFxEffect(nullptr, 0, 0, &Old, &New, &Anim);
  const int failing = StartFxEffect(nullptr, 0, 0, &Old, &New, &broken);
  while (IsFxEffectRunning(first)) Application->HandleMessage();
  EXPECT_EQ(Percents(5, 5, 100), gPercents);
  EXPECT_NE(String::npos, Errors.str().find("broken effect"));
  // It has had the same 20 ticks and its time is up, but a step that throws does not end its slot.
  EXPECT_TRUE(IsFxEffectRunning(failing));
}

TEST_F(Driver, RandomNamePicksAnEntryAtEveryStart) {
  TQelFxAnimationRec random(nullptr);
  // A fixed seed makes the picks repeatable. The settings keep their default effect name, and no
  // step is processed, so it does not matter which entry is picked.
  SetRandSeed(99);
  const TQelFxProcItem* first = nullptr;
  bool differed = false;
  for (int i = 0; i < 20; ++i) {
    const int slot = StartFxEffect(nullptr, 0, 0, &Old, &New, &random);
    ASSERT_TRUE(IsFxEffectRunning(slot));
    if (!first) first = FxSlots[slot].Item;
    differed = differed || FxSlots[slot].Item != first;
    StopFxEffect(slot);
  }
  EXPECT_TRUE(differed);
}

TEST_F(Driver, EndingTheProgramEndsTheTransitionAtOnce) {
  gOnFrame = [](BYTE p) {
    if (p == 25) Application->Terminate();
  };
  // The result is true although the run was cut short at 25 percent.
  EXPECT_TRUE(ExecuteFxEffect(Target.Canvas(), 0, 0, &Old, &New, &Anim));
  EXPECT_EQ(Percents(5, 5, 25), gPercents);
  EXPECT_FALSE(AnyFxSlotActive());
  EXPECT_FALSE(FxMultiTimer->Enabled());
  EXPECT_TRUE(Application->Terminated());  // the outer loop ends as well
}

TEST_F(Driver, SettingsDestroyedByAHandlerEndTheirTransition) {
  auto settings = std::make_unique<TQelFxAnimationRec>(nullptr);
  settings->Assign(&Anim);
  HWND window = AllocateHWnd([&](TMessage& m) {
    // The settings go away in a message handler, between steps, while the driver is still running
    // with the pointer it was given. It must notice this and not read them on the next tick.
    if (m.Msg == WM_USER) settings.reset();
  });
  gOnFrame = [&](BYTE p) {
    if (p == 25) PostMessage(window, WM_USER, 0, 0);
  };
  EXPECT_TRUE(ExecuteFxEffect(Target.Canvas(), 0, 0, &Old, &New, settings.get()));
  DeallocateHWnd(window);
  // Shows that the handler really ran, so the early end has the expected cause.
  EXPECT_EQ(nullptr, settings);
  EXPECT_EQ(Percents(5, 5, 25), gPercents);
  EXPECT_FALSE(AnyFxSlotActive());
}
