// shimmer-render's frame folder: half-written frames of an interrupted run go on the next run,
// other files stay, and a full disk is reported as such with nothing half written left.
#include <gtest/gtest.h>
#include <sys/mount.h>

#include <filesystem>
#include <fstream>

#include "tests/tools/RenderedFiles.h"

namespace {

namespace fs = std::filesystem;

// Looks at the files a run leaves in its output folder rather than at the pictures in them. The
// first test plants leftovers under several names, renders into the same folder and sees which are
// gone; the second renders into a tiny file system that fills up. Both use the scratch directory
// of RenderTest, which TearDown deletes.
TEST_F(RenderTest, AnotherRunRemovesOnlyItsOwnHalfWrittenFrames) {
  const fs::path frames = FDir / "frames";
  fs::create_directories(frames);
  // Frame numbers are padded to at least four digits, so five digits are a frame's name too.
  const char* stale[] = {"frame-0007.png.part", "frame-12345.png.part"};
  // Each name misses the pattern in one way: another stem, a longer ending, letters for digits, a
  // prefix, too few digits.
  const char* foreign[] = {"notes.part", "frame-0001.png.partial", "frame-abc.png.part", "my-frame-0001.png.part",
                           "frame-01.png.part"};
  for (const char* name : stale) std::ofstream(frames / name) << "half";
  for (const char* name : foreign) std::ofstream(frames / name) << "theirs";
  fs::create_directory(frames / "frame-0002.png.part.d");
  // At 20 ms a frame, 100 ms make five frames, so this run never writes frames 7 or 12345 itself
  // and their parts can only go by being cleared away.
  const TToolResult r = Render("-e Fade -t 100 -o " + Quoted(frames.string()));
  ASSERT_EQ(0, r.ExitCode) << r.Output;
  for (const char* name : stale) EXPECT_FALSE(fs::exists(frames / name)) << name;
  for (const char* name : foreign) EXPECT_TRUE(fs::exists(frames / name)) << name;
  EXPECT_TRUE(fs::exists(frames / "frame-0001.png"));
}

TEST_F(RenderTest, AFullDiskSaysSoAndLeavesNoHalfWrittenFrame) {
  if (geteuid() != 0) GTEST_SKIP() << "needs root to mount a small file system";
  const fs::path full = FDir / "full";
  fs::create_directories(full);
  ASSERT_EQ(::mount("tmpfs", full.c_str(), "tmpfs", 0, "size=64k"), 0) << std::strerror(errno);
  const TToolResult r = Render("-e Fade -o " + Quoted(full.string()));
  // The names are gathered before the unmount, which takes the files with it; the checks wait
  // until after it, so TearDown finds an ordinary directory.
  std::vector<std::string> parts;
  for (const auto& e : fs::directory_iterator(full)) {
    if (e.path().extension() == ".part") parts.push_back(e.path().filename().string());
  }
  ::umount(full.c_str());
  EXPECT_NE(0, r.ExitCode);
  EXPECT_NE(r.Output.find("No space left on device"), std::string::npos) << r.Output;
  // The message is evaluated only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(parts.empty()) << parts.front();
}

}  // namespace
