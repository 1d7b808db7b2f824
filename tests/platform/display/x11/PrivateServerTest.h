// The base of X11 test suites that share one private Xvfb: started for the suite, stopped after
// it; each test is skipped where Xvfb is not installed and fails where it did not start.
#pragma once

#include <gtest/gtest.h>

#include "XvfbServer.h"

class PrivateServerTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { Server().Start(); }
  static void TearDownTestSuite() { Server().Stop(); }
  static TXvfbServer& Server() {
    static TXvfbServer server;
    return server;
  }
  // Derived fixtures go on only when !IsSkipped() && !HasFailure() after this.
  void SetUp() override {
    if (!Server().Name().empty()) return;
    if (!Server().Installed()) GTEST_SKIP() << Server().Why();
    FAIL() << Server().Why();
  }
};
