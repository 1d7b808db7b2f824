// Effect bitmap streams, PCX decoding and module resource tables at picture sizes, with a
// plain memcpy of the same pixel bytes beside the stream load as the floor.
#include <benchmark/benchmark.h>

#include <cstring>

#include "pack/image/QelFxBitmap.h"
#include "platform/base/Streams.h"
#include "platform/kernel/ResourceImage.h"
#include "tests/platform/kernel/ModuleFixtures.h"

namespace {

// Times bitmap loading and saving, PCX decoding and resource table parsing on inputs prepared in
// memory before the timed loops, so no disk access is counted. The bitmap runs share SavedBitmap's
// bytes and, like the plain copy, report W * H * 4, or 8,294,400 bytes a pass, which makes their
// rates comparable.
constexpr int W = 1920, H = 1080;

std::vector<BYTE> SavedBitmap() {
  TQelFxBitmap b;
  b.SetSize(W, H);
  // The product is unsigned and wraps without harm; as the factor is odd, no two pixels get the
  // same product.
  for (int i = 0; i < W * H; ++i) b.Bits()[i] = TQelFxColor(i * 2654435761u);
  TBytesStream s;
  b.SaveToStream(&s);
  return s.Bytes();
}

void BM_LoadFromStream(benchmark::State& state) {
  TBytesStream s(SavedBitmap());
  TQelFxBitmap b;
  for (auto _ : state) {
    // Each load leaves the stream at its end, so it has to be rewound first.
    s.SetPosition(0);
    b.LoadFromStream(&s);
    benchmark::DoNotOptimize(b.Bits());
  }
  state.SetBytesProcessed(state.iterations() * std::int64_t(W) * H * 4);
}
BENCHMARK(BM_LoadFromStream)->Unit(benchmark::kMillisecond);

void BM_MemcpyFloor(benchmark::State& state) {
  std::vector<BYTE> from(std::size_t(W) * H * 4, 1), to(from.size());
  for (auto _ : state) {
    std::memcpy(to.data(), from.data(), from.size());
    benchmark::DoNotOptimize(to.data());
  }
  state.SetBytesProcessed(state.iterations() * std::int64_t(from.size()));
}
BENCHMARK(BM_MemcpyFloor)->Unit(benchmark::kMillisecond);

void BM_SaveToStream(benchmark::State& state) {
  TBytesStream s(SavedBitmap());
  TQelFxBitmap b;
  b.LoadFromStream(&s);
  for (auto _ : state) {
    // A new stream in each pass keeps the cost of growing the output in the figure.
    TMemoryStream out;
    b.SaveToStream(&out);
    benchmark::DoNotOptimize(out.Memory());
  }
  state.SetBytesProcessed(state.iterations() * std::int64_t(W) * H * 4);
}
BENCHMARK(BM_SaveToStream)->Unit(benchmark::kMillisecond);

// Runs of 8 bytes: typical of flat desktop pictures.
void BM_LoadFromPcxStream(benchmark::State& state) {
  std::vector<BYTE> pcx(128, 0);
  pcx[0] = 10, pcx[1] = 5, pcx[2] = 1, pcx[3] = 8, pcx[65] = 1;
  // The header stores the last column and row, low byte first: 1919 becomes 0x7F, 0x07.
  pcx[8] = BYTE(W - 1), pcx[9] = BYTE((W - 1) >> 8), pcx[10] = BYTE(H - 1), pcx[11] = BYTE((H - 1) >> 8);
  pcx[66] = BYTE(W), pcx[67] = BYTE(W >> 8);
  // The top two bits of 0xC8 mark a run and the low six give its length, 8. A line takes exactly
  // 240 runs, so none crosses into the next.
  for (int i = 0; i < W * H / 8; ++i) pcx.insert(pcx.end(), {BYTE(0xC8), BYTE(i)});
  // This marker must stand directly before the 768 palette bytes that end the file.
  pcx.push_back(0x0C);
  for (int i = 0; i < 768; ++i) pcx.push_back(BYTE(i));
  TBytesStream s(pcx);
  TQelFxBitmap b;
  for (auto _ : state) {
    s.SetPosition(0);
    b.LoadFromPcxStream(&s);
    benchmark::DoNotOptimize(b.Bits());
  }
  state.SetItemsProcessed(state.iterations() * std::int64_t(W) * H);
}
BENCHMARK(BM_LoadFromPcxStream)->Unit(benchmark::kMillisecond);

void BM_ReadPeResourceTable(benchmark::State& state) {
  std::vector<fixture::TResource> resources;
  for (int i = 0; i < state.range(0); ++i)
    resources.push_back({fixture::Ord(2), fixture::Str(u"Picture" + std::u16string(1, char16_t('A' + i % 26))), 0, {1, 2, 3, 4}});
  const fixture::Bytes pe = fixture::MakePe(resources);
  for (auto _ : state) {
    TResourceImage image(pe);
    benchmark::DoNotOptimize(image.Entries().data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadPeResourceTable)->Arg(16)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
