// The mouse on a scroll bar: arrows and page areas send their request at the press and again
// on a timer while held over them, the thumb sends SB_THUMBTRACK while dragged and
// SB_THUMBPOSITION at the release, and every press ends with SB_ENDSCROLL.
#include <algorithm>

#include "platform/user/MessageQueue.h"
#include "platform/user/MouseLoop.h"
#include "platform/user/NcInternal.h"
#include "platform/user/Painting.h"
#include "platform/user/ScrollBars.h"
#include "platform/user/WindowSurfaces.h"

namespace sk_user {
namespace {

// The classic delay before a held arrow repeats, and the repeat period.
constexpr UINT kRepeatDelayMs = 400;
constexpr UINT kRepeatMs = 50;

struct TTrack {
  HWND Hwnd;
  int Bar;

  TScrollBarState* State() const {
    TWindow* w = FindWindowObject(Hwnd);
    return w ? &w->NonClient.Bars[Bar] : nullptr;
  }
  bool Geometry(TScrollGeometry& g) const {
    TWindow* w = FindWindowObject(Hwnd);
    TRect r;
    bool vertical;
    if (!w || !ScrollBarRect(*w, Bar, r, vertical)) return false;
    g = ScrollGeometryOf(w->NonClient.Bars[Bar], r, vertical);
    return true;
  }
  // A screen point in window coordinates.
  TPoint InWindow(TPoint p) const {
    RECT outer;
    GetWindowRect(Hwnd, &outer);
    return {p.X - outer.Left, p.Y - outer.Top};
  }
  void Redraw() const {
    TWindow* w = FindWindowObject(Hwnd);
    if (!w) return;
    HDC dc = GetWindowDC(Hwnd);
    PaintScrollBar(dc, *w, Bar);
    ReleaseDC(Hwnd, dc);
  }
  // A control's requests go to its parent with the control in lParam.
  void Send(int request, int pos = 0) const {
    TWindow* w = FindWindowObject(Hwnd);
    if (!w) return;
    bool vertical = Bar == SB_CTL ? (w->Style & SBS_VERT) != 0 : Bar == SB_VERT;
    UINT msg = vertical ? WM_VSCROLL : WM_HSCROLL;
    WPARAM wParam = MAKEWPARAM(request, pos);
    if (Bar == SB_CTL)
      SendMessage(w->Parent, msg, wParam, LPARAM(Hwnd.Value));
    else
      SendMessage(Hwnd, msg, wParam, 0);
  }
  void SetPressed(int part) const {
    TScrollBarState* s = State();
    if (!s || s->Pressed == part) return;
    s->Pressed = part;
    Redraw();
  }
};

int RequestOf(TScrollPart part) {
  switch (part) {
    case spArrowUp: return SB_LINEUP;
    case spArrowDown: return SB_LINEDOWN;
    case spPageUp: return SB_PAGEUP;
    default: return SB_PAGEDOWN;
  }
}

int Along(const TScrollGeometry& g, TPoint p) { return g.Vertical ? p.Y - g.Bar.Top : p.X - g.Bar.Left; }

// The position a thumb whose start lies at top (from the bar's start) stands for.
int PosOfThumb(const TScrollBarState& s, const TScrollGeometry& g, int top) {
  int room = g.Length - 2 * g.Arrow - (g.ThumbBottom - g.ThumbTop);
  std::int64_t span = std::int64_t(ScrollMaxPos(s)) - s.Min;
  if (room <= 0 || span <= 0) return s.Min;
  std::int64_t offset = std::clamp(top - g.Arrow, 0, room);
  return int(s.Min + (offset * span + room / 2) / room);
}

void TrackThumb(const TTrack& t, const TScrollGeometry& start, TPoint at) {
  TScrollBarState* s = t.State();
  int grab = Along(start, at) - start.ThumbTop;
  s->Tracking = true;
  s->TrackPos = s->Pos;
  s->Pressed = spThumb;
  t.Redraw();
  TMouseLoop loop;
  loop.Move = [&](TPoint p) {
    TScrollBarState* cur = t.State();
    TScrollGeometry g;
    if (!cur || !t.Geometry(g)) return;
    int pos = PosOfThumb(*cur, g, Along(g, t.InWindow(p)) - grab);
    if (pos == cur->TrackPos) return;
    cur->TrackPos = pos;
    t.Redraw();
    t.Send(SB_THUMBTRACK, pos);
  };
  TPoint release;
  bool released = RunMouseLoop(t.Hwnd, loop, release);
  if (!(s = t.State())) return;
  int pos = s->TrackPos;
  s->Tracking = false;
  s->TrackPos = s->Pos;
  if (released) t.Send(SB_THUMBPOSITION, pos);
}

void TrackPart(const TTrack& t, TScrollPart part, TPoint at) {
  TPoint pointer = at;
  auto over = [&] {
    TScrollGeometry g;
    return t.Geometry(g) && ScrollPartAt(g, t.InWindow(pointer)) == part;
  };
  t.SetPressed(part);
  t.Send(RequestOf(part));
  TMouseLoop loop;
  loop.FirstTickMs = kRepeatDelayMs;
  loop.TickMs = kRepeatMs;
  loop.Move = [&](TPoint p) {
    pointer = p;
    t.SetPressed(over() ? part : spNone);
  };
  loop.Tick = [&] {
    // A page area repeats until the thumb reaches the pointer.
    bool on = over();
    t.SetPressed(on ? part : spNone);
    if (on) t.Send(RequestOf(part));
  };
  TPoint release;
  RunMouseLoop(t.Hwnd, loop, release);
}

}  // namespace

void TrackScrollBar(HWND hwnd, int bar, TPoint screen) {
  TTrack t{hwnd, bar};
  TScrollGeometry g;
  TScrollBarState* s = t.State();
  if (!s || !t.Geometry(g) || !g.Enabled) return;
  TScrollPart part = ScrollPartAt(g, t.InWindow(screen));
  if (part == spNone || (part == spArrowUp && (s->Disabled & ESB_DISABLE_LTUP)) ||
      (part == spArrowDown && (s->Disabled & ESB_DISABLE_RTDN)))
    return;
  try {
    if (part == spThumb)
      TrackThumb(t, g, t.InWindow(screen));
    else
      TrackPart(t, part, screen);
  } catch (...) {
    if ((s = t.State())) s->Tracking = false;
    t.SetPressed(spNone);
    throw;
  }
  t.SetPressed(spNone);
  t.Send(SB_ENDSCROLL);
}

}  // namespace sk_user
