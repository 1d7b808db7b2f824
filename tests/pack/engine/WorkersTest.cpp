// The banded loops: every row once in consecutive bands, bands on several threads at once,
// one band for small loops or a single thread, and errors from a band reach the caller.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <thread>
#include <vector>

#include "pack/engine/QelFxWorkers.h"

namespace {

struct TThreadCount {
  explicit TThreadCount(int n) : Old(FxWorkerThreads()) { SetFxWorkerThreads(n); }
  ~TThreadCount() { SetFxWorkerThreads(Old); }
  int Old;
};

struct TBand {
  int First, Last;
};

std::vector<TBand> Bands(int rows, int rowPixels, int minBandPixels) {
  std::mutex m;
  std::vector<TBand> bands;
  FxForEachRowBand(rows, rowPixels, minBandPixels, [&](int first, int last) {
    std::lock_guard<std::mutex> lock(m);
    bands.push_back({first, last});
  });
  std::sort(bands.begin(), bands.end(), [](const TBand& a, const TBand& b) { return a.First < b.First; });
  return bands;
}

}  // namespace

TEST(Workers, BandsCoverEveryRowOnce) {
  struct Case {
    int threads, rows, rowPixels, minBandPixels;
    std::size_t bands;
  } cases[] = {
      {4, 1000, 100, 100, 4},    // as many bands as threads
      {4, 1000, 100, 50000, 2},  // no band under the minimum
      {4, 3, 100, 1, 3},         // no more bands than rows
      {4, 1000, 10, 1 << 20, 1}, // a small loop stays whole
      {1, 1000, 100, 1, 1},      // one thread: one band
      {7, 1001, 1, 1, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.threads << " threads, " << c.rows << " rows");
    TThreadCount threads(c.threads);
    const std::vector<TBand> bands = Bands(c.rows, c.rowPixels, c.minBandPixels);
    ASSERT_EQ(c.bands, bands.size());
    int next = 0;
    for (const TBand& b : bands) {
      EXPECT_EQ(next, b.First);
      EXPECT_LT(b.First, b.Last);
      next = b.Last;
    }
    EXPECT_EQ(c.rows, next);
  }
  EXPECT_TRUE(Bands(0, 100, 1).empty());
}

TEST(Workers, BandsRunAtTheSameTimeAndSingleThreadStaysOnTheCaller) {
  TThreadCount threads(4);
  // Each band waits until all four have begun: only four threads at once get past it. The
  // wait has a generous limit so that a fault fails the test instead of hanging it.
  std::mutex m;
  std::condition_variable started;
  int running = 0;
  bool allMet = true;
  for (int round = 0; round < 3; ++round) {
    running = 0;
    FxForEachRowBand(4, 1, 1, [&](int, int) {
      std::unique_lock<std::mutex> lock(m);
      ++running;
      started.notify_all();
      if (!started.wait_for(lock, std::chrono::seconds(20), [&] { return running == 4; })) allMet = false;
    });
  }
  EXPECT_TRUE(allMet);

  SetFxWorkerThreads(1);
  std::atomic<bool> elsewhere{false};
  const std::thread::id caller = std::this_thread::get_id();
  FxForEachRowBand(1000, 1000, 1, [&](int, int) { elsewhere = elsewhere || std::this_thread::get_id() != caller; });
  EXPECT_FALSE(elsewhere);
}

TEST(Workers, AnErrorInABandReachesTheCallerAfterTheRest) {
  TThreadCount threads(3);
  std::atomic<int> done{0};
  EXPECT_THROW(FxForEachRowBand(30, 1, 1,
                                [&](int first, int) {
                                  if (first == 0) throw std::runtime_error("band");
                                  ++done;
                                }),
               std::runtime_error);
  EXPECT_EQ(2, done);
  // The pool goes on working afterwards.
  EXPECT_EQ(3u, Bands(30, 1, 1).size());
  StopFxWorkers();
  EXPECT_EQ(3u, Bands(30, 1, 1).size());
}
