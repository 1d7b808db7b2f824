// Showing and closing forms: ShowModal disables the program's other windows, nests, and
// returns the modal result; Close with OnCloseQuery and the close actions; the main form's
// close ends the application; Position centres a form.
#include "ControlFixture.h"
#include "platform/base/Exceptions.h"
#include "platform/user/MessageQueue.h"
#include "platform/vcl/Timer.h"

namespace test_controls {
namespace {

using FormModal = ControlTest;

TEST_F(FormModal, NestedModalFormsDisableTheirOwnersAndReturnTheirResults) {
  TTestForm* main;
  Application->CreateForm(main);
  main->Show();
  TForm* b = TForm::CreateNew(Application);
  TForm* c = TForm::CreateNew(Application);
  // Starts at a value different from mrOk, so the later check shows that the nested ShowModal
  // really returned and stored its result.
  TModalResult resultC = -1;
  std::vector<String> seen;
  // One digit each for main, b and c, with 1 for an enabled window: "011" means that only main is
  // disabled.
  auto state = [&] {
    return Format("%d%d%d", IsWindowEnabled(main->Handle()), IsWindowEnabled(b->Handle()), IsWindowEnabled(c->Handle()));
  };
  TTimer timer(nullptr);
  timer.SetInterval(20);
  int step = 0;
  // ShowModal returns only when its loop ends, so the timer drives the test from inside the loops.
  // Tick 1 opens c from within this handler, so tick 2 has to arrive through the inner loop while
  // tick 1 is still on the stack. Giving c a result lets tick 1 go on and log "c done"; tick 3
  // then closes b.
  timer.SetOnTimer([&](TObject*) {
    switch (++step) {
      case 1:
        seen.push_back("in b: " + state());
        resultC = c->ShowModal();
        seen.push_back("c done: " + state());
        break;
      case 2:
        seen.push_back("in c: " + state());
        c->SetModalResult(mrOk);
        break;
      case 3: b->Close(); break;
    }
  });
  // Closing b without setting a modal result counts as mrCancel.
  EXPECT_EQ(b->ShowModal(), mrCancel);
  timer.SetEnabled(false);
  EXPECT_EQ(resultC, mrOk);
  EXPECT_EQ(seen, (std::vector<String>{"in b: 011", "in c: 001", "c done: 011"}));
  EXPECT_EQ(state(), "111");
  EXPECT_FALSE(b->Visible());
  EXPECT_FALSE(c->Visible());
  EXPECT_FALSE(b->FormState().Contains(fsModal));

  // A form that is already visible cannot be shown modally.
  main->Show();
  EXPECT_THROW(main->ShowModal(), EInvalidOperation);
}

TEST_F(FormModal, ModalLoopEndsOnRefusedCloseHideReleaseAndTermination) {
  TForm* form = TForm::CreateNew(Application);
  int queries = 0;
  // False for the first query (1 > 1), true from the second on (2 > 1).
  form->SetOnCloseQuery([&](TObject*, bool& canClose) { canClose = ++queries > 1; });
  TTimer timer(nullptr);
  timer.SetInterval(10);
  int ticks = 0;
  timer.SetOnTimer([&](TObject*) {
    ++ticks;
    form->SetModalResult(mrYes);  // the first is refused, the second taken
  });
  EXPECT_EQ(form->ShowModal(), mrYes);
  // Two ticks mean that the refused result did not end the loop, and that setting it again asked
  // the query again.
  EXPECT_EQ(ticks, 2);

  // Hidden, or released, while modal: the loop ends; the release waits for it.
  timer.SetOnTimer([&](TObject*) { form->Hide(); });
  EXPECT_EQ(form->ShowModal(), mrCancel);
  bool freed = false;
  form->SetOnDestroy([&](TObject*) { freed = true; });
  timer.SetOnTimer([&](TObject*) { form->Release(); });
  EXPECT_EQ(form->ShowModal(), mrCancel);
  EXPECT_FALSE(freed);
  // The timer has to stop before the queue is handled: its handler still calls Release on the form
  // that ProcessMessages is about to destroy.
  timer.SetEnabled(false);
  Application->ProcessMessages();
  EXPECT_TRUE(freed);

  TForm* other = TForm::CreateNew(Application);
  timer.SetOnTimer([&](TObject*) { Application->Terminate(); });
  timer.SetEnabled(true);
  EXPECT_EQ(other->ShowModal(), mrCancel);
  EXPECT_TRUE(Application->Terminated());
}

TEST_F(FormModal, CloseActions) {
  struct TCase {
    TCloseAction Action;
    bool Visible;
    bool Freed;
    TWindowState State;
  };
  const TCase cases[] = {
      {caHide, false, false, wsNormal},
      {caNone, true, false, wsNormal},
      {caMinimize, true, false, wsMinimized},
      {caFree, false, true, wsNormal},
  };
  for (const TCase& c : cases) {
    TForm* form = TForm::CreateNew(Application);
    // Lives for one pass only, as does the form whose OnDestroy writes to it by reference; a form
    // that survives its close is therefore deleted before the pass ends.
    bool freed = false;
    form->SetOnDestroy([&](TObject*) { freed = true; });
    form->SetOnClose([&](TObject*, TCloseAction& action) {
      // The handler is offered caHide as the default and replaces it with the row's action.
      EXPECT_EQ(action, caHide);
      action = c.Action;
    });
    form->Show();
    SendMessage(form->Handle(), WM_CLOSE, 0, 0);  // as the frame's close button does
    EXPECT_FALSE(freed) << c.Action;              // freed only once the queue is handled
    Application->ProcessMessages();
    EXPECT_EQ(freed, c.Freed) << c.Action;
    if (!freed) {
      EXPECT_EQ(form->Visible(), c.Visible) << c.Action;
      EXPECT_EQ(form->WindowState(), c.State) << c.Action;
      delete form;
    }
  }
}

TEST_F(FormModal, CloseQueryRefusesAndTheMainFormEndsTheProgram) {
  TTestForm* main;
  Application->CreateForm(main);
  bool allow = false;
  int closes = 0;
  main->SetOnCloseQuery([&](TObject*, bool& canClose) { canClose = allow; });
  main->SetOnClose([&](TObject*, TCloseAction&) { ++closes; });
  TTimer timer(nullptr);
  timer.SetInterval(50);
  // The tick at 50 ms still finds allow false. It is set only after that Close, so the tick at 100
  // ms succeeds. OnClose counts one call, because a refused query never reaches it.
  timer.SetOnTimer([&](TObject*) {
    main->Close();
    allow = true;
  });
  Application->Run();  // shows the main form; ends when it closes
  EXPECT_TRUE(Application->Terminated());
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(Elapsed(), 100u);  // the first close was refused
  // Closing the main form ends the run but does not free the form, so the screen still lists it.
  EXPECT_EQ(Screen->FormCount(), 1);
  EXPECT_EQ(Screen->Forms(0), main);
}

TEST_F(FormModal, PositionPlacesTheFormWhenShown) {
  TForm* main = TForm::CreateNew(Application);
  main->SetBounds(40, 30, 200, 100);
  Application->SetMainForm(main);
  TForm* form = TForm::CreateNew(Application);
  form->SetBounds(0, 0, 100, 50);
  // Centring adds half the difference in size to the other form's corner: 40 + (200 - 100) / 2 =
  // 90 and 30 + (100 - 50) / 2 = 55. The main form is never shown here; its bounds are enough.
  const std::pair<TPosition, TPoint> cases[] = {
      {poDesigned, {0, 0}},
      {poScreenCenter, {(640 - 100) / 2, (480 - 50) / 2}},
      {poDesktopCenter, {(640 - 100) / 2, (480 - 50) / 2}},
      {poMainFormCenter, {40 + 50, 30 + 25}},
      {poOwnerFormCenter, {40 + 50, 30 + 25}},  // owned by the application: the main form
  };
  for (auto [position, expected] : cases) {
    // Back to the corner on each pass. The last two rows expect the same point, so a place left
    // over from one would otherwise satisfy the other.
    form->SetLeft(0);
    form->SetTop(0);
    form->SetPosition(position);
    form->Show();
    EXPECT_EQ(form->BoundsRect().TopLeft(), expected) << position;
    RECT r;
    GetWindowRect(form->Handle(), &r);
    EXPECT_EQ(r.TopLeft(), expected) << position;
    // The place is worked out on showing, so the form is hidden to let the next Show do it again.
    form->Hide();
  }
}

}  // namespace
}  // namespace test_controls
