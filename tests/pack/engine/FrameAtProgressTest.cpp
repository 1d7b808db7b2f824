// The frame at a given progress against the frames of real runs, reverse play against the
// forward frames of the exchanged pictures, the soft and inverted grey levels, and bad input.
#include "tests/pack/engine/EngineFixture.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "pack/engine/QelFxFrameAtProgress.h"
#include "pack/engine/QelFxSteps.h"
#include "pack/image/QelFxBitmap.h"
#include "platform/base/MathUtils.h"
#include "platform/base/Random.h"
#include "platform/vcl/Bitmap.h"

namespace {

constexpr int kW = 37, kH = 23;

// The same pseudo-random picture for the same seed, with some key-colour pixels.
void Picture(TQelFxBitmap& b, std::uint32_t seed) {
  SetRandSeed(seed);
  b.SetSize(kW, kH);
  for (int i = 0; i < kW * kH; ++i) {
    TQelFxColor c = Random(0xFFFFFFFFu) | 0xFF000000u;
    if (Random(9) == 0) c = 0xFF000000u | FxKeyColor;
    b.Bits()[i] = c;
  }
}

std::vector<TQelFxColor> Pixels(TBitmap& target) {
  TQelFxBitmap shown;
  shown.Assign(&target);
  return {shown.Bits(), shown.Bits() + kW * kH};
}

struct TRun {
  std::vector<double> Progress;  // the progress of each tick, as the driver computed it
  std::vector<std::vector<TQelFxColor>> Frames;
};

// A real run on a canvas, tick by tick, with fresh pictures of the two seeds.
TRun RunFrames(TQelFxAnimationRec& anim, std::uint32_t oldSeed, std::uint32_t newSeed) {
  TQelFxBitmap from, to;
  Picture(from, oldSeed);
  Picture(to, newSeed);
  TBitmap target(kW, kH, pf32bit);
  const int slot = StartFxEffect(target.Canvas(), 0, 0, &from, &to, &anim);
  TRun run;
  while (IsFxEffectRunning(slot)) {
    run.Progress.push_back(static_cast<double>((static_cast<long double>(FxSlots[slot].Elapsed) + 20) / anim.Time() * 100));
    ProcessFxSlot(slot);
    run.Frames.push_back(Pixels(target));
  }
  return run;
}

std::vector<TQelFxColor> FrameAt(TQelFxAnimationRec& anim, std::uint32_t oldSeed, std::uint32_t newSeed, double p) {
  TQelFxBitmap from, to, frame;
  Picture(from, oldSeed);
  Picture(to, newSeed);
  EXPECT_TRUE(FxFrameAtProgress(&frame, &from, &to, &anim, p));
  return {frame.Bits(), frame.Bits() + kW * kH};
}

void GreyMap(TQelFxAnimationRec& anim) {
  TBitmap& map = *anim.Bitmap();
  map.SetPixelFormat(pf24bit);
  map.SetSize(16, 16);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) map.Canvas()->SetPixels(x, y, RGB(0, 0, (x * 16 + y * 7) & 0xFF));
}

struct TSetup {
  const char* Effect;
  TQelFxEasing Easing;
  int Softness;
  bool Invert;
  TQelFxRotation Rotation;
};

const TSetup kSetups[] = {
    {"[ FADE ] - CircleSmoothOut", keCubicInOut, 0, false, krNone},
    {"[ FADE ] - Pixel fade", keQuadraticIn, 0, false, krNone},
    {"[ FADE ] - Stream", keBounceOut, 0, false, krRotate90},
    {"[ FADE ] - FadeDown", keElasticOut, 0, false, krNone},
    {"[ SLIDE ] - Corner", keBackInOut, 0, false, krRotate180},
    {"[ MANUAL ] - Push", keBackOut, 0, false, krRotate270},
    {"[ MANUAL ] - Slide", keLinear, 0, false, krNone},
    {"[ BITMAP ] - Bitmap Animation", keSineOut, 60, true, krRotate90},
};

