// Start-up and shutdown of the transition engine.
#include "pack/engine/QelFxEffect.h"

#include "platform/base/ClassRegistry.h"
#include "platform/base/Random.h"

void InitFxEffectUnit() {
  RegisterClass(TQelFxAnimationRec::StaticClass());
  Randomize();
  InitFxDriver();
  for (const TQelFxBuiltinProc& proc : FxBuiltinProcs) RegisterFxProc(proc.Name, proc.Kind, proc.Proc);
  BuildFxEffectNames();
}

void DoneFxEffectUnit() {
  // The timer goes with the driver, before the registry is freed, so no tick can come once the
  // entries are gone.
  DoneFxDriver();
  FreeFxRegistry();
}
