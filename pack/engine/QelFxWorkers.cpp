// The worker pool behind FxForEachRowBand: std::thread workers started at the first loop that
// has more than one band, sleeping on a condition variable between loops.
#include "pack/engine/QelFxWorkers.h"

#include <algorithm>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Splits a row loop into bands that the calling thread and sleeping workers take from a shared
// counter. FxForEachRowBand picks the number of bands and runs a single band directly; otherwise
// Run publishes the job under FMutex, wakes the workers, takes bands itself and waits for FPending
// to reach zero. The pool has one set of job fields, so banded loops must not overlap or nest, and
// Stop must not be called during one.
int DefaultThreads() {
  if (const char* text = std::getenv("SHIMMER_THREADS")) {
    const int count = std::atoi(text);
    if (count >= 1) return count;
  }
  // hardware_concurrency may return 0 when the count is unknown; the clamp makes that 1.
  return static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u));
}

class TWorkerPool {
 public:
  ~TWorkerPool() { Stop(); }

  int Threads() {
    if (FThreads == 0) FThreads = DefaultThreads();
    return FThreads;
  }
  void SetThreads(int Count) {
    Stop();
    FThreads = std::max(1, Count);
  }

  void Run(int Rows, int Bands, const std::function<void(int, int)>& Band) {
    Start(Bands - 1);
    {
      std::lock_guard<std::mutex> lock(FMutex);
      FJob = &Band;
      FRows = Rows;
      FBands = Bands;
      FNextBand = 0;
      FPending = Bands;
      FError = nullptr;
      ++FGeneration;
    }
    FWake.notify_all();
    TakeBands();
    std::unique_lock<std::mutex> lock(FMutex);
    // FJob points at the caller's function object, so Run must not return while a band is still
    // using it.
    FDone.wait(lock, [this] { return FPending == 0; });
    FJob = nullptr;
    if (FError) std::rethrow_exception(std::exchange(FError, nullptr));
  }

  void Stop() {
    {
      std::lock_guard<std::mutex> lock(FMutex);
      FQuit = true;
    }
    FWake.notify_all();
    for (std::thread& t : FWorkers) t.join();
    FWorkers.clear();
    // Cleared only after the joins: a worker that had not yet seen the flag would otherwise sleep
    // on and block its join.
    FQuit = false;
  }

 private:
  // Workers beyond those running, up to Count; the calling thread is not one of them.
  void Start(int Count) {
    while (static_cast<int>(FWorkers.size()) < Count) FWorkers.emplace_back([this] { Work(); });
  }

  void Work() {
    std::uint64_t seen = 0;
    for (;;) {
      {
        std::unique_lock<std::mutex> lock(FMutex);
        // A new worker starts with seen at 0 and may wake for an earlier loop's generation;
        // TakeBands then finds no band left and returns.
        FWake.wait(lock, [&] { return FQuit || FGeneration != seen; });
        if (FQuit) return;
        seen = FGeneration;
      }
      TakeBands();
    }
  }

  // Runs bands of the current loop until none is left.
  void TakeBands() {
    std::unique_lock<std::mutex> lock(FMutex);
    while (FNextBand < FBands) {
      const int band = FNextBand++;
      const std::function<void(int, int)>& job = *FJob;
      // Neighbouring bands compute their common edge the same way, so no row is skipped or
      // repeated: 10 rows in 4 bands split at 2, 5 and 7.
      const int first = static_cast<int>(static_cast<std::int64_t>(FRows) * band / FBands);
      const int last = static_cast<int>(static_cast<std::int64_t>(FRows) * (band + 1) / FBands);
      lock.unlock();
      std::exception_ptr error;
      try {
        job(first, last);
      } catch (...) {
        error = std::current_exception();
      }
      lock.lock();
      // The first exception is kept for Run to throw again; the remaining bands still run.
      if (error && !FError) FError = error;
      if (--FPending == 0) FDone.notify_all();
    }
  }

  int FThreads = 0;  // 0 until first asked
  std::vector<std::thread> FWorkers;
  std::mutex FMutex;
  std::condition_variable FWake, FDone;
  const std::function<void(int, int)>* FJob = nullptr;
  int FRows = 0;
  int FBands = 0;
  int FNextBand = 0;
  int FPending = 0;
  std::uint64_t FGeneration = 0;
  bool FQuit = false;
  std::exception_ptr FError;
};

TWorkerPool& Pool() {
  static TWorkerPool pool;
  return pool;
}

}  // namespace

int FxWorkerThreads() { return Pool().Threads(); }

void SetFxWorkerThreads(int Count) { Pool().SetThreads(Count); }

void FxForEachRowBand(int Rows, int RowPixels, int MinBandPixels, const std::function<void(int, int)>& Band) {
  if (Rows <= 0) return;
  const std::int64_t pixels = static_cast<std::int64_t>(Rows) * std::max(RowPixels, 1);
  // Rounded down: 640 x 480 pixels with a minimum of 65536 give 4, hence 4 bands of 120 rows if 4
  // threads are allowed.
  const std::int64_t bySize = std::max<std::int64_t>(1, pixels / std::max(MinBandPixels, 1));
  const int bands = static_cast<int>(std::min<std::int64_t>({bySize, FxWorkerThreads(), Rows}));
  if (bands <= 1) {
    Band(0, Rows);
    return;
  }
  Pool().Run(Rows, bands, Band);
}

void StopFxWorkers() { Pool().Stop(); }
