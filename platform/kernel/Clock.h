// The one clock that every time-related call reads (performance counter, tick count, Sleep,
// timers, message waits), and a virtual clock that tests step by hand.
#pragma once

#include <cstdint>

#include "platform/base/Types.h"

// A source of monotonic time. The real clock reads the system's monotonic clock; the virtual
// clock only moves when told to. A display backend may install its own source.
class TClockSource {
 public:
  virtual ~TClockSource() = default;
  // Monotonic time in nanoseconds.
  virtual std::int64_t NowNs() = 0;
  // Lets `ns` nanoseconds pass: the real clock sleeps, a virtual one moves forward.
  virtual void PassNs(std::int64_t ns) = 0;
  // True when time passes only through PassNs (waits then must not block).
  virtual bool IsVirtual() const = 0;
};

// The source in use; the real clock unless another one was installed.
TClockSource& Clock();
// Installs a source (not owned; null restores the real clock).
void SetClockSource(TClockSource* source);

// Switches the built-in virtual clock on or off. Switched on, it starts at the current
// reading of the real clock; switched off, the real clock goes on from where the virtual one
// stood if that was ahead. So time never runs backwards for a running program.
void SetVirtualClock(bool on);
bool IsVirtualClock();
// Moves the built-in virtual clock forward; does nothing while it is off.
void AdvanceVirtualClock(std::int64_t ms);
void AdvanceVirtualClockNs(std::int64_t ns);

// Clock readings in the platform's units.
std::int64_t ClockNowNs();
BOOL QueryPerformanceCounter(std::int64_t* count);
BOOL QueryPerformanceFrequency(std::int64_t* frequency);
DWORD GetTickCount();
std::uint64_t GetTickCount64();
void Sleep(DWORD ms);
