// TPanel: properties from a form file, the area aligned children share inside the bevels,
// exact painting of bevels, background and graphic children into a foreign DC, the caption,
// and the client edge of BorderStyle bsSingle.
#include "ExtFixture.h"
#include "platform/base/FormResources.h"
#include "platform/base/FormWriter.h"
#include "platform/vcl/ExtCtrls.h"

namespace test_controls {
namespace {

using PanelTest = ExtTest;

// Checks panels against exact rectangles, pixels and form text, with the expected numbers worked
// out from the sizes given here. Each test reads this form anew: Plain is flat and red with a
// graphic child, while Framed has two bevels, a border band and a windowed child filling what they
// leave. The last test writes the whole form out, registers that text and builds a second form
// from it.
const char* const PanelForm = R"(  ClientWidth = 300
  ClientHeight = 200
  object Plain: TPanel
    Left = 10
    Top = 10
    Width = 120
    Height = 80
    BevelOuter = bvNone
    Color = clRed
    ParentBackground = False
    TabOrder = 0
    object Shape1: TShape
      Left = 5
      Top = 6
      Width = 20
      Height = 10
      Brush.Color = clYellow
    end
  end
  object Framed: TPanel
    Left = 140
    Top = 10
    Width = 150
    Height = 100
    BevelInner = bvLowered
    BevelWidth = 2
    BorderWidth = 3
    Caption = 'Framed'
    TabOrder = 1
    object Filler: TPanel
      Align = alClient
      BevelOuter = bvNone
      Color = clBlue
    end
  end
)";

TEST_F(PanelTest, ReadsItsPropertiesAndDefaults) {
  MakeForm(PanelForm);
  auto* plain = Find<TPanel>("Plain");
  auto* framed = Find<TPanel>("Framed");
  EXPECT_EQ(plain->BevelOuter(), bvNone);
  EXPECT_FALSE(plain->ParentBackground());
  EXPECT_EQ(plain->Color(), clRed);
  // Framed's text does not name BevelOuter, so this is the value a panel starts with.
  EXPECT_EQ(framed->BevelOuter(), bvRaised);
  EXPECT_EQ(framed->BevelInner(), bvLowered);
  EXPECT_EQ(framed->BevelWidth(), 2);
  EXPECT_EQ(framed->BorderWidth(), 3);
  EXPECT_TRUE(framed->ParentBackground());
  EXPECT_EQ(framed->Color(), clBtnFace);
  EXPECT_EQ(framed->BorderStyle(), bsNone);
  EXPECT_TRUE(framed->FullRepaint());

  TPanel fresh(nullptr);
  EXPECT_EQ(fresh.BoundsRect(), Bounds(0, 0, 185, 41));
  EXPECT_TRUE(fresh.ControlStyle().Contains(csAcceptsControls));
}

TEST_F(PanelTest, ClientAreaIsTheWholePanelWhileAlignedChildrenStayInsideTheBevels) {
  MakeForm(PanelForm);
  auto* framed = Find<TPanel>("Framed");
  EXPECT_EQ(framed->ClientRect(), Rect(0, 0, 150, 100));
  // Outer bevel 2 + border band 3 + inner bevel 2.
  EXPECT_EQ(Find<TPanel>("Filler")->BoundsRect(), Rect(7, 7, 143, 93));
  // Setting the bevel realigns the child at once: the inset falls to 2 + 3 = 5, so its right edge
  // is 150 - 5 = 145 and its bottom 100 - 5 = 95.
  framed->SetBevelInner(bvNone);
  EXPECT_EQ(Find<TPanel>("Filler")->BoundsRect(), Rect(5, 5, 145, 95));
}

TEST_F(PanelTest, PaintsBackgroundAndGraphicChildrenExactlyIntoAForeignDC) {
  MakeForm(PanelForm);
  // The bitmap is larger than the 120 x 80 panel placed at (3, 4), so a wrong origin or painting
  // past the panel's edge shows up in the white margin.
  auto bmp = PaintIntoBitmap(Find<TPanel>("Plain"), 140, 100, 3, 4);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 140; ++x) {
      int px = x - 3, py = y - 4;
      COLORREF want = ColorToRGB(clWhite);
      if (px >= 0 && py >= 0 && px < 120 && py < 80) want = ColorToRGB(clRed);
      // Overrides the red, as the shape lies over the panel. It has a one-pixel outline: bitmap
      // pixel (8, 10) is its corner (5, 6) and black, (9, 11) is yellow.
      if (px >= 5 && py >= 6 && px < 25 && py < 16) {
        bool edge = px == 5 || py == 6 || px == 24 || py == 15;
        want = edge ? ColorToRGB(clBlack) : ColorToRGB(clYellow);
      }
      ASSERT_EQ(At(*bmp, x, y), want) << x << "," << y;
    }
}

