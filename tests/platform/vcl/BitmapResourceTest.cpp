// Bitmap resources of data-file modules: the device-bitmap loader, the TBitmap loader and
// resources of every information header size the file reader takes.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/Modules.h"
#include "platform/vcl/BitmapResource.h"
#include "platform/vcl/BmpCodec.h"
#include "tests/platform/base/TempDir.h"
#include "tests/platform/kernel/ModuleFixtures.h"
#include "tests/platform/vcl/CodecFixtures.h"

using namespace fixture;
using codec_fixtures::TBmpParts;

namespace {

// Each test starts with a loaded module whose one bitmap, 2x1 at 32 bits, is resource 4. Tests
// that need other bitmaps load a further module through LoadModule and free it themselves.
class BitmapResource : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    // Both alpha bytes are non-zero, so a loader that drops alpha and one that keeps it give
    // different results.
    const std::uint32_t pixels[] = {0x80112233, 0xFF445566};
    Module = LoadModule({WriteBmp(TDib::FromBgra(2, 1, pixels))});
    ASSERT_TRUE(Module);
  }
  void TearDown() override {
    FreeLibrary(Module);
    TempDirTest::TearDown();
  }
  // A data-file module holding the BMP files as bitmap resources 4, 5, ... (a resource is
  // the file without its 14-byte file header).
  HMODULE LoadModule(const std::vector<Bytes>& files) {
    std::vector<TResource> resources;
    for (std::size_t i = 0; i < files.size(); ++i) {
      // Type 2 is the predefined bitmap resource type. The ordinals follow the order of the files,
      // so files[0] is "#4" and files[7] is "#11".
      resources.push_back({Ord(2), Ord(std::uint16_t(4 + i)), 0, Bytes(files[i].begin() + 14, files[i].end())});
    }
    const Bytes pe = MakePe(resources);
    // The counter gives each module its own file. SetUp writes m1.dll, and a test that loads
    // another writes m2.dll while m1.dll is still loaded.
    const std::string path = PathOf("m" + std::to_string(++FModules) + ".dll");
    // The stream is a temporary that is destroyed at the end of this statement, which flushes and
    // closes the file before LoadLibraryEx opens it.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(pe.data()), std::streamsize(pe.size()));
    return LoadLibraryEx(path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  }
  HMODULE Module;
  int FModules = 0;
};

TEST_F(BitmapResource, DeviceBitmapsDropAlphaAndMissingOnesAreNull) {
  HBITMAP device = LoadBitmap(Module, MAKEINTRESOURCE(4));
  ASSERT_TRUE(device);
  std::uint32_t bits[2] = {};
  // Two pixels of 4 bytes each make the 8 bytes that are asked for and reported as copied.
  EXPECT_EQ(8, GetBitmapBits(device, 8, bits));
  EXPECT_EQ(0x00112233u, bits[0]);
  EXPECT_EQ(0x00445566u, bits[1]);
  DeleteObject(device);
  // The text form "#4" names the same resource as MAKEINTRESOURCE(4).
  HBITMAP byText = LoadBitmap(Module, "#4");
  EXPECT_TRUE(byText);
  DeleteObject(byText);
  EXPECT_FALSE(LoadBitmap(Module, "#5"));
  EXPECT_FALSE(LoadBitmap(HMODULE(), "#4"));
}

TEST_F(BitmapResource, TheBitmapLoaderKeepsThirtyTwoBitsWithAlpha) {
  TBitmap bitmap;
  LoadBitmapFromResourceName(&bitmap, Module, "#4");
  ASSERT_EQ(pf32bit, bitmap.PixelFormat());
  EXPECT_EQ(0x80112233u, static_cast<const std::uint32_t*>(bitmap.ScanLine(0))[0]);
  EXPECT_THROW(LoadBitmapFromResourceName(&bitmap, Module, "Other"), EResNotFound);
}

