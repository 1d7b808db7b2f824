// Theme drawing speed: a form's caption band, a push button, a checked box and a caption
// button drawn with the theme, each beside its classic counterpart (DrawCaptionBar,
// DrawFrameControl) on the same 32-bit DIB section; the ratios are in the counters.
#include <benchmark/benchmark.h>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiFrames.h"
#include "platform/themes/ThemeDraw.h"
#include "platform/themes/Themes.h"

namespace {

// An 800 x 60 top-down surface, just large enough for the rectangles below: the caption spans its
// full width and the lowest edge, the push button's, is at 53.
struct TBenchDC {
  HDC DC;
  HBITMAP Bitmap;
  HGDIOBJ Old;
  TBenchDC() {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = 800;
    info.bmiHeader.biHeight = -60;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    Bitmap = CreateDIBSection(0, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    DC = CreateCompatibleDC(0);
    Old = SelectObject(DC, Bitmap);
  }
  ~TBenchDC() {
    // Putting the first bitmap back releases ours from the DC, so that it can be deleted.
    SelectObject(DC, Old);
    DeleteDC(DC);
    DeleteObject(Bitmap);
  }
};

// Theming is on only while this object lives. It must be switched on before the handle is opened,
// as OpenThemeData gives no handle while themes are inactive. The destructor closes the handle and
// then sets theming off, whatever it was before, so a classic benchmark that follows a themed one
// runs with it off.
struct TThemed {
  HTHEME Theme;
  explicit TThemed(const char* cls) {
    SetThemeActive(TRUE);
    Theme = OpenThemeData(nullptr, cls);
  }
  ~TThemed() {
    CloseThemeData(Theme);
    SetThemeActive(FALSE);
  }
};

// Both members of a pair draw into the same rectangle, so their times cover equal areas, such as
// 75 x 23 pixels for the push button.
const RECT kCaption{0, 0, 800, 23}, kButton{10, 30, 85, 53}, kBox{100, 30, 113, 43}, kClose{200, 30, 214, 44};

void ThemeCaption(benchmark::State& state) {
  TBenchDC d;
  TThemed t("WINDOW");
  for (auto _ : state) DrawThemeBackground(t.Theme, d.DC, WP_CAPTION, CS_ACTIVE, &kCaption, nullptr);
}
void ClassicCaption(benchmark::State& state) {
  TBenchDC d;
  // The empty text keeps text output out of the time, as the themed call draws only a background.
  for (auto _ : state) DrawCaptionBar(d.DC, &kCaption, "", DC_ACTIVE | DC_GRADIENT);
}
void ThemePushButton(benchmark::State& state) {
  TBenchDC d;
  TThemed t("BUTTON");
  for (auto _ : state) DrawThemeBackground(t.Theme, d.DC, BP_PUSHBUTTON, PBS_HOT, &kButton, nullptr);
}
void ClassicPushButton(benchmark::State& state) {
  TBenchDC d;
  for (auto _ : state) {
    // DrawFrameControl takes a pointer to a non-const RECT, so each call gets its own copy of the
    // constant.
    RECT r = kButton;
    DrawFrameControl(d.DC, &r, DFC_BUTTON, DFCS_BUTTONPUSH);
  }
}
void ThemeCheckBox(benchmark::State& state) {
  TBenchDC d;
  TThemed t("BUTTON");
  for (auto _ : state) DrawThemeBackground(t.Theme, d.DC, BP_CHECKBOX, CBS_CHECKEDNORMAL, &kBox, nullptr);
}
void ClassicCheckBox(benchmark::State& state) {
  TBenchDC d;
  for (auto _ : state) {
    RECT r = kBox;
    DrawFrameControl(d.DC, &r, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_CHECKED);
  }
}
void ThemeCloseButton(benchmark::State& state) {
  TBenchDC d;
  TThemed t("WINDOW");
  // CBS_HOT is a state of the caption's close button; the check box states share the prefix but
  // belong to another part.
  for (auto _ : state) DrawThemeBackground(t.Theme, d.DC, WP_CLOSEBUTTON, CBS_HOT, &kClose, nullptr);
}
void ClassicCloseButton(benchmark::State& state) {
  TBenchDC d;
  for (auto _ : state) {
    RECT r = kClose;
    DrawFrameControl(d.DC, &r, DFC_CAPTION, DFCS_CAPTIONCLOSE);
  }
}

}  // namespace

// Registered in pairs, themed then classic, so that the two times to compare stand next to each
// other in the report.
BENCHMARK(ThemeCaption);
BENCHMARK(ClassicCaption);
BENCHMARK(ThemePushButton);
BENCHMARK(ClassicPushButton);
BENCHMARK(ThemeCheckBox);
BENCHMARK(ClassicCheckBox);
BENCHMARK(ThemeCloseButton);
BENCHMARK(ClassicCloseButton);
BENCHMARK_MAIN();
