// Window longs (styles, procedure, identifier, user data, extra bytes), text, enabling and
// named window properties.
#include <cstring>

#include "platform/kernel/LastError.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/WindowTable.h"

using namespace sk_user;

namespace {

// Passed by address in lParam. A WM_STYLECHANGING handler may alter styleNew, and ChangeStyle
// stores what it finds there afterwards.
struct STYLESTRUCT {
  DWORD styleOld;
  DWORD styleNew;
};

// The whole value must lie within the extra bytes: with 8 of them, 4 bytes at index 4 fit, but at
// index 5 they would end at 9. Negative indexes that are not one of the named ones fail here too.
bool ExtraFits(const TWindow& w, int index, std::size_t size) {
  return index >= 0 && static_cast<std::size_t>(index) + size <= w.Extra.size();
}

// Reads a long of `size` bytes (4 or 8); false for an index that does not exist.
bool ReadLong(const TWindow& w, int index, std::size_t size, LONG_PTR& value) {
  switch (index) {
    case GWLP_WNDPROC:
      if (size < sizeof(LONG_PTR)) return false;  // a procedure does not fit 32 bits
      value = reinterpret_cast<LONG_PTR>(w.Proc);
      return true;
    case GWLP_HINSTANCE: value = static_cast<LONG_PTR>(w.Instance.Value); return true;
    // A child reports its parent, a top-level window its owner.
    case GWLP_HWNDPARENT: value = static_cast<LONG_PTR>((w.Parent ? w.Parent : w.Owner).Value); return true;
    case GWLP_ID: value = w.Id; return true;
    case GWL_STYLE: value = static_cast<LONG_PTR>(w.Style); return true;
    case GWL_EXSTYLE: value = static_cast<LONG_PTR>(w.ExStyle); return true;
    case GWLP_USERDATA: value = w.UserData; return true;
    default:
      if (!ExtraFits(w, index, size)) return false;
      if (size == sizeof(LONG)) {
        LONG v;
        // Copied bytewise because the index need not be aligned for a LONG.
        std::memcpy(&v, w.Extra.data() + index, sizeof v);
        // Widening keeps the sign: a stored -1 reads as -1, not as 4294967295.
        value = v;
      } else {
        std::memcpy(&value, w.Extra.data() + index, sizeof value);
      }
      return true;
  }
}

// Announces the change, stores the possibly altered style and then reports it. The caller must
// have checked the window, since the first lookup is used unchecked.
void ChangeStyle(HWND hwnd, int index, DWORD value) {
  TWindow* w = FindWindowObject(hwnd);
  STYLESTRUCT ss{index == GWL_STYLE ? w->Style : w->ExStyle, value};
  SendMessage(hwnd, WM_STYLECHANGING, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&ss));
  // The handler may have destroyed the window.
  if (!(w = FindWindowObject(hwnd))) return;
  if (index == GWL_STYLE) {
    w->Style = ss.styleNew;
  } else {
    // The topmost band changes only through SetWindowPos, which also moves the window.
    w->ExStyle = (ss.styleNew & ~WS_EX_TOPMOST) | (w->ExStyle & WS_EX_TOPMOST);
  }
  SendMessage(hwnd, WM_STYLECHANGED, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(&ss));
}

// Writes a long; returns the previous value, or 0 with ERROR_INVALID_INDEX.
LONG_PTR WriteLong(HWND hwnd, int index, std::size_t size, LONG_PTR value) {
  TWindow* w = FindWindowObject(hwnd);
  if (!w) return 0;
  LONG_PTR old = 0;
  // Fetches the previous value and checks the index at once; the default case below copies into
  // the extra bytes relying on this check.
  if (!ReadLong(*w, index, size, old)) {
    SetLastError(ERROR_INVALID_INDEX);
    return 0;
  }
  switch (index) {
    case GWLP_WNDPROC:
      if (!value) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
      }
      w->Proc = reinterpret_cast<WNDPROC>(value);
      break;
    case GWLP_HINSTANCE: w->Instance = HINSTANCE(static_cast<std::uint32_t>(value)); break;
    case GWLP_HWNDPARENT: {
      HWND owner(static_cast<std::uint32_t>(value));
      // Only top-level windows have owners, and no window may end up owning itself.
      bool cycle = false;
      // Follows the owners upwards from the new one. If B owns A, making A the owner of B walks
      // from A to B, meets hwnd and is refused. Starting at the new owner itself also catches a
      // window named as its own owner.
      for (TWindow* o = FindWindowObject(owner); o && !cycle; o = FindWindowObject(o->Owner))
        cycle = o->Handle == hwnd;
      // Owner 0 is accepted and leaves the window without one.
      if (w->Parent || (owner && !FindWindowObject(owner)) || cycle) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return 0;
      }
      w->Owner = owner;
      break;
    }
    case GWLP_ID: w->Id = value; break;
    case GWL_STYLE:
    // The handlers may destroy the window, so w must not be used after this call; only old is
    // still needed.
    case GWL_EXSTYLE: ChangeStyle(hwnd, index, static_cast<DWORD>(value)); break;
    case GWLP_USERDATA: w->UserData = value; break;
    default:
      if (size == sizeof(LONG)) {
        // Only the low 4 bytes are stored, so neighbouring extra bytes stay untouched.
        LONG v = static_cast<LONG>(value);
        std::memcpy(w->Extra.data() + index, &v, sizeof v);
      } else {
        std::memcpy(w->Extra.data() + index, &value, sizeof value);
      }
  }
  return old;
}

