// The pictures demo-pictures writes for the forms: names, sizes and kinds, the mask's single
// non-rectangular shape, a smooth grey animation picture, distinct scenes, and the same bytes
// on every run.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "platform/vcl/JpegImage.h"
#include "platform/vcl/Picture.h"
#include "tests/tools/ToolRun.h"

namespace {

namespace fs = std::filesystem;

// Loads the pictures already generated in SHIMMER_DEMO_PICTURES and judges them by their decoded
// pixels and, where the file format matters, by their raw bytes. The later tests run the generator
// again into a temporary directory named after the process id, so that runs at the same time do
// not share files, and compare the results with the first set. That directory is removed as the
// last step, so a failed ASSERT before it leaves the files for a look.
std::string PictureFile(const std::string& name) { return std::string(SHIMMER_DEMO_PICTURES) + "/" + name; }

std::vector<std::uint8_t> FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// Little-endian, as BMP headers are: the bytes 18 00 give 24.
int Le16(const std::vector<std::uint8_t>& b, std::size_t at) { return b[at] | b[at + 1] << 8; }

TEST(DemoPictures, EveryFileHasItsSizeAndKind) {
  struct TCase {
    const char* Name;
    int Width, Height;
    int BmpBits;  // 0: a JPEG file
  } cases[] = {
      {"splash.jpg", 440, 200, 0},  {"splash-mask.bmp", 440, 200, 4}, {"animation.bmp", 314, 326, 24},
      {"image-0.jpg", 200, 91, 0}, {"image-1.jpg", 200, 91, 0},       {"image-2.jpg", 200, 91, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Name);
    std::vector<std::uint8_t> bytes = FileBytes(PictureFile(c.Name));
    // Stops here if the file is missing or tiny, as the header bytes up to index 29 are read
    // below.
    ASSERT_GT(bytes.size(), 64u);
    TPicture picture;
    TBytesStream stream(bytes);
    // The stream carries no file name, so the picture has to tell JPEG from bitmap by the content.
    picture.LoadFromStream(&stream);
    EXPECT_EQ(c.Width, picture.Width());
    EXPECT_EQ(c.Height, picture.Height());
    if (c.BmpBits == 0) {
      EXPECT_TRUE(bytes[0] == 0xFF && bytes[1] == 0xD8) << "JPEG signature";
      EXPECT_TRUE(picture.Graphic()->Is<TJPEGImage>());
    } else {
      EXPECT_TRUE(bytes[0] == 'B' && bytes[1] == 'M');
      EXPECT_EQ(c.BmpBits, Le16(bytes, 28)) << "bits per pixel in the file";
      auto* bitmap = dynamic_cast<TBitmap*>(picture.Graphic());
      ASSERT_NE(nullptr, bitmap);
      // Checked in the loaded bitmap besides the file, so a loader that converts 4 bits to
      // something deeper fails.
      EXPECT_EQ(c.BmpBits, bitmap->BitCount());
      // 4 bits address 16 colours; 24-bit pixels hold their colour themselves and need no table.
      EXPECT_EQ(c.BmpBits == 4 ? 16u : 0u, bitmap->ColorTable().size());
    }
  }
}

TEST(DemoPictures, TheMaskIsOneBlackShapeThatIsNoRectangle) {
  TBitmap mask;
  mask.LoadFromFile(PictureFile("splash-mask.bmp"));
  const int w = mask.Width(), h = mask.Height();
  // 0 is white, 1 is black, 2 is black and already reached by the fill below.
  std::vector<char> black(static_cast<std::size_t>(w) * h);
  // The box starts inside out, so the first black pixel sets all four sides.
  int count = 0, left = w, top = h, right = -1, bottom = -1;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      TColor c = mask.Canvas()->Pixels(x, y);
      ASSERT_TRUE(c == 0x000000 || c == 0xFFFFFF) << "only black and white, at " << x << "," << y;
      if (c != 0) continue;
      black[static_cast<std::size_t>(y) * w + x] = 1;
      ++count;
      left = std::min(left, x), top = std::min(top, y), right = std::max(right, x), bottom = std::max(bottom, y);
    }
  }
  // For 440 x 200 this means more than 44000 pixels. It is an ASSERT because the fill needs at
  // least one black pixel to start from.
  ASSERT_GT(count, w * h / 2) << "the window keeps most of the picture";
  // Both edges belong to the box, hence the + 1: columns 10 to 12 are 3 wide.
  const int box = (right - left + 1) * (bottom - top + 1);
  EXPECT_LT(count, box - 200) << "rounded corners and a bulge leave parts of the bounding box white";
  EXPECT_EQ(0xFFFFFF, mask.Canvas()->Pixels(0, 0));

  // Every black pixel is reached from the first one through black neighbours.
  std::vector<std::pair<int, int>> todo{{left, top}};
  while (black[static_cast<std::size_t>(top) * w + left] == 0) todo.front().first = ++left;
  int reached = 0;
  // left has moved to the first black pixel of the top row, which must hold one by the way top was
  // found. The start is marked now so that no neighbour adds it again.
  black[static_cast<std::size_t>(top) * w + left] = 2;
  while (!todo.empty()) {
    auto [x, y] = todo.back();
    todo.pop_back();
    ++reached;
    for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}}) {
      int nx = x + dx, ny = y + dy;
      if (nx < 0 || ny < 0 || nx >= w || ny >= h || black[static_cast<std::size_t>(ny) * w + nx] != 1) continue;
      // Marked when added, not when taken out, so each pixel enters the list once and reached
      // counts it once.
      black[static_cast<std::size_t>(ny) * w + nx] = 2;
      todo.push_back({nx, ny});
    }
  }
  // A second, separate patch would be in count but not in reached.
  EXPECT_EQ(count, reached);
}

