// TQelFxAnimationRec: the streamable settings of one transition (effect name, time,
// resolution, tile count, rotation, grey-level picture, enabled flag) with clamping setters.
#pragma once

#include <memory>

#include "platform/base/Component.h"

class TBitmap;
class TControl;

// Stored in one byte, as the settings stream it.
enum TQelFxRotation : BYTE { krNone = 0, krRotate90 = 1, krRotate180 = 2, krRotate270 = 3 };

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
  std::unique_ptr<TBitmap> FBitmap;
};
