// Window classes: registration by name (case-insensitive), lookup and removal.
#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/kernel/LastError.h"
#include "platform/user/WindowTable.h"

namespace sk_user {
namespace {

String Folded(const char* name) {
  String s(name);
  // The key keeps one entry per name whatever its case: "Button" and "BUTTON" both become
  // "button". Lookup, insertion and removal must go through here. The lambda takes unsigned char
  // because std::tolower is undefined for negative values.
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Owns the classes through unique_ptr, so a TWindowClass keeps its address while others are added;
// windows hold plain pointers to it.
struct TClassTable {
  std::map<String, std::unique_ptr<TWindowClass>> ByName;
  ATOM NextAtom = 0xC000;  // the range of registered names on the original platform
};

TClassTable& Classes() {
  static TClassTable table;
  return table;
}

}  // namespace

TWindowClass* FindWindowClass(const char* name) {
  if (!name) return nullptr;
  String folded = Folded(name);
  auto it = Classes().ByName.find(folded);
  // This class is registered on its first lookup, so the name has to be searched again afterwards.
  if (it == Classes().ByName.end() && folded == "scrollbar") {
    RegisterScrollBarClass();
    it = Classes().ByName.find(folded);
  }
  return it == Classes().ByName.end() ? nullptr : it->second.get();
}

}  // namespace sk_user

using namespace sk_user;

ATOM RegisterClassEx(const WNDCLASSEX* wc) {
  if (!wc || wc->cbSize != sizeof(WNDCLASSEX) || !wc->lpfnWndProc || !wc->lpszClassName ||
      !*wc->lpszClassName || wc->cbWndExtra < 0 || wc->cbClsExtra < 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  if (FindWindowClass(wc->lpszClassName)) {
    SetLastError(ERROR_CLASS_ALREADY_EXISTS);
    return 0;
  }
  TClassTable& table = Classes();
  // Atoms are not reused after a removal. Stopping at 0xFFFF keeps the counter from wrapping to 0,
  // the value that reports failure.
  if (table.NextAtom == 0xFFFF) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return 0;
  }
  auto cls = std::make_unique<TWindowClass>();
  cls->Name = wc->lpszClassName;
  cls->Info = *wc;
  cls->Info.lpszClassName = nullptr;  // the caller's strings need not outlive the call
  cls->Info.lpszMenuName = nullptr;
  cls->Atom = table.NextAtom++;
  // Read before the move below, which leaves cls empty.
  ATOM atom = cls->Atom;
  table.ByName[Folded(wc->lpszClassName)] = std::move(cls);
  return atom;
}

ATOM RegisterWindowClass(const WNDCLASSEX& wc) { return RegisterClassEx(&wc); }

BOOL UnregisterClass(const char* className, HINSTANCE) {
  TWindowClass* cls = FindWindowClass(className);
  if (!cls) {
    SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
    return FALSE;
  }
  // Each window points at its class. CreateWindowEx raises the count and Finish lowers it.
  if (cls->WindowCount > 0) {
    SetLastError(ERROR_CLASS_HAS_WINDOWS);
    return FALSE;
  }
  Classes().ByName.erase(Folded(className));
  return TRUE;
}

BOOL GetClassInfoEx(HINSTANCE, const char* className, WNDCLASSEX* wc) {
  TWindowClass* cls = FindWindowClass(className);
  if (!cls || !wc) {
    SetLastError(ERROR_CLASS_DOES_NOT_EXIST);
    return FALSE;
  }
  *wc = cls->Info;
  // Points into the table's own copy of the name, valid until the class is unregistered.
  wc->lpszClassName = cls->Name.c_str();
  return TRUE;
}

int GetClassName(HWND hwnd, char* buffer, int maxCount) {
  TWindow* w = FindWindowObject(hwnd);
  if (!w || !buffer || maxCount <= 0) return 0;
  // One place is kept for the terminator: "Button" with maxCount 5 gives "Butt" and returns 4.
  int n = std::min<int>(maxCount - 1, static_cast<int>(w->Class->Name.size()));
  std::memcpy(buffer, w->Class->Name.data(), n);
  buffer[n] = '\0';
  return n;
}
