// The application loop: ProcessMessages, Run and Terminate, nested loops started from message
// handlers and driven by timer ticks, and exceptions routed to OnException/ShowException.
#include <stdexcept>

#include "AppFixture.h"
#include "platform/user/Timers.h"
#include "platform/user/Windows.h"
#include "platform/vcl/Timer.h"

namespace {

using ApplicationLoop = AppTest;

// Runs the application's message loop against a virtual clock: where a loop has to wait for a
// timer, time jumps to the next tick, so durations can be checked as exact numbers. Messages
// posted to the fixture's Window reach the test through OnMessage, and timers call their own
// handlers. Several handlers pump messages themselves, so one loop runs inside another and shares
// the same queue, tick counter and clock. Errors thrown by handlers are caught by the loop and go
// to OnException, or to the stream in Errors.
TEST_F(ApplicationLoop, ProcessMessagesHandlesEverythingPendingThenReturns) {
  std::vector<UINT> got;
  OnMessage = [&](TMessage& m) { got.push_back(m.Msg); };
  PostMessage(Window, WM_USER, 0, 0);
  PostMessage(Window, WM_USER + 1, 0, 0);
  SetTimer(Window, 1, 20, nullptr);
  // Makes the timer due before the pump starts, since ProcessMessages does not wait for it.
  AdvanceVirtualClock(20);
  Application->ProcessMessages();
  // The posted messages come first, in the order they were posted, and the timer after them.
  EXPECT_EQ(got, (std::vector<UINT>{WM_USER, WM_USER + 1, WM_TIMER}));
  EXPECT_FALSE(Application->Terminated());
  Application->ProcessMessages();  // nothing is due: returns without waiting
  EXPECT_EQ(got.size(), 3u);
  // The second call did not move the clock, so it did not wait.
  EXPECT_EQ(Elapsed(), 20u);
}

TEST_F(ApplicationLoop, RunEndsOnTerminateWithoutRealWaiting) {
  TTimer timer(nullptr);
  timer.SetInterval(20);
  int ticks = 0;
  // The handler itself ends the loop at the fifth tick; 5 ticks of 20 ms give the 100 ms checked
  // below.
  timer.SetOnTimer([&](TObject* sender) {
    EXPECT_EQ(sender, &timer);
    if (++ticks == 5) Application->Terminate();
  });
  Application->Run();
  EXPECT_TRUE(Application->Terminated());
  EXPECT_EQ(ticks, 5);
  EXPECT_EQ(Elapsed(), 100u);  // virtual time moved from tick to tick
}

TEST_F(ApplicationLoop, ANestedLoopInAHandlerRunsUntilTimerTicksEndIt) {
  // As a blocking transition does: a handler pumps until its timer has ticked 20 times.
  TTimer timer(nullptr);
  // Kept off until the handler starts it, so the 20 ticks are counted from the start of the nested
  // loop.
  timer.SetEnabled(false);
  timer.SetInterval(20);
  int ticks = 0;
  timer.SetOnTimer([&](TObject*) { ++ticks; });
  std::vector<String> log;
  OnMessage = [&](TMessage& m) {
    if (m.Msg == WM_USER) {
      log.push_back("start");
      // The loop below depends on this timer: its ticks are what raises the counter and ends the
      // loop.
      timer.SetEnabled(true);
      while (ticks < 20) Application->HandleMessage();
      timer.SetEnabled(false);
      log.push_back("end at " + std::to_string(Elapsed()));
    } else if (m.Msg == WM_USER + 1) {
      // Reached from inside the first handler, whose nested loop takes the second message from the
      // queue; that is why this entry stands between start and end in the log.
      log.push_back("other message");
    }
  };
  PostMessage(Window, WM_USER, 0, 0);
  PostMessage(Window, WM_USER + 1, 0, 0);
  Application->ProcessMessages();
  EXPECT_EQ(ticks, 20);
  // 20 ticks of 20 ms make 400.
  EXPECT_EQ(log, (std::vector<String>{"start", "other message", "end at 400"}));

  // The same with a loop that only ever processes what is pending, stepping time by hand.
  ticks = 0;
  timer.SetEnabled(true);
  // The clock moves 1 ms at a time for 400 ms, so a tick falls due on every twentieth step.
  for (int ms = 0; ms < 400; ++ms) {
    AdvanceVirtualClock(1);
    Application->ProcessMessages();
  }
  EXPECT_EQ(ticks, 20);
}

// A form-show hook as the form component installs it: the show posts a message whose
// arrival plays a 400 ms animation from the message loop, after the show has completed.
constexpr UINT CM_FXSHOWFORM = 0xB1B0;
// A window procedure cannot capture, so what ShowHook needs is held in globals; this one must be
// set before the form is shown.
WNDPROC gFormProc = nullptr;
// Points to a timer local to the test and is valid only while that test runs.
TTimer* gAnimationTimer = nullptr;
// Both the count of ticks and the end condition of the hook's loop, so it has to start from zero.
int gFrames = 0;
std::vector<String> gHookLog;

LRESULT ShowHook(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  // lParam is read as a WINDOWPOS only after the message is known to be one of the two position
  // messages.
  bool showing = (msg == WM_WINDOWPOSCHANGING || msg == WM_WINDOWPOSCHANGED) &&
                 (reinterpret_cast<const WINDOWPOS*>(lParam)->flags & SWP_SHOWWINDOW);
  if (showing && msg == WM_WINDOWPOSCHANGING) gHookLog.push_back("about to show");
  // The original procedure runs first for every message, so the code below sees the state after
  // the message was handled.
  LRESULT result = CallWindowProc(gFormProc, hwnd, msg, wParam, lParam);
  // Posted, not sent: the message waits in the queue until ShowWindow has returned and a loop
  // fetches it. Sending it would play the animation inside the show.
  if (showing && msg == WM_WINDOWPOSCHANGED) PostMessage(hwnd, CM_FXSHOWFORM, 0, 0);
  if (msg == CM_FXSHOWFORM) {
    gHookLog.push_back(IsWindowVisible(hwnd) ? "animating a visible form" : "animating a hidden form");
    // Pumping starts here, within the handling of one message; the ticks arrive through the nested
    // loop until 20 frames are counted.
    gAnimationTimer->SetEnabled(true);
    while (gFrames < 20) Application->HandleMessage();
    gAnimationTimer->SetEnabled(false);
  }
  return result;
}

TEST_F(ApplicationLoop, AShowHookPlaysItsAnimationFromTheLoop) {
  TTimer timer(nullptr);
  timer.SetEnabled(false);
  timer.SetInterval(20);
  timer.SetOnTimer([](TObject*) { ++gFrames; });
  gAnimationTimer = &timer;
  // These are globals, so what an earlier run left must be cleared.
  gFrames = 0;
  gHookLog.clear();
  WNDCLASSEX wc;
  wc.lpfnWndProc = &DefWindowProc;
  wc.lpszClassName = "TestForm";
  RegisterWindowClass(wc);
  HWND form = CreateWindowEx(0, "TestForm", "", WS_OVERLAPPEDWINDOW, 0, 0, 300, 200, HWND(),
                             HMENU(), HINSTANCE(), nullptr);
  // The hook goes in before ShowWindow, as the position messages it waits for are sent during that
  // call.
  gFormProc = reinterpret_cast<WNDPROC>(
      SetWindowLongPtr(form, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&ShowHook)));
  ShowWindow(form, SW_SHOW);
  EXPECT_EQ(gHookLog, (std::vector<String>{"about to show"}));
  EXPECT_EQ(gFrames, 0);  // nothing plays inside ShowWindow itself
  Application->ProcessMessages();
  EXPECT_EQ(gHookLog, (std::vector<String>{"about to show", "animating a visible form"}));
  EXPECT_EQ(gFrames, 20);
  // 20 frames of 20 ms; the show itself took no virtual time.
  EXPECT_EQ(Elapsed(), 400u);
  DestroyWindow(form);
}

