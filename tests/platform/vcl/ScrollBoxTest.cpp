// TScrollBox: ranges measured from the children, the window's bars with their pages, the
// requests of the bars (arrows, pages, thumb with and without Tracking, ends) moving the
// children, a click on the real bar, bars coming and going with the size, explicit ranges
// and scroll-bar settings from a form file, and the sunken border.
#include "ExtFixture.h"
#include "platform/gdi/SysMetrics.h"
#include "platform/user/ScrollBars.h"
#include "platform/vcl/ScrollBox.h"

namespace test_controls {
namespace {

const char* const BoxForm = R"(  ClientWidth = 300
  ClientHeight = 240
  object Box: TScrollBox
    Left = 10
    Top = 10
    Width = 200
    Height = 150
    TabOrder = 0
    object Big: TPanel
      Left = 10
      Top = 10
      Width = 390
      Height = 290
      Color = clRed
      TabOrder = 0
    end
    object Dot: TShape
      Left = 60
      Top = 40
      Width = 10
      Height = 10
      Brush.Color = clBlue
    end
  end
  object Fixed: TScrollBox
    Left = 220
    Top = 10
    Width = 70
    Height = 70
    BorderStyle = bsNone
    HorzScrollBar.Range = 500
    VertScrollBar.Increment = 20
    VertScrollBar.Tracking = True
    VertScrollBar.Visible = False
    TabOrder = 1
  end
)";

class ScrollBoxTest : public ExtTest {
 protected:
  void SetUp() override {
    ExtTest::SetUp();
    MakeForm(BoxForm);
    Box = Find<TScrollBox>("Box");
    Big = Find<TPanel>("Big");
  }
  void Scroll(UINT Msg, int Request, int Pos = 0) {
    SendMessage(Box->Handle(), Msg, MAKEWPARAM(Request, Pos), 0);
    Application->ProcessMessages();
  }
  SCROLLINFO Info(int Bar) {
    SCROLLINFO info;
    info.fMask = SIF_ALL;
    GetScrollInfo(Box->Handle(), Bar, &info);
    return info;
  }
  DWORD Style() { return static_cast<DWORD>(GetWindowLong(Box->Handle(), GWL_STYLE)); }

