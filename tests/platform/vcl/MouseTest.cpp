// The mouse: clicks on a graphic control reach it through its parent's window, the capture
// keeps a pressed graphic control receiving the mouse, a release outside is no click, and
// CM_MOUSEENTER/CM_MOUSELEAVE follow the pointer.
#include "ControlFixture.h"
#include "platform/vcl/Timer.h"

namespace test_controls {
namespace {

using Mouse = ControlTest;

TEST_F(Mouse, ClickReachesTheGraphicControlUnderThePointer) {
  TTestForm* form;
  Application->CreateForm(form);
  form->Show();
  Application->ProcessMessages();
  int panelClicks = 0;
  form->Panel1->SetOnClick([&](TObject*) { ++panelClicks; });
  std::vector<TPoint> downs;
  form->Shape1->SetOnMouseDown([&](TObject*, TMouseButton b, TShiftState s, int x, int y) {
    EXPECT_EQ(b, mbLeft);
    EXPECT_TRUE(s.Contains(ssLeft));
    downs.push_back({x, y});
  });

  ClickAt(form->Shape1, 3, 4);
  EXPECT_EQ(form->ShapeClicks, 1);
  EXPECT_EQ(panelClicks, 0);
  EXPECT_EQ(downs, (std::vector<TPoint>{{3, 4}}));  // in the shape's own coordinates

  ClickAt(form->Panel1, 80, 80);  // beside the shape
  EXPECT_EQ(form->ShapeClicks, 1);
  EXPECT_EQ(panelClicks, 1);

  form->Shape1->SetEnabled(false);  // a disabled graphic control lets the parent have it
  ClickAt(form->Shape1, 3, 4);
  EXPECT_EQ(form->ShapeClicks, 1);
  EXPECT_EQ(panelClicks, 2);
}

TEST_F(Mouse, PressedGraphicControlKeepsTheMouseUntilRelease) {
  TTestForm* form;
  Application->CreateForm(form);
  form->Show();
  Application->ProcessMessages();
  std::vector<TPoint> moves;
  form->Shape1->SetOnMouseMove([&](TObject*, TShiftState, int x, int y) { moves.push_back({x, y}); });
  int ups = 0;
  form->Shape1->SetOnMouseUp([&](TObject*, TMouseButton, TShiftState, int, int) { ++ups; });

  TPoint in = form->Shape1->ClientToScreen({5, 5});
  TPoint out = form->Panel1->ClientToScreen({100, 90});
  Display->MouseMove(in.X, in.Y);
  Display->MouseDown(in.X, in.Y);
  Display->MouseMove(out.X, out.Y);
  Display->MouseUp(out.X, out.Y);
  Application->ProcessMessages();
  EXPECT_EQ(form->ShapeClicks, 0);  // released outside
  EXPECT_EQ(ups, 1);
  ASSERT_EQ(moves.size(), 2u);
  EXPECT_EQ(moves[1], (TPoint{100 - 10, 90 - 20}));  // outside, still in its coordinates
  EXPECT_EQ(GetCaptureControl(), nullptr);
}

TEST_F(Mouse, EnterAndLeaveFollowThePointer) {
  TTestForm* form;
  Application->CreateForm(form);
  form->Show();
  Application->ProcessMessages();
  std::vector<String> log;
  for (TControl* c : std::initializer_list<TControl*>{form->Panel1, form->Shape1, form->Inner}) {
    c->SetWindowProc([c, &log, previous = c->WindowProc()](TMessage& m) {
      if (m.Msg == CM_MOUSEENTER) log.push_back("enter " + c->Name());
      if (m.Msg == CM_MOUSELEAVE) log.push_back("leave " + c->Name());
      previous(m);
    });
  }
  auto moveTo = [&](TControl* c, int x, int y) {
    TPoint p = c->ClientToScreen({x, y});
    Display->MouseMove(p.X, p.Y);
    Application->ProcessMessages();
  };
  moveTo(form->Panel1, 2, 2);
  moveTo(form->Panel1, 3, 3);
  moveTo(form->Shape1, 5, 5);
  moveTo(form->Inner, 5, 5);
  EXPECT_EQ(GetMouseControl(), form->Inner);
  Display->MouseMove(600, 450);  // the desktop: seen when the loop is idle
  TTimer timer(nullptr);
  timer.SetInterval(10);
  timer.SetOnTimer([](TObject*) { Application->Terminate(); });
  Application->Run();
  EXPECT_EQ(log, (std::vector<String>{"enter Panel1", "leave Panel1", "enter Shape1", "leave Shape1", "enter Inner",
                                       "leave Inner"}));
  EXPECT_EQ(GetMouseControl(), nullptr);
}

}  // namespace
}  // namespace test_controls
