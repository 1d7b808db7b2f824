// What the shimmer-render tests share: a scratch directory, running the program, and the RGBA
// pixels of a PNG file it wrote.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/vcl/PngImage.h"
#include "tests/tools/ToolRun.h"

struct TRgbaPicture {
  int Width = 0, Height = 0;
  std::vector<std::uint8_t> Pixels;  // R, G, B, A from the top row on
};

inline TRgbaPicture ReadPngRgba(const std::string& path) {
  TPngImage png;
  png.LoadFromFile(path);
  TRgbaPicture out{png.Width(), png.Height(), {}};
  for (int y = 0; y < out.Height; ++y) {
    const std::uint8_t* row = png.Pixels().ScanLine(y);
    for (int x = 0; x < out.Width; ++x) {
      out.Pixels.insert(out.Pixels.end(), {row[x * 4 + 2], row[x * 4 + 1], row[x * 4], row[x * 4 + 3]});
    }
  }
  return out;
}

inline std::string DemoPicture(const std::string& name) { return std::string(SHIMMER_DEMO_PICTURES) + "/" + name; }

// Each test gets its own empty directory, removed afterwards.
class RenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    FDir = std::filesystem::temp_directory_path() /
           (std::string("render-") + test->name() + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(FDir);
    std::filesystem::create_directories(FDir);
  }
  void TearDown() override { std::filesystem::remove_all(FDir); }

  std::string File(const std::string& name) const { return (FDir / name).string(); }

  // shimmer-render from the sea to the forest with the further arguments.
  TToolResult Render(const std::string& arguments) const {
    return RunTool(Quoted(SHIMMER_RENDER_PROGRAM) + " " + Quoted(DemoPicture("image-1.jpg")) + " " +
                   Quoted(DemoPicture("image-2.jpg")) + " " + arguments);
  }

  std::filesystem::path FDir;
};
