// Alignment of children inside their parent's client rectangle: the edges taken in the order
// top, bottom, left, right, client, hidden controls left out, the border width respected,
// the layout following the parent's size, and anchors.
#include "ControlFixture.h"
#include "platform/base/ClassRegistry.h"
#include "platform/base/FormReader.h"

namespace test_controls {
namespace {

using Align = ControlTest;

// Counts its layouts, to show how often reading a form aligns it.
class TCountingPanel : public TCustomControl {
  SK_CLASS(TCountingPanel, TCustomControl)
 public:
  using TCustomControl::TCustomControl;
  int Layouts = 0;

 protected:
  void AlignControls(TControl* AControl, TRect& Rect) override {
    ++Layouts;
    inherited::AlignControls(AControl, Rect);
  }
};
SK_CLASS_IMPL(TCountingPanel)

struct TChildSpec {
  TAlign Align;
  TRect Bounds;  // before aligning
  bool Visible = true;
};

struct TAlignCase {
  const char* Name;
  std::vector<TChildSpec> Children;
  std::vector<TRect> Expected;
  int BorderWidth = 0;
};

TEST_F(Align, ChildrenTakeTheEdgesOfTheClientRectangle) {
  const TAlignCase cases[] = {
      {"top", {{alTop, Bounds(5, 5, 50, 20)}}, {Rect(0, 0, 200, 20)}},
      {"bottom and client",
       {{alClient, Bounds(0, 0, 10, 10)}, {alBottom, Bounds(0, 0, 10, 15)}},
       {Rect(0, 0, 200, 85), Rect(0, 85, 200, 100)}},
      {"top, bottom, left, right, client",
       {{alClient, Bounds(0, 0, 1, 1)},
        {alRight, Bounds(0, 0, 40, 1)},
        {alLeft, Bounds(0, 0, 30, 1)},
        {alBottom, Bounds(0, 0, 1, 10)},
        {alTop, Bounds(0, 0, 1, 20)}},
       {Rect(30, 20, 160, 90), Rect(160, 20, 200, 90), Rect(0, 20, 30, 90), Rect(0, 90, 200, 100),
        Rect(0, 0, 200, 20)}},
      {"two tops keep their order by position",
       {{alTop, Bounds(0, 50, 1, 10)}, {alTop, Bounds(0, 0, 1, 30)}},
       {Rect(0, 30, 200, 40), Rect(0, 0, 200, 30)}},
      {"two rights: the rightmost stays outside",
       {{alRight, Bounds(100, 0, 20, 1)}, {alRight, Bounds(150, 0, 10, 1)}},
       {Rect(170, 0, 190, 100), Rect(190, 0, 200, 100)}},
      {"hidden ones take no room",
       {{alTop, Bounds(0, 0, 1, 30), false}, {alClient, Bounds(0, 0, 1, 1)}},
       {Bounds(0, 0, 1, 30), Rect(0, 0, 200, 100)}},
      {"unaligned ones stay",
       {{alNone, Bounds(7, 8, 9, 10)}, {alLeft, Bounds(0, 0, 50, 1)}},
       {Bounds(7, 8, 9, 10), Rect(0, 0, 50, 100)}},
      {"inside the border width", {{alClient, Bounds(0, 0, 1, 1)}}, {Rect(0, 0, 180, 80)}, 10},
  };
  for (const TAlignCase& c : cases) {
    TForm form(nullptr);
    form.SetBounds(0, 0, 200, 100);
    TTestPanel* parent = new TTestPanel(&form);
    parent->SetParent(&form);
    parent->SetBounds(0, 0, 200, 100);
    parent->SetBorderWidth(c.BorderWidth);
    std::vector<TControl*> children;
    parent->DisableAlign();  // as while a form is read: positions first, then the layout
    for (const TChildSpec& s : c.Children) {
      TControl* child = new TTestShape(&form);
      child->SetBoundsRect(s.Bounds);
      child->SetVisible(s.Visible);
      child->SetParent(parent);
      child->SetAlign(s.Align);
      children.push_back(child);
    }
    parent->EnableAlign();
    for (size_t i = 0; i < children.size(); ++i)
      EXPECT_EQ(children[i]->BoundsRect(), c.Expected[i]) << c.Name << ", child " << i;
  }
}

TEST_F(Align, FollowsTheParentsSizeWithAndWithoutAWindow) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 300, 200);
  TTestPanel* top = new TTestPanel(&form);
  top->SetHeight(40);
  top->SetAlign(alTop);
  top->SetParent(&form);
  TTestPanel* client = new TTestPanel(&form);
  client->SetAlign(alClient);
  client->SetParent(&form);
  // Inside the frame the window will have, before there is a window.
  TRect before = form.ClientRect();
  EXPECT_LT(before.Width(), 300);
  EXPECT_EQ(client->BoundsRect(), Rect(0, 40, before.Right, before.Bottom));

