// Test helpers for the themes: themes switched on for the test, a DC on a picture of one
// marker colour, and every part and state the classes draw.
#pragma once

#include <gtest/gtest.h>

#include <vector>

#include "platform/themes/ThemeDraw.h"
#include "platform/themes/Themes.h"
#include "tests/platform/gdi/TextFixture.h"

inline constexpr DWORD kMarker = 0xFF123456;  // opaque: every theme write shows by its alpha 0

class ThemesOn : public ::testing::Test {
 protected:
  void SetUp() override { SetThemeActive(TRUE); }
  void TearDown() override { SetThemeActive(FALSE); }
};

// A theme handle closed at the end of the scope.
struct TTheme {
  HTHEME Handle;
  explicit TTheme(const char* cls, HWND window = nullptr) : Handle(OpenThemeData(window, cls)) {}
  ~TTheme() { CloseThemeData(Handle); }
  operator HTHEME() const { return Handle; }
};

inline std::vector<DWORD> PixelsOf(const TDibDC& d) {
  const DWORD* p = reinterpret_cast<const DWORD*>(d.Bits);
  return std::vector<DWORD>(p, p + std::size_t(d.Width) * d.Height);
}

struct TMarkedDC : TDibDC {
  explicit TMarkedDC(int w = 80, int h = 60) : TDibDC(w, h) { Fill(kMarker); }
  std::vector<DWORD> Pixels() const { return PixelsOf(*this); }
  // What drawing changed: the bounding box of the pixels that differ from the marker, and their count.
  TInk Changed() { return InkOf(*this, kMarker); }
};

// Whether every pixel of inner lies in outer (an empty inner always does).
inline bool Inside(const TRect& inner, const TRect& outer) {
  return inner.IsEmpty() || (inner.Left >= outer.Left && inner.Top >= outer.Top && inner.Right <= outer.Right &&
                             inner.Bottom <= outer.Bottom);
}

// Every class with the parts and states it draws, found by asking the theme itself.
struct TPartState {
  const char* Class;
  int Part, State;
};
inline std::vector<TPartState> AllPartStates() {
  static const char* const classes[] = {"WINDOW", "BUTTON", "SCROLLBAR", "TAB", "EDIT", "LISTBOX", "COMBOBOX", "GLOBALS"};
  std::vector<TPartState> all;
  TDibDC probe(4, 4);
  for (const char* cls : classes) {
    TTheme theme(cls);
    for (int part = 1; part <= 40; ++part)
      for (int state = 1; state <= 20; ++state) {
        const RECT r{0, 0, 1, 1};
        if (DrawThemeBackground(theme, probe.DC, part, state, &r, nullptr) == S_OK) all.push_back({cls, part, state});
      }
  }
  return all;
}
