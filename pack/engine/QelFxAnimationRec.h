// TQelFxAnimationRec: the streamable settings of one transition (effect name, time,
// resolution, tile count, rotation, grey-level picture, easing, softness, inversion, reverse
// play, enabled flag) with clamping setters.
#pragma once

#include <memory>

#include "pack/engine/QelFxEasing.h"
#include "platform/base/Component.h"

class TBitmap;
class TControl;

// Stored in one byte, as the settings stream it.
enum TQelFxRotation : BYTE { krNone = 0, krRotate90 = 1, krRotate180 = 2, krRotate270 = 3 };

// CSS's "ease": starts briskly and settles.
constexpr TQelFxBezierPoints FxDefaultBezier{0.25, 0.1, 0.25, 1.0};

// A display name out of FxEffectNames.
using TQelFxEffectKind = String;

class TQelFxAnimationRec : public TComponent {
  SK_CLASS(TQelFxAnimationRec, TComponent)
 public:
  explicit TQelFxAnimationRec(TComponent* AOwner);
  ~TQelFxAnimationRec() override;

  // From another settings object: the bitmap by its own assignment, the other fields as they
  // are (no clamping); other sources go to the inherited assignment, which refuses them.
  void Assign(TPersistent* Source) override;

  TBitmap* Bitmap() const { return FBitmap.get(); }
  // Copies the picture into the owned bitmap; the bitmap object stays the same.
  void SetBitmap(TBitmap* Value);
  const TQelFxEffectKind& Effect() const { return FEffect; }
  // A name not in FxEffectNames (letter case ignored) becomes the random selection.
  void SetEffect(const TQelFxEffectKind& Value);
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool Value) { FEnabled = Value; }
  int Resolution() const { return FResolution; }
  void SetResolution(int Value);  // clamped to 1..10
  TQelFxRotation Rotation() const { return FRotation; }
  void SetRotation(TQelFxRotation Value) { FRotation = Value; }
  int TileCount() const { return FTileCount; }
  void SetTileCount(int Value);  // clamped to 1..20
  int Time() const { return FTime; }
  void SetTime(int Value);  // milliseconds, clamped to 50..9000
  TQelFxEasing Easing() const { return FEasing; }
  void SetEasing(TQelFxEasing Value);  // an unknown value becomes keLinear
  // The control points of keCubicBezier: the x values clamped to 0..1, the y values to -5..5.
  const TQelFxBezierPoints& Bezier() const { return FBezier; }
  double EasingX1() const { return FBezier.X1; }
  void SetEasingX1(double Value);
  double EasingY1() const { return FBezier.Y1; }
  void SetEasingY1(double Value);
  double EasingX2() const { return FBezier.X2; }
  void SetEasingX2(double Value);
  double EasingY2() const { return FBezier.Y2; }
  void SetEasingY2(double Value);
  // The bitmap animation's ramp widened by this share of the grey range, clamped to 0..100.
  int Softness() const { return FSoftness; }
  void SetSoftness(int Value);
  // The bitmap animation shows dark grey levels first instead of bright ones.
  bool Invert() const { return FInvert; }
  void SetInvert(bool Value) { FInvert = Value; }
  // The motion runs backwards: the frame at p is the effect's frame at 100 - p with the old
  // and the new picture exchanged.
  bool Reverse() const { return FReverse; }
  void SetReverse(bool Value) { FReverse = Value; }
  // The control whose change a transition of these settings shows, when it is not the one
  // drawn on (a frozen control under its lock window); null here.
  virtual TControl* ShownControl() const { return nullptr; }

 protected:
  // Derived components read the fields directly, as the setters' checks are theirs to skip.
  bool FEnabled = false;
  int FTime = 400;
  int FResolution = 1;
  TQelFxEffectKind FEffect;
  int FTileCount = 1;
  TQelFxRotation FRotation = krNone;
  TQelFxEasing FEasing = keLinear;
  TQelFxBezierPoints FBezier = FxDefaultBezier;
  int FSoftness = 0;
  bool FInvert = false;
  bool FReverse = false;
  std::unique_ptr<TBitmap> FBitmap;
};
