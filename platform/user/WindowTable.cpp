// The handle table of windows: a handle is index (low 16 bits) and generation (high bits), so
// a handle of a destroyed window never finds the window that reuses its slot.
#include "platform/user/WindowTable.h"

#include "platform/kernel/LastError.h"

namespace sk_user {
namespace {

// Slot 0 is never used, so no handle has index 0; generations stay within 1..0x7FFF, so no
// handle equals 0, HWND_BOTTOM, HWND_TOPMOST or HWND_NOTOPMOST.
constexpr std::uint32_t kMaxWindows = 10000;
constexpr std::uint32_t kMaxGeneration = 0x7FFF;

struct TSlot {
  std::unique_ptr<TWindow> Window;
  std::uint32_t Generation = 1;
};

struct TTable {
  std::vector<TSlot> Slots = std::vector<TSlot>(1);
  std::vector<std::uint32_t> Free;
  std::vector<HWND> TopLevel;
};

TTable& Table() {
  static TTable table;
  return table;
}

}  // namespace

TWindow* FindWindowObject(HWND hwnd) {
  TTable& t = Table();
  std::uint32_t index = hwnd.Value & 0xFFFF;
  std::uint32_t generation = hwnd.Value >> 16;
  if (index == 0 || index >= t.Slots.size() || t.Slots[index].Generation != generation ||
      !t.Slots[index].Window) {
    SetLastError(ERROR_INVALID_WINDOW_HANDLE);
    return nullptr;
  }
  return t.Slots[index].Window.get();
}

TWindow* NewWindowObject() {
  TTable& t = Table();
  std::uint32_t index;
  if (!t.Free.empty()) {
    index = t.Free.back();
    t.Free.pop_back();
  } else if (t.Slots.size() <= kMaxWindows) {
    index = static_cast<std::uint32_t>(t.Slots.size());
    t.Slots.emplace_back();
  } else {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  TSlot& slot = t.Slots[index];
  slot.Window = std::make_unique<TWindow>();
  slot.Window->Handle = HWND((slot.Generation << 16) | index);
  return slot.Window.get();
}

void FreeWindowObject(HWND hwnd) {
  if (!FindWindowObject(hwnd)) return;
  TTable& t = Table();
  std::uint32_t index = hwnd.Value & 0xFFFF;
  TSlot& slot = t.Slots[index];
  slot.Window.reset();
  slot.Generation = slot.Generation == kMaxGeneration ? 1 : slot.Generation + 1;
  t.Free.push_back(index);
}

std::vector<HWND>& TopLevelWindows() { return Table().TopLevel; }

std::vector<HWND>& SiblingsOf(TWindow& w) {
  if (TWindow* parent = FindWindowObject(w.Parent)) return parent->Children;
  return Table().TopLevel;
}

}  // namespace sk_user
