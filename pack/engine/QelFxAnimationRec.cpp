// The settings of one transition and their published properties.
#include "pack/engine/QelFxAnimationRec.h"

#include "pack/engine/QelFxRegistry.h"
#include "platform/base/Publisher.h"
#include "platform/vcl/Bitmap.h"

SK_PUBLISH(TQelFxAnimationRec) {
  p.Object("Bitmap", &T::Bitmap);
  p.String("Effect", &T::Effect, &T::SetEffect);
  p.Bool("Enabled", &T::Enabled, &T::SetEnabled, false);
  p.Int("Resolution", &T::Resolution, &T::SetResolution, 1);
  p.Enum("Rotation", &T::Rotation, &T::SetRotation,
         TEnumNames{"krNone", "krRotate90", "krRotate180", "krRotate270"}, krNone);
  p.Int("TileCount", &T::TileCount, &T::SetTileCount, 1);
  p.Int("Time", &T::Time, &T::SetTime, 400);
}

namespace {

// A changed value is stored, then brought into [Low, High].
void SetClamped(int& Field, int Value, int Low, int High) {
  if (Value == Field) return;
  Field = Value <= Low ? Low : (Value > High ? High : Value);
}

}  // namespace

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
    return;
  }
  inherited::Assign(Source);
}

void TQelFxAnimationRec::SetBitmap(TBitmap* Value) { FBitmap->Assign(Value); }

void TQelFxAnimationRec::SetEffect(const TQelFxEffectKind& Value) {
  FEffect = FxEffectNames && FxEffectNames->IndexOf(Value) >= 0 ? Value : String(FxRandomEffectName);
}

void TQelFxAnimationRec::SetResolution(int Value) { SetClamped(FResolution, Value, 1, 10); }
void TQelFxAnimationRec::SetTileCount(int Value) { SetClamped(FTileCount, Value, 1, 20); }
void TQelFxAnimationRec::SetTime(int Value) { SetClamped(FTime, Value, 50, 9000); }