TEST_F(ApplicationLoop, ReentrantLoopsNestAndTheOuterEndsLast) {
  TTimer timer(nullptr);
  timer.SetInterval(20);
  int ticks = 0;
  timer.SetOnTimer([&](TObject*) {
    // Posted at the third tick, while the loop of run 1 is pumping, so that loop is the one to
    // deliver it.
    if (++ticks == 3) PostMessage(Window, WM_USER, 2, 0);  // a second run starts inside the first
  });
  std::vector<String> log;
  OnMessage = [&](TMessage& m) {
    if (m.Msg != WM_USER) return;
    int id = static_cast<int>(m.WParam);
    // The limit is local to each call, while the ticks are shared. Run 1 starts at 0 and aims for
    // 10; run 2 starts at tick 3 and aims for 7, so it ends first and its ticks count for run 1 as
    // well.
    int until = ticks + (id == 1 ? 10 : 4);
    log.push_back("start " + std::to_string(id));
    while (ticks < until) Application->HandleMessage();
    log.push_back("end " + std::to_string(id) + " at tick " + std::to_string(ticks));
  };
  PostMessage(Window, WM_USER, 1, 0);
  Application->ProcessMessages();
  EXPECT_EQ(log, (std::vector<String>{"start 1", "start 2", "end 2 at tick 7", "end 1 at tick 10"}));
}

