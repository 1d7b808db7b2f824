// The transition engine's public face: the registry, the settings, the frame driver and the
// built-in procedures, and the engine's start-up and shutdown.
#pragma once

#include "pack/engine/QelFxAnimationRec.h"
#include "pack/engine/QelFxDriver.h"
#include "pack/engine/QelFxEffectProcs.h"
#include "pack/engine/QelFxRegistry.h"

// In this order: the settings class registered, the shared generator seeded from the clock,
// the slots cleared with the disabled 20 ms timer, the 58 built-ins registered, the name list
// built. Needs the pixel routines installed first (the image unit starts before the engine).
void InitFxEffectUnit();
// Frees the timer, its handler object, the name list and the registry with its entries.
void DoneFxEffectUnit();