LONG_PTR ReadLongOf(HWND hwnd, int index, std::size_t size) {
  TWindow* w = FindWindowObject(hwnd);
  LONG_PTR value = 0;
  // The error is set here only for a bad index; a stale window just gives 0.
  if (w && !ReadLong(*w, index, size, value)) SetLastError(ERROR_INVALID_INDEX);
  return value;
}

}  // namespace

LONG GetWindowLong(HWND hwnd, int index) {
  return static_cast<LONG>(ReadLongOf(hwnd, index, sizeof(LONG)));
}
LONG SetWindowLong(HWND hwnd, int index, LONG value) {
  return static_cast<LONG>(WriteLong(hwnd, index, sizeof(LONG), value));
}
LONG_PTR GetWindowLongPtr(HWND hwnd, int index) {
  return ReadLongOf(hwnd, index, sizeof(LONG_PTR));
}
LONG_PTR SetWindowLongPtr(HWND hwnd, int index, LONG_PTR value) {
  return WriteLong(hwnd, index, sizeof(LONG_PTR), value);
}

// Returns whether the window was disabled before, not whether the call succeeded.
BOOL EnableWindow(HWND hwnd, BOOL enable) {
  TWindow* w = FindWindowObject(hwnd);
  if (!w) return FALSE;
  bool wasDisabled = w->Style & WS_DISABLED;
  // Already in the wanted state: no WM_ENABLE is sent.
  if (wasDisabled == !enable) return wasDisabled;
  if (enable)
    w->Style &= ~WS_DISABLED;
  else
    w->Style |= WS_DISABLED;
  // Sent after the style is changed, so that the handler sees the new state.
  SendMessage(hwnd, WM_ENABLE, enable ? TRUE : FALSE, 0);
  return wasDisabled;
}

BOOL IsWindowEnabled(HWND hwnd) {
  TWindow* w = FindWindowObject(hwnd);
  return w && !(w->Style & WS_DISABLED);
}

BOOL SetWindowText(HWND hwnd, const char* text) {
  if (!IsWindow(hwnd)) return FALSE;
  // Goes through the window's procedure, which may keep its text elsewhere; DefWindowProc stores
  // it in the window object. A null text counts as empty.
  return SendMessage(hwnd, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text ? text : "")) != 0;
}

int GetWindowText(HWND hwnd, char* buffer, int maxCount) {
  if (!buffer || maxCount <= 0) return 0;
  // Leaves a valid empty string when nobody fills the buffer, as for a stale window.
  buffer[0] = '\0';
  return static_cast<int>(SendMessage(hwnd, WM_GETTEXT, static_cast<WPARAM>(maxCount),
                                      reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLength(HWND hwnd) {
  return static_cast<int>(SendMessage(hwnd, WM_GETTEXTLENGTH, 0, 0));
}

String GetWindowTextString(HWND hwnd) {
  int length = GetWindowTextLength(hwnd);
  if (length <= 0) return String();
  // One character more for the terminator: for "Hello" 6 are reserved, 5 are reported as copied,
  // and the string is cut back to 5.
  String text(static_cast<std::size_t>(length) + 1, '\0');
  int n = GetWindowText(hwnd, text.data(), length + 1);
  text.resize(static_cast<std::size_t>(n < 0 ? 0 : n));
  return text;
}

BOOL SetProp(HWND hwnd, const char* name, HANDLE data) {
  TWindow* w = FindWindowObject(hwnd);
  if (!w || !name) return FALSE;
  // Replaces the data of an existing property; the old value is not handed back.
  w->Props[name] = data;
  return TRUE;
}

HANDLE GetProp(HWND hwnd, const char* name) {
  TWindow* w = FindWindowObject(hwnd);
  if (!w || !name) return nullptr;
  auto it = w->Props.find(name);
  return it == w->Props.end() ? nullptr : it->second;
}

// Hands the data back to the caller; nothing here frees it.
HANDLE RemoveProp(HWND hwnd, const char* name) {
  TWindow* w = FindWindowObject(hwnd);
  if (!w || !name) return nullptr;
  auto it = w->Props.find(name);
  if (it == w->Props.end()) return nullptr;
  HANDLE data = it->second;
  w->Props.erase(it);
  return data;
}
