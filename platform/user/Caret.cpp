// The caret and its blinking.
#include "platform/user/Caret.h"

#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysMetrics.h"
#include "platform/user/InputInternal.h"
#include "platform/user/Painting.h"
#include "platform/user/Timers.h"
#include "platform/user/WindowTable.h"

namespace {

// A timer identifier of the owner window that applications are unlikely to use.
constexpr UINT_PTR kBlinkTimer = 0xFFF1;

// Keeps a single caret record and blinks it by inverting its rectangle from a timer on the owner
// window. A second inversion restores the pixels, so Drawn has to follow each one, and the caret
// is erased before it is moved, hidden or destroyed. It shows only while HideCount is 0 and
// PaintHidden is false; Restart and Erase bring the surface into line with them.
struct TCaret {
  HWND Owner;
  TRect Rect;        // client coordinates
  int HideCount = 1; // created hidden
  bool Drawn = false;  // the rectangle is inverted on the surface now
  // Kept apart from HideCount, so that painting does not disturb the nesting of HideCaret and
  // ShowCaret.
  bool PaintHidden = false;
  UINT BlinkMs = 530;
};

TCaret& Caret() {
  static TCaret caret;
  return caret;
}

bool Exists() { return Caret().Owner && sk_user::FindWindowObject(Caret().Owner); }

void Invert() {
  TCaret& c = Caret();
  HDC dc = GetDC(c.Owner);
  if (!dc) return;
  PatBlt(dc, c.Rect.Left, c.Rect.Top, c.Rect.Width(), c.Rect.Height(), DSTINVERT);
  ReleaseDC(c.Owner, dc);
  c.Drawn = !c.Drawn;
}

void Erase() {
  if (Caret().Drawn) Invert();
}

void Blink(HWND, UINT, UINT_PTR, DWORD) {
  TCaret& c = Caret();
  if (!Exists()) return;
  // The timer can run while the caret is hidden, since Restart sets it in either case, so each
  // tick checks the state again.
  if (c.HideCount == 0 && !c.PaintHidden) Invert();
}

// Shown carets start a blink cycle with the caret on.
void Restart() {
  TCaret& c = Caret();
  if (!Exists()) return;
  if (c.HideCount == 0 && !c.PaintHidden && !c.Drawn) Invert();
  // Setting the same identifier again replaces the timer, so a full interval passes before the
  // next inversion.
  SetTimer(c.Owner, kBlinkTimer, c.BlinkMs, &Blink);
}

bool IsCaretWindow(HWND hwnd) { return Exists() && (!hwnd || hwnd == Caret().Owner); }

}  // namespace

namespace sk_user {

void HideCaretForPaint(HWND hwnd) {
  if (!Exists() || Caret().Owner != hwnd || Caret().PaintHidden) return;
  Erase();
  Caret().PaintHidden = true;
}

void ShowCaretAfterPaint(HWND hwnd) {
  if (!Exists() || Caret().Owner != hwnd || !Caret().PaintHidden) return;
  Caret().PaintHidden = false;
  Restart();
}

void ForgetCaret(HWND hwnd) {
  if (Caret().Owner == hwnd) {
    // The blink time is a setting that outlives the caret; the rest returns to its defaults, with
    // nothing drawn.
    UINT blink = Caret().BlinkMs;
    Caret() = TCaret();
    Caret().BlinkMs = blink;
  }
}

}  // namespace sk_user

BOOL CreateCaret(HWND hwnd, HBITMAP, int width, int height) {
  if (!sk_user::FindWindowObject(hwnd)) return FALSE;
  // The old caret must be erased while its owner and rectangle are still recorded.
  DestroyCaret();
  TCaret& c = Caret();
  c.Owner = hwnd;
  c.Rect = Bounds(0, 0, width > 0 ? width : GetSystemMetrics(SM_CXBORDER),
                  height > 0 ? height : GetSystemMetrics(SM_CYBORDER));
  c.HideCount = 1;
  c.Drawn = false;
  c.PaintHidden = false;
  return TRUE;
}

BOOL DestroyCaret() {
  if (!Exists()) return FALSE;
  Erase();
  KillTimer(Caret().Owner, kBlinkTimer);
  sk_user::ForgetCaret(Caret().Owner);
  return TRUE;
}

BOOL SetCaretPos(int x, int y) {
  if (!Exists()) return FALSE;
  TCaret& c = Caret();
  Erase();
  OffsetRect(c.Rect, x - c.Rect.Left, y - c.Rect.Top);
  Restart();
  return TRUE;
}

BOOL GetCaretPos(POINT* point) {
  if (!Exists() || !point) return FALSE;
  *point = Caret().Rect.TopLeft();
  return TRUE;
}

BOOL ShowCaret(HWND hwnd) {
  if (!IsCaretWindow(hwnd) || Caret().HideCount == 0) return FALSE;
  // Only the call that brings the count to 0 shows the caret; going from 2 to 1 succeeds with
  // nothing drawn.
  if (--Caret().HideCount == 0) Restart();
  return TRUE;
}

BOOL HideCaret(HWND hwnd) {
  if (!IsCaretWindow(hwnd)) return FALSE;
  // Only the first hide, from 0 to 1, has something to erase; later ones just count.
  if (Caret().HideCount++ == 0) {
    Erase();
    KillTimer(Caret().Owner, kBlinkTimer);
  }
  return TRUE;
}

BOOL SetCaretBlinkTime(UINT ms) {
  if (ms == 0) return FALSE;
  Caret().BlinkMs = ms;
  // A visible caret takes up the new interval at once.
  if (Exists() && Caret().HideCount == 0) Restart();
  return TRUE;
}

UINT GetCaretBlinkTime() { return Caret().BlinkMs; }
