// Costs of the base containers: memory-stream growth by small writes (beside a plain byte
// vector as the yardstick) and string-list additions and look-ups.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "platform/base/StringList.h"
#include "platform/base/Streams.h"
#include "platform/base/StrUtils.h"

namespace {

// Measures how the containers behave as they fill up and are searched. The stream and vector
// benchmarks append the same number of bytes in 4-byte pieces to a container created anew in each
// pass, so growth from empty is part of both figures and they can be compared directly. The sorted
// list is likewise rebuilt in each pass, while the look-up list is filled once, outside the
// timing.
void BM_MemoryStreamWrites4Bytes(benchmark::State& state) {
  const std::int64_t total = state.range(0);
  for (auto _ : state) {
    TMemoryStream s;
    std::uint32_t v = 0;
    for (std::int64_t i = 0; i < total; i += 4) s.WriteBuffer(&v, 4);
    benchmark::DoNotOptimize(s.Memory());
  }
  state.SetBytesProcessed(state.iterations() * total);
}
BENCHMARK(BM_MemoryStreamWrites4Bytes)->Arg(1 << 16)->Arg(1 << 20)->Arg(1 << 24);

void BM_VectorAppends4Bytes(benchmark::State& state) {
  const std::int64_t total = state.range(0);
  for (auto _ : state) {
    std::vector<unsigned char> bytes;
    std::uint32_t v = 0;
    const auto* p = reinterpret_cast<const unsigned char*>(&v);
    for (std::int64_t i = 0; i < total; i += 4) bytes.insert(bytes.end(), p, p + 4);
    benchmark::DoNotOptimize(bytes.data());
  }
  state.SetBytesProcessed(state.iterations() * total);
}
BENCHMARK(BM_VectorAppends4Bytes)->Arg(1 << 16)->Arg(1 << 20)->Arg(1 << 24);

void BM_SortedStringListAdd(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  for (auto _ : state) {
    TStringList list;
    list.SetSorted(true);
    // A multiplicative walk gives every number once, in scattered order.
    for (int i = 0; i < count; ++i) list.Add(IntToStr((i * 7919) % count));
    benchmark::DoNotOptimize(list.Count());
  }
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_SortedStringListAdd)->Arg(1000)->Arg(10000);

void BM_UnsortedIndexOf(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  TStringList list;
  for (int i = 0; i < count; ++i) list.Add("[ FADE ] - Effect " + IntToStr(i));
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(list.IndexOf("[ fade ] - effect " + IntToStr(i)));
    // Steps of 37 reach all 60 entries, since the two numbers share no factor (0, 37, 14, 51 and
    // so on), so the time averages near and far matches. A count of 37 would stay at entry 0.
    i = (i + 37) % count;
  }
}
BENCHMARK(BM_UnsortedIndexOf)->Arg(60);

}  // namespace

BENCHMARK_MAIN();
