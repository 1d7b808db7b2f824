// TImage and TPaintBox: the picture's place for every layout setting, a picture change
// repainting the control (and a hooked OnChange chained to it), AutoSize, transparency, the
// canvas on a bitmap picture and its error for other graphics, and OnPaint on its canvas.
#include "ExtFixture.h"
#include "platform/base/Exceptions.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/JpegImage.h"

namespace test_controls {
namespace {

// The white, bevel-free panel lies behind both controls, so a white pixel in these tests means
// that the control painted nothing there. The positions and sizes are repeated as numbers in the
// tests.
const char* const ImageForm = R"(  ClientWidth = 300
  ClientHeight = 200
  object Host: TPanel
    Left = 0
    Top = 0
    Width = 300
    Height = 200
    BevelOuter = bvNone
    Color = clWhite
    TabOrder = 0
    object Image1: TImage
      Left = 10
      Top = 10
      Width = 100
      Height = 60
    end
    object PaintBox1: TPaintBox
      Left = 150
      Top = 20
      Width = 40
      Height = 30
      Color = clYellow
    end
  end
)";

// Gives each test a newly made form, with Image pointing at its image control.
class ImageTest : public ExtTest {
 protected:
  void SetUp() override {
    ExtTest::SetUp();
    MakeForm(ImageForm);
    Image = Find<TImage>("Image1");
  }
  // A w x h bitmap picture: green with a red top-left pixel.
  void SetPicture(int W, int H) {
    TBitmap bmp(W, H, pf24bit);
    bmp.Canvas()->Brush()->SetColor(clGreen);
    bmp.Canvas()->FillRect(Rect(0, 0, W, H));
    bmp.Canvas()->SetPixels(0, 0, clRed);
    Image->Picture()->SetGraphic(&bmp);
    // Lets the pending paint run, so that ScreenAt sees the new picture.
    Application->ProcessMessages();
  }
  // Takes a point in the control's own coordinates, wherever the form stands on the screen.
  // Changes made since the last ProcessMessages may not show yet.
  COLORREF ScreenAt(TControl* C, int X, int Y) {
    TPoint p = C->ClientToScreen({X, Y});
    return Display->ScreenPixel(p.X, p.Y);
  }
  TImage* Image = nullptr;
};

TEST_F(ImageTest, PictureRectFollowsStretchProportionalAndCenter) {
  // The control is 100 x 60 and proportional scaling takes the smaller ratio. 40 x 20 has 2.5 and
  // 3, giving 100 x 50; 20 x 40 has 5 and 1.5, giving 30 x 60 with (100 - 30) / 2 = 35 on the
  // left. 300 x 90 shrinks by a third to 100 x 30, with 15 above; 90 x 300 shrinks by a fifth to
  // 18 x 60.
  struct Case {
    int w, h;
    bool stretch, proportional, center;
    TRect want;
  } cases[] = {
      {40, 20, false, false, false, Rect(0, 0, 40, 20)},
      {40, 20, false, false, true, Rect(30, 20, 70, 40)},
      {40, 20, true, false, false, Rect(0, 0, 100, 60)},
      {40, 20, true, true, false, Rect(0, 0, 100, 50)},   // wide: full width
      {20, 40, true, true, true, Rect(35, 0, 65, 60)},    // tall: full height, centred
      {40, 20, false, true, false, Rect(0, 0, 40, 20)},   // proportional only shrinks
      {300, 90, false, true, true, Rect(0, 15, 100, 45)}, // too big: scaled down, centred
      {90, 300, false, true, false, Rect(0, 0, 18, 60)},
  };
  for (const Case& c : cases) {
    SetPicture(c.w, c.h);
    // All three settings are written for each case, so none carries over from the case before.
    Image->SetStretch(c.stretch);
    Image->SetProportional(c.proportional);
    Image->SetCenter(c.center);
    EXPECT_EQ(Image->DestRect(), c.want) << c.w << "x" << c.h << " " << c.stretch << c.proportional << c.center;
  }
  // What the screen shows: the centred picture, the host's colour around it.
  SetPicture(40, 20);
  Image->SetStretch(false);
  Image->SetProportional(false);
  Image->SetCenter(true);
  Application->ProcessMessages();
  // The picture starts at ((100 - 40) / 2, (60 - 20) / 2) = (30, 20). Its only red pixel must land
  // exactly there, and one pixel to the left is already the panel.
  EXPECT_EQ(ScreenAt(Image, 30, 20), ColorToRGB(clRed));
  EXPECT_EQ(ScreenAt(Image, 31, 21), ColorToRGB(clGreen));
  EXPECT_EQ(ScreenAt(Image, 29, 20), ColorToRGB(clWhite));
}

TEST_F(ImageTest, PictureChangesRepaintAndAHookedHandlerChainsToTheControls) {
  SetPicture(100, 60);
  EXPECT_EQ(ScreenAt(Image, 5, 5), ColorToRGB(clGreen));
  int userChanges = 0;
  // The handler already in place is what makes the control repaint. Replacing it without calling
  // it would leave the old picture on the screen.
  auto previous = Image->Picture()->OnChange;
  Image->Picture()->OnChange = [&, previous](TObject* Sender) {
    previous(Sender);
    ++userChanges;
  };
  // Draws on the existing bitmap rather than setting a new one, so the change has to travel from
  // the canvas through the picture to the control.
  Image->Picture()->Bitmap()->Canvas()->Brush()->SetColor(clBlue);
  Image->Picture()->Bitmap()->Canvas()->FillRect(Rect(0, 0, 10, 10));
  Application->ProcessMessages();
  EXPECT_EQ(ScreenAt(Image, 5, 5), ColorToRGB(clBlue));
  EXPECT_GT(userChanges, 0);
  Image->Picture()->SetGraphic(nullptr);
  Application->ProcessMessages();
  EXPECT_EQ(ScreenAt(Image, 5, 5), ColorToRGB(clWhite));
}

TEST_F(ImageTest, AutoSizeTakesThePicturesSize) {
  // Switched on before there is a picture, so it is the picture's arrival that resizes the
  // control. Its top-left corner stays at (10, 10).
  Image->SetAutoSize(true);
  SetPicture(33, 22);
  EXPECT_EQ(Image->BoundsRect(), Bounds(10, 10, 33, 22));
  Image->Picture()->SetGraphic(nullptr);  // an empty picture leaves the size
  EXPECT_EQ(Image->BoundsRect(), Bounds(10, 10, 33, 22));
}

TEST_F(ImageTest, TransparentPicturesLeaveTheirKeyColourUnpainted) {
  SetPicture(100, 60);  // bottom-left pixel green: the key colour
  EXPECT_TRUE(Image->ControlStyle().Contains(csOpaque));
  Image->SetTransparent(true);
  Application->ProcessMessages();
  EXPECT_TRUE(Image->Picture()->Graphic()->Transparent());
  // A control marked opaque promises to cover its whole area; the mark has to go for the panel to
  // show through the key colour.
  EXPECT_FALSE(Image->ControlStyle().Contains(csOpaque));
  EXPECT_EQ(ScreenAt(Image, 5, 5), ColorToRGB(clWhite));
  EXPECT_EQ(ScreenAt(Image, 0, 0), ColorToRGB(clRed));
}

TEST_F(ImageTest, CanvasDrawsOnABitmapOfTheControlsSize) {
  // No picture is set yet: asking for the canvas is what creates the bitmap, in the control's size
  // of 100 x 60.
  TCanvas* canvas = Image->Canvas();
  ASSERT_NE(Image->Picture()->Graphic(), nullptr);
  EXPECT_EQ(Image->Picture()->Width(), 100);
  EXPECT_EQ(Image->Picture()->Height(), 60);
  canvas->Brush()->SetColor(clNavy);
  canvas->FillRect(Rect(0, 0, 100, 60));
  Application->ProcessMessages();
  EXPECT_EQ(ScreenAt(Image, 50, 30), ColorToRGB(clNavy));

  TJPEGImage jpeg;
  // From here the picture holds a graphic that is not a bitmap, so the same call must raise an
  // error instead of replacing it.
  Image->Picture()->SetGraphic(&jpeg);
  try {
    Image->Canvas();
    ADD_FAILURE() << "no error";
  } catch (const EInvalidOperation& e) {
    EXPECT_EQ(e.Message(), "Can only modify an image if it contains a bitmap");
  }
}

TEST_F(ImageTest, PaintBoxPaintsThroughOnPaintWithItsColourAndFont) {
  auto* box = Find<TPaintBox>("PaintBox1");
  EXPECT_EQ(TPaintBox(nullptr).BoundsRect(), Bounds(0, 0, 105, 105));
  int paints = 0;
  box->SetOnPaint([&](TObject* Sender) {
    ++paints;
    EXPECT_EQ(Sender, box);
    TCanvas* c = box->Canvas();
    // The handler sets neither brush nor font, so the canvas must arrive with the control's own.
    EXPECT_EQ(c->Brush()->Color(), clYellow);
    EXPECT_EQ(c->Font()->Height(), box->Font()->Height());
    // Fills only 20 x 10 of the 40 x 30 box. The white found at (25, 5) afterwards shows that the
    // box does not fill the rest with its colour.
    c->FillRect(Rect(0, 0, 20, 10));
  });
  box->Invalidate();
  Application->ProcessMessages();
  EXPECT_GT(paints, 0);
  EXPECT_EQ(ScreenAt(box, 5, 5), ColorToRGB(clYellow));
  EXPECT_EQ(ScreenAt(box, 25, 5), ColorToRGB(clWhite));
  // Into a foreign DC through its parent, at its place.
  auto bmp = PaintIntoBitmap(Find<TPanel>("Host"), 300, 200);
  // The box sits at (150, 20) in the panel. Column 19 is the last one filled and column 20 the
  // first left alone, as the right edge of a rectangle is not part of it.
  EXPECT_EQ(At(*bmp, 150 + 19, 20 + 9), ColorToRGB(clYellow));
  EXPECT_EQ(At(*bmp, 150 + 20, 20 + 9), ColorToRGB(clWhite));
}

}  // namespace
}  // namespace test_controls
