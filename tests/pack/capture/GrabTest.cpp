// Control capture: the choice of a grabber by type and by name, the walk over windowed
// children with clipping and client offsets, borders, empty and oversized rectangles,
// failures inside a grabber, and the screen.
#include "CaptureFixture.h"

#include <memory>
#include <stdexcept>

#include "pack/capture/QelFxGrab.h"
#include "pack/capture/QelFxGrabClass.h"
#include "pack/image/QelFxBitmap.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiFrames.h"
#include "platform/kernel/Clock.h"
#include "platform/user/Windows.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Forms.h"

namespace {

// A container that fills its background in its colour (the window's brush) and nothing else.
class TFillPanel : public TCustomControl {
  SK_CLASS(TFillPanel, TCustomControl)
 public:
  explicit TFillPanel(TComponent* AOwner) : TCustomControl(AOwner) {
    SetControlStyle(ControlStyle() + TControlStyle{csAcceptsControls});
  }
  bool ClientEdge = false;

 protected:
  void CreateParams(TCreateParams& Params) override {
    inherited::CreateParams(Params);
    if (ClientEdge) Params.ExStyle |= WS_EX_CLIENTEDGE;
  }
};
SK_CLASS_IMPL(TFillPanel)

// A graphic child painted by its container.
class TFillShape : public TGraphicControl {
  SK_CLASS(TFillShape, TGraphicControl)
 public:
  using TGraphicControl::TGraphicControl;

 protected:
  void Paint() override {
    Canvas()->Brush()->SetColor(Color());
    Canvas()->FillRect(ClientRect());
  }
};
SK_CLASS_IMPL(TFillShape)

// Grabbers that record which one ran.
int gLastGrabber = 0;
int gGrabs = 0;
template <int Id>
class TMarkGrabber : public TQelFxGrabber {
 public:
  void GrabToBitmap(TBitmap*, int, int, TControl*, const TRect&) override {
    gLastGrabber = Id;
    ++gGrabs;
  }
};
class TPanelTypeGrabber : public TMarkGrabber<1> {
 public:
  static TQelFxGrabberControlClass GetGrabberClassType() { return TFillPanel::StaticClass(); }
};
class TShapeNameGrabber : public TMarkGrabber<2> {
 public:
  static String GetGrabberClassName() { return "tedit;XTFILLSHAPEX"; }
};
class TWinTypeGrabber : public TMarkGrabber<3> {
 public:
  static TQelFxGrabberControlClass GetGrabberClassType() { return TWinControl::StaticClass(); }
};
class TThrowingGrabber : public TQelFxGrabber {
 public:
  void GrabToBitmap(TBitmap*, int, int, TControl*, const TRect&) override { throw std::runtime_error("paint failed"); }
  static String GetGrabberClassName() { return "tfillshape"; }
};

TQelFxColor Rgb(TColor c) { return ColorToFxColor(c, 0); }

class Grab : public CaptureTest {
 protected:
  void SetUp() override {
    CaptureTest::SetUp();
    Form = std::make_unique<TForm>(nullptr);
    Form->SetBounds(50, 40, 300, 200);
    Panel = Child(Form.get(), TRect{10, 10, 210, 160}, clRed);
    Form->Show();
    Application->ProcessMessages();
  }
  void TearDown() override {
    Form.reset();
    CaptureTest::TearDown();
  }
  TFillPanel* Child(TWinControl* Parent, const TRect& R, TColor Color) {
    auto* p = new TFillPanel(Form.get());
    p->SetBoundsRect(R);
    p->SetColor(Color);
    p->SetParent(Parent);
    return p;
  }
  TQelFxColor At(TQelFxBitmap& b, int x, int y) { return b.GetPixel(x, y) & 0xFFFFFFu; }

