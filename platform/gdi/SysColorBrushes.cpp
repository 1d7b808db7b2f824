// One stock-like solid brush per system colour, made on first request.
#include "platform/gdi/SysColorBrushes.h"

#include <array>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiDrawObjects.h"
#include "platform/gdi/SysColors.h"

namespace {

// Keeps one brush handle per system colour in a table that GetSysColorBrush fills on demand.
// SyncSysColorBrushes recolours the existing brushes in place, so handles already given out stay
// the same and show the new colour.
std::array<HBRUSH, COLOR_MAX_INDEX + 1>& Brushes() {
  static std::array<HBRUSH, COLOR_MAX_INDEX + 1> brushes{};
  return brushes;
}

}  // namespace

HBRUSH GetSysColorBrush(int index) {
  if (index < 0 || index > COLOR_MAX_INDEX) return HBRUSH();
  HBRUSH& slot = Brushes()[index];
  // The slot is a reference into the table, so a brush made here is found again by the next call.
  if (!GdiFind<TBrushObject>(slot)) {
    auto brush = std::make_unique<TBrushObject>();
    brush->Style = BS_SOLID;
    brush->Color = GetSysColor(index);
    brush->Stock = true;
    slot = HBRUSH(GdiAddObject(std::move(brush)));
  }
  return slot;
}

void SyncSysColorBrushes() {
  for (int i = 0; i <= COLOR_MAX_INDEX; ++i)
    if (auto* brush = GdiFind<TBrushObject>(Brushes()[i])) brush->Color = GetSysColor(i);
}
