// A platform application on the virtual clock and a library application object of its own
// instance name (unique per process, so parallel test programs do not see each other), with
// error output captured and a private folder for log and settings files.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <vector>

#include "foundation/QelClass.h"
#include "platform/kernel/Clock.h"
#include "platform/vcl/Application.h"

class QelAppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetVirtualClock(true);
    InitApplication();
    Application->SetErrorStream(&Errors);
    Dir = std::filesystem::temp_directory_path() /
          ("qelapp-" + std::to_string(::getpid()) + "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(Dir);
    App = new TQelApplication(nullptr, InstanceName());
    // No test may end the session of the machine it runs on.
    App->SetCommandExecutor([](const std::vector<String>&) { return 1; });
  }
  void TearDown() override {
    delete App;
    DoneApplication();
    SetVirtualClock(false);
    std::filesystem::remove_all(Dir);
  }
  static String InstanceName() { return "QELTEST-" + std::to_string(::getpid()); }
  // Lets ms pass and handles what became due, one 10 ms step at a time.
  void Run(int ms) {
    for (int t = 0; t < ms; t += 10) {
      AdvanceVirtualClock(10);
      Application->ProcessMessages();
    }
  }

  std::ostringstream Errors;
  std::filesystem::path Dir;
  TQelApplication* App = nullptr;
};
