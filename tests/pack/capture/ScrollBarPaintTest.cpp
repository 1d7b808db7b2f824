// Scroll bars drawn into a capture: the same pixels the window system shows, the corner box,
// and nothing when GetScrollBarInfo cannot be found.
#include "CaptureFixture.h"

#include <memory>

#include "pack/capture/QelFxGrab.h"
#include "pack/capture/QelFxGrabClass.h"
#include "pack/image/QelFxBitmap.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/gdi/Modules.h"
#include "platform/gdi/SysColors.h"
#include "platform/gdi/SysMetrics.h"
#include "platform/kernel/Clock.h"
#include "platform/user/ScrollBars.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Forms.h"

namespace {

class TScrollingPanel : public TCustomControl {
  SK_CLASS(TScrollingPanel, TCustomControl)
 public:
  using TCustomControl::TCustomControl;

 protected:
  void CreateParams(TCreateParams& Params) override {
    inherited::CreateParams(Params);
    // Both bars are needed for a corner box to exist between them; the client edge insets bars and
    // client area by 2 pixels, which the tests' coordinates count on.
    Params.Style |= WS_HSCROLL | WS_VSCROLL;
    Params.ExStyle |= WS_EX_CLIENTEDGE;
  }
};
SK_CLASS_IMPL(TScrollingPanel)

// The windowed painter, then the bars, as the scroll-box grabber paints.
class TBarsGrabber : public TQelFxWControlGrabber {
 public:
  // The bars go on last, over what the windowed painter left. The downcast holds because this
  // grabber is registered for TScrollingPanel, a windowed control.
  void GrabToBitmap(TBitmap* ABitmap, int X, int Y, TControl* AControl, const TRect& ARect) override {
    TQelFxWControlGrabber::GrabToBitmap(ABitmap, X, Y, AControl, ARect);
    FxPaintScrollBars(ABitmap, X, Y, static_cast<TWinControl*>(AControl));
  }
  static TQelFxGrabberControlClass GetGrabberClassType() { return TScrollingPanel::StaticClass(); }
};

class ScrollBarPaint : public CaptureTest {
 protected:
  void SetUp() override {
    CaptureTest::SetUp();
    Form = std::make_unique<TForm>(nullptr);
    Form->SetBounds(20, 20, 300, 240);
    Panel = new TScrollingPanel(Form.get());
    Panel->SetBounds(10, 10, 200, 150);
    Panel->SetColor(clWhite);
    Panel->SetParent(Form.get());
    Form->Show();
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
    // nMin stays 0 from the initializer, so the highest reachable position is 99 - 25 + 1 = 75,
    // and position 30 puts the thumb clear of both ends.
    info.nMax = 99;
    info.nPage = 25;
    info.nPos = 30;
    SetScrollInfo(Panel->Handle(), SB_VERT, &info, TRUE);
    SetScrollInfo(Panel->Handle(), SB_HORZ, &info, TRUE);
    Application->ProcessMessages();
    // Runs for each test, so a lookup that an earlier test made fail is resolved again here.
    InitFxGrabClassLookups();
    RegisterGrabber(GrabberClassOf<TBarsGrabber>("bars"));
  }
  void TearDown() override {
    // The switch outlives the fixture, so it is turned back on even for tests that never touched
    // it.
    SetModuleExportDisabled("user32.dll", "GetScrollBarInfo", false);
    Form.reset();
    CaptureTest::TearDown();
  }
  std::unique_ptr<TForm> Form;
  // Owned by Form and freed with it.
  TScrollingPanel* Panel = nullptr;
};

TEST_F(ScrollBarPaint, BarsLookLikeTheScreen) {
  auto shot = GrabControlToFxBitmap(Panel, TRect{0, 0, Panel->Width(), Panel->Height()});
  const TPoint corner = Panel->ClientToScreen(TPoint{0, 0});
  // ClientToScreen gives the client origin, while pixel (0, 0) of the capture is the window's
  // outer corner, 2 pixels up and left.
  const TPoint origin{corner.X - 2, corner.Y - 2};  // inside the client edge
  auto screen = GrabScreenToFxBitmap(TRect{origin.X, origin.Y, origin.X + 200, origin.Y + 150});
  // Also used as the height of the horizontal bar. With 16, for example, the bands compared start
  // at x = 182 and y = 132.
  const int bar = GetSystemMetrics(SM_CXVSCROLL);
  int differ = 0;
  // The right and bottom bands inside the edge: both bars and the corner box.
  for (int y = 2; y < 148; ++y)
    for (int x = 2; x < 198; ++x)
      if ((x >= 198 - bar || y >= 148 - bar) && (shot->GetPixel(x, y) & 0xFFFFFFu) != (screen->GetPixel(x, y) & 0xFFFFFFu)) ++differ;
  EXPECT_EQ(differ, 0);
  const TQelFxColor faceRgb = ColorToFxColor(clBtnFace, 0);
  EXPECT_EQ(shot->GetPixel(197, 147) & 0xFFFFFFu, faceRgb);  // the corner box
}

TEST_F(ScrollBarPaint, WithoutTheLookupNoBarIsDrawn) {
  // The export must be disabled before the lookups run again, since SetUp has already resolved
  // them once.
  SetModuleExportDisabled("user32.dll", "GetScrollBarInfo", true);
  InitFxGrabClassLookups();
  auto shot = GrabControlToFxBitmap(Panel, TRect{0, 0, Panel->Width(), Panel->Height()});
  // The windowed painter alone leaves the bar bands as a fresh bitmap has them.
  TBitmap fresh(1, 1);
  TQelFxBitmap blank;
  blank.Assign(&fresh);
  const int bar = GetSystemMetrics(SM_CXVSCROLL);
  // Halfway across the vertical bar's band, and at y = 60 well above the horizontal one.
  EXPECT_EQ(shot->GetPixel(197 - bar / 2, 60) & 0xFFFFFFu, blank.GetPixel(0, 0) & 0xFFFFFFu);
  EXPECT_EQ(shot->GetPixel(197, 147) & 0xFFFFFFu, blank.GetPixel(0, 0) & 0xFFFFFFu);
}

}  // namespace
