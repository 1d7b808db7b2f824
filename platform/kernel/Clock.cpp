// The real monotonic clock, the built-in virtual clock and the platform's time calls over them.
#include "platform/kernel/Clock.h"

#include <chrono>
#include <thread>

namespace {

// The performance counter counts nanoseconds.
constexpr std::int64_t kCounterFrequency = 1000000000;

// Reads the steady clock plus an offset that only CatchUp changes, and only upwards, so its
// readings never step back.
class TRealClock final : public TClockSource {
 public:
  std::int64_t NowNs() override {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
               .count() +
           FOffset;
  }
  // Moves the reading forward to at least `now` (after a virtual clock ran ahead of it).
  void CatchUp(std::int64_t now) {
    // With now at 900 and a reading of 400, the offset grows by 500; a reading already past now is
    // left alone.
    std::int64_t behind = now - NowNs();
    if (behind > 0) FOffset += behind;
  }
  void PassNs(std::int64_t ns) override {
    if (ns > 0) std::this_thread::sleep_for(std::chrono::nanoseconds(ns));
  }
  bool IsVirtual() const override { return false; }

 private:
  std::int64_t FOffset = 0;
};

class TVirtualClock final : public TClockSource {
 public:
  std::int64_t NowNs() override { return FNow; }
  void PassNs(std::int64_t ns) override {
    if (ns > 0) FNow += ns;
  }
  bool IsVirtual() const override { return true; }
  void Reset(std::int64_t now) { FNow = now; }

 private:
  std::int64_t FNow = 0;
};

TRealClock gRealClock;
TVirtualClock gVirtualClock;
// Never null, because SetClockSource turns null into the real clock; the calls below dereference
// it unchecked.
TClockSource* gSource = &gRealClock;

}  // namespace

TClockSource& Clock() { return *gSource; }

void SetClockSource(TClockSource* source) { gSource = source ? source : &gRealClock; }

void SetVirtualClock(bool on) {
  // Switching off while an installed source is in use also returns here and leaves that source in
  // place.
  if (on == IsVirtualClock()) return;
  if (on) {
    // The reading must be taken before gSource changes, so that virtual time continues from the
    // source in use until now.
    gVirtualClock.Reset(gSource->NowNs());
    gSource = &gVirtualClock;
  } else {
    gRealClock.CatchUp(gVirtualClock.NowNs());
    gSource = &gRealClock;
  }
}

// Compares with the built-in clock only: an installed source gives false here even if its own
// IsVirtual is true.
bool IsVirtualClock() { return gSource == &gVirtualClock; }

void AdvanceVirtualClockNs(std::int64_t ns) {
  if (IsVirtualClock()) gVirtualClock.PassNs(ns);
}

void AdvanceVirtualClock(std::int64_t ms) { AdvanceVirtualClockNs(ms * 1000000); }

std::int64_t ClockNowNs() { return gSource->NowNs(); }

BOOL QueryPerformanceCounter(std::int64_t* count) {
  if (!count) return FALSE;
  *count = ClockNowNs();
  return TRUE;
}

BOOL QueryPerformanceFrequency(std::int64_t* frequency) {
  if (!frequency) return FALSE;
  *frequency = kCounterFrequency;
  return TRUE;
}

std::uint64_t GetTickCount64() { return static_cast<std::uint64_t>(ClockNowNs() / 1000000); }

// Keeps the low 32 bits, so it wraps to 0 after 2^32 ms, about 49.7 days.
DWORD GetTickCount() { return static_cast<DWORD>(GetTickCount64()); }

// Widened before multiplying: 5000 ms is 5,000,000,000 ns, too large for 32 bits.
void Sleep(DWORD ms) { gSource->PassNs(static_cast<std::int64_t>(ms) * 1000000); }
