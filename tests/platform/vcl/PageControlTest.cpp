// TPageControl and TTabSheet: pages nested in a form file with the active page named before
// it is read, one visible page filling the display area, tab clicks and Ctrl+Tab with their
// events, hidden tabs, page order, writing the form back, and the joined selected tab.
#include "ExtFixture.h"
#include "platform/base/Exceptions.h"
#include "platform/base/FormResources.h"
#include "platform/base/FormWriter.h"
#include "platform/user/Input.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/ImgList.h"

namespace test_controls {
namespace {

const char* const PagesForm = R"(  ClientWidth = 458
  ClientHeight = 248
  object AniPanel: TPanel
    Left = 0
    Top = 0
    Width = 458
    Height = 209
    Align = alTop
    BevelOuter = bvNone
    ParentBackground = False
    TabOrder = 0
    object PageControl1: TPageControl
      Left = 48
      Top = 24
      Width = 362
      Height = 161
      ActivePage = TabSheet2
      TabOrder = 0
      object TabSheet1: TTabSheet
        Caption = 'Editors'
        object Shape1: TShape
          Left = 4
          Top = 8
          Width = 50
          Height = 30
        end
        object OnFirst: TPanel
          Left = 60
          Top = 8
          Width = 50
          Height = 30
          TabOrder = 0
          TabStop = True
        end
      end
      object TabSheet2: TTabSheet
        Caption = 'List && Combo'
        ImageIndex = 1
        object Inner: TPanel
          Left = 4
          Top = 8
          Width = 100
          Height = 50
          TabOrder = 0
          TabStop = True
        end
      end
      object TabSheet3: TTabSheet
        Caption = 'Misc'
        ImageIndex = 2
      end
    end
  end
)";

class PageControlTest : public ExtTest {
 protected:
  void SetUp() override {
    ExtTest::SetUp();
    MakeForm(PagesForm);
    Pages = Find<TPageControl>("PageControl1");
    for (const char* name : {"TabSheet1", "TabSheet2", "TabSheet3"}) Sheets.push_back(Find<TTabSheet>(name));
  }
  // Clicks the middle of a tab.
  void ClickTab(int Index) {
    TRect r = Pages->TabRect(Index);
    ClickAt(Pages, (r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
  }
  void CtrlTab(bool Shift) {
    Display->KeyDown(VK_CONTROL);
    if (Shift) Display->KeyDown(VK_SHIFT);
    PressKey(VK_TAB);
    if (Shift) Display->KeyUp(VK_SHIFT);
    Display->KeyUp(VK_CONTROL);
    Application->ProcessMessages();
  }
  std::vector<bool> Visibility() {
    std::vector<bool> v;
    for (TTabSheet* s : Sheets) v.push_back(s->Visible() && IsWindowVisible(s->Handle()));
    return v;
  }

  TPageControl* Pages = nullptr;
  std::vector<TTabSheet*> Sheets;
};

TEST_F(PageControlTest, ReadsPagesNestedInTheFormFileWithTheActivePageByName) {
  ASSERT_EQ(Pages->PageCount(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Pages->Pages(i), Sheets[static_cast<size_t>(i)]);
    EXPECT_EQ(Sheets[static_cast<size_t>(i)]->PageIndex(), i);
    EXPECT_EQ(Sheets[static_cast<size_t>(i)]->Parent(), Pages);
    EXPECT_EQ(Sheets[static_cast<size_t>(i)]->Owner(), Form);
  }
  EXPECT_EQ(Pages->ActivePage(), Sheets[1]);
  EXPECT_EQ(Pages->ActivePageIndex(), 1);
  EXPECT_EQ(Visibility(), (std::vector<bool>{false, true, false}));
  EXPECT_EQ(Sheets[1]->Caption(), "List && Combo");
  EXPECT_EQ(Sheets[0]->ImageIndex(), 0);
  EXPECT_EQ(Sheets[2]->ImageIndex(), 2);
  EXPECT_EQ(Find<TShape>("Shape1")->Parent(), Sheets[0]);
  // The active page fills the area inside the frame below the tabs.
  TRect display = Pages->DisplayRect();
  EXPECT_EQ(Sheets[1]->BoundsRect(), display);
  EXPECT_EQ(display.Left, 4);
  EXPECT_EQ(display.Right, 358);
  EXPECT_EQ(display.Bottom, 157);
  EXPECT_GT(display.Top, Pages->TabRect(0).Bottom);
  EXPECT_THROW(Pages->Pages(3), EListError);
  // The pages keep the face colour when the panel behind the page control changes colour.
  Find<TPanel>("AniPanel")->SetColor(clRed);
  EXPECT_EQ(Pages->Color(), clBtnFace);
  EXPECT_EQ(Sheets[1]->Color(), clBtnFace);
}

TEST_F(PageControlTest, ClickingATabSwitchesPagesUnlessOnChangingRefuses) {
  std::vector<String> events;
  bool allow = true;
  Pages->SetOnChanging([&](TObject*, bool& Allow) {
    events.push_back("changing from " + Pages->ActivePage()->Name());
    Allow = allow;
  });
  Pages->SetOnChange([&](TObject*) { events.push_back("change to " + Pages->ActivePage()->Name()); });

  ClickTab(2);
  EXPECT_EQ(Pages->ActivePage(), Sheets[2]);
  EXPECT_EQ(Visibility(), (std::vector<bool>{false, false, true}));
  EXPECT_EQ(events, (std::vector<String>{"changing from TabSheet2", "change to TabSheet3"}));
  EXPECT_TRUE(Pages->Focused());

  allow = false;
  ClickTab(0);
  EXPECT_EQ(Pages->ActivePage(), Sheets[2]);
  ClickTab(2);  // the tab already selected: nothing happens
  EXPECT_EQ(events.size(), 3u);

  // Setting the page from code raises no events.
  Pages->SetActivePageIndex(0);
  EXPECT_EQ(Visibility(), (std::vector<bool>{true, false, false}));
  EXPECT_EQ(events.size(), 3u);
}

TEST_F(PageControlTest, CtrlTabCyclesThroughThePagesWhoseTabShows) {
  Sheets[0]->SetTabVisible(false);
  EXPECT_EQ(Sheets[0]->TabIndex(), -1);
  EXPECT_EQ(Sheets[1]->TabIndex(), 0);
  EXPECT_EQ(Sheets[2]->TabIndex(), 1);
  int changes = 0;
  Pages->SetOnChange([&](TObject*) { ++changes; });

  // From a control on the active page: the focus leaves the page that hides.
  auto* inner = Find<TPanel>("Inner");
  inner->SetFocus();
  CtrlTab(false);
  EXPECT_EQ(Pages->ActivePage(), Sheets[2]);
  EXPECT_TRUE(Pages->Focused());
  CtrlTab(false);
  EXPECT_EQ(Pages->ActivePage(), Sheets[1]);  // wrapped around, past the hidden tab
  CtrlTab(true);
  EXPECT_EQ(Pages->ActivePage(), Sheets[2]);
  EXPECT_EQ(changes, 3);

  // Not while the focus is outside the page control.
  Find<TPanel>("AniPanel")->SetFocus();
  CtrlTab(false);
  EXPECT_EQ(Pages->ActivePage(), Sheets[2]);
}

TEST_F(PageControlTest, TabKeyVisitsOnlyTheControlsOfTheActivePage) {
  auto* inner = Find<TPanel>("Inner");
  auto* onFirst = Find<TPanel>("OnFirst");
  inner->SetFocus();
  for (int i = 0; i < 4; ++i) {
    PressKey(VK_TAB);
    EXPECT_FALSE(onFirst->Focused()) << i;
  }
  Pages->SetActivePage(Sheets[0]);
  Pages->SetFocus();
  PressKey(VK_TAB);
  EXPECT_TRUE(onFirst->Focused());
}

TEST_F(PageControlTest, PageOrderAndRemovingTheActivePage) {
  Sheets[2]->SetPageIndex(0);
  EXPECT_EQ(Pages->Pages(0), Sheets[2]);
  EXPECT_EQ(Sheets[2]->TabIndex(), 0);
  EXPECT_EQ(Sheets[1]->PageIndex(), 2);
  EXPECT_EQ(Sheets[1]->TabIndex(), 2);

  // The page after the active one takes its place, wrapping around to the first.
  delete Sheets[1];
  ASSERT_EQ(Pages->PageCount(), 2);
  EXPECT_EQ(Pages->ActivePage(), Sheets[2]);
  EXPECT_TRUE(Sheets[2]->Visible());
  EXPECT_EQ(Sheets[2]->BoundsRect(), Pages->DisplayRect());
  // A page given to no page control leaves it.
  Sheets[0]->SetPageControl(nullptr);
  EXPECT_EQ(Pages->PageCount(), 1);
  EXPECT_EQ(Sheets[0]->PageIndex(), -1);
  delete Sheets[0];
}

TEST_F(PageControlTest, WritesPagesInsideThePageControlAndReadsThemBack) {
  String text = WriteComponentToText(Form);
  auto at = [&](const char* s) { return text.find(s); };
  ASSERT_NE(at("ActivePage = TabSheet2"), String::npos) << text;
  EXPECT_LT(at("object PageControl1"), at("object TabSheet1"));
  EXPECT_LT(at("object TabSheet1"), at("object Shape1"));
  EXPECT_LT(at("object Shape1"), at("object TabSheet2"));
  EXPECT_NE(at("Caption = 'List && Combo'"), String::npos);
  // The pages' visibility and alignment are the page control's business.
  String pages = text.substr(at("object PageControl1"));
  EXPECT_EQ(pages.find("Visible"), String::npos) << pages;
  EXPECT_EQ(pages.find("Align"), String::npos) << pages;

  RegisterFormResource("TExtForm", text);
  auto* again = new TExtForm(nullptr);
  EXPECT_EQ(WriteComponentToText(again), text);
  delete again;
}

TEST_F(PageControlTest, SelectedTabIsRaisedAndJoinedToTheFrame) {
  auto bmp = PaintIntoBitmap(Pages, 362, 161);
  TRect selected = Pages->TabRect(1), other = Pages->TabRect(0);
  int frameTop = other.Bottom;
  COLORREF hi = ColorToRGB(clBtnHighlight), face = ColorToRGB(clBtnFace);
  int mid = (selected.Left + selected.Right) / 2, otherMid = (other.Left + other.Right) / 2;
  EXPECT_EQ(At(*bmp, mid, selected.Top - 2), hi);  // the selected tab's top, two rows higher
  EXPECT_EQ(At(*bmp, otherMid, other.Top), hi);
  EXPECT_EQ(At(*bmp, otherMid, other.Top - 1), face);
  EXPECT_EQ(At(*bmp, otherMid, frameTop), hi);  // the frame's top line under another tab
  EXPECT_EQ(At(*bmp, mid, frameTop), face);     // open under the selected one
  EXPECT_EQ(At(*bmp, selected.Left - 2, frameTop - 2), hi);  // its left edge, grown by two
  EXPECT_EQ(At(*bmp, 361, 100), ColorToRGB(cl3DDkShadow));
  EXPECT_EQ(At(*bmp, 360, 100), ColorToRGB(clBtnShadow));
  // "List && Combo" shows one ampersand: the tab is as wide as that text and its padding.
  TBitmap measure(1, 1);
  measure.Canvas()->SetFont(Pages->Font());
  EXPECT_EQ(selected.Width(), measure.Canvas()->TextWidth("List & Combo") + 12);
}

TEST_F(PageControlTest, TabsShowTheImagesOfTheirSheetsImageIndex) {
  // Three 16 x 16 images in red, lime and blue.
  TImageList images(nullptr);
  TBitmap strip(48, 16, pf24bit);
  TColor colours[] = {clRed, clLime, clBlue};
  for (int i = 0; i < 3; ++i) {
    strip.Canvas()->Brush()->SetColor(colours[i]);
    strip.Canvas()->FillRect(Bounds(16 * i, 0, 16, 16));
  }
  images.AddMasked(&strip, clNone);
  Pages->SetImages(&images);
  Sheets[2]->SetImageIndex(-1);  // no image on the third tab
  auto bmp = PaintIntoBitmap(Pages, 362, 161);
  auto imageAt = [&](int tab) {
    TRect r = Pages->TabRect(tab);
    bool selected = tab == 1;
    int x = r.Left + 6 + (selected ? 2 : 0) + 8;
    int y = (selected ? r.Top - 2 : r.Top + 1) + 8;
    return At(*bmp, x, y);
  };
  EXPECT_EQ(imageAt(0), ColorToRGB(clRed));
  EXPECT_EQ(imageAt(1), ColorToRGB(clLime));
  EXPECT_NE(imageAt(2), ColorToRGB(clBlue));
  Pages->SetImages(nullptr);
}

}  // namespace
}  // namespace test_controls