TEST_F(BitmapResource, ResourcesOfEveryHeaderSizeReadAsTheirFilesDo) {
  using codec_fixtures::Colours, codec_fixtures::PackRows, codec_fixtures::Ramp;
  // Rows hold palette indices. The width of 5 leaves padding in every packed row: 20 bits fill 3
  // bytes of 4 at 4 bits, and 5 bytes of 8 at 8 bits.
  const std::vector<std::vector<int>> four = {{0, 15, 3, 7, 9}, {12, 1, 2, 14, 5}, {6, 6, 11, 8, 10}};
  const std::vector<std::vector<int>> eight = {{0, 255, 17, 200, 19}, {3, 128, 64, 1, 250}};
  // Index 19 is the last entry of the 20-colour palette, so a table read too short shows up as a
  // wrong colour.
  const std::vector<std::vector<int>> twenty = {{0, 19, 3, 7, 9}, {12, 1, 2, 14, 5}};
  const std::vector<std::uint32_t> p16 = Ramp(16), p256 = Ramp(256), p20 = Ramp(20);
  struct TCase {
    const char* Name;
    TBmpParts Parts;
    std::vector<std::vector<int>> Rows;
  };
  // A resource lacks the file header and with it the pixel data offset, so the reader has to find
  // the entry size and the start of the pixels by other means. That is why 3-byte and 4-byte
  // tables appear under the same header size.
  const std::vector<TCase> cases = {
      {"OS/2 1.x, 12 bytes", {12, 5, 3, 4, BI_RGB, 0, p16, 3, PackRows(four, 4)}, four},
      {"OS/2 2.x, 16 bytes, 3-byte entries", {16, 5, 3, 4, BI_RGB, 0, p16, 3, PackRows(four, 4)}, four},
      {"OS/2 2.x, 16 bytes, 4-byte entries", {16, 5, 3, 4, BI_RGB, 0, p16, 4, PackRows(four, 4)}, four},
      {"40 bytes, 4-byte entries", {40, 5, 2, 8, BI_RGB, 0, p256, 4, PackRows(eight, 8)}, eight},
      {"OS/2 2.x, 40 bytes, 3-byte entries", {40, 5, 2, 8, BI_RGB, 0, p256, 3, PackRows(eight, 8)}, eight},
      {"OS/2 2.x, 64 bytes, 4-byte entries", {64, 5, 2, 8, BI_RGB, 0, p256, 4, PackRows(eight, 8)}, eight},
      {"OS/2 2.x, 64 bytes, 3-byte entries, 20 used", {64, 5, 2, 8, BI_RGB, 20, p20, 3, PackRows(twenty, 8)}, twenty},
      {"108 bytes, 4-byte entries", {108, 5, 3, 4, BI_RGB, 0, p16, 4, PackRows(four, 4)}, four},
  };
  std::vector<Bytes> files;
  for (const TCase& c : cases) files.push_back(codec_fixtures::BuildBmp(c.Parts));
  HMODULE module = LoadModule(files);
  ASSERT_TRUE(module);
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].Name);
    TDib dib;
    // Case i is resource 4 + i, the numbering LoadModule uses, so cases can be added or reordered
    // without touching this loop.
    ASSERT_NO_THROW(dib = ReadBitmapResource(module, "#" + std::to_string(4 + i)));
    // The first check compares with colours worked out from the indices and palette, the second
    // with the file reader. Together they catch a mistake that both readers share.
    EXPECT_EQ(dib.ToBgra(), Colours(cases[i].Rows, cases[i].Parts.Palette));
    EXPECT_EQ(dib.ToBgra(), ReadBmp(files[i].data(), files[i].size()).ToBgra());
  }
  FreeLibrary(module);
}

TEST_F(BitmapResource, MalformedResourcesRaiseInvalidGraphic) {
  const std::vector<std::vector<int>> four = {{0, 15, 3, 7, 9}, {12, 1, 2, 14, 5}};
  Bytes truncated = codec_fixtures::BuildBmp({40, 5, 2, 4, BI_RGB, 0, codec_fixtures::Ramp(16), 4,
                                              codec_fixtures::PackRows(four, 4)});
  // Two rows of 4 bytes make 8 bytes of pixel data, of which 6 remain.
  truncated.resize(truncated.size() - 2);
  Bytes badHeader = truncated;
  // Byte 14 of the file is the low byte of the information header's size, and becomes byte 0 of
  // the resource.
  badHeader[14] = 13;  // no header has 13 bytes
  HMODULE module = LoadModule({truncated, badHeader});
  ASSERT_TRUE(module);
  EXPECT_THROW(ReadBitmapResource(module, "#4"), EInvalidGraphic);
  EXPECT_THROW(ReadBitmapResource(module, "#5"), EInvalidGraphic);
  FreeLibrary(module);
}

}  // namespace