TEST_F(PanelTest, BevelsRingTheEdgesInHighlightAndShadow) {
  MakeForm(PanelForm);
  auto* framed = Find<TPanel>("Framed");
  framed->SetCaption("");
  // The windowed child is not the panel's to paint: a capture visits it itself.
  auto bmp = PaintIntoBitmap(framed, 150, 100);
  COLORREF hi = ColorToRGB(clBtnHighlight), sh = ColorToRGB(clBtnShadow), face = ColorToRGB(clBtnFace);
  // Each bevel is two nested one-pixel rings. A ring's top and left lines stop one pixel short of
  // their far ends, which take the other colour: (0, 98) is highlight but (0, 99) shadow. The
  // inner rings start after 2 + 3 pixels, at 5 and 6, and end at 143 and 144 on the right.
  struct Case {
    int x, y;
    COLORREF want;
  } cases[] = {
      {0, 0, hi},    {1, 1, hi},     {0, 98, hi},   {148, 0, hi},   // raised outer: light top left
      {149, 0, sh},  {0, 99, sh},    {149, 99, sh}, {148, 98, sh},  // dark bottom right and corners
      {2, 2, face},  {4, 50, face},                                  // the border band
      {5, 5, sh},    {6, 50, sh},    {143, 5, sh},                  // lowered inner: dark top left
      {144, 5, hi},  {50, 94, hi},   {143, 93, hi},                 // light bottom right
      {145, 5, face}, {7, 7, face},                                 // band and inside
  };
  for (const Case& c : cases) EXPECT_EQ(At(*bmp, c.x, c.y), c.want) << c.x << "," << c.y;
}

TEST_F(PanelTest, CaptionIsCentredInTheFontColour) {
  MakeForm(PanelForm);
  auto* plain = Find<TPanel>("Plain");
  // The shape's black and yellow pixels would otherwise count as ink.
  plain->Controls(0)->Hide();
  plain->SetCaption("MMMM");
  auto bmp = PaintIntoBitmap(plain, 120, 80);
  // Starts inside out so that the first ink pixel sets all four edges; with no ink it stays empty.
  // Right and Bottom are exclusive.
  TRect ink{120, 80, 0, 0};
  for (int y = 0; y < 80; ++y)
    for (int x = 0; x < 120; ++x)
      if (At(*bmp, x, y) != ColorToRGB(clRed)) {
        ink.Left = std::min(ink.Left, x);
        ink.Top = std::min(ink.Top, y);
        ink.Right = std::max(ink.Right, x + 1);
        ink.Bottom = std::max(ink.Bottom, y + 1);
      }
  ASSERT_FALSE(ink.IsEmpty());
  // Left + Right is twice the centre: ink from 41 to 79 gives 120, the panel's width. A tolerance
  // of 3 lets the centre be off by 1.5 pixels.
  EXPECT_NEAR(ink.Left + ink.Right, 120, 3);
  EXPECT_NEAR(ink.Top + ink.Bottom, 80, 4);
  EXPECT_EQ(At(*bmp, (ink.Left + ink.Right) / 2, 0), ColorToRGB(clRed));
}

TEST_F(PanelTest, SingleBorderIsAClientEdgeOfTheWindow) {
  MakeForm(PanelForm);
  auto* plain = Find<TPanel>("Plain");
  EXPECT_EQ(GetWindowLong(plain->Handle(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
  plain->SetBorderStyle(bsSingle);
  EXPECT_NE(GetWindowLong(plain->Handle(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
  EXPECT_EQ(plain->ClientRect(), Rect(0, 0, 116, 76));
  Application->ProcessMessages();
  // The window system draws the sunken edge around the panel's own painting.
  TPoint corner = plain->ClientToScreen({-2, -2});
  // The edge takes two pixels a side, so client point (-2, -2) is the window's top left pixel.
  EXPECT_EQ(Display->ScreenPixel(corner.X, corner.Y), ColorToRGB(clBtnShadow));
  TPoint inside = plain->ClientToScreen({40, 40});
  EXPECT_EQ(Display->ScreenPixel(inside.X, inside.Y), ColorToRGB(clRed));
}

TEST_F(PanelTest, WritesOnlyWhatDiffersFromTheDefaultsAndReadsItBack) {
  MakeForm(PanelForm);
  String text = WriteComponentToText(Form);
  size_t start = text.find("object Framed");
  // Cut off before the child, whose own BevelOuter = bvNone would break the check for omitted
  // properties.
  String framed = text.substr(start, text.find("object Filler") - start);
  for (const char* written : {"BevelInner = bvLowered", "BevelWidth = 2", "BorderWidth = 3", "Caption = 'Framed'"})
    EXPECT_NE(framed.find(written), String::npos) << written << "\n" << framed;
  for (const char* omitted : {"BevelOuter", "BorderStyle", "FullRepaint", "Locked", "ParentBackground"})
    EXPECT_EQ(framed.find(omitted), String::npos) << omitted << "\n" << framed;
  EXPECT_NE(text.find("ParentBackground = False"), String::npos);
  EXPECT_NE(text.find("Brush.Color = clYellow"), String::npos);
  RegisterFormResource("TExtForm", text);
  // The constructor reads the text registered under the class name, so equal output shows that the
  // round trip neither lost nor added a property.
  auto* again = new TExtForm(nullptr);
  EXPECT_EQ(WriteComponentToText(again), text);
  delete again;
}

}  // namespace
}  // namespace test_controls
