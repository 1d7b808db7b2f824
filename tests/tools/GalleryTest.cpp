// scripts/gallery.sh for a single effect: the sheet, the animated PNG and the index it writes
// decode and belong together, and a name it does not know leaves the directory as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "tests/tools/ApngRead.h"
#include "tests/tools/RenderedFiles.h"

namespace {

namespace fs = std::filesystem;

class GalleryTest : public RenderTest {
 protected:
  TToolResult Gallery(const std::string& effects) const {
    return RunTool(Quoted(SHIMMER_GALLERY_SCRIPT) + " --build " + Quoted(SHIMMER_BUILD_DIR) + " --out " +
                   Quoted(FDir.string()) + " " + effects);
  }
};

TEST_F(GalleryTest, OneEffectGetsASheetAnAnimationAndAnEntryInTheIndex) {
  const TToolResult r = Gallery("'[ FADE ] - CircleSlideOut'");
  ASSERT_EQ(0, r.ExitCode) << r.Output;

  const TRgbaPicture sheet = ReadPngRgba(File("fade-CircleSlideOut.sheet.png"));
  EXPECT_GT(sheet.Width, 6 * 200);
  EXPECT_GT(sheet.Height, 91);

  TApng apng;
  ASSERT_NO_THROW(apng = ReadApng(File("fade-CircleSlideOut.apng.png")));
  EXPECT_EQ(200, apng.Width);
  EXPECT_EQ(91, apng.Height);
  ASSERT_EQ(1 + 20, static_cast<int>(apng.Frames.size()));  // the old picture, then 400 ms at 20 ms a frame
  EXPECT_NE(apng.Frames.front().Canvas, apng.Frames.back().Canvas);

  std::ifstream in(File("README.md"));
  const std::string index(std::istreambuf_iterator<char>(in), {});
  for (const char* text : {"## `[ FADE ] - CircleSlideOut`", "(fade-CircleSlideOut.sheet.png)",
                           "(fade-CircleSlideOut.apng.png)"}) {
    EXPECT_NE(std::string::npos, index.find(text)) << text;
  }
}

TEST_F(GalleryTest, TheBitmapAnimationTakesTheGreyMap) {
  const TToolResult r = Gallery("Bitmap");
  ASSERT_EQ(0, r.ExitCode) << r.Output;
  TApng apng;
  ASSERT_NO_THROW(apng = ReadApng(File("bitmap-Bitmap-Animation.apng.png")));
  EXPECT_EQ(21, static_cast<int>(apng.Frames.size()));
  EXPECT_NO_THROW(ReadPngRgba(File("bitmap-Bitmap-Animation.sheet.png")));
}

TEST_F(GalleryTest, AnUnknownNameStopsItBeforeAnythingIsWritten) {
  const TToolResult r = Gallery("Fade NoSuchEffect");
  EXPECT_EQ(2, r.ExitCode);
  EXPECT_NE(std::string::npos, r.Output.find("unknown effect 'NoSuchEffect'")) << r.Output;
  EXPECT_TRUE(fs::is_empty(FDir));
}

}  // namespace