  form.Show();
  ASSERT_TRUE(client->HandleAllocated());
  EXPECT_EQ(form.ClientRect(), before);
  form.SetBounds(10, 10, 250, 120);
  Application->ProcessMessages();
  // The children share the client area inside the frame the window system draws.
  const int cw = form.ClientWidth(), ch = form.ClientHeight();
  EXPECT_EQ(top->BoundsRect(), Rect(0, 0, cw, 40));
  EXPECT_EQ(client->BoundsRect(), Rect(0, 40, cw, ch));
  // The windows went along.
  RECT r;
  GetWindowRect(client->Handle(), &r);
  const TPoint origin = form.ClientOrigin();
  EXPECT_EQ(r, Rect(origin.X, origin.Y + 40, origin.X + cw, origin.Y + ch));

  // Resizing the window itself (as a user dragging the border) realigns too.
  MoveWindow(form.Handle(), 10, 10, 200, 100, TRUE);
  EXPECT_EQ(form.Width(), 200);
  EXPECT_EQ(client->BoundsRect(), Rect(0, 40, form.ClientWidth(), form.ClientHeight()));
  top->SetVisible(false);
  EXPECT_EQ(client->BoundsRect(), Rect(0, 0, form.ClientWidth(), form.ClientHeight()));
}

TEST_F(Align, AnchorsKeepTheDistancesToTheirEdges) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 300, 200);
  TRect client = form.ClientRect();
  struct TCase {
    TAnchors Anchors;
    TRect Expected;  // after the client area grew by 40 x 20
  };
  const TCase cases[] = {
      {{akLeft, akTop}, Bounds(100, 50, 60, 30)},
      {{akRight, akBottom}, Bounds(140, 70, 60, 30)},
      {{akLeft, akTop, akRight}, Bounds(100, 50, 100, 30)},
      {{akLeft, akTop, akRight, akBottom}, Bounds(100, 50, 100, 50)},
      {{}, Bounds(120, 60, 60, 30)},  // keeps its place to the centre
  };
  std::vector<TControl*> controls;
  for (const TCase& c : cases) {
    TControl* shape = new TTestShape(&form);
    shape->SetBounds(100, 50, 60, 30);
    shape->SetAnchors(c.Anchors);
    shape->SetParent(&form);
    controls.push_back(shape);
  }
  form.SetClientWidth(client.Width() + 40);
  form.SetClientHeight(client.Height() + 20);
  for (size_t i = 0; i < controls.size(); ++i) EXPECT_EQ(controls[i]->BoundsRect(), cases[i].Expected) << i;

  // Shrinking back gives the first places again; a move by the program is the new rule.
  form.Show();
  form.SetBounds(0, 0, 300, 200);
  for (TControl* c : controls) EXPECT_EQ(c->BoundsRect(), Bounds(100, 50, 60, 30));
  controls[1]->SetLeft(10);
  form.SetWidth(310);
  EXPECT_EQ(controls[1]->BoundsRect(), Bounds(20, 50, 60, 30));
}

TEST_F(Align, AReadParentLaysOutItsManyChildrenOnceTheyAreAllLoaded) {
  RegisterClass(TCountingPanel::StaticClass());
  String text = "object F: TForm\n object P: TCountingPanel\n  Width = 200\n  Height = 100\n";
  text += "  object Top: TTestShape\n   Height = 10\n   Align = alTop\n  end\n";
  for (int i = 0; i < 500; ++i) text += "  object S" + std::to_string(i) + ": TTestShape\n  end\n";
  text += " end\nend\n";
  TForm form(nullptr);
  ReadComponentFromText(text, &form);
  UnRegisterClass(TCountingPanel::StaticClass());
  auto* panel = static_cast<TCountingPanel*>(form.FindComponent("P"));
  ASSERT_NE(panel, nullptr);
  ASSERT_EQ(panel->ControlCount(), 501);
  // Each child's Loaded asks for a layout; they wait for the end of the load.
  EXPECT_EQ(panel->Layouts, 1);
  EXPECT_EQ(static_cast<TControl*>(form.FindComponent("Top"))->BoundsRect(), Rect(0, 0, 200, 10));
}

}  // namespace
}  // namespace test_controls
