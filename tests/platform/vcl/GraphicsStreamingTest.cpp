/*
 * Writes a component with published font, pen, brush, picture and colour to form text, reads that
 * text into a second, fresh component and compares the two. The first test checks both halves: the
 * text must contain the expected property lines, and the values must survive the trip back. The
 * second starts from handwritten text, to cover a hexadecimal colour and picture data that must be
 * refused. Both rely on the publish table, which names the properties the writer and reader can
 * reach.
 */
#include <gtest/gtest.h>

#include "CodecFixtures.h"
#include "platform/base/Component.h"
#include "platform/base/Exceptions.h"
#include "platform/base/FormReader.h"
#include "platform/base/FormWriter.h"
#include "platform/base/Publisher.h"
#include "platform/vcl/Graphics.h"

using namespace codec_fixtures;

namespace graphics_streaming {

// A component with the graphics sub-objects a form file carries.
class TPictureHolder : public TComponent {
  SK_CLASS(TPictureHolder, TComponent)
 public:
  explicit TPictureHolder(TComponent* AOwner) : TComponent(AOwner) {}
  TPicture* Picture() { return &FPicture; }
  TFont* Font() { return &FFont; }
  TPen* Pen() { return &FPen; }
  TBrush* Brush() { return &FBrush; }
  TColor Color() const { return FColor; }
  void SetColor(TColor v) { FColor = v; }

 private:
  // Held by value, so the pointers from the getters last as long as the holder and must not be
  // deleted.
  TPicture FPicture;
  TFont FFont;
  TPen FPen;
  TBrush FBrush;
  TColor FColor = clBtnFace;
};

SK_PUBLISH(TPictureHolder) {
  p.Object("Brush", &T::Brush);
  // The default repeats FColor's initial value. Since defaults are left out of the text, a fresh
  // holder gets the right colour back only while the two agree.
  p.Int("Color", &T::Color, &T::SetColor, clBtnFace).Idents(ColorIdentMap());
  p.Object("Font", &T::Font);
  p.Object("Pen", &T::Pen);
  p.Object("Picture", &T::Picture);
}

TEST(GraphicsStreaming, FormTextsCarryFontsColoursAndPictureData) {
  TPictureHolder holder(nullptr);
  holder.SetName("Holder");
  holder.SetColor(clSkyBlue);
  holder.Font()->SetName("Tahoma");
  holder.Font()->SetStyle({fsBold, fsItalic});
  holder.Font()->SetColor(0x00FF8000);
  holder.Pen()->SetStyle(psDot);
  holder.Brush()->SetColor(clInfoBk);
  holder.Picture()->Bitmap()->LoadFromDib(Pattern(4, 3, 4));
  String text = WriteComponentToText(&holder);
  EXPECT_NE(text.find("Color = clSkyBlue"), String::npos) << text;
  EXPECT_NE(text.find("Font.Name = 'Tahoma'"), String::npos) << text;
  // 0x00FF8000 is 255 * 65536 + 128 * 256 = 16744448.
  EXPECT_NE(text.find("Font.Color = 16744448"), String::npos) << text;  // no name: a number
  EXPECT_NE(text.find("Font.Style = [fsBold, fsItalic]"), String::npos) << text;
  EXPECT_NE(text.find("Pen.Style = psDot"), String::npos) << text;
  EXPECT_NE(text.find("Brush.Color = clInfoBk"), String::npos) << text;
  EXPECT_NE(text.find("Picture.Data = {"), String::npos) << text;
  EXPECT_EQ(text.find("Pen.Color"), String::npos) << "defaults are not written";

  TPictureHolder back(nullptr);
  ReadComponentFromText(text, &back);
  EXPECT_EQ(back.Color(), clSkyBlue);
  EXPECT_EQ(back.Font()->Name(), "Tahoma");
  EXPECT_EQ(back.Font()->Style(), (TFontStyles{fsBold, fsItalic}));
  EXPECT_EQ(back.Font()->Color(), 0x00FF8000);
  EXPECT_EQ(back.Pen()->Style(), psDot);
  EXPECT_EQ(back.Brush()->Color(), clInfoBk);
  // Fatal checks, because the lines below use the graphic as a bitmap.
  ASSERT_NE(back.Picture()->Graphic(), nullptr);
  ASSERT_TRUE(back.Picture()->Graphic()->Is<TBitmap>());
  EXPECT_EQ(back.Picture()->Bitmap()->PixelFormat(), pf4bit);
  EXPECT_EQ(back.Picture()->Bitmap()->ToDib().Bits, holder.Picture()->Bitmap()->ToDib().Bits);
}

TEST(GraphicsStreaming, HexColoursAndBadPictureDataInFormTexts) {
  TPictureHolder holder(nullptr);
  ReadComponentFromText("object Holder: TPictureHolder\n  Color = $00FF8000\n  Font.Color = clRed\nend\n", &holder);
  EXPECT_EQ(holder.Color(), 0x00FF8000);
  EXPECT_EQ(holder.Font()->Color(), clRed);
  // The text around the data is well formed, so the error has to come from the picture bytes and
  // pass out through the form reader.
  EXPECT_THROW(ReadComponentFromText("object Holder: TPictureHolder\n  Picture.Data = {0754426974}\nend\n", &holder),
               Exception);
}

}  // namespace graphics_streaming
