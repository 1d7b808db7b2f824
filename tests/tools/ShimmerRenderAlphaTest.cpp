// shimmer-render carries the alpha of a picture that has one into its frames: the frame at 0
// percent is the old picture, alpha and pure magenta included; opaque pictures stay opaque.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/vcl/PngCodec.h"
#include "tests/tools/ToolRun.h"

namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

TDib ReadPngFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), {});
  return ReadPng(bytes.data(), bytes.size());
}

// The fade from the first picture to the second, one frame at `percent` into `out`.
TToolResult RunRender(const std::vector<fs::path>& pictures, const std::string& percent, const fs::path& out) {
  std::string command = Quoted(SHIMMER_RENDER_PROGRAM);
  for (const fs::path& p : pictures) command += ' ' + Quoted(p.string());
  command += " -e Fade --at " + percent;
  command += " -o " + Quoted(out.string());
  return RunTool(command);
}

TEST(ShimmerRender, FrameAtZeroPercentKeepsTheOldPicturesAlpha) {
  const fs::path dir = fs::temp_directory_path() / ("shimmer-render-alpha-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const std::vector<std::uint32_t> old = {0xFFFF00FF, 0x80FF00FF, 0x00123456, 0x4D0A0B0C, 0xFF102030, 0x01FFFFFF};
  WriteFile(dir / "old.png", WritePng(TDib::FromBgra(3, 2, old.data())));
  const std::vector<std::uint32_t> blue(6, 0xFF0000FF);
  WriteFile(dir / "new.png", WritePng(TDib::FromBgra(3, 2, blue.data())));
  TToolResult run = RunRender({dir / "old.png", dir / "new.png"}, "0", dir / "first.png");
  ASSERT_EQ(0, run.ExitCode) << run.Output;
  EXPECT_EQ(ReadPngFile(dir / "first.png").Bits, TDib::FromBgra(3, 2, old.data()).Bits);

  // Two opaque pictures give opaque frames.
  run = RunRender({dir / "new.png", dir / "new.png"}, "40", dir / "opaque.png");
  ASSERT_EQ(0, run.ExitCode) << run.Output;
  EXPECT_EQ(ReadPngFile(dir / "opaque.png").Bits, TDib::FromBgra(3, 2, blue.data()).Bits);
  fs::remove_all(dir);
}

}  // namespace
