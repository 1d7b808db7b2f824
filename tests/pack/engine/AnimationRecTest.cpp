// The settings object: initial values, clamping setters, the effect name check, Assign
// without checks, class registration and streaming through form texts.
#include "tests/pack/engine/EngineFixture.h"

#include <cmath>

#include "platform/base/ClassRegistry.h"
#include "platform/base/FormReader.h"
#include "platform/base/FormWriter.h"
#include "platform/base/PropertyInfo.h"
#include "platform/vcl/Bitmap.h"

using AnimationRec = EngineTest;

namespace {
// Puts values into the fields that no setter would let through.
class TRawRec : public TQelFxAnimationRec {
 public:
  using TQelFxAnimationRec::TQelFxAnimationRec;
  // Writes the fields directly, past the setters. Through them the values would end as 9000, 1, 20
  // and the random selection, so a copy that holds the raw values proves that no setter ran.
  void Poke() {
    FTime = 20000;
    FResolution = 0;
    FTileCount = 99;
    FEffect = "not a name";
  }
};
}  // namespace

// The streaming tests below depend on these values too: apart from Effect, a property that still
// has its starting value is left out of the text.
TEST_F(AnimationRec, StartsWithTheStatedValues) {
  TQelFxAnimationRec rec(nullptr);
  EXPECT_FALSE(rec.Enabled());
  EXPECT_EQ(400, rec.Time());
  EXPECT_EQ(1, rec.Resolution());
  EXPECT_EQ(1, rec.TileCount());
  EXPECT_EQ(krNone, rec.Rotation());
  EXPECT_EQ(keLinear, rec.Easing());
  EXPECT_EQ(0.25, rec.EasingX1());
  EXPECT_EQ(0.1, rec.EasingY1());
  EXPECT_EQ(0.25, rec.EasingX2());
  EXPECT_EQ(1.0, rec.EasingY2());
  EXPECT_EQ(0, rec.Softness());
  EXPECT_FALSE(rec.Invert());
  EXPECT_FALSE(rec.Reverse());
  EXPECT_EQ("[ RANDOM ] - Random selection", rec.Effect());
  // The bitmap object exists from construction on and is merely empty, so callers can size it
  // without creating one.
  ASSERT_NE(nullptr, rec.Bitmap());
  EXPECT_TRUE(rec.Bitmap()->Empty());
}

TEST_F(AnimationRec, SettersClampOutOfRangeValues) {
  // Each row names a setter, its getter, the value passed in and the value expected back. The rows
  // cover the ranges 50 to 9000 for the time, 1 to 10 for the resolution, 1 to 20 for the tile
  // count and 0 to 100 for the softness.
  struct Case {
    void (TQelFxAnimationRec::*set)(int);
    int (TQelFxAnimationRec::*get)() const;
    int value, expected;
  } cases[] = {
      {&TQelFxAnimationRec::SetTime, &TQelFxAnimationRec::Time, 0, 50},
      {&TQelFxAnimationRec::SetTime, &TQelFxAnimationRec::Time, 50, 50},
      {&TQelFxAnimationRec::SetTime, &TQelFxAnimationRec::Time, 9001, 9000},
      {&TQelFxAnimationRec::SetTime, &TQelFxAnimationRec::Time, 650, 650},
      {&TQelFxAnimationRec::SetResolution, &TQelFxAnimationRec::Resolution, -3, 1},
      {&TQelFxAnimationRec::SetResolution, &TQelFxAnimationRec::Resolution, 11, 10},
      {&TQelFxAnimationRec::SetResolution, &TQelFxAnimationRec::Resolution, 3, 3},
      {&TQelFxAnimationRec::SetTileCount, &TQelFxAnimationRec::TileCount, 0, 1},
      {&TQelFxAnimationRec::SetTileCount, &TQelFxAnimationRec::TileCount, 21, 20},
      {&TQelFxAnimationRec::SetTileCount, &TQelFxAnimationRec::TileCount, 20, 20},
      {&TQelFxAnimationRec::SetSoftness, &TQelFxAnimationRec::Softness, -1, 0},
      {&TQelFxAnimationRec::SetSoftness, &TQelFxAnimationRec::Softness, 101, 100},
      {&TQelFxAnimationRec::SetSoftness, &TQelFxAnimationRec::Softness, 35, 35},
  };
  // A new object for each row, so no row can pass on a value left by the one before.
  for (const Case& c : cases) {
    TQelFxAnimationRec rec(nullptr);
    (rec.*c.set)(c.value);
    EXPECT_EQ(c.expected, (rec.*c.get)()) << c.value;
  }
}

