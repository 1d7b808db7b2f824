// TCustomEdit on the screen: layout, painting (text, selection, the disabled and read-only
// looks), the caret, scrolling to the caret and the window's scroll bars.
#include <algorithm>

#include "platform/base/Utf8.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiText.h"
#include "platform/gdi/SysColors.h"
#include "platform/user/Caret.h"
#include "platform/user/ScrollBars.h"
#include "platform/vcl/StdEdits.h"

namespace {

// Keeps the text on screen in step with FLayout, the scroll offsets FTopLine and FScrollX, and the
// caret. Relayout rebuilds the lines first, because scrolling, the bars and the caret all read
// line counts and widths from the new layout. Scroll messages and ScrollCaretIntoView both end in
// ScrollTo, which clamps the offsets and refreshes the rest when they change. LineStartX gives a
// line's client x for text, selection and caret alike, so the three stay aligned.
constexpr int kMargin = 1;  // the margins EM_GETMARGINS reports; text starts one further in

String Utf8Of(const std::u32string& chars, int from, int count) {
  String s;
  for (int i = from; i < from + count; ++i) AppendUtf8(s, chars[i]);
  return s;
}

}  // namespace

// The right edge never falls left of the left one, so a tiny control gives width 0, not a negative
// width.
TRect TCustomEdit::TextRect() {
  TRect r = ClientRect();
  return Rect(r.Left + kMargin + 1, r.Top + kMargin + 1, std::max(r.Left + kMargin + 1, r.Right - kMargin - 1),
              r.Bottom);
}

// Counts whole lines: height 50 with line height 16 gives 3. Both lower bounds of 1 matter: the
// inner one avoids dividing by zero while no layout has been built.
int TCustomEdit::VisibleLines() {
  if (!FMultiLine) return 1;
  int lh = std::max(1, FLayout.LineHeight());
  return std::max(1, TextRect().Height() / lh);
}

void TCustomEdit::Relayout() {
  // Build takes 0 as "do not wrap", so a box too narrow for any text passes 1 to keep wrapping on.
  int wrap = (FMultiLine && FWordWrap) ? std::max(1, TextRect().Width()) : 0;
  FLayout.Build(FChars, FMeasureFont->Handle(), FMultiLine, wrap, FPasswordChar);
  ScrollCaretIntoView();
  // ScrollTo returns early when the offsets stay the same, so the refresh is done here in any
  // case; the text may have changed without any scrolling.
  UpdateScrollBars();
  UpdateCaret();
  Invalidate();
}

int TCustomEdit::LineStartX(int Line) {
  TRect tr = TextRect();
  // With 100 pixels of room and a 60 pixel line, right alignment shifts by 39, keeping a pixel for
  // the caret after the last character, and centring by 20. A line wider than the room is not
  // shifted.
  int free = tr.Width() - FLayout.Line(Line).Width();
  int shift = 0;
  if (FMultiLine && free > 0) {
    if (FAlignment == taRightJustify) shift = free - 1;
    if (FAlignment == taCenter) shift = free / 2;
  }
  return tr.Left - FScrollX + shift;
}

void TCustomEdit::ScrollTo(int TopLine, int ScrollX) {
  int maxTop = std::max(0, FLayout.LineCount() - VisibleLines());
  TopLine = std::clamp(TopLine, 0, maxTop);
  // The extra pixel leaves room for the caret behind the longest line. Wrapped text never scrolls
  // sideways.
  ScrollX = (FMultiLine && FWordWrap) ? 0 : std::clamp(ScrollX, 0, std::max(0, FLayout.MaxWidth() + 1 - TextRect().Width()));
  if (TopLine == FTopLine && ScrollX == FScrollX) return;
  FTopLine = TopLine;
  FScrollX = ScrollX;
  UpdateScrollBars();
  UpdateCaret();
  Invalidate();
}

void TCustomEdit::ScrollCaretIntoView() {
  int line = FLayout.LineOf(FCaret);
  int top = FTopLine, vis = VisibleLines();
  if (line < top) top = line;
  if (line >= top + vis) top = line - vis + 1;
  // Adding FScrollX back cancels the one inside LineStartX, so x is the caret's unscrolled
  // position, alignment shift included.
  int x = LineStartX(line) + FScrollX - TextRect().Left + FLayout.XOf(FCaret);
  int w = std::max(1, TextRect().Width());
  int sx = FScrollX;
  // Like the classic edit, jump a quarter of the width beyond the caret.
  if (x < sx) sx = x - w / 4;
  // With w 100, sx 0 and x 120 this gives 46, which puts the caret at 74 in the view.
  if (x >= sx + w) sx = x - w + 1 + w / 4;
  ScrollTo(top, sx);
}

void TCustomEdit::UpdateScrollBars() {
  if (!HandleAllocated() || FScrollBars == ssNone) return;
  SCROLLINFO si;
  // A bar with nothing to scroll is disabled, not hidden; hiding it would change the client area
  // that the text is laid out in.
  si.fMask = SIF_ALL | SIF_DISABLENOSCROLL;
  if (FScrollBars == ssVertical || FScrollBars == ssBoth) {
    // nMax is inclusive: 10 lines give 0 to 9, and with a page of 4 the thumb stops at 6, the same
    // limit as in ScrollTo.
    si.nMax = std::max(0, FLayout.LineCount() - 1);
    si.nPage = static_cast<UINT>(VisibleLines());
    si.nPos = FTopLine;
    SetScrollInfo(FHandle, SB_VERT, &si, TRUE);
  }
  if (FScrollBars == ssHorizontal || FScrollBars == ssBoth) {
    si.nMax = FLayout.MaxWidth();
    si.nPage = static_cast<UINT>(std::max(1, TextRect().Width()));
    si.nPos = FScrollX;
    SetScrollInfo(FHandle, SB_HORZ, &si, TRUE);
  }
}