TEST_F(ApplicationLoop, ExceptionsFromHandlersGoToOnException) {
  OnMessage = [](TMessage& m) {
    // Three kinds of failure: an ordinary exception, the silent EAbort, and a standard exception
    // from outside the library's own classes.
    if (m.Msg == WM_USER) throw EInvalidOperation("Cannot do that");
    if (m.Msg == WM_USER + 1) throw EAbort("silent");
    if (m.Msg == WM_USER + 2) throw std::runtime_error("plain");
  };
  std::vector<String> seen;
  Application->SetOnException([&](TObject* sender, Exception& e) {
    EXPECT_EQ(sender, Application);
    seen.push_back(e.Message());
  });
  // All are queued before the loop starts, so the later ones are reached only if the loop survives
  // the earlier ones.
  for (UINT msg : {WM_USER, WM_USER + 1, WM_USER + 2}) PostMessage(Window, msg, 0, 0);
  PostMessage(Window, WM_USER + 3, 0, 0);
  bool reached = false;
  Application->SetOnMessage([&](MSG& msg, bool&) { reached |= msg.message == WM_USER + 3; });
  EXPECT_NO_THROW(Application->ProcessMessages());
  // EAbort is missing because it is not reported; the standard exception arrives as an Exception
  // with its text kept.
  EXPECT_EQ(seen, (std::vector<String>{"Cannot do that", "plain"}));
  EXPECT_TRUE(reached);  // the loop went on after the exceptions
  // With a handler installed nothing is written to the error stream.
  EXPECT_TRUE(Errors.str().empty());

  // Without a handler the message is shown; a failing handler is shown too.
  Application->SetOnException(nullptr);
  Application->SetTitle("Showcase");
  PostMessage(Window, WM_USER, 0, 0);
  Application->ProcessMessages();
  // The title goes in front and a full stop is added, which the thrown text does not have.
  EXPECT_EQ(Errors.str(), "Showcase: Cannot do that.\n");
  Errors.str("");
  // Only the handler's own exception is written out; the one it was called for does not appear.
  Application->SetOnException([](TObject*, Exception&) { throw EConvertError("handler broke"); });
  PostMessage(Window, WM_USER, 0, 0);
  Application->ProcessMessages();
  EXPECT_EQ(Errors.str(), "Showcase: handler broke.\n");
}

TEST_F(ApplicationLoop, TimerExceptionsNameTheTimerAndTicksGoOn) {
  TTimer timer(nullptr);
  timer.SetInterval(20);
  int ticks = 0;
  timer.SetOnTimer([&](TObject*) {
    // Counted before the throw; after it the count would stay at 0 and the loop below would not
    // end.
    ++ticks;
    throw EInvalidOperation("tick failed");
  });
  std::vector<TObject*> senders;
  Application->SetOnException([&](TObject* sender, Exception&) { senders.push_back(sender); });
  while (ticks < 3) Application->HandleMessage();
  // The sender is the timer and not Application, which is the sender for failing window messages.
  EXPECT_EQ(senders, (std::vector<TObject*>{&timer, &timer, &timer}));
}

TEST_F(ApplicationLoop, QuitMessagesEndRunAndWaitingForNothingRaises) {
  // Queued before Run begins, so Run finds it and ends without waiting.
  PostQuitMessage(0);
  Application->Run();
  EXPECT_TRUE(Application->Terminated());
  // Nothing queued, no timer: a blocking wait would never end.
  EXPECT_THROW(Application->HandleMessage(), EInvalidOperation);
}

TEST_F(ApplicationLoop, AnIdleHandlerThatIsNotDoneKeepsTheLoopFromWaiting) {
  int idles = 0;
  Application->SetOnIdle([&](TObject* sender, bool& done) {
    EXPECT_EQ(sender, Application);
    // False for the first two calls and true for the third, when the loop is allowed to wait.
    done = ++idles >= 3;
    // Gives the wait something to find. No timer runs here, so waiting on an empty queue would
    // raise an exception.
    if (done) PostMessage(HWND(), WM_USER, 0, 0);
  });
  Application->HandleMessage();  // idle, not done: returns at once
  Application->HandleMessage();
  EXPECT_EQ(idles, 2);
  Application->HandleMessage();  // done: waits, and a message is there
  EXPECT_EQ(idles, 3);
  // Not one of the three calls moved the clock.
  EXPECT_EQ(Elapsed(), 0u);
}

TEST_F(ApplicationLoop, IdentityAndLifetime) {
  EXPECT_TRUE(IsWindow(Application->Handle()));
  EXPECT_FALSE(IsWindowVisible(Application->Handle()));
  EXPECT_EQ(Application->Title(), "test_platform_vcl");
  EXPECT_NE(Application->ExeName().find("/test_platform_vcl"), String::npos);
  Application->SetTitle("Runtime examples");
  EXPECT_EQ(GetWindowTextString(Application->Handle()), "Runtime examples");
  EXPECT_THROW(InitApplication(), EInvalidOperation);
  // Saved first, because Application is null after DoneApplication.
  HWND handle = Application->Handle();
  DoneApplication();
  EXPECT_EQ(Application, nullptr);
  EXPECT_FALSE(IsWindow(handle));
  InitApplication();  // for the fixture's tear-down
  // The new object has to be given the fixture's stream again.
  Application->SetErrorStream(&Errors);
}

}  // namespace