TEST(DemoPictures, TheAnimationPictureIsASmoothGreyRamp) {
  TBitmap bitmap;
  bitmap.LoadFromFile(PictureFile("animation.bmp"));
  int low = 255, high = 0, steepest = 0;
  for (int y = 0; y < bitmap.Height(); ++y) {
    const auto* row = static_cast<const std::uint8_t*>(bitmap.ScanLine(y));
    // The last row is compared with itself, which adds a difference of 0 instead of reading past
    // the bitmap.
    const auto* below = static_cast<const std::uint8_t*>(bitmap.ScanLine(std::min(y + 1, bitmap.Height() - 1)));
    for (int x = 0; x < bitmap.Width(); ++x) {
      const std::uint8_t* p = row + 3 * x;
      // With equal channels the first byte stands for the whole pixel, and the steps below need to
      // compare only that one.
      ASSERT_TRUE(p[0] == p[1] && p[1] == p[2]) << "grey at " << x << "," << y;
      low = std::min<int>(low, p[0]);
      high = std::max<int>(high, p[0]);
      // p[3] is the first byte of the next pixel, which the last column does not have.
      if (x + 1 < bitmap.Width()) steepest = std::max(steepest, std::abs(p[0] - p[3]));
      steepest = std::max(steepest, std::abs(p[0] - below[3 * x]));
    }
  }
  EXPECT_EQ(0, low);
  EXPECT_EQ(255, high);
  EXPECT_LE(steepest, 12) << "no hard edges";
}

