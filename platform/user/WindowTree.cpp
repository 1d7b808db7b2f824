// The window tree: sibling lists in z-order, parents and owners, and walking the tree.
#include <algorithm>
#include <unistd.h>

#include "platform/kernel/LastError.h"
#include "platform/user/WindowTable.h"

namespace sk_user {

// Picks the list from w.Parent, so it must run before Parent changes. A window that is in no list
// is left as it is.
void UnlinkWindow(TWindow& w) {
  std::vector<HWND>& siblings = SiblingsOf(w);
  siblings.erase(std::remove(siblings.begin(), siblings.end(), w.Handle), siblings.end());
}

// Unlinking first prevents a duplicate entry and lets the positions below be counted without the
// window itself. Children have a single band, the whole list.
void LinkWindow(TWindow& w, HWND insertAfter) {
  UnlinkWindow(w);
  std::vector<HWND>& siblings = SiblingsOf(w);
  std::size_t bandBegin = 0, bandEnd = siblings.size();
  if (!w.Parent) {
    if (insertAfter == HWND_TOPMOST) w.ExStyle |= WS_EX_TOPMOST;
    // HWND_BOTTOM also takes the topmost mark away, so the window lands below all plain windows.
    if (insertAfter == HWND_NOTOPMOST || insertAfter == HWND_BOTTOM) w.ExStyle &= ~WS_EX_TOPMOST;
    // The list holds the topmost band first; the window goes into its own band.
    std::size_t firstPlain = static_cast<std::size_t>(
        std::find_if(siblings.begin(), siblings.end(),
                     [](HWND h) { return !(FindWindowObject(h)->ExStyle & WS_EX_TOPMOST); }) -
        siblings.begin());
    // With topmost A, B and plain C, D, firstPlain is 2: a topmost window may go to places 0 to 2,
    // a plain one to 2 to 4.
    if (w.ExStyle & WS_EX_TOPMOST)
      bandEnd = firstPlain;
    else
      bandBegin = firstPlain;
  }
  // The top of the band also serves when insertAfter is not among the siblings.
  std::size_t at = bandBegin;
  if (insertAfter == HWND_BOTTOM) {
    at = bandEnd;
  } else if (insertAfter != HWND_TOP && insertAfter != HWND_TOPMOST &&
             insertAfter != HWND_NOTOPMOST) {
    auto after = std::find(siblings.begin(), siblings.end(), insertAfter);
    // Asking for a plain window after A in that list gives 0 + 1 = 1, which is raised to 2 so that
    // it stays below B.
    if (after != siblings.end())
      at = std::clamp<std::size_t>(static_cast<std::size_t>(after - siblings.begin()) + 1,
                                   bandBegin, bandEnd);
  }
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(at), w.Handle);
}

}  // namespace sk_user

using namespace sk_user;

HWND GetParent(HWND hwnd) {
  TWindow* w = FindWindowObject(hwnd);
  if (!w) return HWND();
  if (w->Parent) return w->Parent;
  return (w->Style & WS_POPUP) ? w->Owner : HWND();
}

HWND GetAncestor(HWND hwnd, UINT flags) {
  TWindow* w = FindWindowObject(hwnd);
  if (!w) return HWND();
  // Unlike GetParent, this never answers with the owner.
  if (flags == GA_PARENT) return w->Parent;
  while (w->Parent) w = FindWindowObject(w->Parent);
  // From the root, follows owners until a window has none.
  if (flags == GA_ROOTOWNER)
    while (TWindow* owner = FindWindowObject(w->Owner)) w = owner;
  return w->Handle;
}

HWND SetParent(HWND child, HWND newParent) {
  TWindow* w = FindWindowObject(child);
  if (!w) return HWND();
  if (newParent && !FindWindowObject(newParent)) return HWND();
  // A window on its way out stays where its destruction will find it.
  if (w->Destroying || (newParent && FindWindowObject(newParent)->Destroying)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return HWND();
  }
  // A window cannot become a child of itself or of one of its descendants.
  for (HWND p = newParent; p; p = FindWindowObject(p)->Parent) {
    // The walk starts at newParent itself, so this catches both child == newParent and a newParent
    // deeper inside child. Without it the parent chain would become a loop and walks up the tree
    // would not end.
    if (p == child) {
      SetLastError(ERROR_INVALID_PARAMETER);
      return HWND();
    }
  }
  HWND old = w->Parent;
  // Must come before Parent is changed, or the window would be searched for in the new list and
  // stay in the old one.
  UnlinkWindow(*w);
  w->Parent = newParent;
  if (newParent) w->Owner = HWND();
  // The position stays the same number, now in the new parent's coordinates.
  LinkWindow(*w, HWND_TOP);
  // A former top-level window gives 0 here too, so 0 alone does not mean failure.
  return old;
}

HWND GetWindow(HWND hwnd, UINT relation) {
  TWindow* w = FindWindowObject(hwnd);
  if (!w) return HWND();
  if (relation == GW_OWNER) return w->Owner;
  if (relation == GW_CHILD) return w->Children.empty() ? HWND() : w->Children.front();
  const std::vector<HWND>& siblings = SiblingsOf(*w);
  auto it = std::find(siblings.begin(), siblings.end(), hwnd);
  switch (relation) {
    case GW_HWNDFIRST:
      return siblings.front();
    case GW_HWNDLAST:
      return siblings.back();
    case GW_HWNDNEXT:
      // Next means lower in the z-order, as the lists run from the topmost down; the ends of the
      // list give 0.
      return it + 1 == siblings.end() ? HWND() : *(it + 1);
    case GW_HWNDPREV:
      return it == siblings.begin() ? HWND() : *(it - 1);
    default:
      SetLastError(ERROR_INVALID_PARAMETER);
      return HWND();
  }
}

HWND GetTopWindow(HWND hwnd) {
  if (!hwnd) return TopLevelWindows().empty() ? HWND() : TopLevelWindows().front();
  return GetWindow(hwnd, GW_CHILD);
}

BOOL IsChild(HWND parent, HWND hwnd) {
  TWindow* w = FindWindowObject(hwnd);
  if (!parent || !w) return FALSE;
  // Starts at the parent, so a window is not its own child, while descendants at any depth count.
  for (HWND p = w->Parent; p; p = FindWindowObject(p)->Parent)
    if (p == parent) return TRUE;
  return FALSE;
}

// A handle kept after its window was destroyed fails the generation check, even when the slot is
// in use again.
BOOL IsWindow(HWND hwnd) { return FindWindowObject(hwnd) != nullptr; }

DWORD GetCurrentThreadId() { return static_cast<DWORD>(gettid()); }

DWORD GetWindowThreadProcessId(HWND hwnd, DWORD* processId) {
  TWindow* w = FindWindowObject(hwnd);
  if (!w) return 0;
  if (processId) *processId = static_cast<DWORD>(getpid());
  return w->ThreadId;
}