TEST_F(AnimationRec, BezierSettersKeepTheCurveSingleValued) {
  // With both X values within 0 to 1 the curve never runs backwards in x, so each x has one y. Y
  // may leave that range to overshoot: -1.5 is kept, while 9 is cut to 5. NaN, which no comparison
  // would clamp, must leave the starting 0.1.
  struct Case {
    void (TQelFxAnimationRec::*set)(double);
    double (TQelFxAnimationRec::*get)() const;
    double value, expected;
  } cases[] = {
      {&TQelFxAnimationRec::SetEasingX1, &TQelFxAnimationRec::EasingX1, -0.2, 0},
      {&TQelFxAnimationRec::SetEasingX2, &TQelFxAnimationRec::EasingX2, 1.5, 1},
      {&TQelFxAnimationRec::SetEasingX2, &TQelFxAnimationRec::EasingX2, 0.6, 0.6},
      {&TQelFxAnimationRec::SetEasingY1, &TQelFxAnimationRec::EasingY1, -1.5, -1.5},
      {&TQelFxAnimationRec::SetEasingY2, &TQelFxAnimationRec::EasingY2, 9, 5},
      {&TQelFxAnimationRec::SetEasingY1, &TQelFxAnimationRec::EasingY1, std::nan(""), 0.1},
  };
  for (const Case& c : cases) {
    TQelFxAnimationRec rec(nullptr);
    (rec.*c.set)(c.value);
    EXPECT_EQ(c.expected, (rec.*c.get)()) << c.value;
  }
  TQelFxAnimationRec rec(nullptr);
  // The count itself is not an easing to be stored, so the property must read keLinear.
  rec.SetEasing(static_cast<TQelFxEasing>(FxEasingCount));
  EXPECT_EQ(keLinear, rec.Easing());
}

// The comparison ignores case, but the name is kept as it was given and not changed to the listed
// spelling.
TEST_F(AnimationRec, EffectAcceptsListedNamesInAnyCaseOnly) {
  TQelFxAnimationRec rec(nullptr);
  rec.SetEffect("[ fade ] - pixel");
  EXPECT_EQ("[ fade ] - pixel", rec.Effect());
  rec.SetEffect("[ random ] - random selection");
  EXPECT_EQ("[ random ] - random selection", rec.Effect());
  rec.SetEffect("[ MANUAL ] - Push");
  EXPECT_EQ("[ MANUAL ] - Push", rec.Effect());
  for (const char* refused : {"Pixel", "[ FADE ] - Nothing", ""}) {
    // A valid name other than the random one goes in first, so the check shows that a refused name
    // resets the effect and does not just leave the old one.
    rec.SetEffect("[ BITMAP ] - Bitmap Animation");
    rec.SetEffect(refused);
    EXPECT_EQ("[ RANDOM ] - Random selection", rec.Effect()) << refused;
  }
}

