// The settings of one transition and their published properties.
#include "pack/engine/QelFxAnimationRec.h"

#include <algorithm>
#include <cmath>

#include "pack/engine/QelFxRegistry.h"
#include "platform/base/Publisher.h"
#include "platform/vcl/Bitmap.h"

// Holds the settings of one transition and publishes them by name for streaming. The published
// setters bring numbers into range and turn an unknown effect or easing into a default, while
// Assign copies the fields unchecked. The defaults given here match the initial field values in
// the header, and the two must be changed together.
SK_PUBLISH(TQelFxAnimationRec) {
  p.Object("Bitmap", &T::Bitmap);
  p.String("Effect", &T::Effect, &T::SetEffect);
  p.Bool("Enabled", &T::Enabled, &T::SetEnabled, false);
  p.Int("Resolution", &T::Resolution, &T::SetResolution, 1);
  p.Enum("Rotation", &T::Rotation, &T::SetRotation,
         TEnumNames{"krNone", "krRotate90", "krRotate180", "krRotate270"}, krNone);
  p.Int("TileCount", &T::TileCount, &T::SetTileCount, 1);
  p.Int("Time", &T::Time, &T::SetTime, 400);
  p.Enum("Easing", &T::Easing, &T::SetEasing, FxEasingNames(), keLinear);
  p.Float("EasingX1", &T::EasingX1, &T::SetEasingX1, FxDefaultBezier.X1);
  p.Float("EasingY1", &T::EasingY1, &T::SetEasingY1, FxDefaultBezier.Y1);
  p.Float("EasingX2", &T::EasingX2, &T::SetEasingX2, FxDefaultBezier.X2);
  p.Float("EasingY2", &T::EasingY2, &T::SetEasingY2, FxDefaultBezier.Y2);
  p.Int("Softness", &T::Softness, &T::SetSoftness, 0);
  p.Bool("Invert", &T::Invert, &T::SetInvert, false);
  p.Bool("Reverse", &T::Reverse, &T::SetReverse, false);
}

namespace {

// A changed value is stored, then brought into [Low, High].
void SetClamped(int& Field, int Value, int Low, int High) {
  // Setting the value a field already holds does nothing, so an out-of-range value put there
  // directly by a derived class stays. Otherwise, with 50 to 9000, 20 becomes 50 and 12000 becomes
  // 9000.
  if (Value == Field) return;
  Field = Value <= Low ? Low : (Value > High ? High : Value);
}

// Not-a-number keeps the value it replaces.
void SetClamped(double& Field, double Value, double Low, double High) {
  // std::clamp would let not-a-number through, as its comparisons with the limits are all false.
  if (!std::isnan(Value)) Field = std::clamp(Value, Low, High);
}

}  // namespace

// The bitmap is created at once, so Assign and SetBitmap can copy into it without a null check.
TQelFxAnimationRec::TQelFxAnimationRec(TComponent* AOwner)
    : TComponent(AOwner), FEffect(FxRandomEffectName), FBitmap(std::make_unique<TBitmap>()) {}

TQelFxAnimationRec::~TQelFxAnimationRec() = default;

void TQelFxAnimationRec::Assign(TPersistent* Source) {
  if (auto* source = dynamic_cast<TQelFxAnimationRec*>(Source)) {
    FBitmap->Assign(source->FBitmap.get());
    FEnabled = source->FEnabled;
    FTime = source->FTime;
    FResolution = source->FResolution;
    FTileCount = source->FTileCount;
    FEffect = source->FEffect;
    FRotation = source->FRotation;
    FEasing = source->FEasing;
    FBezier = source->FBezier;
    FSoftness = source->FSoftness;
    FInvert = source->FInvert;
    FReverse = source->FReverse;
    return;
  }
  inherited::Assign(Source);
}

void TQelFxAnimationRec::SetBitmap(TBitmap* Value) { FBitmap->Assign(Value); }

void TQelFxAnimationRec::SetEffect(const TQelFxEffectKind& Value) {
  // With no name list every name becomes the random selection, so the effects must be registered
  // before settings are loaded. An accepted name keeps the caller's letter case, which is why the
  // designer searches its list ignoring case.
  FEffect = FxEffectNames && FxEffectNames->IndexOf(Value) >= 0 ? Value : String(FxRandomEffectName);
}

void TQelFxAnimationRec::SetResolution(int Value) { SetClamped(FResolution, Value, 1, 10); }
void TQelFxAnimationRec::SetTileCount(int Value) { SetClamped(FTileCount, Value, 1, 20); }
void TQelFxAnimationRec::SetTime(int Value) { SetClamped(FTime, Value, 50, 9000); }
void TQelFxAnimationRec::SetSoftness(int Value) { SetClamped(FSoftness, Value, 0, 100); }

void TQelFxAnimationRec::SetEasing(TQelFxEasing Value) { FEasing = Value < FxEasingCount ? Value : keLinear; }

// Keeping x within 0..1 gives the curve a single value at each moment; y may go outside that
// range, which lets the motion overshoot.
void TQelFxAnimationRec::SetEasingX1(double Value) { SetClamped(FBezier.X1, Value, 0, 1); }
void TQelFxAnimationRec::SetEasingY1(double Value) { SetClamped(FBezier.Y1, Value, -5, 5); }
void TQelFxAnimationRec::SetEasingX2(double Value) { SetClamped(FBezier.X2, Value, 0, 1); }
void TQelFxAnimationRec::SetEasingY2(double Value) { SetClamped(FBezier.Y2, Value, -5, 5); }
