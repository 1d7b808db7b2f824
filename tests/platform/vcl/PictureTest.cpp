/*
 * Exercises picture loading, saving, assigning and drawing with small images that the codec
 * fixtures make in memory, so no sample files are needed. The file tests write those bytes to a
 * temporary directory, while the others pass them through memory streams or assign them straight
 * between graphics. Pixels are compared exactly, except that a JPEG is compared with its own
 * decoded form. Some tests change the table of registered formats, which outlives a test, and put
 * the formats back before they end.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "CodecFixtures.h"
#include "platform/base/Exceptions.h"
#include "platform/gdi/Gdi.h"
#include "platform/vcl/BmpCodec.h"
#include "platform/vcl/Graphics.h"
#include "platform/vcl/IcoCodec.h"
#include "platform/vcl/JpegCodec.h"
#include "platform/vcl/PngCodec.h"

using namespace codec_fixtures;

namespace {

// Reads a whole 32-bit pixel as 0xAARRGGBB, so the bitmap must be pf32bit; x is used as a plain
// index and must lie within the row.
std::uint32_t At(TBitmap& b, int x, int y) { return static_cast<std::uint32_t*>(b.ScanLine(y))[x]; }

// Gives each test a directory of its own, with the test's name in the path to keep the tests
// apart, and deletes it with its contents afterwards.
class PictureFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    FDir = std::filesystem::temp_directory_path() /
           ("sk_picture_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(FDir);
  }
  void TearDown() override { std::filesystem::remove_all(FDir); }
  // The stream is destroyed on return, so the file is complete and closed before the caller opens
  // the returned path.
  String Write(const char* name, const std::vector<std::uint8_t>& bytes) {
    String path = (FDir / name).string();
    TFileStream out(path, fmCreate);
    out.WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
    return path;
  }
  std::filesystem::path FDir;
};

TEST_F(PictureFiles, LoadFromFileChoosesTheClassByExtension) {
  // The last column is the expected width. The upper-case "b.JPG" shows that case in the extension
  // does not matter, and the icon with 4 and 8 pixel images must report 8.
  const std::tuple<const char*, std::vector<std::uint8_t>, const char*, int> cases[] = {
      {"a.bmp", WriteBmp(Pattern(7, 5, 4)), "TBitmap", 7},
      {"b.JPG", WriteJpeg(Gradient(16, 8), 80, false), "TJPEGImage", 16},
      {"c.jpeg", WriteJpeg(Gradient(9, 8), 80, false), "TJPEGImage", 9},
      {"d.png", WritePng(Pattern(6, 3, 32)), "TPngImage", 6},
      {"e.ico", WriteIco({Pattern(4, 4, 32), Pattern(8, 8, 32)}), "TIcon", 8},
  };
  TPicture picture;
  int changes = 0;
  picture.OnChange = [&](TObject*) { ++changes; };
  // One picture serves all cases, so a load must also replace a graphic of another class left by
  // the case before.
  for (const auto& [name, bytes, cls, width] : cases) {
    picture.LoadFromFile(Write(name, bytes));
    ASSERT_NE(picture.Graphic(), nullptr);
    EXPECT_EQ(picture.Graphic()->ClassName(), cls) << name;
    EXPECT_EQ(picture.Width(), width) << name;
  }
  // Five loads must bring at least five notifications; extra ones are allowed.
  EXPECT_GE(changes, 5);
  // The icon was loaded last, so this saves an icon, and both of its images must survive, not just
  // the one that gave the width.
  picture.SaveToFile((FDir / "out.ico").string());
  TIcon icon;
  icon.LoadFromFile((FDir / "out.ico").string());
  EXPECT_EQ(icon.Entries().size(), 2u);
}

TEST_F(PictureFiles, BadFilesAndExtensionsRaiseInvalidGraphic) {
  TPicture picture;
  picture.LoadFromFile(Write("ok.bmp", WriteBmp(Pattern(3, 3, 24))));
  try {
    picture.LoadFromFile(Write("x.xyz", {1, 2, 3}));
    ADD_FAILURE() << "no exception";
  } catch (const EInvalidGraphic& e) {
    EXPECT_EQ(e.Message(), "Unknown picture file extension (.xyz)");
  }
  // These three have a known extension but broken contents: the first two start with the right
  // signature and then stop. They must raise the same class as an unknown extension, while a file
  // that cannot be opened raises EFOpenError.
  EXPECT_THROW(picture.LoadFromFile(Write("bad.bmp", {'B', 'M', 0, 0})), EInvalidGraphic);
  EXPECT_THROW(picture.LoadFromFile(Write("bad.jpg", {0xFF, 0xD8, 0xFF, 0})), EInvalidGraphic);
  EXPECT_THROW(picture.LoadFromFile(Write("bad.png", {1, 2})), EInvalidGraphic);
  EXPECT_THROW(picture.LoadFromFile((FDir / "missing.bmp").string()), EFOpenError);
  EXPECT_EQ(picture.Width(), 3);  // the picture keeps what it had
}

// The layout is one length byte, the class name, a four-byte little-endian size and then the
// graphic's own stream. For "TBitmap" the name fills bytes 1 to 7, the size bytes 8 to 11, and the
// bitmap file starts at byte 12 with its 'B'.
TEST(Picture, DataPropertyRoundTripsWithTheClassNameFirst) {
  TPicture picture;
  TBitmap* bmp = picture.Bitmap();
  bmp->LoadFromDib(Pattern(5, 3, 24));
  TMemoryStream data;
  picture.WriteData(&data);
  // Points into the stream's own memory and is used again for the cut copy near the end, so
  // nothing may be written to data in between.
  const auto* bytes = static_cast<const std::uint8_t*>(data.Memory());
  ASSERT_GT(data.Size(), 12);
  EXPECT_EQ(bytes[0], 7);
  EXPECT_EQ(String(reinterpret_cast<const char*>(bytes) + 1, 7), "TBitmap");
  // The top byte is widened to unsigned first, because as a promoted int a value of 128 or more
  // would be shifted into the sign bit.
  std::uint32_t size = bytes[8] | (bytes[9] << 8) | (bytes[10] << 16) | (std::uint32_t(bytes[11]) << 24);
  EXPECT_EQ(size, data.Size() - 12);
  EXPECT_EQ(bytes[12], 'B');

  // Writing left the position at the end, so reading needs a rewind.
  data.SetPosition(0);
  TPicture back;
  back.ReadData(&data);
  ASSERT_TRUE(back.Graphic()->Is<TBitmap>());
  EXPECT_EQ(back.Bitmap()->PixelFormat(), pf24bit);
  EXPECT_EQ(back.Bitmap()->ToDib().Bits, bmp->ToDib().Bits);

  TJPEGImage jpeg;
  TBitmap source;
  source.LoadFromDib(Gradient(16, 16));
  jpeg.Assign(&source);
  picture.SetGraphic(&jpeg);
  TMemoryStream jdata;
  picture.WriteData(&jdata);
  jdata.SetPosition(0);
  // back still holds a bitmap here; the class name in the data decides what replaces it.
  back.ReadData(&jdata);
  ASSERT_TRUE(back.Graphic()->Is<TJPEGImage>());
  EXPECT_EQ(back.Width(), 16);

  // A well-formed name of five letters that no registered class has, followed by four bytes where
  // the size belongs.
  TStringStream unknown(String("\x05TNope") + "xxxx");
  EXPECT_THROW(back.ReadData(&unknown), EInvalidGraphic);
  TMemoryStream cut;
  // Twenty bytes are the 12 of the header and only 8 of the bitmap.
  cut.WriteBuffer(bytes, 20);  // the stored size promises more than follows
  cut.SetPosition(0);
  EXPECT_THROW(back.ReadData(&cut), EInvalidGraphic);
}

// The filter and mask run from the newest registration to the oldest, but GraphicExtension returns
// the oldest one. So "jpg" is given although "jpeg" is listed before it, and adding "dib" leaves
// "bmp" as the bitmap's extension.
TEST(Picture, FiltersListRegisteredFormatsNewestFirst) {
  EXPECT_EQ(GraphicFilter(TGraphic::StaticClass()),
            "All (*.jpeg;*.jpg;*.png;*.ico;*.bmp)|*.jpeg;*.jpg;*.png;*.ico;*.bmp"
            "|JPEG Image File (*.jpeg)|*.jpeg|JPEG Image File (*.jpg)|*.jpg"
            "|Portable Network Graphics (*.png)|*.png|Icons (*.ico)|*.ico|Bitmaps (*.bmp)|*.bmp");
  EXPECT_EQ(GraphicFilter(TBitmap::StaticClass()), "All (*.bmp)|*.bmp|Bitmaps (*.bmp)|*.bmp");
  EXPECT_EQ(GraphicExtension(TJPEGImage::StaticClass()), "jpg");
  EXPECT_EQ(GraphicFileMask(TJPEGImage::StaticClass()), "*.jpeg;*.jpg");

  TPicture::RegisterFileFormat("dib", "Device-independent bitmaps", TBitmap::StaticClass());
  EXPECT_EQ(GraphicFileMask(TBitmap::StaticClass()), "*.dib;*.bmp");
  EXPECT_EQ(GraphicExtension(TBitmap::StaticClass()), "bmp");
  // Removes every extension of the class at once, both "dib" and "bmp", which leaves an empty
  // mask.
  TPicture::UnregisterGraphicClass(TBitmap::StaticClass());
  EXPECT_EQ(GraphicFileMask(TBitmap::StaticClass()), "");
  // Later tests in the same process still need to load bitmaps by extension.
  TPicture::RegisterFileFormat("bmp", "Bitmaps", TBitmap::StaticClass());
}

TEST(Picture, AnExtensionRegisteredAgainIsListedOnce) {
  // What a program's start-up repeats after the platform's own registration.
  const String before = GraphicFilter(TGraphic::StaticClass());
  TPicture::RegisterFileFormat("jpeg", "JPEG Image File", TJPEGImage::StaticClass());
  TPicture::RegisterFileFormat("JPG", "JPEG Image File", TJPEGImage::StaticClass());
  // Comparing with the earlier text instead of a literal keeps this test independent of the order
  // that other tests leave the formats in.
  EXPECT_EQ(GraphicFilter(TGraphic::StaticClass()), before);
  EXPECT_EQ(GraphicFileMask(TJPEGImage::StaticClass()), "*.jpeg;*.jpg");
  EXPECT_EQ(GraphicExtension(TJPEGImage::StaticClass()), "jpg");
  // Registered again for another class, the extension reads as that class.
  TPicture::RegisterFileFormat("jpg", "Not really JPEG", TBitmap::StaticClass());
  EXPECT_EQ(GraphicFileMask(TJPEGImage::StaticClass()), "*.jpeg");
  // Gives the extension back to JPEG; the filter matching again shows that it also kept its place
  // in the list.
  TPicture::RegisterFileFormat("jpg", "JPEG Image File", TJPEGImage::StaticClass());
  EXPECT_EQ(GraphicFilter(TGraphic::StaticClass()), before);
}

// Assigning a picture copies the graphic inside it when the classes match. A bitmap refuses a
// picture that holds a PNG, though it accepts the TPngImage itself, and the message names TPicture
// as the source.
TEST(Picture, CopiesIntoAGraphicOnlyOfItsOwnKind) {
  TPicture picture;
  picture.Bitmap()->LoadFromDib(Pattern(3, 2, 24));
  TBitmap copy;
  copy.Assign(&picture);
  EXPECT_EQ(copy.ToDib().Bits, picture.Bitmap()->ToDib().Bits);

  TPngImage png;
  png.Pixels() = Pattern(2, 2, 32);
  picture.SetGraphic(&png);
  try {
    copy.Assign(&picture);
    ADD_FAILURE() << "no exception";
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), "Cannot assign a TPicture to a TBitmap.");
  }
  TPngImage other;
  other.Assign(&picture);
  EXPECT_EQ(other.Pixels().Bits, png.Pixels().Bits);
}

TEST(Picture, LoadFromStreamGoesBySignatureAndBitmapReplacesOtherGraphics) {
  std::vector<std::uint8_t> png = WritePng(Pattern(3, 2, 32));
  TBytesStream stream(png);
  TPicture picture;
  picture.LoadFromStream(&stream);
  ASSERT_TRUE(picture.Graphic()->Is<TPngImage>());
  // Asking for the bitmap discards the PNG and puts an empty bitmap in its place, without
  // converting the pixels. Check the class of Graphic() first if the contents matter.
  TBitmap* bmp = picture.Bitmap();
  EXPECT_TRUE(picture.Graphic()->Is<TBitmap>());
  EXPECT_TRUE(bmp->Empty());
  TStringStream junk("nothing");
  EXPECT_THROW(picture.LoadFromStream(&junk), EInvalidGraphic);
}

TEST(GraphicClasses, BitmapsTakeExactPixelsFromImagesAndIcons) {
  TDib rgba = Pattern(4, 3, 32);
  TPngImage png;
  png.Pixels() = rgba;
  TBitmap fromPng;
  fromPng.Assign(&png);
  EXPECT_EQ(fromPng.PixelFormat(), pf32bit);
  EXPECT_EQ(fromPng.HandleType(), bmDIB);
  EXPECT_EQ(fromPng.ToDib().Bits, rgba.Bits);

  std::vector<std::uint8_t> ico = WriteIco({rgba});
  TBytesStream icoStream(ico);
  TIcon icon;
  icon.LoadFromStream(&icoStream);
  TBitmap fromIcon;
  fromIcon.Assign(&icon);
  EXPECT_EQ(fromIcon.ToDib().Bits, rgba.Bits);
  EXPECT_THROW(icon.SetWidth(3), EInvalidGraphicOperation);

  TBitmap gradient;
  gradient.LoadFromDib(Gradient(16, 8));
  TJPEGImage jpeg;
  jpeg.Assign(&gradient);
  TBitmap fromJpeg;
  fromJpeg.Assign(&jpeg);
  EXPECT_EQ(fromJpeg.PixelFormat(), pf24bit);
  // JPEG loses detail, so the pixels are compared with the image's own decoded bitmap and not with
  // the gradient.
  EXPECT_EQ(fromJpeg.ToDib().Bits, jpeg.Bitmap()->ToDib().Bits);
  EXPECT_THROW(jpeg.SetWidth(3), EInvalidGraphicOperation);
}

TEST(GraphicClasses, PngAndIconDrawBlendedOverTheCanvas) {
  // Over white, alpha 0x80 (128) leaves 255 - 128 = 127 = 0x7F of red and green, while blue stays
  // 0xFF, which gives 0xFF7F7FFF. Alpha 0 leaves the white untouched despite the red stored in the
  // pixel.
  const std::uint32_t px[2] = {0x800000FF, 0x00FF0000};  // half-clear blue, fully clear red
  TPngImage png;
  png.Pixels() = TDib::FromBgra(2, 1, px);
  TBitmap dst(4, 1, pf32bit);
  for (int x = 0; x < 4; ++x) static_cast<std::uint32_t*>(dst.ScanLine(0))[x] = 0xFFFFFFFF;
  dst.Canvas()->Draw(0, 0, &png);
  EXPECT_EQ(At(dst, 0, 0), 0xFF7F7FFFu);
  EXPECT_EQ(At(dst, 1, 0), 0xFFFFFFFFu);

  std::vector<std::uint8_t> ico = WriteIco({TDib::FromBgra(2, 1, px)});
  TBytesStream icoStream(ico);
  TIcon icon;
  icon.LoadFromStream(&icoStream);
  dst.Canvas()->StretchDraw(Rect(2, 0, 4, 1), &icon);
  EXPECT_EQ(At(dst, 2, 0), 0xFF7F7FFFu);
  EXPECT_EQ(At(dst, 3, 0), 0xFFFFFFFFu);
}

TEST(GraphicClasses, JpegSettingsAndStreams) {
  TBitmap gradient;
  gradient.LoadFromDib(Gradient(32, 16));
  TJPEGImage jpeg;
  jpeg.SetCompressionQuality(95);
  jpeg.Assign(&gradient);
  TMemoryStream stream;
  jpeg.SaveToStream(&stream);
  stream.SetPosition(0);
  TJPEGImage back;
  std::vector<TProgressStage> stages;
  back.OnProgress = [&](TObject*, TProgressStage st, BYTE, bool, const TRect&, const String&) { stages.push_back(st); };
  // Set before loading, so the 32 x 16 image reports 16 x 8. Going back to full size afterwards
  // gives 32 again without a reload, so the load must keep the full-size data.
  back.SetScale(jsHalf);
  back.LoadFromStream(&stream);
  EXPECT_EQ(stages, (std::vector<TProgressStage>{psStarting, psEnding}));
  EXPECT_EQ(back.Width(), 16);
  EXPECT_EQ(back.Height(), 8);
  back.SetScale(jsFullSize);
  back.SetGrayscale(true);
  TDib grey = back.Bitmap()->ToDib();
  ASSERT_EQ(grey.Width, 32);
  // Steps through three-byte pixels comparing blue with red. A row of 32 pixels takes 96 bytes,
  // already a multiple of four, so no padding upsets the step.
  for (std::size_t i = 0; i < grey.Bits.size(); i += 3) ASSERT_EQ(grey.Bits[i], grey.Bits[i + 2]);

  TStringStream junk("\xFF\xD8\xFFjunk");
  EXPECT_THROW(back.LoadFromStream(&junk), EInvalidGraphic);
  EXPECT_EQ(back.Width(), 32);  // unchanged by the failed load
}

TEST(GraphicClasses, BitmapStreamsKeepPixelFormatAndPixels) {
  // Nine pixels do not fill whole four-byte rows at 1, 4, 8, 16 or 24 bits, so row padding is
  // covered too.
  for (int bits : {1, 4, 8, 16, 24, 32}) {
    TBitmap bmp;
    bmp.LoadFromDib(Pattern(9, 4, bits));
    TMemoryStream stream;
    bmp.SaveToStream(&stream);
    stream.SetPosition(0);
    TBitmap back;
    back.LoadFromStream(&stream);
    EXPECT_EQ(back.PixelFormat(), bmp.PixelFormat()) << bits;
    EXPECT_EQ(back.ToDib().Bits, bmp.ToDib().Bits) << bits;
    EXPECT_EQ(back.ColorTable(), bmp.ColorTable()) << bits;
  }
  TBitmap b;
  TStringStream junk("BMjunk");
  EXPECT_THROW(b.LoadFromStream(&junk), EInvalidGraphic);
}

TEST(GraphicClasses, BitmapFormatSizeAndAssign) {
  TBitmap bmp(3, 2, pf32bit);
  bmp.Canvas()->SetPixels(0, 0, clRed);
  bmp.Canvas()->SetPixels(2, 1, clBlue);
  EXPECT_EQ(At(bmp, 0, 0), 0x00FF0000u);  // scan line 0 is the top row
  EXPECT_THROW(bmp.ScanLine(2), EInvalidGraphicOperation);
  bmp.SetSize(4, 4);  // the overlap stays
  EXPECT_EQ(bmp.Canvas()->Pixels(2, 1), clBlue);
  EXPECT_EQ(bmp.Canvas()->Pixels(3, 3), clBlack);
  bmp.SetPixelFormat(pf24bit);
  EXPECT_EQ(bmp.Canvas()->Pixels(0, 0), clRed);
  TBitmap copy;
  copy.Assign(&bmp);
  EXPECT_EQ(copy.PixelFormat(), pf24bit);
  EXPECT_EQ(copy.ToDib().Bits, bmp.ToDib().Bits);
  copy.Assign(nullptr);
  EXPECT_TRUE(copy.Empty());
  TBitmap device(2, 2);
  EXPECT_EQ(device.PixelFormat(), pfDevice);
  EXPECT_EQ(device.HandleType(), bmDDB);
  // Asking for a scan line turns the device bitmap into a 32-bit DIB, so this call is made for its
  // side effect.
  device.ScanLine(0);
  EXPECT_EQ(device.HandleType(), bmDIB);
  EXPECT_EQ(device.PixelFormat(), pf32bit);
  // The handle now belongs to the caller, who has to delete it.
  HBITMAP released = bmp.ReleaseHandle();
  EXPECT_TRUE(released);
  EXPECT_TRUE(DeleteObject(released));
  EXPECT_EQ(bmp.Canvas()->Pixels(0, 0), clBlack);  // a new, black picture
}

}  // namespace
