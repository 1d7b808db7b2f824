// The DrawText layout algorithm.
#include "platform/gdi/TextLayout.h"

#include <algorithm>
#include <cstdint>

namespace {

struct TSource {
  std::u32string Text;
  std::vector<bool> Marked;  // the character followed a single '&'
};

TSource StripPrefixes(std::u32string_view text, bool prefixes) {
  TSource s;
  s.Text.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    bool marked = false;
    if (prefixes && text[i] == U'&') {
      if (i + 1 >= text.size()) break;  // a lone prefix at the very end shows nothing
      ++i;
      marked = text[i] != U'&';  // "&&" is one literal ampersand
    }
    s.Text.push_back(text[i]);
    s.Marked.push_back(marked);
  }
  return s;
}

// Far beyond any surface, and small enough that sums of positions and widths cannot overflow.
constexpr int kCoordLimit = 1 << 28;

TRect ClampRect(const TRect& r) {
  const auto clamp = [](int v) { return std::clamp(v, -kCoordLimit, kCoordLimit); };
  return {clamp(r.Left), clamp(r.Top), clamp(r.Right), clamp(r.Bottom)};
}

// Positions along a line stop growing at the limit, however long the text.
int Add(int x, int advance) { return int(std::min<std::int64_t>(std::int64_t(x) + advance, kCoordLimit)); }

bool IsLineBreak(char32_t c) { return c == U'\n' || c == U'\r'; }

class TLayouter {
 public:
  TLayouter(UINT format, const TRect& rect, const TTextMeasurer& m, TSource src)
      : FFormat(format), FRect(ClampRect(rect)), FSrc(std::move(src)) {
    m.Advances(FSrc.Text, FAdv);
    FAdv.resize(FSrc.Text.size(), 0);
    std::vector<int> one;
    m.Advances(U" ", one);
    FSpace = one.empty() ? 0 : one[0];
    m.Advances(U"...", one);
    for (int a : one) FEllipsis += a;
    const int tabChars = (format & DT_TABSTOP) ? static_cast<int>((format >> 8) & 0xFF) : 8;
    FTabWidth = std::max(1, tabChars * std::max(1, m.AveCharWidth));
    FLineHeight = m.LineHeight + ((format & DT_EXTERNALLEADING) ? m.ExternalLeading : 0);
  }

  TTextLayout Run() {
    std::vector<std::pair<std::size_t, std::size_t>> lines;
    const std::size_t n = FSrc.Text.size();
    if (FFormat & DT_SINGLELINE) {
      lines.emplace_back(0, n);
    } else {
      std::size_t start = 0;
      for (std::size_t i = 0; i <= n; ++i) {
        if (i < n && !IsLineBreak(FSrc.Text[i])) continue;
        Wrap(start, i, lines);
        if (i + 1 < n && FSrc.Text[i] == U'\r' && FSrc.Text[i + 1] == U'\n') ++i;
        start = i + 1;
      }
    }
    if (n == 0) lines.clear();  // empty text has no height at all

    const int total = static_cast<int>(lines.size()) * FLineHeight;
    int y = FRect.Top;
    if ((FFormat & DT_SINGLELINE) && (FFormat & DT_VCENTER))
      y = FRect.Top + (FRect.Height() - FLineHeight) / 2;
    else if ((FFormat & DT_SINGLELINE) && (FFormat & DT_BOTTOM))
      y = FRect.Bottom - FLineHeight;
    FOut.Height = (y - FRect.Top) + total;
    int widest = 0;
    for (auto [a, b] : lines) {
      widest = std::max(widest, EmitLine(a, b, y));
      y += FLineHeight;
    }
    FOut.Bounds = {FRect.Left, FRect.Top, FRect.Left + widest, FRect.Top + total};
    FOut.ShowText = !(FFormat & DT_PREFIXONLY);
    if (FFormat & DT_HIDEPREFIX) FOut.Mnemonics.clear();
    return std::move(FOut);
  }

 private:
  bool Expands() const { return FFormat & DT_EXPANDTABS; }

  int Advance(std::size_t i, int x) const {
    const char32_t c = FSrc.Text[i];
    if (c == U'\t') return Expands() ? (x / FTabWidth + 1) * FTabWidth - x : FSpace;
    if (IsLineBreak(c)) return 0;  // only seen in single-line mode, where they show nothing
    return FAdv[i];
  }

