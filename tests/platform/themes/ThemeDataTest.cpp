// Opening and closing theme data: null with themes off and for unknown classes, class lists,
// stale handles, and the per-window theme settings.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "tests/platform/themes/ThemeFixture.h"

namespace {

// Follows theme handles from opening to closing, along with the settings that decide whether a
// class opens at all. A handle does not say which class it has, so Drawable records which part and
// state pairs it draws, and ClassDrawn compares that signature with freshly opened references.
// That comparison needs themes switched on, which the fixture does; the first test runs without
// the fixture and needs them off. The two window values serve only to tell windows apart.
const HWND kWindow(0x1234u), kOther(0x5678u);

// Which parts and states a handle draws: a class's signature.
std::vector<bool> Drawable(HTHEME theme) {
  // Only the return codes count, so a tiny surface is enough.
  TDibDC d(4, 4);
  const RECT r{0, 0, 4, 4};
  // Bits are stored part by part with 16 states each, 480 in all, so two signatures can be
  // compared position by position.
  std::vector<bool> bits;
  for (int part = 1; part <= 30; ++part)
    for (int state = 1; state <= 16; ++state)
      bits.push_back(DrawThemeBackground(theme, d.DC, part, state, &r, nullptr) == S_OK);
  return bits;
}

// The class a handle draws, by comparing its signature with those of the classes opened by
// their exact names ("" when none matches).
std::string ClassDrawn(HTHEME theme) {
  const std::vector<bool> bits = Drawable(theme);
  for (const char* cls : {"WINDOW", "BUTTON", "SCROLLBAR", "TAB", "EDIT", "LISTBOX", "COMBOBOX", "GLOBALS"}) {
    // References are opened without a window, so a class redirection set on kWindow does not reach
    // them.
    TTheme reference(cls);
    if (Drawable(reference) == bits) return cls;
  }
  return "";
}

TEST(ThemeData, NothingOpensWhileThemesAreOff) {
  ASSERT_FALSE(IsThemeActive());
  for (const char* cls : {"WINDOW", "BUTTON", "SCROLLBAR", "TAB", "EDIT", "LISTBOX", "COMBOBOX", "GLOBALS"})
    EXPECT_FALSE(OpenThemeData(kWindow, cls)) << cls;
  EXPECT_FALSE(OpenThemeData(nullptr, L"WINDOW"));
}

using ThemeDataOn = ThemesOn;

TEST_F(ThemeDataOn, EachClassOpensByNameInAnyCaseAndTheFirstKnownOfAListWins) {
  // Unknown names are skipped and blanks around a name are dropped: "Explorer::Fancy; button"
  // passes over its first entry and opens BUTTON, while "TAB;WINDOW" stops at TAB.
  const struct { const char* List; const char* Drawn; } cases[] = {
      {"WINDOW", "WINDOW"},     {"button", "BUTTON"},       {"ScrollBar", "SCROLLBAR"},
      {"TAB", "TAB"},           {"Edit", "EDIT"},           {"LISTBOX", "LISTBOX"},
      {"combobox", "COMBOBOX"}, {"GLOBALS", "GLOBALS"},     {"Explorer::Fancy; button", "BUTTON"},
      {"TAB;WINDOW", "TAB"},    {" window ;EDIT", "WINDOW"},
  };
  // A set drops equal signatures, so a size of eight proves that they all differ. ClassDrawn
  // returns the first match and could name the wrong class otherwise.
  std::set<std::vector<bool>> signatures;
  for (const char* cls : {"WINDOW", "BUTTON", "SCROLLBAR", "TAB", "EDIT", "LISTBOX", "COMBOBOX", "GLOBALS"}) {
    TTheme theme(cls);
    signatures.insert(Drawable(theme));
  }
  ASSERT_EQ(signatures.size(), 8u);  // the classes tell apart by what they draw
  for (const auto& c : cases) {
    TTheme theme(c.List);
    ASSERT_TRUE(theme.Handle) << c.List;
    EXPECT_EQ(ClassDrawn(theme), c.Drawn) << c.List;
  }
  // A bare handle from the wide overload has no TTheme to close it, hence the explicit close
  // below.
  const HTHEME wide = OpenThemeData(nullptr, L"Scrollbar");
  EXPECT_EQ(ClassDrawn(wide), "SCROLLBAR");
  CloseThemeData(wide);
}

// A name must match as a whole: "WINDOWS" and "BUTTON2" merely begin with a known class, and the
// blank inside "WIN DOW" is not removed.
TEST_F(ThemeDataOn, UnknownClassesAndMissingListsGiveNull) {
  for (const char* list : {"", ";", "WINDOWS", "BUTTON2", "Status; Rebar", "WIN DOW"})
    EXPECT_FALSE(OpenThemeData(kWindow, list)) << list;
  // The cast picks the narrow overload; a plain nullptr would fit both.
  EXPECT_FALSE(OpenThemeData(kWindow, static_cast<const char*>(nullptr)));
  EXPECT_FALSE(OpenThemeData(kWindow, L"BUTT\u00D6N"));
}

TEST_F(ThemeDataOn, TheApplicationPropertiesChooseWhatMayBeThemed) {
  // WINDOW depends on the non-client flag and BUTTON on the controls flag, while GLOBALS opens
  // when either is set.
  const struct { DWORD Allowed; bool Window, Button, Globals; } cases[] = {
      {STAP_ALLOW_NONCLIENT | STAP_ALLOW_CONTROLS, true, true, true},
      {STAP_ALLOW_NONCLIENT, true, false, true},
      {STAP_ALLOW_CONTROLS, false, true, true},
      {0, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Allowed);
    SetThemeAppProperties(c.Allowed);
    TTheme window("WINDOW"), button("BUTTON"), globals("GLOBALS");
    EXPECT_EQ(bool(window.Handle), c.Window);
    EXPECT_EQ(bool(button.Handle), c.Button);
    EXPECT_EQ(bool(globals.Handle), c.Globals);
  }
  // The fixture only switches themes on and off, so the flags have to be put back here for the
  // tests that follow.
  SetThemeAppProperties(STAP_ALLOW_NONCLIENT | STAP_ALLOW_CONTROLS);
}

TEST_F(ThemeDataOn, ClosedHandlesAreStaleEverywhere) {
  TMarkedDC d;
  const RECT r{10, 10, 40, 30};
  const HTHEME theme = OpenThemeData(nullptr, "BUTTON");
  // Shows that the handle works while open, so the later E_HANDLE results come from closing it.
  ASSERT_EQ(DrawThemeBackground(theme, d.DC, BP_PUSHBUTTON, PBS_NORMAL, &r, nullptr), S_OK);
  EXPECT_EQ(CloseThemeData(theme), S_OK);
  EXPECT_EQ(CloseThemeData(theme), E_HANDLE);
  // A handle opened afterwards may reuse the slot but not the value.
  TTheme next("BUTTON");
  EXPECT_NE(next.Handle, theme);
  // Wipes the button drawn before the close, so that the check of Changed below sees only what the
  // stale calls did.
  d.Fill(kMarker);
  EXPECT_EQ(DrawThemeBackground(theme, d.DC, BP_PUSHBUTTON, PBS_NORMAL, &r, nullptr), E_HANDLE);
  EXPECT_EQ(DrawThemeText(theme, d.DC, BP_PUSHBUTTON, PBS_NORMAL, "x", -1, 0, 0, &r), E_HANDLE);
  RECT content;
  SIZE size;
  COLORREF color;
  EXPECT_EQ(GetThemeBackgroundContentRect(theme, d.DC, BP_PUSHBUTTON, PBS_NORMAL, &r, &content), E_HANDLE);
  EXPECT_EQ(GetThemePartSize(theme, d.DC, BP_CHECKBOX, 1, nullptr, TS_TRUE, &size), E_HANDLE);
  EXPECT_EQ(GetThemeColor(theme, BP_PUSHBUTTON, 1, TMT_FILLCOLOR, &color), E_HANDLE);
  // This function answers yes or no and has no error code; a stale handle gives no.
  EXPECT_FALSE(IsThemeBackgroundPartiallyTransparent(theme, BP_PUSHBUTTON, 1));
  EXPECT_TRUE(d.Changed().Box.IsEmpty());
  EXPECT_EQ(CloseThemeData(nullptr), E_HANDLE);
  EXPECT_EQ(DrawThemeBackground(HTHEME(0xDEADBEEFu), d.DC, 1, 1, &r, nullptr), E_HANDLE);
}

TEST_F(ThemeDataOn, AWindowKnowsItsOpenThemeUntilItIsClosed) {
  EXPECT_FALSE(GetWindowTheme(kWindow));
  const HTHEME first = OpenThemeData(kWindow, "BUTTON");
  EXPECT_EQ(GetWindowTheme(kWindow), first);
  const HTHEME second = OpenThemeData(kWindow, "EDIT");
  EXPECT_EQ(GetWindowTheme(kWindow), second);
  EXPECT_FALSE(GetWindowTheme(kOther));
  // Closing the older handle must not clear the window's record of the newer one.
  CloseThemeData(first);
  EXPECT_EQ(GetWindowTheme(kWindow), second);
  CloseThemeData(second);
  EXPECT_FALSE(GetWindowTheme(kWindow));
}

TEST_F(ThemeDataOn, SetWindowThemeTurnsAWindowOffOrRedirectsItsClass) {
  // A single blank for both names switches theming off for this window alone; kOther still opens
  // BUTTON.
  ASSERT_EQ(SetWindowTheme(kWindow, " ", " "), S_OK);
  EXPECT_FALSE(OpenThemeData(kWindow, "BUTTON"));
  TTheme other("BUTTON", kOther);
  EXPECT_TRUE(other.Handle);

  // From here on, a request for any class on kWindow is answered from this list, so asking for
  // BUTTON yields a handle that draws as EDIT.
  SetWindowTheme(kWindow, nullptr, "EDIT");
  {
    TTheme redirected("BUTTON", kWindow);
    EXPECT_EQ(ClassDrawn(redirected), "EDIT");
  }
  SetWindowTheme(kWindow, L"", L"");
  {
    TTheme back("BUTTON", kWindow);
    EXPECT_EQ(ClassDrawn(back), "BUTTON");
  }
  EXPECT_EQ(SetWindowTheme(nullptr, " ", " "), E_HANDLE);
}

}  // namespace