void TCustomEdit::WMScroll(TMessage& Message, int Bar) {
  int code = LOWORD(Message.WParam);
  bool vert = Bar == SB_VERT;
  int pos = vert ? FTopLine : FScrollX;
  int page = vert ? VisibleLines() : std::max(1, TextRect().Width() - 8);
  int line = vert ? 1 : 8;
  SCROLLINFO si;
  si.fMask = SIF_TRACKPOS;
  switch (code) {
    // The horizontal codes (SB_LINELEFT and so on) have the same values, so these cases serve both
    // bars.
    case SB_LINEUP: pos -= line; break;
    case SB_LINEDOWN: pos += line; break;
    case SB_PAGEUP: pos -= page; break;
    case SB_PAGEDOWN: pos += page; break;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
      // The message carries only 16 bits of the position, so the bar is asked for the full value
      // first.
      pos = GetScrollInfo(FHandle, Bar, &si) ? si.nTrackPos : static_cast<short>(HIWORD(Message.WParam));
      break;
    case SB_TOP: pos = 0; break;
    case SB_BOTTOM: pos = vert ? FLayout.LineCount() : FLayout.MaxWidth(); break;
    default: return;
  }
  if (vert)
    ScrollTo(pos, FScrollX);
  else
    ScrollTo(FTopLine, pos);
  Message.Result = 0;
}

bool TCustomEdit::SelectionShows() { return SelLength() > 0 && Enabled() && (!FHideSelection || Focused()); }

void TCustomEdit::UpdateCaret() {
  // A thread's windows share one caret, so an edit without the focus must not move it.
  if (!HandleAllocated() || !Focused()) return;
  int line = FLayout.LineOf(FCaret);
  int y = TextRect().Top + (line - FTopLine) * FLayout.LineHeight();
  SetCaretPos(LineStartX(line) + FLayout.XOf(FCaret), y);
}

void TCustomEdit::WMSetFocus(TMessage& Message) {
  inherited::WMSetFocus(Message);
  CreateCaret(FHandle, HBITMAP(), 1, std::max(1, FLayout.LineHeight()));
  UpdateCaret();
  ShowCaret(FHandle);
  // The selection may look different with and without the focus, see SelectionShows.
  if (SelLength() > 0) Invalidate();
}

void TCustomEdit::WMKillFocus(TMessage& Message) {
  inherited::WMKillFocus(Message);
  DestroyCaret();
  FSelecting = false;
  if (SelLength() > 0) Invalidate();
}

void TCustomEdit::PaintWindow(HDC DC) {
  TRect client = ClientRect();
  bool grey = FReadOnly || !Enabled();
  FillRect(DC, &client, grey ? GetSysColorBrush(COLOR_BTNFACE) : Brush()->Handle());
  TRect tr = TextRect();
  IntersectClipRect(DC, tr.Left - 1, client.Top, tr.Right + 1, client.Bottom);
  SelectObject(DC, Font()->Handle());
  SetBkMode(DC, TRANSPARENT);
  COLORREF ink = Enabled() ? ColorToRGB(Font()->Color()) : GetSysColor(COLOR_GRAYTEXT);
  bool showSel = SelectionShows();
  int selFrom = SelStart(), selTo = SelStart() + SelLength();
  std::u32string masked;
  // One mask character per code point keeps the offsets equal to those in the layout.
  if (FPasswordChar) masked.assign(FChars.size(), FPasswordChar);
  const std::u32string& shown = FPasswordChar ? masked : FChars;
  int lh = FLayout.LineHeight();
  for (int i = FTopLine, y = tr.Top; i < FLayout.LineCount() && y < client.Bottom; ++i, y += lh) {
    const TEditLine& line = FLayout.Line(i);
    int x0 = LineStartX(i);
    // A line starting at 10 with length 5 and a selection from 12 to 20 gives a = 2 and b = 5. A
    // line outside the selection gets a == b, hence an empty middle run.
    int a = showSel ? std::clamp(selFrom - line.Start, 0, line.Length) : 0;
    int b = showSel ? std::clamp(selTo - line.Start, 0, line.Length) : 0;
    // Three runs: before, inside and after the selection.
    const int cuts[4] = {0, a, b, line.Length};
    for (int k = 0; k < 3; ++k) {
      int from = cuts[k], to = cuts[k + 1];
      if (to <= from) continue;
      bool selected = k == 1;
      if (selected) {
        TRect band = Rect(x0 + line.X[from], y, x0 + line.X[to], y + lh);
        FillRect(DC, &band, GetSysColorBrush(COLOR_HIGHLIGHT));
      }
      SetTextColor(DC, selected ? GetSysColor(COLOR_HIGHLIGHTTEXT) : ink);
      TextOut(DC, x0 + line.X[from], y, Utf8Of(shown, line.Start + from, to - from));
    }
  }
}
