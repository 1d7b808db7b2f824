// A started engine for each test: the application object on the virtual clock, the pixel
// routines, and the engine unit (registry, names, slots, timer), all taken down afterwards.
#pragma once

#include <gtest/gtest.h>

#include <sstream>

#include "pack/engine/QelFxEffect.h"
#include "pack/image/QelFxPixels.h"
#include "platform/kernel/Clock.h"
#include "platform/vcl/Application.h"

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetVirtualClock(true);
    InitApplication();
    Application->SetErrorStream(&Errors);
    InitFxPixelRoutines();
    InitFxEffectUnit();
  }
  void TearDown() override {
    for (int i = 0; i < FxSlotCount; ++i) StopFxEffect(i);
    DoneFxEffectUnit();
    DoneApplication();
    SetVirtualClock(false);
  }

  std::ostringstream Errors;
};