TEST(DemoPictures, TheThreeScenesDiffer) {
  std::vector<std::vector<std::uint32_t>> scenes;
  for (int i = 0; i < 3; ++i) {
    TJPEGImage jpeg;
    jpeg.LoadFromFile(PictureFile("image-" + std::to_string(i) + ".jpg"));
    TBitmap* b = jpeg.Bitmap();
    std::vector<std::uint32_t> pixels;
    // Every third pixel both ways is enough: 67 x 31 = 2077 samples of a 200 x 91 scene.
    for (int y = 0; y < b->Height(); y += 3) {
      for (int x = 0; x < b->Width(); x += 3) pixels.push_back(b->Canvas()->Pixels(x, y));
    }
    scenes.push_back(std::move(pixels));
  }
  for (int a = 0; a < 3; ++a) {
    for (int b = a + 1; b < 3; ++b) {
      long total = 0;
      for (std::size_t i = 0; i < scenes[a].size(); ++i) {
        // Channels are compared one by one, as the difference of whole colour values would weigh
        // the highest byte most.
        for (int shift : {0, 8, 16}) {
          total += std::abs(int(scenes[a][i] >> shift & 255) - int(scenes[b][i] >> shift & 255));
        }
      }
      // The mean difference per channel. The division drops the fraction, so it must reach 31 of
      // 255.
      EXPECT_GT(total / long(scenes[a].size() * 3), 30) << "scenes " << a << " and " << b;
    }
  }
}

TEST(DemoPictures, ASecondRunWritesTheSameBytes) {
  fs::path dir = fs::temp_directory_path() / ("demo-pictures-test-" + std::to_string(::getpid()));
  TToolResult r = RunTool(Quoted(SHIMMER_DEMO_PICTURES_PROGRAM) + " " + Quoted(dir.string()));
  // Stops on a failed run, before a directory that may not exist is listed.
  ASSERT_EQ(0, r.ExitCode) << r.Output;
  int files = 0;
  for (const auto& entry : fs::directory_iterator(dir)) {
    ++files;
    SCOPED_TRACE(entry.path().filename().string());
    EXPECT_EQ(FileBytes(PictureFile(entry.path().filename().string())), FileBytes(entry.path().string()));
  }
  // The loop checks only files it finds, so without this count an empty directory would pass.
  EXPECT_EQ(6, files);
  fs::remove_all(dir);
}

TEST(DemoPictures, LosslessAlsoWritesTheScenesAsBitmapsOfTheSameDrawing) {
  fs::path dir = fs::temp_directory_path() / ("demo-pictures-lossless-" + std::to_string(::getpid()));
  TToolResult r = RunTool(Quoted(SHIMMER_DEMO_PICTURES_PROGRAM) + " " + Quoted(dir.string()) + " --lossless");
  ASSERT_EQ(0, r.ExitCode) << r.Output;
  for (int i = 0; i < 3; ++i) {
    const std::string name = "image-" + std::to_string(i);
    SCOPED_TRACE(name);
    // The extra option must not change the JPEG files.
    EXPECT_EQ(FileBytes(PictureFile(name + ".jpg")), FileBytes((dir / (name + ".jpg")).string()));
    TBitmap bmp;
    bmp.LoadFromFile((dir / (name + ".bmp")).string());
    TJPEGImage jpeg;
    jpeg.LoadFromFile(PictureFile(name + ".jpg"));
    // The loops read both pictures by these sizes and the mean below divides by them.
    ASSERT_EQ(200, bmp.Width());
    ASSERT_EQ(91, bmp.Height());
    // The JPEG is this drawing with a little loss.
    long total = 0;
    for (int y = 0; y < bmp.Height(); ++y) {
      for (int x = 0; x < bmp.Width(); ++x) {
        const std::uint32_t a = bmp.Canvas()->Pixels(x, y), b = jpeg.Bitmap()->Canvas()->Pixels(x, y);
        for (int shift : {0, 8, 16}) total += std::abs(int(a >> shift & 255) - int(b >> shift & 255));
      }
    }
    // With 54600 channel values the total must stay below 163800, a mean under 3.
    EXPECT_LT(total / (200 * 91 * 3), 3);
  }
  fs::remove_all(dir);
}

TEST(DemoPictures, WithoutADirectoryItSaysHowToCallIt) {
  TToolResult r = RunTool(Quoted(SHIMMER_DEMO_PICTURES_PROGRAM));
  // A wrong call ends with 2 and the exact usage line.
  EXPECT_EQ(2, r.ExitCode);
  EXPECT_EQ("usage: demo-pictures <output directory> [--lossless]\n", r.Output);
}

}  // namespace
