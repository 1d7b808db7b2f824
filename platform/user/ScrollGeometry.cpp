// Where a scroll bar's arrows, page areas and thumb lie for its range, page and position, and
// the thumb position that a dragged thumb stands for.
#include <algorithm>

#include "platform/base/MathUtils.h"
#include "platform/gdi/SysMetrics.h"
#include "platform/user/NcInternal.h"
#include "platform/user/ScrollBars.h"
#include "platform/user/WindowSurfaces.h"

namespace sk_user {
namespace {

// The thumb never gets shorter than this with a page.
constexpr int kMinThumb = 8;

}  // namespace

// The last position puts the end of the final page on Max: with Min 0, Max 100 and Page 10 it is
// 91. A page of 0 or 1 leaves Max itself, and an oversized page gives Min. 64-bit arithmetic keeps
// a large unsigned Page or a very negative Max from overflowing.
int ScrollMaxPos(const TScrollBarState& s) {
  std::int64_t maxPos = std::int64_t(s.Max) - std::max<std::int64_t>(std::int64_t(s.Page) - 1, 0);
  return int(std::max<std::int64_t>(maxPos, s.Min));
}

// At least two positions must exist: over 0..100 a page of 100 still scrolls (positions 0 and 1),
// a page of 101 does not.
bool CanScroll(const TScrollBarState& s) {
  return s.Max > s.Min && std::int64_t(s.Page) <= std::int64_t(s.Max) - s.Min;
}

// The rectangle is in window coordinates. A control always reports true, while a window's bar is
// absent when its layout rectangle is empty.
bool ScrollBarRect(const TWindow& w, int bar, TRect& rect, bool& vertical) {
  if (bar == SB_CTL) {
    rect = ClientInWindow(w);
    vertical = w.Style & SBS_VERT;
    return true;
  }
  TNcLayout l = NcLayoutOf(w);
  vertical = bar == SB_VERT;
  rect = vertical ? l.VScroll : l.HScroll;
  return !rect.IsEmpty();
}

TScrollGeometry ScrollGeometryOf(const TScrollBarState& s, const TRect& bar, bool vertical) {
  TScrollGeometry g;
  g.Bar = bar;
  g.Vertical = vertical;
  g.Length = vertical ? bar.Height() : bar.Width();
  // Half the length is the cap, so the arrows never overlap: with a metric of 16, a bar of length
  // 20 gets two arrows of 10 and no track.
  g.Arrow = std::min(GetSystemMetrics(vertical ? SM_CYVSCROLL : SM_CXHSCROLL), g.Length / 2);
  g.Enabled = CanScroll(s) && s.Disabled != ESB_DISABLE_BOTH;
  int track = g.Length - 2 * g.Arrow;
  std::int64_t count = std::int64_t(s.Max) - s.Min + 1;
  // The thumb takes the page's share of the track: track 200, page 10 and range 0..100 give 200 *
  // 10 / 101 = 19.
  int thumb = s.Page ? std::max(int(std::int64_t(track) * s.Page / count), kMinThumb)
                     : GetSystemMetrics(vertical ? SM_CYVTHUMB : SM_CXHTHUMB);
  g.HasThumb = g.Enabled && thumb <= track;
  g.ThumbTop = g.ThumbBottom = g.Arrow;
  if (!g.HasThumb) return g;
  int pos = s.Tracking ? s.TrackPos : s.Pos;
  int maxPos = ScrollMaxPos(s);
  std::int64_t from = std::int64_t(pos) - s.Min, span = std::int64_t(maxPos) - s.Min;
  // Position 45 of 0..91 with track 200 and thumb 19 gives 181 * 45 / 91 = 89 past the arrow.
  int offset = span > 0 ? int(std::int64_t(track - thumb) * from / span) : 0;
  g.ThumbTop = g.Arrow + std::clamp(offset, 0, track - thumb);
  g.ThumbBottom = g.ThumbTop + thumb;
  return g;
}

TRect ScrollPartRect(const TScrollGeometry& g, TScrollPart part) {
  int from = 0, to = 0;
  switch (part) {
    case spArrowUp: to = g.Arrow; break;
    case spPageUp: from = g.Arrow; to = g.ThumbTop; break;
    case spThumb: from = g.ThumbTop; to = g.ThumbBottom; break;
    case spPageDown: from = g.ThumbBottom; to = g.Length - g.Arrow; break;
    case spArrowDown: from = g.Length - g.Arrow; to = g.Length; break;
    case spNone: return TRect();
  }
  if (part == spPageDown && !g.HasThumb) from = g.Arrow;
  if (to <= from) return TRect();
  const TRect& b = g.Bar;
  return g.Vertical ? Rect(b.Left, b.Top + from, b.Right, b.Top + to)
                    : Rect(b.Left + from, b.Top, b.Left + to, b.Bottom);
}

TScrollPart ScrollPartAt(const TScrollGeometry& g, TPoint p) {
  for (TScrollPart part : {spArrowUp, spArrowDown, spThumb, spPageUp, spPageDown})
    if (PtInRect(ScrollPartRect(g, part), p)) return part;
  return spNone;
}

}  // namespace sk_user
