// Image codec throughput on a 640x480 picture: BMP reading and writing (uncompressed and RLE)
// beside a plain copy of the same bytes, PNG and JPEG through their libraries, and drawing a
// 24-bit bitmap onto a 32-bit one through the canvas.
#include <benchmark/benchmark.h>

#include <cstring>

#include "platform/vcl/BmpCodec.h"
#include "platform/vcl/Graphics.h"
#include "platform/vcl/JpegCodec.h"
#include "platform/vcl/PngCodec.h"

namespace {

// Builds every input before its timed loop, so setup stays out of the measured time. One generator
// supplies all the pictures, and each benchmark ends by reporting pixels, not bytes, which makes
// rates comparable between formats of different sizes. The memcpy run works on the same file bytes
// that the 24-bit reader decodes and so serves as its yardstick.
constexpr int kWidth = 640, kHeight = 480;

// Smooth colours with flat bands, so that every codec has something typical to do.
TDib Picture(int bits) {
  TDib dib;
  dib.Allocate(kWidth, kHeight, bits);
  if (bits == 8) {
    dib.Palette.resize(256);
    // Multiplying by 0x010101 repeats the index in the three low bytes, a grey ramp: entry 8
    // becomes 0x080808.
    for (int i = 0; i < 256; ++i) dib.Palette[i] = static_cast<std::uint32_t>(i * 0x010101);
    // Each row holds runs of 16 equal pixels, which gives RLE something to pack. The sum reaches
    // 39 + 29 = 68, and 68 * 8 = 544 wraps to 32 in the byte.
    for (int y = 0; y < kHeight; ++y)
      for (int x = 0; x < kWidth; ++x) dib.ScanLine(y)[x] = static_cast<std::uint8_t>((x / 16 + y / 16) * 8);
    return dib;
  }
  for (int y = 0; y < kHeight; ++y)
    for (int x = 0; x < kWidth; ++x) {
      std::uint8_t* p = dib.ScanLine(y) + x * (bits / 8);
      p[0] = static_cast<std::uint8_t>(x * 255 / kWidth);
      p[1] = static_cast<std::uint8_t>(y * 255 / kHeight);
      // Bands 32 pixels wide; the value wraps to 0 at x = 512, where 16 * 16 = 256.
      p[2] = static_cast<std::uint8_t>((x / 32) * 16);
      if (bits == 32) p[3] = 255;
    }
  return dib;
}

void Pixels(benchmark::State& state) {
  // Called after the loop, when the iteration count is final; one pass counts 307,200 pixels.
  state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}

void BM_MemcpyBmp24(benchmark::State& state) {
  std::vector<std::uint8_t> file = WriteBmp(Picture(24)), copy(file.size());
  for (auto _ : state) {
    std::memcpy(copy.data(), file.data(), file.size());
    benchmark::DoNotOptimize(copy.data());
  }
  Pixels(state);
}
BENCHMARK(BM_MemcpyBmp24);

void BM_ReadBmp24(benchmark::State& state) {
  std::vector<std::uint8_t> file = WriteBmp(Picture(24));
  for (auto _ : state) benchmark::DoNotOptimize(ReadBmp(file.data(), file.size()));
  Pixels(state);
}
BENCHMARK(BM_ReadBmp24);

void BM_WriteBmp24(benchmark::State& state) {
  TDib dib = Picture(24);
  // Each pass builds a new file, so its allocation is timed too, while the memcpy run reuses one
  // buffer.
  for (auto _ : state) benchmark::DoNotOptimize(WriteBmp(dib));
  Pixels(state);
}
BENCHMARK(BM_WriteBmp24);

void BM_ReadBmpRle8(benchmark::State& state) {
  std::vector<std::uint8_t> file = WriteBmp(Picture(8), true);
  for (auto _ : state) benchmark::DoNotOptimize(ReadBmp(file.data(), file.size()));
  Pixels(state);
}
BENCHMARK(BM_ReadBmpRle8);

void BM_ReadPng32(benchmark::State& state) {
  std::vector<std::uint8_t> file = WritePng(Picture(32));
  for (auto _ : state) benchmark::DoNotOptimize(ReadPng(file.data(), file.size()));
  Pixels(state);
}
BENCHMARK(BM_ReadPng32);

void BM_ReadJpeg(benchmark::State& state) {
  std::vector<std::uint8_t> file = WriteJpeg(Picture(24), 90, false);
  for (auto _ : state) benchmark::DoNotOptimize(ReadJpeg(file.data(), file.size()));
  Pixels(state);
}
BENCHMARK(BM_ReadJpeg);

void BM_WriteJpeg(benchmark::State& state) {
  TDib dib = Picture(24);
  for (auto _ : state) benchmark::DoNotOptimize(WriteJpeg(dib, 90, false));
  Pixels(state);
}
BENCHMARK(BM_WriteJpeg);

void BM_CanvasDraw24On32(benchmark::State& state) {
  TBitmap src, dst(kWidth, kHeight, pf32bit);
  src.LoadFromDib(Picture(24));
  for (auto _ : state) dst.Canvas()->Draw(0, 0, &src);
  Pixels(state);
}
BENCHMARK(BM_CanvasDraw24On32);

}  // namespace

BENCHMARK_MAIN();
