// A fresh directory under the system's temporary folder for one test, removed afterwards.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

class TempDirTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "shimmer-test-XXXXXX").string();
    ASSERT_NE(nullptr, ::mkdtemp(pattern.data()));
    Dir = pattern;
  }
  void TearDown() override { std::filesystem::remove_all(Dir); }
  std::string PathOf(const std::string& name) const { return Dir + "/" + name; }

  std::string Dir;
};
