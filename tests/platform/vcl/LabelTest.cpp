// Labels and group boxes: the size that AutoSize gives (and the right edge it keeps), measured
// without the screen, word wrapping, accelerators that focus or click, the embossed disabled text, transparency, and
// the group box's etched frame with the caption cut into it.
#include "StdButtonsFixture.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/user/DisplayBackend.h"
#include "platform/user/Input.h"
#include "platform/vcl/Colors.h"
#include "platform/vcl/ControlText.h"

namespace test_stdbuttons {
namespace {

using Label = StdButtonsTest;

TEST_F(Label, AutoSizeFitsTheTextAndKeepsTheRightEdgeWhenRightAligned) {
  TLabel* l = Form->Label1;
  EXPECT_TRUE(l->AutoSize());
  TRect text = MeasureControlText(l->Font(), "&Check && go", Rect(0, 0, 1000, 0), DT_SINGLELINE);
  EXPECT_EQ(l->Width(), text.Width());
  EXPECT_EQ(l->Height(), text.Height());
  int width = l->Width();
  l->SetCaption("&Check && go further");
  EXPECT_GT(l->Width(), width);
  l->SetCaption("");
  EXPECT_EQ(l->Height(), text.Height());  // an empty label keeps one line

  TLabel* r = Form->Label2;  // read with AutoSize off: its bounds stay as written
  EXPECT_EQ(r->BoundsRect(), Rect(8, 176, 128, 193));
  r->SetAutoSize(true);
  EXPECT_EQ(r->Left() + r->Width(), 128);
  EXPECT_LT(r->Width(), 120);

  // Word wrap keeps the width and grows in height.
  l->SetAutoSize(false);
  l->SetWidth(60);
  l->SetWordWrap(true);
  l->SetCaption("one two three four five six");
  l->SetAutoSize(true);
  EXPECT_LE(l->Width(), 60);
  EXPECT_GE(l->Height(), 3 * text.Height());
}

// Measuring reads nothing from the screen: it gives the same size with no display at all.
TEST(ControlText, MeasuringNeedsNoScreen) {
  ASSERT_EQ(DisplayBackend(), nullptr);
  TFont font;
  const TRect alone = MeasureControlText(&font, "Measured", Rect(0, 0, 1000, 0), DT_SINGLELINE);
  EXPECT_GT(alone.Width(), 0);
  EXPECT_GT(alone.Height(), 0);
  THeadlessDisplay display(640, 480);
  EXPECT_EQ(MeasureControlText(&font, "Measured", Rect(0, 0, 1000, 0), DT_SINGLELINE), alone);
}

TEST_F(Label, AcceleratorsFocusAndClick) {
  ShowForm();
  auto accel = [&](char c) { return Form->Perform(CM_DIALOGCHAR, static_cast<WPARAM>(c)) != 0; };
  EXPECT_TRUE(accel('c'));  // "&Check": the label's focus control
  EXPECT_TRUE(Form->CheckBox2->Focused());
  EXPECT_TRUE(Form->Log.empty());
  EXPECT_FALSE(accel('g'));  // "&& go" is a plain ampersand
  EXPECT_TRUE(accel('X'));  // "E&xecute", any case
  EXPECT_TRUE(Form->Button3->Focused());
  EXPECT_EQ(Form->Log, std::vector<String>{"Button3"});

  // Alt+letter from the keyboard reaches them through the form.
  Form->Log.clear();
  Form->CheckBox1->SetFocus();
  Display->KeyDown(VK_MENU);
  PressKey('X');
  Display->KeyUp(VK_MENU);
  Application->ProcessMessages();
  EXPECT_EQ(Form->Log, std::vector<String>{"Button3"});
  EXPECT_TRUE(Form->Button3->Focused());

  EXPECT_TRUE(IsAccel('a', "&a"));
  EXPECT_FALSE(IsAccel('a', "a&&"));
  EXPECT_FALSE(IsAccel('a', "&"));
  EXPECT_TRUE(IsAccel('b', "&&a &b"));
}

TEST_F(Label, DisabledTextIsEmbossedAndOpaqueLabelsFillTheirColour) {
  ShowForm();
  Form->Label1->SetColor(clYellow);
  auto form = Capture(Form);
  TRect l1 = Form->Label1->BoundsRect(), l2 = Form->Label2->BoundsRect();
  EXPECT_TRUE(HasColor(*form, l1, clYellow));
  EXPECT_TRUE(HasDarkPixel(*form, l1));
  EXPECT_TRUE(HasColor(*form, l2, clBtnHighlight));
  EXPECT_TRUE(HasColor(*form, l2, clBtnShadow));
  EXPECT_FALSE(HasDarkPixel(*form, l2));

  Form->Label1->SetTransparent(true);
  EXPECT_FALSE(HasColor(*Capture(Form), l1, clYellow));
  EXPECT_TRUE(Form->Label1->Transparent());
}

TEST_F(Label, LayoutPlacesTheTextVertically) {
  ShowForm();
  TLabel* l = Form->Label2;
  l->SetBounds(8, 100, 100, 60);  // clear of other graphic controls
  l->SetAlignment(taLeftJustify);
  l->SetEnabled(true);
  auto rows = [&]() {
    auto bmp = Capture(Form);
    TRect r = l->BoundsRect();
    int first = -1, last = -1;
    for (int y = r.Top; y < r.Bottom; ++y)
      if (HasDarkPixel(*bmp, Rect(r.Left, y, r.Right, y + 1))) {
        if (first < 0) first = y - r.Top;
        last = y - r.Top;
      }
    struct {
      int first, last;
    } ink{first, last};
    return ink;
  };
  auto top = rows();
  l->SetLayout(tlCenter);
  auto center = rows();
  l->SetLayout(tlBottom);
  auto bottom = rows();
  ASSERT_GE(top.first, 0);
  EXPECT_LT(top.last, 20);
  EXPECT_NEAR((center.first + center.last) / 2, 30, 4);
  EXPECT_GT(bottom.first, 40);
  EXPECT_EQ(center.last - center.first, top.last - top.first);
}

using GroupBox = StdButtonsTest;

TEST_F(GroupBox, AlignedChildrenFillTheInsideBelowTheCaption) {
  auto* inner = new test_controls::TTestPanel(Form);
  inner->SetParent(Form->GroupBox1);
  inner->SetAlign(alClient);
  int h = MeasureControlText(Form->GroupBox1->Font(), "0", Rect(0, 0, 100, 0), DT_SINGLELINE).Height();
  EXPECT_EQ(inner->BoundsRect(), Rect(2, h + 2, Form->GroupBox1->Width() - 2, Form->GroupBox1->Height() - 2));
}

TEST_F(GroupBox, EtchedFrameWithTheCaptionCutIn) {
  ShowForm();
  TGroupBox* g = Form->GroupBox1;
  EXPECT_EQ(g->ControlCount(), 3);
  auto bmp = Capture(g);
  TRect caption = MeasureControlText(g->Font(), "GroupBox1", Rect(8, 0, 1000, 0), DT_SINGLELINE);
  int line = caption.Height() / 2 - 1;
  TColor face = clBtnFace;
  // The etched line: shadow over highlight, broken where the caption is.
  EXPECT_EQ(bmp->Canvas()->Pixels(caption.Right + 10, line), ColorToRGB(clBtnShadow));
  EXPECT_EQ(bmp->Canvas()->Pixels(caption.Right + 10, line + 1), ColorToRGB(clBtnHighlight));
  EXPECT_EQ(bmp->Canvas()->Pixels(caption.Left - 3, line), ColorToRGB(clBtnShadow));
  EXPECT_EQ(bmp->Canvas()->Pixels(caption.Left - 1, line), ColorToRGB(face));
  EXPECT_EQ(bmp->Canvas()->Pixels(caption.Right, line), ColorToRGB(face));
  EXPECT_TRUE(HasDarkPixel(*bmp, caption));
  EXPECT_EQ(bmp->Canvas()->Pixels(0, 60), ColorToRGB(clBtnShadow));
  EXPECT_EQ(bmp->Canvas()->Pixels(g->Width() - 1, 60), ColorToRGB(clBtnHighlight));
  EXPECT_EQ(bmp->Canvas()->Pixels(50, 100), ColorToRGB(face));  // the inside: the group's colour
}

}  // namespace
}  // namespace test_stdbuttons
