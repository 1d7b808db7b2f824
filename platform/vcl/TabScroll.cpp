// The tab row's scrolling: when the tabs are wider than the control, a pair of arrow buttons
// at the right end of the row moves them by one tab, and a selected tab scrolls into view.
#include <algorithm>

#include "platform/gdi/GdiFrames.h"
#include "platform/gdi/SysMetrics.h"
#include "platform/vcl/ComCtrls.h"

// Scrolls the row by whole tabs: FFirstTab holds the index of the tab at the left end, and
// PlaceArrows shifts the laid-out row to match. ScrollTabs and ScrollToTab only change FFirstTab
// and invalidate; the next Layout applies the shift. A tab counts as shown only if it is visible
// in full, clear of the arrows.
bool TCustomTabControl::TLayout::Shows(size_t Index) const {
  if (Index >= Tabs.size()) return false;
  return Tabs[Index].Left >= 0 && (!Arrows || Tabs[Index].Right <= ArrowsLeft);
}

void TCustomTabControl::PlaceArrows(TLayout& Layout) {
  int width = ClientWidth();
  // The growth is added because the last tab, when selected, reaches that far beyond its
  // rectangle. Once the row fits, scrolling is reset, so widening the control brings back tabs
  // hidden on the left.
  if (Layout.Tabs.empty() || Layout.Tabs.back().Right + SelectedGrowth() <= width) {
    FFirstTab = 0;
    return;
  }
  FFirstTab = std::clamp(FFirstTab, 0, static_cast<int>(Layout.Tabs.size()) - 1);
  // With tabs starting at 2 and 73, growth 2 and FFirstTab 1, the shift is 71: tab 1 moves to 2
  // and tab 0 to -69.
  int shift = Layout.Tabs[static_cast<size_t>(FFirstTab)].Left - SelectedGrowth();
  for (TRect& r : Layout.Tabs) OffsetRect(r, -shift, 0);
  // Two square buttons side by side, their bottom on the frame's top line.
  int size = std::min(GetSystemMetrics(SM_CXHSCROLL), Layout.RowHeight);
  int bottom = SelectedGrowth() + Layout.RowHeight;
  Layout.Arrows = true;
  Layout.ArrowsLeft = width - 2 * size;
  Layout.LeftArrow = Rect(Layout.ArrowsLeft, bottom - size, Layout.ArrowsLeft + size, bottom);
  Layout.RightArrow = Rect(Layout.ArrowsLeft + size, bottom - size, width, bottom);
}

void TCustomTabControl::ScrollTabs(int Delta) {
  TLayout layout = Layout();
  if (!layout.Arrows) return;
  if (Delta > 0 && !layout.CanScrollRight()) return;
  int first = std::clamp(FFirstTab + Delta, 0, std::max(static_cast<int>(layout.Tabs.size()) - 1, 0));
  if (first == FFirstTab) return;
  FFirstTab = first;
  Invalidate();
}

void TCustomTabControl::ScrollToTab(int Index) {
  if (Index < 0 || Index >= FTabs->Count()) return;
  if (Index < FFirstTab) {
    FFirstTab = Index;
    Invalidate();
  }
  // Lays the row out again after each step. Stopping at Index ends the loop even for a tab too
  // wide to be shown in full.
  for (TLayout layout = Layout(); !layout.Shows(static_cast<size_t>(Index)) && FFirstTab < Index; layout = Layout()) {
    ++FFirstTab;
    Invalidate();
  }
}

bool TCustomTabControl::ArrowClicked(const TLayout& Layout, int X, int Y) {
  if (!Layout.Arrows) return false;
  // True means the click was on an arrow, even if no scrolling was possible.
  if (Layout.LeftArrow.Contains({X, Y})) {
    ScrollTabs(-1);
    return true;
  }
  if (Layout.RightArrow.Contains({X, Y})) {
    ScrollTabs(1);
    return true;
  }
  return false;
}

void TCustomTabControl::PaintArrows(TCanvas* Canvas, const TLayout& Layout) {
  if (!Layout.Arrows) return;
  HDC dc = Canvas->Handle();
  TRect left = Layout.LeftArrow, right = Layout.RightArrow;
  bool canLeft = FFirstTab > 0 && Enabled(), canRight = Layout.CanScrollRight() && Enabled();
  DrawFrameControl(dc, &left, DFC_SCROLL, DFCS_SCROLLLEFT | (canLeft ? UINT(0) : UINT(DFCS_INACTIVE)));
  DrawFrameControl(dc, &right, DFC_SCROLL, DFCS_SCROLLRIGHT | (canRight ? UINT(0) : UINT(DFCS_INACTIVE)));
}
