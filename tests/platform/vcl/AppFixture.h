// A fresh application object on the virtual clock for each test, with its error output
// captured, and a hidden window whose messages run a test's handler.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

#include "platform/kernel/Clock.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/UtilityWindows.h"
#include "platform/vcl/Application.h"

class AppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetVirtualClock(true);
    InitApplication();
    Application->SetErrorStream(&Errors);
    Window = AllocateHWnd([this](TMessage& m) {
      if (OnMessage) OnMessage(m);
    });
    Start = GetTickCount64();
  }
  void TearDown() override {
    OnMessage = nullptr;  // it may refer to the test body's locals
    DeallocateHWnd(Window);
    DoneApplication();
    SetVirtualClock(false);
  }
  std::uint64_t Elapsed() const { return GetTickCount64() - Start; }

  std::ostringstream Errors;
  HWND Window;
  std::function<void(TMessage&)> OnMessage;
  std::uint64_t Start = 0;
};
