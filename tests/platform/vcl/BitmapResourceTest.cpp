// Bitmap resources of data-file modules: the device-bitmap loader and the TBitmap loader.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/Modules.h"
#include "platform/vcl/BitmapResource.h"
#include "platform/vcl/BmpCodec.h"
#include "tests/platform/base/TempDir.h"
#include "tests/platform/kernel/ModuleFixtures.h"

using namespace fixture;

namespace {

class BitmapResource : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    const std::uint32_t pixels[] = {0x80112233, 0xFF445566};
    Bytes file = WriteBmp(TDib::FromBgra(2, 1, pixels));
    Bytes pe = MakePe({{Ord(2), Ord(4), 0, Bytes(file.begin() + 14, file.end())}});
    std::ofstream(PathOf("m.dll"), std::ios::binary)
        .write(reinterpret_cast<const char*>(pe.data()), std::streamsize(pe.size()));
    Module = LoadLibraryEx(PathOf("m.dll").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
    ASSERT_TRUE(Module);
  }
  void TearDown() override {
    FreeLibrary(Module);
    TempDirTest::TearDown();
  }
  HMODULE Module;
};

TEST_F(BitmapResource, DeviceBitmapsDropAlphaAndMissingOnesAreNull) {
  HBITMAP device = LoadBitmap(Module, MAKEINTRESOURCE(4));
  ASSERT_TRUE(device);
  std::uint32_t bits[2] = {};
  EXPECT_EQ(8, GetBitmapBits(device, 8, bits));
  EXPECT_EQ(0x00112233u, bits[0]);
  EXPECT_EQ(0x00445566u, bits[1]);
  DeleteObject(device);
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

}  // namespace
