// Block transfers and region unions of the drawing layer beside their peers: memcpy of the same
// bytes, pixman's nearest-neighbour scaling, and one general region union per run.
#include <benchmark/benchmark.h>
#include <pixman.h>

#include <cstring>
#include <vector>

#include "platform/gdi/Gdi.h"

namespace {

constexpr int W = 1920, H = 1080;

struct TSection {
  HDC DC;
  HBITMAP Bitmap;
  void* Bits = nullptr;
  TSection(int w, int h) {
    BITMAPINFO info{};
    info.bmiHeader = {sizeof(BITMAPINFOHEADER), w, -h, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
    Bitmap = CreateDIBSection(0, &info, DIB_RGB_COLORS, &Bits, nullptr, 0);
    DC = CreateCompatibleDC(0);
    SelectObject(DC, Bitmap);
    std::memset(Bits, 0x5A, std::size_t(w) * std::size_t(h) * 4);
  }
  ~TSection() {
    DeleteDC(DC);
    DeleteObject(Bitmap);
  }
};

void BM_BitBltSrcCopy(benchmark::State& state) {
  TSection src(W, H), dst(W, H);
  for (auto _ : state) BitBlt(dst.DC, 0, 0, W, H, src.DC, 0, 0, SRCCOPY);
  state.SetBytesProcessed(state.iterations() * W * H * 4);
}
BENCHMARK(BM_BitBltSrcCopy);

void BM_MemcpySameBytes(benchmark::State& state) {
  std::vector<BYTE> src(std::size_t(W) * H * 4, 0x5A), dst(src.size());
  for (auto _ : state) {
    std::memcpy(dst.data(), src.data(), src.size());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * W * H * 4);
}
BENCHMARK(BM_MemcpySameBytes);

// A solid fill of the whole surface, the most common call of painting code.
void BM_FillRectSolid(benchmark::State& state) {
  TSection dst(W, H);
  HBRUSH brush = CreateSolidBrush(RGB(10, 20, 30));
  RECT r{0, 0, W, H};
  for (auto _ : state) FillRect(dst.DC, &r, brush);
  state.SetBytesProcessed(state.iterations() * W * H * 4);
  DeleteObject(brush);
}
BENCHMARK(BM_FillRectSolid);

// A raster operation without a fast path of its own (source, pattern and destination).
void BM_BitBltGeneralRop(benchmark::State& state) {
  TSection src(W, H), dst(W, H);
  for (auto _ : state) BitBlt(dst.DC, 0, 0, W, H, src.DC, 0, 0, MERGECOPY);
  state.SetItemsProcessed(state.iterations() * W * H);
}
BENCHMARK(BM_BitBltGeneralRop);

// Converting copies: a 24-bit bottom-up picture onto a 32-bit surface.
void BM_BitBlt24To32(benchmark::State& state) {
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), W, H, 1, 24, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  HBITMAP picture = CreateDIBSection(0, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  HDC src = CreateCompatibleDC(0);
  SelectObject(src, picture);
  TSection dst(W, H);
  for (auto _ : state) BitBlt(dst.DC, 0, 0, W, H, src, 0, 0, SRCCOPY);
  state.SetItemsProcessed(state.iterations() * W * H);
  DeleteDC(src);
  DeleteObject(picture);
}
BENCHMARK(BM_BitBlt24To32);

// Scaling a 1280 x 720 source up to 1920 x 1080.
void BM_StretchBltColorOnColor(benchmark::State& state) {
  TSection src(1280, 720), dst(W, H);
  SetStretchBltMode(dst.DC, COLORONCOLOR);
  for (auto _ : state) StretchBlt(dst.DC, 0, 0, W, H, src.DC, 0, 0, 1280, 720, SRCCOPY);
  state.SetItemsProcessed(state.iterations() * W * H);
}
BENCHMARK(BM_StretchBltColorOnColor);

void BM_PixmanNearestScale(benchmark::State& state) {
  std::vector<uint32_t> srcBits(1280 * 720, 0x5A5A5A5A), dstBits(std::size_t(W) * H);
  pixman_image_t* src = pixman_image_create_bits(PIXMAN_a8r8g8b8, 1280, 720, srcBits.data(), 1280 * 4);
  pixman_image_t* dst = pixman_image_create_bits(PIXMAN_a8r8g8b8, W, H, dstBits.data(), W * 4);
  pixman_transform_t t;
  pixman_transform_init_scale(&t, pixman_double_to_fixed(1280.0 / W), pixman_double_to_fixed(720.0 / H));
  pixman_image_set_transform(src, &t);
  pixman_image_set_filter(src, PIXMAN_FILTER_NEAREST, nullptr, 0);
  for (auto _ : state) pixman_image_composite32(PIXMAN_OP_SRC, src, nullptr, dst, 0, 0, 0, 0, 0, 0, W, H);
  state.SetItemsProcessed(state.iterations() * W * H);
  pixman_image_unref(src);
  pixman_image_unref(dst);
}
BENCHMARK(BM_PixmanNearestScale);

// 100 000 one-pixel-high runs, rows top to bottom, runs left to right (a window mask).
constexpr int RunRows = 1000, RunsPerRow = 100;

void BM_RegionUnionOfRuns(benchmark::State& state) {
  for (auto _ : state) {
    HRGN result = CreateRectRgn(0, 0, 0, 0);
    for (int y = 0; y < RunRows; ++y)
      for (int i = 0; i < RunsPerRow; ++i) {
        HRGN run = CreateRectRgn(i * 10 + (y % 3), y, i * 10 + 6, y + 1);
        CombineRgn(result, result, run, RGN_OR);
        DeleteObject(run);
      }
    benchmark::DoNotOptimize(result);
    DeleteObject(result);
  }
  state.SetItemsProcessed(state.iterations() * RunRows * RunsPerRow);
}
BENCHMARK(BM_RegionUnionOfRuns)->Unit(benchmark::kMillisecond);

// The same runs through pixman's general union, one call per run (first 10 000 runs only:
// the whole set takes minutes, as each union copies the region).
void BM_PixmanGeneralUnionOfRuns(benchmark::State& state) {
  constexpr int Rows = 100;
  for (auto _ : state) {
    pixman_region32_t result;
    pixman_region32_init(&result);
    for (int y = 0; y < Rows; ++y)
      for (int i = 0; i < RunsPerRow; ++i) {
        pixman_region32_t run;
        pixman_region32_init_rect(&run, i * 10 + (y % 3), y, unsigned(6 - (y % 3)), 1);
        pixman_region32_union(&result, &result, &run);
        pixman_region32_fini(&run);
      }
    benchmark::DoNotOptimize(result);
    pixman_region32_fini(&result);
  }
  state.SetItemsProcessed(state.iterations() * Rows * RunsPerRow);
}
BENCHMARK(BM_PixmanGeneralUnionOfRuns)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
