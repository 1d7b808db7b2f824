// TShape and TBevel: shapes drawn inside their bounds with the pen and brush from a form
// file, squares and circles centred, pen and brush changes repainting, and the bevel shapes
// in their shadow and highlight colours.
#include "ExtFixture.h"
#include "platform/vcl/ExtCtrls.h"

namespace test_controls {
namespace {

// Host is white and has no bevel, so a pixel that no shape covers reads as white. Rect1 sets no
// shape, pen or brush, which leaves its defaults to be tested.
const char* const ShapesForm = R"(  ClientWidth = 300
  ClientHeight = 200
  object Host: TPanel
    Left = 0
    Top = 0
    Width = 300
    Height = 200
    BevelOuter = bvNone
    Color = clWhite
    TabOrder = 0
    object Rect1: TShape
      Left = 10
      Top = 10
      Width = 40
      Height = 20
    end
    object Circle1: TShape
      Left = 60
      Top = 10
      Width = 60
      Height = 20
      Shape = stCircle
      Brush.Color = clYellow
      Pen.Color = clRed
      Pen.Width = 3
    end
    object Bevel1: TBevel
      Left = 10
      Top = 50
      Width = 60
      Height = 30
    end
  end
)";

class ShapeTest : public ExtTest {
 protected:
  void SetUp() override {
    ExtTest::SetUp();
    MakeForm(ShapesForm);
  }
  // Renders Host with the controls on it, so pixel positions are Host's and each control's Left
  // and Top must be added. The bitmap is a snapshot; paint again after a change.
  std::unique_ptr<TBitmap> Paint() { return PaintIntoBitmap(Find<TPanel>("Host"), 300, 200); }
};

TEST_F(ShapeTest, ShapesReadTheirPenAndBrushAndDrawInsideTheirBounds) {
  auto* circle = Find<TShape>("Circle1");
  EXPECT_EQ(Find<TShape>("Rect1")->Shape(), stRectangle);
  EXPECT_EQ(circle->Shape(), stCircle);
  EXPECT_EQ(circle->Brush()->Color(), clYellow);
  EXPECT_EQ(circle->Pen()->Width(), 3);
  auto bmp = Paint();
  // The rectangle: a one-pixel black outline on its bounds around a white fill.
  EXPECT_EQ(At(*bmp, 10, 10), ColorToRGB(clBlack));
  // The last pixel inside the bounds: 10 + 40 - 1 = 49 across and 10 + 20 - 1 = 29 down. The next
  // column is already background.
  EXPECT_EQ(At(*bmp, 49, 29), ColorToRGB(clBlack));
  EXPECT_EQ(At(*bmp, 50, 29), ColorToRGB(clWhite));
  // The circle: 20 across, centred in the 60 x 20 bounds.
  EXPECT_EQ(At(*bmp, 90, 20), ColorToRGB(clYellow));
  EXPECT_EQ(At(*bmp, 90, 10), ColorToRGB(clRed));
  // The circle starts at 60 + (60 - 20) / 2 = 80, so 75 is within the bounds but outside the
  // circle, and 81 falls in the three-pixel outline.
  EXPECT_EQ(At(*bmp, 75, 20), ColorToRGB(clWhite));
  EXPECT_EQ(At(*bmp, 81, 20), ColorToRGB(clRed));
  // The row just above the bounds stays white, so the wide pen must be drawn inwards.
  for (int x = 60; x < 120; ++x) ASSERT_EQ(At(*bmp, x, 9), ColorToRGB(clWhite)) << x;
}

TEST_F(ShapeTest, PenBrushAndShapeChangesRepaint) {
  auto* rect = Find<TShape>("Rect1");
  TPoint inside = rect->ClientToScreen({20, 10});
  EXPECT_EQ(Display->ScreenPixel(inside.X, inside.Y), ColorToRGB(clWhite));
  rect->Brush()->SetColor(clLime);
  // The repaint comes through the message queue, so messages must run before the screen is read.
  Application->ProcessMessages();
  EXPECT_EQ(Display->ScreenPixel(inside.X, inside.Y), ColorToRGB(clLime));
  TPoint corner = rect->ClientToScreen({0, 0});
  rect->Pen()->SetColor(clBlue);
  Application->ProcessMessages();
  EXPECT_EQ(Display->ScreenPixel(corner.X, corner.Y), ColorToRGB(clBlue));
  rect->SetShape(stEllipse);
  Application->ProcessMessages();
  // An ellipse does not reach the corner, so the blue outline drawn there before must have been
  // erased to the panel's white.
  EXPECT_EQ(Display->ScreenPixel(corner.X, corner.Y), ColorToRGB(clWhite));
  rect->Brush()->SetStyle(bsClear);
  Application->ProcessMessages();
  // Without a fill the panel shows through, so white here means that the lime is gone.
  EXPECT_EQ(Display->ScreenPixel(inside.X, inside.Y), ColorToRGB(clWhite));
}

TEST_F(ShapeTest, BevelShapesAndStyles) {
  auto* bevel = Find<TBevel>("Bevel1");
  EXPECT_EQ(bevel->Shape(), bsBox);
  EXPECT_EQ(bevel->Style(), bsLowered);
  COLORREF sh = ColorToRGB(clBtnShadow), hi = ColorToRGB(clBtnHighlight), bg = ColorToRGB(clWhite);
  // A lowered box has shadow at the top left and highlight at the bottom right; raised swaps them.
  // A frame is two outlines one pixel apart: shadow from 0,0 to 58,28 and highlight from 1,1 to
  // 59,29. The line shapes are likewise a shadow line beside a highlight line.
  struct Case {
    TBevelShape shape;
    TBevelStyle style;
    int x, y;  // in the 60 x 30 bevel
    COLORREF want;
  } cases[] = {
      {bsBox, bsLowered, 0, 0, sh},       {bsBox, bsLowered, 59, 29, hi},   {bsBox, bsLowered, 59, 0, hi},
      {bsBox, bsLowered, 30, 15, bg},     {bsBox, bsRaised, 0, 0, hi},      {bsBox, bsRaised, 30, 29, sh},
      {bsFrame, bsLowered, 0, 0, sh},     {bsFrame, bsLowered, 1, 1, hi},   {bsFrame, bsLowered, 58, 28, sh},
      {bsFrame, bsLowered, 59, 29, hi},   {bsFrame, bsLowered, 30, 15, bg},
      {bsTopLine, bsLowered, 30, 0, sh},  {bsTopLine, bsLowered, 30, 1, hi}, {bsTopLine, bsLowered, 30, 2, bg},
      {bsTopLine, bsRaised, 30, 0, hi},   {bsBottomLine, bsLowered, 30, 28, sh}, {bsBottomLine, bsLowered, 30, 29, hi},
      {bsLeftLine, bsLowered, 0, 15, sh}, {bsLeftLine, bsLowered, 1, 15, hi}, {bsRightLine, bsLowered, 58, 15, sh},
      {bsRightLine, bsLowered, 59, 15, hi}, {bsRightLine, bsLowered, 0, 15, bg},
      {bsSpacer, bsLowered, 0, 0, bg},
  };
  for (const Case& c : cases) {
    bevel->SetShape(c.shape);
    bevel->SetStyle(c.style);
    auto bmp = Paint();
    // Adds the bevel's place in Host, so 59,29 is read at 69,79.
    EXPECT_EQ(At(*bmp, 10 + c.x, 50 + c.y), c.want) << c.shape << "/" << c.style << " at " << c.x << "," << c.y;
  }
}

}  // namespace
}  // namespace test_controls