TEST_F(AnimationRec, AssignCopiesEverythingWithoutChecks) {
  TQelFxAnimationRec source(nullptr), dest(nullptr);
  // Every value set here differs from the starting one, so a field that Assign forgot would show
  // up in dest.
  source.SetTime(700);
  source.SetEnabled(true);
  source.SetRotation(krRotate270);
  source.SetEffect("[ SLIDE ] - Corner");
  source.Bitmap()->SetSize(3, 2);
  source.SetEasing(keCubicBezier);
  source.SetEasingX1(0.4);
  source.SetEasingY1(-0.5);
  source.SetEasingX2(0.9);
  source.SetEasingY2(1.6);
  source.SetSoftness(30);
  source.SetInvert(true);
  source.SetReverse(true);
  dest.Assign(&source);
  EXPECT_EQ(keCubicBezier, dest.Easing());
  EXPECT_EQ(0.4, dest.EasingX1());
  EXPECT_EQ(-0.5, dest.EasingY1());
  EXPECT_EQ(0.9, dest.EasingX2());
  EXPECT_EQ(1.6, dest.EasingY2());
  EXPECT_EQ(30, dest.Softness());
  EXPECT_TRUE(dest.Invert());
  EXPECT_TRUE(dest.Reverse());
  EXPECT_EQ(700, dest.Time());
  EXPECT_TRUE(dest.Enabled());
  EXPECT_EQ(krRotate270, dest.Rotation());
  EXPECT_EQ("[ SLIDE ] - Corner", dest.Effect());
  EXPECT_EQ(3, dest.Bitmap()->Width());
  // The picture is copied into the bitmap dest already owns. Sharing the pointer would let a
  // change to one object alter the other.
  EXPECT_NE(source.Bitmap(), dest.Bitmap());

  TRawRec raw(nullptr);
  raw.Poke();
  // Resolution and tile count, not set on the first source, are covered here along with the
  // out-of-range values.
  dest.Assign(&raw);
  EXPECT_EQ(20000, dest.Time());
  EXPECT_EQ(0, dest.Resolution());
  EXPECT_EQ(99, dest.TileCount());
  EXPECT_EQ("not a name", dest.Effect());

  TBitmap other;
  // A bitmap is not a settings object, so Assign has no conversion for it and must throw.
  EXPECT_THROW(dest.Assign(&other), EConvertError);
}

TEST_F(AnimationRec, RegisteredAndPublishedInOrderWithDefaults) {
  // A form reader finds a class by its name, which works only once the class is registered.
  EXPECT_EQ(TQelFxAnimationRec::StaticClass(), GetClass("TQelFxAnimationRec"));
  const auto& props = GetPublishedInfo(TQelFxAnimationRec::StaticClass()).Properties;
  std::vector<String> names;
  for (const TPropInfo& p : props) names.push_back(p.Name);
  // The order matters, not just the set of names: the texts expected in the tests below list their
  // properties in this order.
  const std::vector<String> expected = {"Name",     "Tag",      "Bitmap",   "Effect",   "Enabled",
                                        "Resolution", "Rotation", "TileCount", "Time",   "Easing",
                                        "EasingX1", "EasingY1", "EasingX2", "EasingY2", "Softness",
                                        "Invert",   "Reverse"};
  EXPECT_EQ(expected, names);
}

TEST_F(AnimationRec, FreshObjectStreamsOnlyItsEffect) {
  TQelFxAnimationRec rec(nullptr);
  rec.SetName("Anim");
  // Effect is written even at its starting value. The component's name goes into the header line,
  // and the empty bitmap leaves no entry.
  EXPECT_EQ("object Anim: TQelFxAnimationRec\n  Effect = '[ RANDOM ] - Random selection'\nend\n",
            WriteComponentToText(&rec));
}

TEST_F(AnimationRec, StreamedValuesRoundTripAndPassTheSetters) {
  TQelFxAnimationRec rec(nullptr);
  rec.SetName("Anim");
  rec.SetEffect("[ FADE ] - Pixel");
  rec.SetResolution(3);
  rec.SetRotation(krRotate90);
  rec.SetTime(650);
  rec.SetEnabled(true);
  const String text = WriteComponentToText(&rec);
  // The text follows the published order, not the order of the calls above: Enabled was set last
  // but comes second. TileCount was not touched, so it is missing.
  EXPECT_EQ("object Anim: TQelFxAnimationRec\n  Effect = '[ FADE ] - Pixel'\n  Enabled = True\n"
            "  Resolution = 3\n  Rotation = krRotate90\n  Time = 650\nend\n",
            text);
  TQelFxAnimationRec back(nullptr);
  ReadComponentFromText(text, &back);
  EXPECT_EQ("[ FADE ] - Pixel", back.Effect());
  EXPECT_EQ(3, back.Resolution());
  EXPECT_EQ(krRotate90, back.Rotation());
  EXPECT_EQ(650, back.Time());

  TQelFxAnimationRec clamped(nullptr);
  // Reading goes through the setters, unlike Assign: 40 becomes 10, 0 becomes 1, 10 becomes 50,
  // and the bare 'Pixel' without its group is refused.
  ReadComponentFromText("object A: TQelFxAnimationRec\n  Effect = 'Pixel'\n  Resolution = 40\n"
                        "  TileCount = 0\n  Time = 10\nend\n",
                        &clamped);
  EXPECT_EQ("[ RANDOM ] - Random selection", clamped.Effect());
  EXPECT_EQ(10, clamped.Resolution());
  EXPECT_EQ(1, clamped.TileCount());
  EXPECT_EQ(50, clamped.Time());
}