  std::unique_ptr<TForm> Form;
  TFillPanel* Panel = nullptr;
};

TEST_F(Grab, ChoosesTheLastMatchingGrabberByTypeThenByName) {
  auto* shape = new TFillShape(Form.get());
  shape->SetParent(Panel);
  // Nothing registered: every control gets the windowed-control grabber.
  EXPECT_EQ(GrabberClasses(), nullptr);
  EXPECT_STREQ(FindGrabberClass(Panel)->Name, "TQelFxWControlGrabber");

  RegisterGrabber(GrabberClassOf<TWinTypeGrabber>("win"));
  RegisterGrabber(GrabberClassOf<TPanelTypeGrabber>("panel"));
  RegisterGrabber(GrabberClassOf<TShapeNameGrabber>("shape"));
  struct {
    TControl* control;
    const char* grabber;
  } cases[] = {
      {Panel, "panel"},   // by type, registered after the more general one
      {shape, "shape"},   // by name: a substring of the list, whatever the case
      {Form.get(), "win"},
  };
  for (const auto& c : cases) EXPECT_STREQ(FindGrabberClass(c.control)->Name, c.grabber) << c.control->ClassName();

  // A later registration takes precedence; the same class may be listed twice.
  RegisterGrabber(GrabberClassOf<TWinTypeGrabber>("win"));
  EXPECT_STREQ(FindGrabberClass(Panel)->Name, "win");
  EXPECT_EQ(GrabberClasses()->size(), 4u);
}

TEST_F(Grab, EmptyRectangleGivesAnEmptyBitmapAndCallsNoGrabber) {
  RegisterGrabber(GrabberClassOf<TPanelTypeGrabber>("panel"));
  gGrabs = 0;
  std::unique_ptr<TBitmap> b = GrabControlToBitmap(Panel, TRect{0, 0, 0, 0});
  EXPECT_EQ(b->Width(), 0);
  EXPECT_EQ(b->Height(), 0);
  // Wholly outside the control: the bitmap has the rectangle's size, nothing is painted.
  b = GrabControlToBitmap(Panel, TRect{500, 500, 520, 510});
  EXPECT_EQ(b->Width(), 20);
  EXPECT_EQ(gGrabs, 0);
}

TEST_F(Grab, PaintsVisibleWindowedChildrenAtTheirPlacesEvenWhenCovered) {
  Child(Panel, TRect{20, 30, 60, 70}, clBlue);
  TFillPanel* hidden = Child(Panel, TRect{100, 30, 140, 70}, clYellow);
  hidden->SetVisible(false);
  auto* shape = new TFillShape(Form.get());
  shape->SetBoundsRect(TRect{150, 100, 180, 120});
  shape->SetColor(clLime);
  shape->SetParent(Panel);
  // A window laid over the panel on the screen does not reach the capture.
  TForm cover(nullptr);
  cover.SetBounds(50, 40, 300, 200);
  cover.SetColor(clFuchsia);
  cover.Show();
  Application->ProcessMessages();

  std::unique_ptr<TQelFxBitmap> b = GrabControlToFxBitmap(Panel, TRect{0, 0, Panel->Width(), Panel->Height()});
  ASSERT_EQ(b->Width(), 200);
  EXPECT_EQ(At(*b, 5, 5), Rgb(clRed));
  EXPECT_EQ(At(*b, 20, 30), Rgb(clBlue));
  EXPECT_EQ(At(*b, 59, 69), Rgb(clBlue));
  EXPECT_EQ(At(*b, 60, 70), Rgb(clRed));
  EXPECT_EQ(At(*b, 120, 50), Rgb(clRed));   // the hidden child is not shown
  EXPECT_EQ(At(*b, 160, 110), Rgb(clLime));  // the graphic child is, by its container
}

TEST_F(Grab, PartsOutsideTheRectangleAndTheControlStayUnpainted) {
  const std::unique_ptr<TBitmap> blank = std::make_unique<TBitmap>(1, 1);
  TQelFxBitmap fresh;
  fresh.Assign(blank.get());
  const TQelFxColor untouched = fresh.GetPixel(0, 0) & 0xFFFFFFu;
  ASSERT_NE(untouched, Rgb(clRed));
  // Control part (150, 100) .. (250, 200): the control ends at 200 x 150.
  std::unique_ptr<TQelFxBitmap> b = GrabControlToFxBitmap(Panel, TRect{150, 100, 250, 200});
  ASSERT_EQ(b->Width(), 100);
  ASSERT_EQ(b->Height(), 100);
  EXPECT_EQ(At(*b, 0, 0), Rgb(clRed));
  EXPECT_EQ(At(*b, 49, 49), Rgb(clRed));
  EXPECT_EQ(At(*b, 50, 10), untouched);
  EXPECT_EQ(At(*b, 10, 50), untouched);
}

TEST_F(Grab, ChildCutOffAtItsLeftShowsThePartInside) {
  // Columns 0..9 of the child lie left of the panel's client area.
  TFillPanel* child = Child(Panel, TRect{-10, 20, 30, 40}, clBlue);
  auto* mark = new TFillShape(Form.get());
  mark->SetBoundsRect(TRect{10, 0, 12, 20});  // child columns 10 and 11: the first inside
  mark->SetColor(clLime);
  mark->SetParent(child);
  std::unique_ptr<TQelFxBitmap> b = GrabControlToFxBitmap(Panel, TRect{0, 0, Panel->Width(), Panel->Height()});
  EXPECT_EQ(At(*b, 0, 25), Rgb(clLime));
  EXPECT_EQ(At(*b, 1, 25), Rgb(clLime));
  EXPECT_EQ(At(*b, 2, 25), Rgb(clBlue));
  EXPECT_EQ(At(*b, 29, 25), Rgb(clBlue));
  EXPECT_EQ(At(*b, 30, 25), Rgb(clRed));
}

TEST_F(Grab, ClientEdgeIsDrawnAndTheContentMovesInside) {
  TFillPanel* framed = Child(Panel, TRect{20, 20, 80, 60}, clBlue);
  framed->ClientEdge = true;
  framed->RecreateWnd();
  std::unique_ptr<TQelFxBitmap> b = GrabControlToFxBitmap(framed, TRect{0, 0, 60, 40});
  // The reference edge, drawn the same way into a bitmap of its own.
  TBitmap edge(60, 40);
  RECT r{0, 0, 60, 40};
  DrawEdge(edge.Canvas()->Handle(), &r, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
  TQelFxBitmap want;
  want.Assign(&edge);
  EXPECT_EQ(r.Left, 2);
  for (int x = 0; x < 60; ++x) {
    EXPECT_EQ(At(*b, x, 0), At(want, x, 0)) << x;
    EXPECT_EQ(At(*b, x, 39), At(want, x, 39)) << x;
  }
  EXPECT_EQ(At(*b, 2, 2), Rgb(clBlue));
  EXPECT_EQ(At(*b, 57, 37), Rgb(clBlue));
}

TEST_F(Grab, FailureInAGrabberPropagatesAndLeavesNoClipping) {
  auto* shape = new TFillShape(Form.get());
  shape->SetBoundsRect(TRect{0, 0, 20, 20});
  shape->SetParent(Panel);
  RegisterGrabber(GrabberClassOf<TThrowingGrabber>("throwing"));
  TBitmap target(100, 100);
  EXPECT_THROW(GrabControlInto(&target, 0, 0, TRect{0, 0, 20, 20}, shape), std::runtime_error);
  HRGN probe = CreateRectRgn(0, 0, 1, 1);
  EXPECT_EQ(GetClipRgn(target.Canvas()->Handle(), probe), 0);
  DeleteObject(probe);
  // A normal capture afterwards keeps no clipping either.
  GrabControlInto(&target, 0, 0, TRect{0, 0, 50, 50}, Panel);
  probe = CreateRectRgn(0, 0, 1, 1);
  EXPECT_EQ(GetClipRgn(target.Canvas()->Handle(), probe), 0);
  DeleteObject(probe);
}

TEST_F(Grab, ScreenCaptureCopiesTheComposedScreen) {
  const TPoint corner = Panel->ClientToScreen(TPoint{0, 0});
  std::unique_ptr<TQelFxBitmap> b = GrabScreenToFxBitmap(TRect{corner.X - 5, corner.Y, corner.X + 15, corner.Y + 10});
  ASSERT_EQ(b->Width(), 20);
  for (int x : {0, 4, 5, 19}) EXPECT_EQ(At(*b, x, 3), Rgb(static_cast<TColor>(Display->ScreenPixel(corner.X - 5 + x, corner.Y + 3)))) << x;
  EXPECT_EQ(At(*b, 10, 3), Rgb(clRed));
}

}  // namespace
