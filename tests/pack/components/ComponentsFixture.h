// A started pack for the component tests: the application object on the virtual clock, the
// pixel routines, the engine, the animation unit and a headless screen, taken down afterwards.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "pack/components/QelFxAnimation.h"
#include "pack/engine/QelFxEffect.h"
#include "pack/image/QelFxPixels.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/kernel/Clock.h"
#include "platform/vcl/Application.h"

class ComponentsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetVirtualClock(true);
    InitApplication();
    InitFxPixelRoutines();
    InitFxEffectUnit();
    InitFxAnimationUnit();
    Display = std::make_unique<THeadlessDisplay>(640, 480);
  }
  // Derived fixtures free their forms first.
  void TearDown() override {
    DoneFxAnimationUnit();
    Display.reset();
    DoneFxEffectUnit();
    DoneApplication();
    SetVirtualClock(false);
  }
  std::unique_ptr<THeadlessDisplay> Display;
};