TEST_F(AnimationRec, EasingSoftnessInvertAndReverseRoundTripThroughAFormText) {
  TQelFxAnimationRec rec(nullptr);
  rec.SetName("Anim");
  rec.SetEffect("[ MANUAL ] - Push");
  rec.SetEasing(keCubicBezier);
  // 0.5 and -0.25 are exact in binary, so both the text and the values read back can be compared
  // for equality.
  rec.SetEasingX1(0.5);
  rec.SetEasingY1(-0.25);
  rec.SetSoftness(40);
  rec.SetInvert(true);
  rec.SetReverse(true);
  const String text = WriteComponentToText(&rec);
  EXPECT_EQ("object Anim: TQelFxAnimationRec\n  Effect = '[ MANUAL ] - Push'\n  Easing = keCubicBezier\n"
            "  EasingX1 = 0.5\n  EasingY1 = -0.25\n  Softness = 40\n  Invert = True\n  Reverse = True\nend\n",
            text);
  TQelFxAnimationRec back(nullptr);
  ReadComponentFromText(text, &back);
  EXPECT_EQ(keCubicBezier, back.Easing());
  EXPECT_EQ(0.5, back.EasingX1());
  EXPECT_EQ(-0.25, back.EasingY1());
  // EasingX2 was not in the text, so this is the value the new object started with.
  EXPECT_EQ(0.25, back.EasingX2());
  EXPECT_EQ(40, back.Softness());
  EXPECT_TRUE(back.Invert());
  EXPECT_TRUE(back.Reverse());

  TQelFxAnimationRec clamped(nullptr);
  // A whole number is accepted for a floating-point property, and both values are then cut to
  // their upper limits, 1 and 100.
  ReadComponentFromText("object A: TQelFxAnimationRec\n  EasingX2 = 3\n  Softness = 400\nend\n", &clamped);
  EXPECT_EQ(1.0, clamped.EasingX2());
  EXPECT_EQ(100, clamped.Softness());
}

TEST_F(AnimationRec, ANonEmptyBitmapStreamsAsDataAndReadsBack) {
  TQelFxAnimationRec rec(nullptr);
  rec.SetName("Anim");
  rec.Bitmap()->SetPixelFormat(pf24bit);
  rec.Bitmap()->SetSize(3, 2);
  // The marked pixel is in the last column of the last row, and its three channels differ, so
  // flipped rows or swapped channels would be noticed after reading back.
  rec.Bitmap()->Canvas()->SetPixels(2, 1, RGB(10, 200, 30));
  const String text = WriteComponentToText(&rec);
  EXPECT_NE(String::npos, text.find("  Bitmap.Data = {")) << text;
  // Bitmap comes before Effect in the published order as well.
  EXPECT_LT(text.find("Bitmap.Data"), text.find("Effect = ")) << "Bitmap streams first";

  TQelFxAnimationRec back(nullptr);
  ReadComponentFromText(text, &back);
  // The size is asserted first, because the pixel read below means something only if (2, 1) lies
  // inside the bitmap.
  ASSERT_EQ(3, back.Bitmap()->Width());
  ASSERT_EQ(2, back.Bitmap()->Height());
  EXPECT_EQ(TColor(RGB(10, 200, 30)), back.Bitmap()->Canvas()->Pixels(2, 1));
}
