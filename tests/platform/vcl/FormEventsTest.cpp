// The form's events: OnShow/OnHide around the window's showing, OnActivate/OnDeactivate as
// the focus moves between forms, OnPaint on the form's canvas, OnResize after a size change;
// and the z-order of sibling controls.
#include "ControlFixture.h"
#include "platform/user/Activation.h"
#include "platform/user/Input.h"
#include "platform/user/MessageQueue.h"

namespace test_controls {
namespace {

using FormEvents = ControlTest;

TEST_F(FormEvents, ShowHideActivateDeactivate) {
  std::vector<String> log;
  auto logger = [&](const char* what) {
    return [&log, what](TObject* s) {
      auto* f = static_cast<TCustomForm*>(s);
      log.push_back(Format("%s %s %d", what, f->Name(), IsWindowVisible(f->Handle())));
    };
  };
  TForm* a = TForm::CreateNew(Application);
  a->SetName("A");
  TForm* b = TForm::CreateNew(Application);
  b->SetName("B");
  for (TForm* f : {a, b}) {
    f->SetOnShow(logger("show"));
    f->SetOnHide(logger("hide"));
    f->SetOnActivate(logger("activate"));
    f->SetOnDeactivate(logger("deactivate"));
  }
  a->Show();
  b->Show();
  a->SetFocus();
  b->Hide();
  EXPECT_EQ(log, (std::vector<String>{"show A 0", "activate A 1", "show B 0", "deactivate A 1", "activate B 1",
                                       "deactivate B 1", "activate A 1", "hide B 1"}));
  EXPECT_EQ(Screen->ActiveForm(), a);
  EXPECT_FALSE(IsWindowVisible(b->Handle()));
}

TEST_F(FormEvents, ActivationGivesTheKeyboardBackToTheActiveControl) {
  TTestForm* a;
  Application->CreateForm(a);
  a->Show();
  a->Panel1->SetFocus();
  TForm* b = TForm::CreateNew(Application);
  std::vector<WORD> keys;
  b->SetOnKeyDown([&](TObject*, WORD& key, TShiftState) { keys.push_back(key); });
  b->Show();  // a form without controls takes the keys itself
  EXPECT_EQ(GetFocus(), b->Handle());
  PressKey('K');
  EXPECT_EQ(keys, (std::vector<WORD>{'K'}));

  SetActiveWindow(a->Handle());
  EXPECT_TRUE(a->Panel1->Focused());
  EXPECT_EQ(Screen->ActiveForm(), a);
  EXPECT_EQ(Screen->ActiveControl(), a->Panel1);
  b->SetWindowState(wsMaximized);  // kept for the next show while hidden
  b->Hide();
  EXPECT_EQ(b->WindowState(), wsMaximized);
}

TEST_F(FormEvents, PaintAndResize) {
  TForm* form = TForm::CreateNew(Application);
  form->SetBounds(0, 0, 100, 80);
  form->SetOnPaint([&](TObject*) {
    form->Canvas()->Brush()->SetColor(clFuchsia);
    form->Canvas()->FillRect(Rect(10, 10, 20, 20));
  });
  std::vector<TSize> sizes;
  form->SetOnResize([&](TObject*) { sizes.push_back({form->Width(), form->Height()}); });
  form->Show();
  Application->ProcessMessages();
  TPoint in = form->ClientToScreen({15, 15}), out = form->ClientToScreen({25, 25});
  EXPECT_EQ(Display->ScreenPixel(in.X, in.Y), ColorToRGB(clFuchsia));
  EXPECT_EQ(Display->ScreenPixel(out.X, out.Y), ColorToRGB(clBtnFace));
  form->SetBounds(0, 0, 120, 80);
  form->SetLeft(5);  // a move is no resize
  MoveWindow(form->Handle(), 5, 0, 130, 90, TRUE);
  EXPECT_EQ(sizes, (std::vector<TSize>{{120, 80}, {130, 90}}));
}

TEST_F(FormEvents, BorderWidthAndZOrderOfSiblings) {
  TTestForm* form;
  Application->CreateForm(form);
  form->Show();
  form->Panel1->SetBorderWidth(4);
  Application->ProcessMessages();
  EXPECT_EQ(form->Panel1->ClientRect(), Rect(0, 0, 112, 92));
  TPoint origin = form->Panel1->ClientOrigin();
  EXPECT_EQ(origin.X, form->ClientOrigin().X + 10 + 4);
  // The band is the panel's background; the shape moved in by the band.
  TPoint shape = form->Shape1->ClientToScreen({0, 0});
  EXPECT_EQ(shape.X, origin.X + 10);
  EXPECT_EQ(Display->ScreenPixel(shape.X, shape.Y), ColorToRGB(clLime));
  EXPECT_EQ(Display->ScreenPixel(origin.X - 2, origin.Y + 5), ColorToRGB(clRed));

  // Panel2 moved over Panel1's place: the later in z-order shows.
  form->Panel2->SetBounds(10, 10, 90, 100);
  Application->ProcessMessages();
  TPoint p = form->ClientToScreen({50, 90});
  EXPECT_EQ(Display->ScreenPixel(p.X, p.Y), ColorToRGB(clBtnFace));
  form->Panel1->BringToFront();
  Application->ProcessMessages();
  EXPECT_EQ(form->Controls(1), form->Panel1);
  EXPECT_EQ(Display->ScreenPixel(p.X, p.Y), ColorToRGB(clRed));
  form->Panel1->SendToBack();
  Application->ProcessMessages();
  EXPECT_EQ(form->Controls(0), form->Panel1);
  EXPECT_EQ(Display->ScreenPixel(p.X, p.Y), ColorToRGB(clBtnFace));
}

}  // namespace
}  // namespace test_controls
