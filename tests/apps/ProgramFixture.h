// A program's start-up for the tests of its forms: the application object on the virtual
// clock, a headless screen and the pack's units; the forms go before the units do.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "pack/designer/QelFxPackUnits.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/kernel/Clock.h"
#include "platform/vcl/Application.h"

class ProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetVirtualClock(true);
    InitApplication();
    Display = std::make_unique<THeadlessDisplay>(1024, 768);
    Pack = std::make_unique<TQelFxPackUnits>();
  }
  void TearDown() override {
    Application->DestroyComponents();
    Pack.reset();
    Display.reset();
    DoneApplication();
    SetVirtualClock(false);
  }
  std::unique_ptr<THeadlessDisplay> Display;
  std::unique_ptr<TQelFxPackUnits> Pack;
};
