// Text speed: DrawTextW of a 1000-character paragraph wrapped into a 640-pixel rectangle, and
// the same layout measured only (DT_CALCRECT), on a 32-bit DIB section.
#include <benchmark/benchmark.h>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiText.h"

namespace {

// Stepping by 7 through 16 words visits each word once before repeating, since 7 and 16 share no
// factor: indices 0, 7, 14, 5, 12 give "transition a old slowly window".
String Paragraph() {
  const String words[] = {"transition", "of", "the", "panel", "fades", "slowly", "into", "a",
                          "new", "colour", "while", "lock", "window", "keeps", "old", "picture"};
  String text;
  for (int i = 0; text.size() < 1000; ++i) {
    if (!text.empty()) text += ' ';
    text += words[(i * 7) % 16];
  }
  // The loop stops at or past 1000 characters; the cut, perhaps inside a word, makes the length
  // exact, which the item count of 1000 per iteration relies on.
  text.resize(1000);
  return text;
}

struct TBenchDC {
  HDC DC;
  HBITMAP Bitmap;
  HFONT Font;
  TBenchDC() {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = 640;
    // A negative height makes the rows run top-down.
    info.bmiHeader.biHeight = -400;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    Bitmap = CreateDIBSection(0, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    DC = CreateCompatibleDC(0);
    SelectObject(DC, Bitmap);
    LOGFONT lf;
    // Negative asks for a character height of 12 pixels rather than a cell height.
    lf.lfHeight = -12;
    SetLogFontFace(lf, "Segoe UI");
    Font = CreateFontIndirect(&lf);
    SelectObject(DC, Font);
    SetBkMode(DC, TRANSPARENT);
  }
  ~TBenchDC() {
    // The DC goes first, so that the bitmap and font are no longer selected when they are deleted.
    DeleteDC(DC);
    DeleteObject(Bitmap);
    DeleteObject(Font);
  }
};

void BM_DrawTextWordBreak(benchmark::State& state) {
  TBenchDC d;
  const String text = Paragraph();
  const UINT extra = UINT(state.range(0));
  for (auto _ : state) {
    // A fresh rectangle per call, because DT_CALCRECT writes the measured size back into it.
    RECT r{0, 0, 640, 400};
    benchmark::DoNotOptimize(DrawTextW(d.DC, text, -1, &r, DT_WORDBREAK | extra));
  }
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_DrawTextWordBreak)->Arg(0)->Arg(DT_CALCRECT)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
