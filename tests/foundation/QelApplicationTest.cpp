// The application object: timer identifiers, stopwatch, pattern bitmap, registry path, theme
// switch, the theme notification, ending the session and the exception texts.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "foundation/QelControlGeometry.h"
#include "foundation/QelIniCtrl.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/Painting.h"
#include "platform/themes/Themes.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "tests/foundation/QelAppFixture.h"

namespace {

using QelApplicationTest = QelAppTest;

TEST_F(QelApplicationTest, StartsWithTheDocumentedDefaults) {
  EXPECT_EQ(App->Options().Mask(), 54u);
  EXPECT_EQ(App->LogMask(), "#tdl");
  EXPECT_EQ(App->Timers()->MinInterval(), 50);
  EXPECT_NE(App->Ini(), nullptr);
  EXPECT_TRUE(App->EditMode() == TQelEditMode{emInsert});
  EXPECT_FALSE(App->IsPrevRunning());
  EXPECT_GT(App->TimerFrequency(), 0);
  EXPECT_GT(App->CheckDefWidth(), 0);
  EXPECT_EQ(App->CheckCustomWidth(), 0);
}

TEST_F(QelApplicationTest, TimerIdentifiersStartAtFD01AndAreReused) {
  int fired = 0;
  // 64769 is 0xFD01, the first identifier. The second timer has no handler, and its ticks during
  // Run must do no harm.
  const std::uint16_t first = App->AddTimer(100, [&](TObject*) { ++fired; });
  EXPECT_EQ(first, 64769);
  EXPECT_EQ(App->AddTimer(100, nullptr), 64770);
  // Run advances 40 steps of 10 ms, so a 100 ms timer falls due at 100, 200, 300 and 400.
  Run(400);
  EXPECT_EQ(fired, 4);
  App->RemoveTimer(first);
  EXPECT_EQ(App->GetTimer(first), nullptr);
  // The identifier freed above is handed out again before a higher one. With 64770 still running,
  // that makes the two timers counted below.
  EXPECT_EQ(App->AddTimerExt(100, 1, true, nullptr), 64769);
  App->RemoveTimer(12);  // not an application identifier: nothing happens
  EXPECT_EQ(App->Timers()->Count(), 2);
}

TEST_F(QelApplicationTest, TimerIdentifiersRunOutAfter250) {
  // Fills each slot with a timer; the next request gets 0, which is no identifier but the sign
  // that none is left.
  for (int i = 0; i < QelTimerSlots; ++i) ASSERT_NE(App->AddTimer(50, nullptr), 0);
  EXPECT_EQ(App->AddTimer(50, nullptr), 0);
}

TEST_F(QelApplicationTest, StopwatchMeasuresOnTheClockAndStartsFromZero) {
  std::int64_t now = 0;
  QueryPerformanceCounter(&now);
  // Before STWStart the start mark is zero, so the result is the whole counter divided by
  // TimerFrequency. The tolerance covers rounding in the division.
  EXPECT_NEAR(static_cast<double>(App->STWStopExt()), static_cast<double>(now) / App->TimerFrequency(), 0.01);
  App->STWStart();
  AdvanceVirtualClock(1234);
  EXPECT_EQ(App->STWStop(), 1234);
  AdvanceVirtualClock(6);
  // The virtual clock moves only when told to, so exact values can be expected: 1234 + 6 = 1240
  // since the one start.
  EXPECT_EQ(App->STWStop(), 1240);  // stopping does not reset the start
}

TEST_F(QelApplicationTest, BrushBitmapIsOneCheckerboardRedrawnOnlyForANewColour) {
  TBitmap* bmp = App->GetBrushBitmap(clRed);
  EXPECT_EQ(bmp->Width(), 8);
  EXPECT_EQ(bmp->Canvas()->Pixels(0, 0), clWhite);
  EXPECT_EQ(bmp->Canvas()->Pixels(1, 0), clRed);
  EXPECT_EQ(bmp->Canvas()->Pixels(0, 1), clRed);
  EXPECT_EQ(bmp->Canvas()->Pixels(1, 1), clWhite);
  // Blue serves as a mark: a redraw for the same red would paint over it, so finding it again
  // shows the bitmap was left alone.
  bmp->Canvas()->SetPixels(1, 0, clBlue);
  EXPECT_EQ(App->GetBrushBitmap(clRed), bmp);
  EXPECT_EQ(bmp->Canvas()->Pixels(1, 0), clBlue);  // same colour: not redrawn
  App->GetBrushBitmap(clLime);
  EXPECT_EQ(bmp->Canvas()->Pixels(1, 0), clLime);
  // The pattern bitmap has black where the brush bitmap was just given lime, so the brush colour
  // does not reach it.
  EXPECT_EQ(App->PatternBitmap()->Canvas()->Pixels(1, 0), clBlack);
  EXPECT_EQ(App->PatternBitmap(), App->PatternBitmap());
}

TEST_F(QelApplicationTest, DefaultRegistryPathJoinsCompanyTitleAndVersion) {
  Application->SetTitle("Showcase");
  // With no company or version set, their parts are left out instead of leaving empty steps
  // between backslashes.
  EXPECT_EQ(App->GetDefaultRegPath(), "Software\\Showcase\\");
  // The company brings its own trailing backslash, and the path must still hold just one after it.
  App->SetCompany("Qel\\");
  App->SetVersion("2.1");
  EXPECT_EQ(App->GetDefaultRegPath(), "Software\\Qel\\Showcase\\2.1\\");
}

TEST_F(QelApplicationTest, ThemesFollowThePlatformSwitchAndComeBackAfterBeingSwitchedOff) {
  EXPECT_FALSE(App->XPThemesSupported());
  EXPECT_TRUE(App->GetThemeModeSupported(ttmNone));
  EXPECT_FALSE(App->GetThemeModeSupported(ttmPlatform));
  App->SetUseXPThemes(false);
  App->SetUseXPThemes(true);  // refused: themes are not supported
  EXPECT_FALSE(App->UseXPThemes());
  SetThemeActive(TRUE);
  EXPECT_TRUE(App->XPThemesSupported());
  // The refused request is not remembered: when the platform theme becomes active, themes stay off
  // until they are asked for again.
  EXPECT_TRUE(App->UseXPThemes() == false);
  App->SetUseXPThemes(true);
  EXPECT_TRUE(App->UseXPThemes());
  App->SetUseXPThemes(false);
  // Switching off clears the platform's theme properties to 0, and switching on puts the
  // non-client and control flags back.
  EXPECT_EQ(GetThemeAppProperties(), 0u);
  EXPECT_FALSE(App->UseXPThemes());
  // The program's own switch-off does not make the session's theme unavailable.
  EXPECT_TRUE(App->XPThemesSupported());
  App->SetUseXPThemes(true);
  EXPECT_TRUE(App->UseXPThemes());
  EXPECT_EQ(GetThemeAppProperties(), STAP_ALLOW_NONCLIENT | STAP_ALLOW_CONTROLS);
  // The fixture's TearDown sets neither the theme switch nor these properties, so the test puts
  // them back for the tests that follow.
  SetThemeActive(FALSE);
  SetThemeAppProperties(STAP_ALLOW_NONCLIENT | STAP_ALLOW_CONTROLS);
}

TEST_F(QelApplicationTest, SwitchingThemesOffAndOnRedrawsTheFormsFrameEachTime) {
  SetThemeActive(TRUE);
  std::unique_ptr<TForm> form(new TForm(nullptr));
  form->SetBounds(10, 10, 300, 200);
  form->Show();
  Application->ProcessMessages();
  // Reads one pixel between the window's top edge and its client area. A window DC counts from the
  // outer corner, so half the client offset's Y lands in the frame and caption.
  const auto captionPixel = [&] {
    const HDC dc = GetWindowDC(form->Handle());
    const COLORREF c = GetPixel(dc, 60, GetClientOffset(form.get()).Y / 2);
    ReleaseDC(form->Handle(), dc);
    return c;
  };
  const COLORREF themed = captionPixel();
  App->SetUseXPThemes(false);
  // The frame is repainted while messages are handled, so the pixel is read only after this call.
  Application->ProcessMessages();
  const COLORREF classic = captionPixel();
  App->SetUseXPThemes(true);
  Application->ProcessMessages();
  EXPECT_NE(classic, themed);
  // Equality with the first reading shows that switching on again repainted the frame; otherwise
  // the classic colour would still be there.
  EXPECT_EQ(captionPixel(), themed);
  SetThemeActive(FALSE);
  SetThemeAppProperties(STAP_ALLOW_NONCLIENT | STAP_ALLOW_CONTROLS);
}

// Counts the theme messages a control hears.
template <class Base>
class TThemeListener : public Base {
 public:
  using Base::Base;
  // Library counts the library's own message and System the platform's, so a test can tell which
  // of the two reached a control.
  int Library = 0, System = 0;
  // Counts first and then hands the message to Base, so the control still does its normal work,
  // including whatever it passes on to its children.
  void WndProc(TMessage& Message) override {
    if (Message.Msg == CM_QELTHEMECHANGED) ++Library;
    if (Message.Msg == WM_THEMECHANGED) ++System;
    Base::WndProc(Message);
  }
};

// The label is a graphic control without a window, so only the library's message is expected of
// it. The inner panel shows that the notice goes deeper than the form's direct children.
TEST_F(QelApplicationTest, ThemeChangeReachesGraphicAndWindowedControlsOfVisibleForms) {
  auto form = std::unique_ptr<TThemeListener<TForm>>(new TThemeListener<TForm>(nullptr));
  auto* panel = new TThemeListener<TPanel>(form.get());
  panel->SetParent(form.get());
  auto* label = new TThemeListener<TLabel>(form.get());
  label->SetParent(form.get());
  auto* inner = new TThemeListener<TPanel>(form.get());
  inner->SetParent(panel);
  form->Show();
  App->DoThemeChange();
  // No messages are processed after DoThemeChange, so the notices must have been delivered by the
  // time it returns.
  EXPECT_EQ(form->Library, 1);
  EXPECT_EQ(form->System, 1);
  EXPECT_EQ(label->Library, 1);
  EXPECT_EQ(panel->Library, 1);
  EXPECT_EQ(panel->System, 1);
  EXPECT_EQ(inner->System, 1);
  form->Hide();
  App->DoThemeChange();
  // The hidden form itself still hears the library's message; only its children are passed over.
  EXPECT_EQ(form->Library, 2);
  EXPECT_EQ(label->Library, 1);  // a hidden form's controls are left alone
  EXPECT_EQ(panel->System, 1);
}

TEST_F(QelApplicationTest, EditModeChangeFiresOnlyOnChange) {
  int fired = 0;
  App->SetOnEditModeChange([&](TObject*) { ++fired; });
  // A new application object already has the mode {emInsert}, so this call changes nothing and
  // only the next one fires.
  App->SetEditMode({emInsert});
  App->SetEditMode({emCaps});
  EXPECT_EQ(fired, 1);
}

TEST_F(QelApplicationTest, QuitWindowsAsksTheSessionManagerAndTerminatesOnlyWhenItAccepts) {
  std::vector<std::vector<String>> asked;
  // The executor captures status by reference, so setting it to 0 below turns a refusing session
  // manager into an accepting one.
  int status = 1;
  App->SetCommandExecutor([&](const std::vector<String>& command) {
    asked.push_back(command);
    return status;
  });
  EXPECT_FALSE(App->QuitWindows(ecQuit));
  EXPECT_FALSE(Application->Terminated());
  status = 0;
  EXPECT_TRUE(App->QuitWindows(ecReboot));
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0], (std::vector<String>{"systemctl", "--no-ask-password", "poweroff"}));
  EXPECT_EQ(asked[1], (std::vector<String>{"systemctl", "--no-ask-password", "reboot"}));
  // Termination is checked after the messages have been handled, not directly after QuitWindows
  // returns.
  Application->ProcessMessages();
  EXPECT_TRUE(Application->Terminated());

  ::setenv("XDG_SESSION_ID", "c7", 1);
  // Restart here ends the login session named by XDG_SESSION_ID, not the machine, so it goes
  // through loginctl.
  EXPECT_TRUE(App->QuitWindows(ecRestart));
  EXPECT_EQ(asked.back(), (std::vector<String>{"loginctl", "--no-ask-password", "terminate-session", "c7"}));
  ::unsetenv("XDG_SESSION_ID");
  const std::size_t before = asked.size();
  // Without a session identifier the call fails before the executor runs, which is why the number
  // of commands stays the same.
  EXPECT_FALSE(App->QuitWindows(ecRestart));  // no session to end
  EXPECT_EQ(asked.size(), before);
}

TEST_F(QelApplicationTest, TheDefaultExecutorGivesTheProgramsExitStatus) {
  EXPECT_EQ(RunCommand({"true"}), 0);
  EXPECT_EQ(RunCommand({"sh", "-c", "exit 3"}), 3);
  // 127 is the shell's status for a command that was not found; an empty command gives the same.
  EXPECT_EQ(RunCommand({"/nonexistent/program"}), 127);
  EXPECT_EQ(RunCommand({}), 127);
}

// The fixture's App is a separate object and does not count as the global one. A second Init
// throws while the first object exists, and Done sets the pointer back to null.
TEST_F(QelApplicationTest, StartupAndShutdownMakeOneApplicationObject) {
  TQelApplication* app = InitQelApplication();
  EXPECT_EQ(QelApplication, app);
  EXPECT_THROW(InitQelApplication(), EInvalidOperation);
  DoneQelApplication();
  EXPECT_EQ(QelApplication, nullptr);
}

}  // namespace