void Configure(TQelFxAnimationRec& anim, const TSetup& s) {
  anim.SetEffect(s.Effect);
  anim.SetEasing(s.Easing);
  anim.SetSoftness(s.Softness);
  anim.SetInvert(s.Invert);
  anim.SetRotation(s.Rotation);
  GreyMap(anim);
}

using FrameAtProgress = EngineTest;

}  // namespace

TEST_F(FrameAtProgress, EqualsTheFramesOfARealRunAtTheSamePercents) {
  for (const TSetup& s : kSetups) {
    TQelFxAnimationRec anim(nullptr);
    Configure(anim, s);
    const TRun run = RunFrames(anim, 11, 22);
    ASSERT_EQ(20u, run.Frames.size()) << s.Effect;
    for (std::size_t i = 0; i < run.Frames.size(); ++i) {
      EXPECT_EQ(run.Frames[i], FrameAt(anim, 11, 22, std::min(100.0, run.Progress[i])))
          << s.Effect << " at " << run.Progress[i];
    }
  }
}

TEST_F(FrameAtProgress, ReverseShowsTheForwardFramesOfTheExchangedPicturesBackwards) {
  for (const TSetup& s : kSetups) {
    TQelFxAnimationRec anim(nullptr);
    Configure(anim, s);
    anim.SetEasing(keLinear);
    const TRun forward = RunFrames(anim, 22, 11);  // from the new picture to the old one
    anim.SetReverse(true);
    const TRun backward = RunFrames(anim, 11, 22);
    ASSERT_EQ(20u, backward.Frames.size());
    // Frame k (5 (k + 1) percent) against the forward frame at 100 - 5 (k + 1) percent.
    for (std::size_t k = 0; k + 1 < backward.Frames.size(); ++k) {
      EXPECT_EQ(forward.Frames[18 - k], backward.Frames[k]) << s.Effect << " frame " << k;
    }
    // The last frame is the effect's start with the pictures exchanged, what the call gives.
    anim.SetReverse(false);
    EXPECT_EQ(FrameAt(anim, 22, 11, 0), backward.Frames.back()) << s.Effect;
  }
}

TEST_F(FrameAtProgress, AComposerKeepsItsPreparationOnlyWhileNothingThatShapesItChanges) {
  TQelFxAnimationRec anim(nullptr);
  Configure(anim, kSetups[7]);  // the bitmap animation: its scaled grey map is what is kept
  // Two pairs of pictures with the same history (a frame leaves alpha in the new picture).
  TQelFxBitmap from, to, fromAgain, toAgain, frame, frameAgain;
  Picture(from, 5);
  Picture(to, 6);
  Picture(fromAgain, 5);
  Picture(toAgain, 6);
  TQelFxFrameComposer composer;
  const auto composed = [&](double p) {
    EXPECT_TRUE(composer.Compose(&frame, &from, &to, &anim, p));
    return std::vector<TQelFxColor>(frame.Bits(), frame.Bits() + kW * kH);
  };
  const auto fresh = [&](double p) {
    EXPECT_TRUE(FxFrameAtProgress(&frameAgain, &fromAgain, &toAgain, &anim, p));
    return std::vector<TQelFxColor>(frameAgain.Bits(), frameAgain.Bits() + kW * kH);
  };
  // Scrubbing back and forth, then changing the grey picture, the rotation, the effect, the
  // direction and the tiles: each frame as a fresh call gives it.
  const std::vector<std::function<void()>> changes = {
      [] {},
      [] {},
      [&] { anim.Bitmap()->Canvas()->SetPixels(3, 3, RGB(0, 0, 250)); },
      [&] { anim.SetRotation(krRotate180); },
      [&] { anim.SetEffect("[ FADE ] - Stream"); },
      [&] { anim.SetReverse(true); },
      [&] { anim.SetTileCount(3); },
  };
  const double percents[] = {30, 70.5, 45, 45, 12, 88, 60};
  for (std::size_t i = 0; i < changes.size(); ++i) {
    changes[i]();
    EXPECT_EQ(fresh(percents[i]), composed(percents[i])) << "step " << i;
  }
}

