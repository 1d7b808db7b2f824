// TTabControl: tabs from a form file with the first one selected, the display area its
// aligned children share, the selection from code (no events, clamped) and by the arrow
// keys and the mouse, images on the tabs, and the greyed captions of a disabled control.
#include "ExtFixture.h"
#include "platform/base/FormWriter.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/gdi/SysMetrics.h"
#include "platform/vcl/ImgList.h"

namespace test_controls {
namespace {

const char* const TabsForm = R"(  ClientWidth = 300
  ClientHeight = 200
  object AniPanel: TPanel
    Left = 4
    Top = 4
    Width = 291
    Height = 151
    TabOrder = 0
    object TabControl1: TTabControl
      Left = 93
      Top = 17
      Width = 186
      Height = 123
      TabOrder = 0
      Tabs.Strings = (
        'aaa'
        'bbb'
        'ccc')
      object Content: TPanel
        Align = alClient
        BevelOuter = bvNone
        Color = clWhite
      end
    end
  end
)";

class TabControlTest : public ExtTest {
 protected:
  void SetUp() override {
    ExtTest::SetUp();
    MakeForm(TabsForm);
    Tabs = Find<TTabControl>("TabControl1");
  }
  TTabControl* Tabs = nullptr;
};

TEST_F(TabControlTest, ReadsTabsSelectsTheFirstAndAlignsChildrenInTheDisplayArea) {
  ASSERT_EQ(Tabs->Tabs()->Count(), 3);
  EXPECT_EQ(Tabs->Tabs()->Get(2), "ccc");
  EXPECT_EQ(Tabs->TabIndex(), 0);
  EXPECT_TRUE(Tabs->TabStop());
  EXPECT_EQ(Find<TPanel>("Content")->BoundsRect(), Tabs->DisplayRect());
  // Tabs side by side from the left, each of its caption's width.
  EXPECT_EQ(Tabs->TabRect(0).Left, 2);
  EXPECT_EQ(Tabs->TabRect(1).Left, Tabs->TabRect(0).Right);
  EXPECT_EQ(Tabs->IndexOfTabAt(Tabs->TabRect(1).Left + 3, 8), 1);
  EXPECT_EQ(Tabs->IndexOfTabAt(150, 8), -1);
  EXPECT_EQ(Tabs->IndexOfTabAt(20, 60), -1);
  // Written back: the tabs and the selection, which differs from the default -1.
  String text = WriteComponentToText(Form);
  EXPECT_NE(text.find("Tabs.Strings = (\n        'aaa'"), String::npos) << text;
  EXPECT_NE(text.find("TabIndex = 0"), String::npos);
}

TEST_F(TabControlTest, SelectionFromCodeRaisesNoEventsAndStaysWithinTheTabs) {
  int changes = 0;
  Tabs->SetOnChange([&](TObject*) { ++changes; });
  Tabs->SetTabIndex(2);
  EXPECT_EQ(Tabs->TabIndex(), 2);
  Tabs->SetTabIndex(3);
  EXPECT_EQ(Tabs->TabIndex(), -1);
  Tabs->SetTabIndex(2);
  Tabs->Tabs()->Delete(2);
  EXPECT_EQ(Tabs->TabIndex(), 1);
  Tabs->Tabs()->Clear();
  EXPECT_EQ(Tabs->TabIndex(), -1);
  EXPECT_EQ(changes, 0);
  // Without tabs there is no tab row: the display area starts under the frame.
  EXPECT_EQ(Tabs->DisplayRect(), Rect(4, 4, 182, 119));
}

TEST_F(TabControlTest, ArrowKeysAndClicksChangeTheTabAsTheUserAsks) {
  std::vector<int> changes;
  bool allow = true;
  Tabs->SetOnChanging([&](TObject*, bool& Allow) { Allow = allow; });
  Tabs->SetOnChange([&](TObject*) { changes.push_back(Tabs->TabIndex()); });
  Tabs->SetFocus();
  struct Step {
    WORD key;
    int want;
  } steps[] = {{VK_RIGHT, 1}, {VK_RIGHT, 2}, {VK_RIGHT, 2}, {VK_LEFT, 1}, {VK_DOWN, 2}, {VK_UP, 1}, {VK_LEFT, 0}, {VK_LEFT, 0}};
  for (const Step& s : steps) {
    PressKey(s.key);
    EXPECT_EQ(Tabs->TabIndex(), s.want) << s.key;
  }
  EXPECT_EQ(changes, (std::vector<int>{1, 2, 1, 2, 1, 0}));
  EXPECT_TRUE(Tabs->Focused());  // the arrows stayed with the control

  TRect r = Tabs->TabRect(2);
  ClickAt(Tabs, r.Left + 4, r.Top + 4);
  EXPECT_EQ(Tabs->TabIndex(), 2);
  allow = false;
  PressKey(VK_LEFT);
  r = Tabs->TabRect(0);
  ClickAt(Tabs, r.Left + 4, r.Top + 4);
  EXPECT_EQ(Tabs->TabIndex(), 2);
  Tabs->SetEnabled(false);
  allow = true;
  ClickAt(Tabs, r.Left + 4, r.Top + 4);
  EXPECT_EQ(Tabs->TabIndex(), 2);  // a disabled control takes no clicks
  EXPECT_EQ(changes.back(), 2);
}

TEST_F(TabControlTest, TabsShowTheirImagesAndAreWiderForThem) {
  int plain = Tabs->TabRect(1).Width();
  TImageList images(nullptr);
  TBitmap strip(48, 16, pf24bit);
  strip.Canvas()->Brush()->SetColor(clRed);
  strip.Canvas()->FillRect(Rect(0, 0, 48, 16));
  images.AddMasked(&strip, clNone);
  Tabs->SetImages(&images);
  EXPECT_EQ(Tabs->TabRect(1).Width(), plain + 16 + 3);
  auto bmp = PaintIntoBitmap(Tabs, 186, 123);
  TRect r = Tabs->TabRect(1);
  EXPECT_EQ(At(*bmp, r.Left + 6, r.Top + 1 + (r.Height() - 1 - 16) / 2 + 8), ColorToRGB(clRed));
  Tabs->SetImages(nullptr);
  EXPECT_EQ(Tabs->TabRect(1).Width(), plain);
}

TEST_F(TabControlTest, ImagesGoneAreForgotten) {
  auto* images = new TImageList(nullptr);
  Tabs->SetImages(images);
  delete images;
  EXPECT_EQ(Tabs->Images(), nullptr);
  PaintIntoBitmap(Tabs, 186, 123);
}

TEST_F(TabControlTest, DisabledCaptionsAreGreyed) {
  auto ink = [&](COLORREF colour) {
    auto bmp = PaintIntoBitmap(Tabs, 186, 123);
    TRect r = Tabs->TabRect(1);
    int n = 0;
    for (int y = r.Top + 2; y < r.Bottom; ++y)
      for (int x = r.Left + 2; x < r.Right - 2; ++x) n += At(*bmp, x, y) == colour;
    return n;
  };
  EXPECT_GT(ink(ColorToRGB(clBlack)), 10);
  Tabs->SetEnabled(false);
  EXPECT_EQ(ink(ColorToRGB(clBlack)), 0);
  EXPECT_GT(ink(ColorToRGB(clBtnShadow)), 10);
}

TEST_F(TabControlTest, ARowTooWideScrollsWithItsArrowsAndFollowsTheSelection) {
  EXPECT_EQ(Tabs->IndexOfTabAt(Tabs->Width() - 5, 10), -1);
  for (const char* t : {"dddddd", "eeeeee", "ffffff", "gggggg"}) Tabs->Tabs()->Add(t);
  ASSERT_GT(Tabs->TabRect(6).Right, Tabs->Width());
  int arrows = Tabs->Width() - 2 * std::min(GetSystemMetrics(SM_CXHSCROLL), Tabs->TabRect(0).Height());
  int y = Tabs->TabRect(0).Bottom - 3;
  // Under the arrows there is no tab, though the fourth tab lies there.
  EXPECT_EQ(Tabs->IndexOfTabAt(arrows + 2, y), -1);

  ClickAt(Tabs, Tabs->Width() - 4, y);  // the right arrow
  EXPECT_EQ(Tabs->TabRect(1).Left, 2);
  EXPECT_LT(Tabs->TabRect(0).Right, 3);
  EXPECT_EQ(Tabs->TabIndex(), 0);  // scrolling does not select
  ClickAt(Tabs, arrows + 2, y);     // the left arrow
  EXPECT_EQ(Tabs->TabRect(0).Left, 2);
  ClickAt(Tabs, arrows + 2, y);  // nothing further left
  EXPECT_EQ(Tabs->TabRect(0).Left, 2);

  // Selecting the last tab by keys brings it into view, wholly left of the arrows.
  Tabs->SetFocus();
  for (int i = 0; i < 6; ++i) PressKey(VK_RIGHT);
  EXPECT_EQ(Tabs->TabIndex(), 6);
  EXPECT_GE(Tabs->TabRect(6).Left, 2);
  EXPECT_LE(Tabs->TabRect(6).Right, arrows);
  ClickAt(Tabs, Tabs->Width() - 4, y);  // already at the end
  EXPECT_LE(Tabs->TabRect(6).Right, arrows);
  EXPECT_GT(Tabs->TabRect(6).Right, arrows - Tabs->TabRect(6).Width());
  // Removing tabs until they fit takes the arrows away.
  while (Tabs->Tabs()->Count() > 2) Tabs->Tabs()->Delete(2);
  EXPECT_EQ(Tabs->TabRect(0).Left, 2);
}

}  // namespace
}  // namespace test_controls