  int Extent(std::size_t a, std::size_t b, int x = 0) const {
    for (std::size_t i = a; i < b; ++i) x = Add(x, Advance(i, x));
    return x;
  }

  // Greedy word wrap of the hard line [a, b): breaks only at spaces; a word wider than the line
  // stays whole on a line of its own, except with DT_EDITCONTROL, which breaks it where it must.
  void Wrap(std::size_t a, std::size_t b, std::vector<std::pair<std::size_t, std::size_t>>& lines) {
    if (!(FFormat & DT_WORDBREAK)) {
      lines.emplace_back(a, b);
      return;
    }
    const int width = FRect.Width();
    std::size_t pos = a;
    do {
      const std::size_t lineStart = pos;
      std::size_t lineEnd = pos;
      int x = 0;
      while (lineEnd < b) {
        std::size_t j = lineEnd;
        while (j < b && FSrc.Text[j] == U' ') ++j;
        std::size_t k = j;
        while (k < b && FSrc.Text[k] != U' ') ++k;
        const int xk = Extent(lineEnd, k, x);
        if (xk <= width) {
          lineEnd = k;
          x = xk;
          continue;
        }
        if (lineEnd == lineStart) {  // the first word alone is too wide
          if (FFormat & DT_EDITCONTROL) {
            std::size_t cut = lineStart;
            int cx = 0;
            while (cut < k && (cut == lineStart || Add(cx, Advance(cut, cx)) <= width))
              cx = Add(cx, Advance(cut++, cx));
            lineEnd = cut;
          } else {
            lineEnd = k;
          }
        }
        break;
      }
      lines.emplace_back(lineStart, lineEnd);
      pos = lineEnd;
      while (pos < b && FSrc.Text[pos] == U' ') ++pos;
    } while (pos < b);
  }

  // Puts the line [a, b) into the output at the cell top y; answers its width.
  int EmitLine(std::size_t a, std::size_t b, int y) {
    int lineWidth = Extent(a, b);
    bool ellipsis = false;
    if ((FFormat & (DT_END_ELLIPSIS | DT_WORD_ELLIPSIS)) && lineWidth > FRect.Width()) {
      // Keep the longest start that leaves room for the ellipsis.
      std::size_t cut = a;
      int x = 0;
      for (int next; cut < b && (next = Add(x, Advance(cut, x))) + FEllipsis <= FRect.Width(); ++cut) x = next;
      b = cut;
      lineWidth = x + FEllipsis;
      ellipsis = true;
    }
    int x0 = FRect.Left;
    if (FFormat & DT_CENTER)
      x0 = FRect.Left + (FRect.Width() - lineWidth) / 2;
    else if (FFormat & DT_RIGHT)
      x0 = FRect.Right - lineWidth;

    int x = 0;
    TTextRun run{FOut.Text.size(), 0, x0, y};
    auto flush = [&] {
      run.Length = FOut.Text.size() - run.Start;
      if (run.Length > 0) FOut.Runs.push_back(run);
    };
    for (std::size_t i = a; i < b; ++i) {
      const char32_t c = FSrc.Text[i];
      const int adv = Advance(i, x);
      if (IsLineBreak(c)) continue;
      if (c == U'\t' && Expands()) {  // the next piece starts at the tab stop
        flush();
        run = {FOut.Text.size(), 0, x0 + x + adv, y};
      } else {
        if (FSrc.Marked[i]) FOut.Mnemonics.push_back({x0 + x, y, adv});
        FOut.Text.push_back(c == U'\t' ? U' ' : c);
      }
      x = Add(x, adv);
    }
    if (ellipsis) FOut.Text += U"...";
    flush();
    return lineWidth;
  }

  UINT FFormat;
  TRect FRect;
  TSource FSrc;
  std::vector<int> FAdv;
  int FSpace = 0;
  int FEllipsis = 0;
  int FTabWidth = 1;
  int FLineHeight = 0;
  TTextLayout FOut;
};

}  // namespace

TTextLayout LayoutText(std::u32string_view text, UINT format, const TRect& rect,
                       const TTextMeasurer& measurer) {
  return TLayouter(format, rect, measurer, StripPrefixes(text, !(format & DT_NOPREFIX))).Run();
}
