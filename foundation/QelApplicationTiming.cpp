// TQelApplication's timing services: timers with identifiers $FD01..$FDFA on the application's
// pool, and the stopwatch on the performance counter.
#include "foundation/QelClass.h"
#include "platform/kernel/Clock.h"

// Lends out timer identifiers from a fixed set of slots and measures elapsed time. AddTimer and
// AddTimerExt hand their pool call to AddInSlot, which tries the lowest free slot and marks it
// once the pool accepts: slot 3 gives $FD03. RemoveTimer clears the mark, so the identifier can be
// lent again.
template <class AddFn>
std::uint16_t TQelApplication::AddInSlot(AddFn add) {
  for (int slot = 1; slot <= QelTimerSlots; ++slot) {
    if (FTimerSlots[static_cast<std::size_t>(slot)]) continue;
    const auto ident = static_cast<std::uint16_t>(QelTimerIdentBase + slot);
    // A refusal by the pool ends the search, and the slot stays free.
    if (add(ident) == -1) return 0;
    FTimerSlots[static_cast<std::size_t>(slot)] = true;
    return ident;
  }
  return 0;  // all identifiers are in use
}

std::uint16_t TQelApplication::AddTimer(std::uint16_t wInterval, const TNotifyEvent& CallProc) {
  return AddInSlot([&](std::uint16_t ident) { return FTimerPool->AddTimer(ident, wInterval, CallProc); });
}

std::uint16_t TQelApplication::AddTimerExt(std::uint16_t wInterval, std::int32_t iCallCount,
                                           bool bEnabled, const TNotifyEvent& CallProc) {
  return AddInSlot([&](std::uint16_t ident) {
    return FTimerPool->AddTimerExt(ident, wInterval, iCallCount, bEnabled, CallProc);
  });
}

void TQelApplication::RemoveTimer(std::uint16_t Ident) {
  // Ignores foreign identifiers, including the 0 of a failed add, which would otherwise index
  // outside the slot array.
  if (Ident <= QelTimerIdentBase || Ident > QelTimerIdentBase + QelTimerSlots) return;
  FTimerPool->RemoveTimer(Ident);
  FTimerSlots[static_cast<std::size_t>(Ident - QelTimerIdentBase)] = false;
}

TQelTimerItem* TQelApplication::GetTimer(std::uint16_t Ident) const { return FTimerPool->GetTimer(Ident); }

void TQelApplication::STWStart() { QueryPerformanceCounter(&FStartTime); }

long double TQelApplication::STWStopExt() const {
  // Avoids dividing by zero when no counter frequency was obtained.
  if (FTimerFrequency == 0) return 0;
  std::int64_t now = 0;
  QueryPerformanceCounter(&now);
  return static_cast<long double>(now - FStartTime) / static_cast<long double>(FTimerFrequency);
}

// Whole milliseconds, fraction cut off: 1.2347 s gives 1234. The start time is kept, so the
// stopwatch can be read repeatedly.
std::int32_t TQelApplication::STWStop() const { return static_cast<std::int32_t>(STWStopExt() * 1000); }