  TScrollBox* Box = nullptr;
  TPanel* Big = nullptr;
};

TEST_F(ScrollBoxTest, RangesComeFromTheChildrenAndTheWindowShowsBothBars) {
  EXPECT_TRUE(Box->AutoScroll());
  EXPECT_EQ(Box->HorzScrollBar()->Range(), 400);
  EXPECT_EQ(Box->VertScrollBar()->Range(), 300);
  EXPECT_NE(Style() & WS_HSCROLL, 0u);
  EXPECT_NE(Style() & WS_VSCROLL, 0u);
  EXPECT_NE(GetWindowLong(Box->Handle(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
  int cw = 200 - 4 - GetSystemMetrics(SM_CXVSCROLL), ch = 150 - 4 - GetSystemMetrics(SM_CYHSCROLL);
  EXPECT_EQ(Box->ClientRect(), Rect(0, 0, cw, ch));
  SCROLLINFO h = Info(SB_HORZ), v = Info(SB_VERT);
  EXPECT_EQ(h.nMax, 399);
  EXPECT_EQ(h.nPage, static_cast<UINT>(cw));
  EXPECT_EQ(v.nMax, 299);
  EXPECT_EQ(v.nPage, static_cast<UINT>(ch));
  EXPECT_TRUE(Box->HorzScrollBar()->IsScrollBarVisible());
  // What a capture of the box reads about its bars.
  SCROLLBARINFO bar;
  ASSERT_TRUE(GetScrollBarInfo(Box->Handle(), OBJID_VSCROLL, &bar));
  EXPECT_EQ(bar.rgstate[0] & STATE_SYSTEM_INVISIBLE, 0u);
  EXPECT_GT(bar.xyThumbBottom, bar.xyThumbTop);
}

TEST_F(ScrollBoxTest, BarRequestsMoveTheChildren) {
  auto* dot = Find<TShape>("Dot");
  int maxV = 300 - Box->ClientHeight();
  struct Step {
    int request, pos, want;
  } steps[] = {
      {SB_LINEDOWN, 0, 8},    {SB_LINEDOWN, 0, 16},  {SB_LINEUP, 0, 8},
      {SB_PAGEDOWN, 0, 8 + Box->ClientHeight() * 9 / 10},
      {SB_BOTTOM, 0, maxV},   {SB_LINEDOWN, 0, maxV}, {SB_THUMBPOSITION, 20, 20},
      {SB_THUMBTRACK, 40, 20},  // without Tracking the content waits for the release
      {SB_PAGEUP, 0, 0},      {SB_BOTTOM, 0, maxV},   {SB_TOP, 0, 0},
  };
  for (const Step& s : steps) {
    Scroll(WM_VSCROLL, s.request, s.pos);
    EXPECT_EQ(Box->VertScrollBar()->Position(), s.want) << s.request;
    EXPECT_EQ(Big->Top(), 10 - s.want) << s.request;
    EXPECT_EQ(dot->Top(), 40 - s.want);
    EXPECT_EQ(Info(SB_VERT).nPos, s.want);
  }
  Box->HorzScrollBar()->SetPosition(1000);
  EXPECT_EQ(Box->HorzScrollBar()->Position(), 400 - Box->ClientWidth());
  EXPECT_EQ(Big->Left(), 10 - (400 - Box->ClientWidth()));
  // The ranges do not change while the content scrolls.
  EXPECT_EQ(Box->HorzScrollBar()->Range(), 400);
}

// Remembers the position after every thumb-track request.
class TRecordingBox : public TScrollBox {
 public:
  using TScrollBox::TScrollBox;
  std::vector<int> Tracked;
  void Dispatch(TMessage& Message) override {
    inherited::Dispatch(Message);
    if (Message.Msg == WM_VSCROLL && LOWORD(Message.WParam) == SB_THUMBTRACK) Tracked.push_back(VertScrollBar()->Position());
  }
};

TEST_F(ScrollBoxTest, ThumbDragsMoveTheContentOnlyWithTracking) {
  for (bool tracking : {false, true}) {
    auto* box = new TRecordingBox(Form);
    box->SetBounds(10, 10, 100, 100);
    box->SetParent(Form);
    auto* tall = new TPanel(Form);
    tall->SetBounds(0, 0, 50, 1000);
    tall->SetParent(box);
    box->VertScrollBar()->SetTracking(tracking);
    Application->ProcessMessages();
    SCROLLBARINFO bar;
    ASSERT_TRUE(GetScrollBarInfo(box->Handle(), OBJID_VSCROLL, &bar));
    int x = (bar.rcScrollBar.Left + bar.rcScrollBar.Right) / 2;
    int y = bar.rcScrollBar.Top + (bar.xyThumbTop + bar.xyThumbBottom) / 2;
    Display->MouseMove(x, y);
    Display->MouseDown(x, y);
    Display->MouseMove(x, y + 20);
    Display->MouseUp(x, y + 20);
    Application->ProcessMessages();
    ASSERT_FALSE(box->Tracked.empty()) << tracking;
    EXPECT_EQ(box->Tracked.back() > 0, tracking);
    // The release puts the content where the thumb was let go.
    EXPECT_GT(box->VertScrollBar()->Position(), 100);
    EXPECT_EQ(tall->Top(), -box->VertScrollBar()->Position());
    delete box;
  }
}

TEST_F(ScrollBoxTest, ClickingTheBarsDownArrowScrollsByTheIncrement) {
  SCROLLBARINFO bar;
  ASSERT_TRUE(GetScrollBarInfo(Box->Handle(), OBJID_VSCROLL, &bar));
  int x = (bar.rcScrollBar.Left + bar.rcScrollBar.Right) / 2, y = bar.rcScrollBar.Bottom - bar.dxyLineButton / 2;
  Display->MouseMove(x, y);
  Display->MouseDown(x, y);
  Display->MouseUp(x, y);
  Application->ProcessMessages();
  EXPECT_EQ(Box->VertScrollBar()->Position(), 8);
  EXPECT_EQ(Big->Top(), 2);
}

TEST_F(ScrollBoxTest, BarsComeAndGoWithTheSizeAndTheContent) {
  // Wide enough for the content but for the vertical bar: both stay.
  Box->SetBounds(10, 10, 404, 220);
  EXPECT_EQ(Style() & (WS_HSCROLL | WS_VSCROLL), WS_HSCROLL | WS_VSCROLL);
  Box->SetBounds(10, 10, 290, 220);
  Big->SetBounds(0, 0, 100, 100);
  EXPECT_EQ(Box->HorzScrollBar()->Range(), 100);
  EXPECT_EQ(Style() & (WS_HSCROLL | WS_VSCROLL), 0u);
  EXPECT_EQ(Box->ClientRect(), Rect(0, 0, 286, 216));
  // Scrolled down, then the content shrinks: the position returns within the new range.
  Big->SetBounds(0, 0, 100, 400);
  Box->VertScrollBar()->SetPosition(150);
  EXPECT_EQ(Big->Top(), -150);
  Big->SetHeight(300);
  Application->ProcessMessages();
  EXPECT_EQ(Box->VertScrollBar()->Position(), 300 - Box->ClientHeight());
  EXPECT_EQ(Big->Top() + Box->VertScrollBar()->Position(), 0);
}

TEST_F(ScrollBoxTest, ExplicitRangesAndBarSettingsFromTheFormFile) {
  auto* fixed = Find<TScrollBox>("Fixed");
  EXPECT_FALSE(fixed->AutoScroll());
  EXPECT_EQ(fixed->BorderStyle(), bsNone);
  EXPECT_EQ(GetWindowLong(fixed->Handle(), GWL_EXSTYLE) & WS_EX_CLIENTEDGE, 0);
  EXPECT_EQ(fixed->HorzScrollBar()->Range(), 500);
  EXPECT_EQ(fixed->VertScrollBar()->Increment(), 20);
  EXPECT_TRUE(fixed->VertScrollBar()->Tracking());
  DWORD style = static_cast<DWORD>(GetWindowLong(fixed->Handle(), GWL_STYLE));
  EXPECT_NE(style & WS_HSCROLL, 0u);
  EXPECT_EQ(style & WS_VSCROLL, 0u);
  fixed->VertScrollBar()->SetVisible(true);
  fixed->VertScrollBar()->SetRange(300);
  style = static_cast<DWORD>(GetWindowLong(fixed->Handle(), GWL_STYLE));
  EXPECT_NE(style & WS_VSCROLL, 0u);
}

TEST_F(ScrollBoxTest, PaintsItsScrolledGraphicChildrenIntoAForeignDC) {
  Box->HorzScrollBar()->SetPosition(50);
  Box->VertScrollBar()->SetPosition(30);
  // The windowed child Big is not the box's to paint; the graphic Dot is.
  auto bmp = PaintIntoBitmap(Box, 100, 100);
  // The dot at (60, 40) of the content shows at (10, 10) of the client area.
  EXPECT_EQ(At(*bmp, 12, 12), ColorToRGB(clBlue));
  EXPECT_EQ(At(*bmp, 20, 12), ColorToRGB(clBtnFace));
}

}  // namespace
}  // namespace test_controls
