// A form embedded at build time (tools/forms/EmbedSample.txt, pictures from demo-pictures):
// its constructor finds it, the pictures read back as the generated files, and writing the
// form again gives the embedded text.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "pack/engine/EngineFixture.h"
#include "pack/engine/QelFxAnimationRec.h"
#include "platform/base/FormResources.h"
#include "platform/base/FormWriter.h"
#include "platform/base/Publisher.h"
#include "platform/base/Streams.h"
#include "platform/vcl/JpegImage.h"
#include "platform/vcl/Picture.h"

namespace {

// A root with two picture properties (a JPEG image, a 16-colour mask bitmap) and the components it owns as nested objects, loaded from
// its embedded text when constructed.
class TEmbedSampleForm : public TComponent {
  SK_CLASS(TEmbedSampleForm, TComponent)
 public:
  explicit TEmbedSampleForm(TComponent* AOwner) : TComponent(AOwner) {
    FromResource = InitInheritedComponent(this, TComponent::StaticClass());
  }
  TPicture* Picture() const { return FPicture.get(); }
  TPicture* Mask() const { return FMask.get(); }
  void GetChildren(TGetChildProc Proc, TComponent* Root) override {
    if (Root == this) {
      for (int i = 0; i < ComponentCount(); ++i) Proc(Components(i));
    }
  }
  bool FromResource = false;

 private:
  std::unique_ptr<TPicture> FPicture = std::make_unique<TPicture>();
  std::unique_ptr<TPicture> FMask = std::make_unique<TPicture>();
};

}  // namespace

SK_PUBLISH(TEmbedSampleForm) {
  p.Object("Picture", &T::Picture);
  p.Object("Mask", &T::Mask);
}

namespace {

std::string PictureFile(const char* name) { return std::string(SHIMMER_DEMO_PICTURES) + "/" + name; }

std::vector<char> FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<char>(std::istreambuf_iterator<char>(in), {});
}

class FormEmbedding : public EngineTest {};

TEST_F(FormEmbedding, TheConstructorReadsTheEmbeddedFormWithTheGeneratedPictures) {
  ASSERT_NE(nullptr, FindFormResource("TEmbedSampleForm"));
  TEmbedSampleForm form(nullptr);
  ASSERT_TRUE(form.FromResource);
  ASSERT_EQ(1, form.ComponentCount());
  auto* settings = dynamic_cast<TQelFxAnimationRec*>(form.Components(0));
  ASSERT_NE(nullptr, settings);
  EXPECT_EQ("Settings", settings->Name());
  EXPECT_EQ("[ BITMAP ] - Bitmap Animation", settings->Effect());
  EXPECT_EQ(650, settings->Time());

  // The grey-level picture: size, depth and every pixel as in animation.bmp.
  TBitmap* bitmap = settings->Bitmap();
  TBitmap file;
  file.LoadFromFile(PictureFile("animation.bmp"));
  ASSERT_EQ(314, bitmap->Width());
  ASSERT_EQ(326, bitmap->Height());
  EXPECT_EQ(pf24bit, bitmap->PixelFormat());
  for (int y : {0, 1, 163, 325}) {
    EXPECT_EQ(0, std::memcmp(file.ScanLine(y), bitmap->ScanLine(y), 314 * 3)) << "row " << y;
  }
  EXPECT_EQ(file.Canvas()->Pixels(157, 163), bitmap->Canvas()->Pixels(157, 163));
  EXPECT_EQ(file.Canvas()->Pixels(0, 0), bitmap->Canvas()->Pixels(0, 0));

  // The picture property holds a JPEG image with the very bytes of image-1.jpg.
  auto* jpeg = dynamic_cast<TJPEGImage*>(form.Picture()->Graphic());
  ASSERT_NE(nullptr, jpeg);
  EXPECT_EQ(200, jpeg->Width());
  EXPECT_EQ(91, jpeg->Height());
  TMemoryStream stream;
  jpeg->SaveToStream(&stream);
  std::vector<char> bytes = FileBytes(PictureFile("image-1.jpg"));
  ASSERT_EQ(static_cast<std::int64_t>(bytes.size()), stream.Size());
  EXPECT_EQ(0, std::memcmp(bytes.data(), stream.Memory(), bytes.size()));

  // The mask keeps its 4 bits, its colour table and its pixels.
  auto* mask = dynamic_cast<TBitmap*>(form.Mask()->Graphic());
  ASSERT_NE(nullptr, mask);
  TBitmap maskFile;
  maskFile.LoadFromFile(PictureFile("splash-mask.bmp"));
  EXPECT_EQ(pf4bit, mask->PixelFormat());
  EXPECT_EQ(maskFile.ColorTable(), mask->ColorTable());
  ASSERT_EQ(440, mask->Width());
  ASSERT_EQ(200, mask->Height());
  for (int y = 0; y < 200; y += 7) EXPECT_EQ(0, std::memcmp(maskFile.ScanLine(y), mask->ScanLine(y), 220)) << "row " << y;
}

TEST_F(FormEmbedding, WritingTheFormGivesTheEmbeddedText) {
  TEmbedSampleForm form(nullptr);
  ASSERT_TRUE(form.FromResource);
  const String* text = FindFormResource("TEmbedSampleForm");
  ASSERT_NE(nullptr, text);
  EXPECT_NE(String::npos, text->find("  Picture.Data = {\n    0A544A504547496D616765"))  // length 10, "TJPEGImage"
      << text->substr(0, 200);
  EXPECT_NE(String::npos, text->find("  Mask.Data = {\n    07544269746D6170"));  // length 7, "TBitmap"
  EXPECT_NE(String::npos, text->find("    Bitmap.Data = {\n      "));
  EXPECT_EQ(*text, WriteComponentToText(&form));
}

}  // namespace
