// The application object on the virtual clock and a headless screen for the capture tests;
// the grabber registry is emptied afterwards.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "pack/capture/QelFxGrab.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/kernel/Clock.h"
#include "platform/vcl/Application.h"

class CaptureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetVirtualClock(true);
    InitApplication();
    Display = std::make_unique<THeadlessDisplay>(800, 600);
  }
  // Derived fixtures free their forms first.
  void TearDown() override {
    FinalizeFxGrabUnit();
    Display.reset();
    DoneApplication();
    SetVirtualClock(false);
  }
  std::unique_ptr<THeadlessDisplay> Display;
};