TEST_F(FrameAtProgress, DrawsOnACanvasAsIntoABitmap) {
  TQelFxAnimationRec anim(nullptr);
  anim.SetEffect("[ FADE ] - CircleFade");
  TQelFxBitmap from, to;
  Picture(from, 3);
  Picture(to, 4);
  TBitmap target(kW + 5, kH + 5, pf32bit);
  target.Canvas()->FillRect(TRect{0, 0, kW + 5, kH + 5});
  ASSERT_TRUE(FxFrameAtProgress(target.Canvas(), 5, 5, &from, &to, &anim, 42.5));
  const std::vector<TQelFxColor> expected = FrameAt(anim, 3, 4, 42.5);
  TQelFxBitmap shown;
  shown.Assign(&target);
  for (int y = 0; y < kH; ++y)
    for (int x = 0; x < kW; ++x) ASSERT_EQ(expected[y * kW + x], shown.GetPixel(x + 5, y + 5)) << x << "," << y;
}

TEST_F(FrameAtProgress, RefusesBadProgressAndDrawsNothingWithoutPictures) {
  TQelFxAnimationRec anim(nullptr);
  anim.SetEffect("[ FADE ] - Fade");
  TQelFxBitmap from, to, empty, frame;
  Picture(from, 1);
  Picture(to, 2);
  for (double bad : {-0.5, 100.01, std::nan("")}) {
    EXPECT_THROW(FxFrameAtProgress(&frame, &from, &to, &anim, bad), EConvertError) << bad;
  }
  EXPECT_FALSE(FxFrameAtProgress(&frame, &from, &empty, &anim, 50));
  EXPECT_FALSE(FxFrameAtProgress(&frame, &from, &to, nullptr, 50));
  EXPECT_EQ(0, frame.Width()) << "nothing written";
}

TEST(SoftGreyLevels, WithoutSoftnessTheyAreThePlainStep) {
  BYTE levels[256];
  for (int p = 0; p <= 100; ++p) {
    FxSoftGreyLevels(levels, static_cast<BYTE>(p), 0, false);
    const int shift = MulDiv(510, p, 100) - 255;
    for (int g = 0; g < 256; ++g) ASSERT_EQ(std::clamp(g + shift, 0, 255), levels[g]) << p << " " << g;
  }
}

TEST(SoftGreyLevels, SoftAndInvertedLevelsStepByStep) {
  // Softness 100: a ramp over twice the grey range, its shift 2.55 * 3 * p - 255; at 40
  // percent 306 - 255 = 51, and a level's opacity is (level + 51) / 2.
  struct Case {
    int percent, softness;
    bool invert;
    int grey, expected;
  } cases[] = {
      {40, 100, false, 0, 25},   {40, 100, false, 100, 75}, {40, 100, false, 255, 153},
      {40, 100, true, 255, 25},  {40, 100, true, 0, 153},   {0, 100, false, 255, 0},
      {100, 100, false, 0, 255}, {0, 0, true, 0, 0},        {100, 0, true, 255, 255},
      // Softness 50: span 150 percent, shift 2.55 * 2.5 * 20 - 255 = -127 (127.5 rounded),
      // opacity (level - 127) / 1.5, truncated.
      {20, 50, false, 255, 85},  {20, 50, false, 127, 0},   {20, 50, true, 0, 85},
  };
  for (const Case& c : cases) {
    BYTE levels[256];
    FxSoftGreyLevels(levels, static_cast<BYTE>(c.percent), c.softness, c.invert);
    EXPECT_EQ(c.expected, levels[c.grey]) << c.percent << "% softness " << c.softness << " invert " << c.invert
                                          << " grey " << c.grey;
  }
}
