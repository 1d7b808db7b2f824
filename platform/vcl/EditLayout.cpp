// Measuring and wrapping the lines of an edit box, and the word boundaries of its text.
#include "platform/vcl/EditLayout.h"

#include <algorithm>

#include "platform/base/Utf8.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiText.h"
#include "platform/vcl/Font.h"

namespace {

// A memory DC with the font selected, for the time of one layout.
class TMeasureDC {
 public:
  // A null HDC asks for a DC compatible with the screen. If creation fails, the methods fall back
  // to a height of 16 and zero widths.
  explicit TMeasureDC(HFONT font) : FDC(CreateCompatibleDC(HDC())) {
    if (FDC && font) SelectObject(FDC, font);
  }
  ~TMeasureDC() {
    if (FDC) DeleteDC(FDC);
  }
  // A copy would delete the same DC a second time.
  TMeasureDC(const TMeasureDC&) = delete;
  TMeasureDC& operator=(const TMeasureDC&) = delete;

  int LineHeight() {
    TEXTMETRIC tm;
    return (FDC && GetTextMetrics(FDC, &tm)) ? tm.tmHeight : 16;
  }
  // Extents of the first 0, 1, ..., n code points of Text.
  std::vector<int> Extents(const std::u32string& text) {
    std::vector<int> x(text.size() + 1, 0);
    if (text.empty() || !FDC) return x;
    String utf8;
    for (char32_t c : text) AppendUtf8(utf8, c);
    SIZE size;
    // Results are written from the second entry on, so x[0] stays 0 and x[i] is the width before
    // code point i. The null fit pointer makes the maximum width of 0 irrelevant.
    GetTextExtentExPoint(FDC, utf8, static_cast<int>(text.size()), 0, nullptr, x.data() + 1, &size);
    return x;
  }

 private:
  HDC FDC;
};

bool IsBlank(char32_t c) { return c == U' ' || c == U'\t'; }

}  // namespace

// Splits the text into paragraphs at line breaks, measures each and cuts it into lines no wider
// than WrapWidth where it can. Even empty text yields one line, which LineOf and PosAt rely on
// when they index FLines.
void TEditLayout::Build(const std::u32string& Text, HFONT Font, bool MultiLine, int WrapWidth, char32_t Mask) {
  TMeasureDC dc(Font);
  FLineHeight = dc.LineHeight();
  FLines.clear();
  FMaxWidth = 0;
  // Cached widths hold for a single font and mask.
  if (Font != FMeasuredFont || Mask != FMeasuredMask) FMeasured.clear();
  FMeasuredFont = Font;
  FMeasuredMask = Mask;
  // Collects just the paragraphs of this text and is swapped in at the end, so unchanged
  // paragraphs are not measured again and vanished ones leave the cache.
  std::unordered_map<std::u32string, std::vector<int>> measured;
  std::size_t start = 0;
  while (true) {
    std::size_t end = MultiLine ? Text.find(U'\n', start) : std::u32string::npos;
    if (end == std::u32string::npos) end = Text.size();
    std::u32string para = Text.substr(start, end - start);
    // Masking before the lookup keeps the length, so positions still match the text while the
    // widths are those of the mask character.
    if (Mask) para.assign(para.size(), Mask);
    auto known = FMeasured.find(para);
    std::vector<int> x = known != FMeasured.end() ? known->second : dc.Extents(para);
    measured.emplace(para, x);
    int n = static_cast<int>(para.size());
    int s = 0;
    // The body runs at least once, so an empty paragraph still gets a line: "a\n\nb" makes three.
    do {
      int e = n;
      if (MultiLine && WrapWidth > 0 && x[n] - x[s] > WrapWidth) {
        // The longest run from s that fits, then back to the last blank inside it.
        e = s + 1;
        while (e < n && x[e + 1] - x[s] <= WrapWidth) ++e;
        // With every character 10 wide and a WrapWidth of 50, "aa bbb" fits five characters;
        // stepping back to the blank gives a line of 3 and a second one starting at 3.
        int k = e;
        while (k > s && !IsBlank(para[k - 1])) --k;
        // Without a blank in the run, e stays and the word is split where the width ends.
        if (k > s) e = k;
        while (e < n && IsBlank(para[e])) ++e;  // blanks at a wrap stay on the line
      }
      TEditLine line;
      line.Start = static_cast<int>(start) + s;
      line.Length = e - s;
      line.X.assign(x.begin() + s, x.begin() + e + 1);
      // Offsets become relative to the line's own start, as XOf and PosAt expect.
      for (int& v : line.X) v -= x[s];
      FMaxWidth = std::max(FMaxWidth, line.Width());
      FLines.push_back(std::move(line));
      s = e;
    } while (s < n);
    if (end >= Text.size()) break;
    // Text ending in a break goes round once more and gets a final empty line for the caret.
    start = end + 1;
  }
  FMeasured.swap(measured);
}

int TEditLayout::LineOf(int Pos) const {
  auto it = std::upper_bound(FLines.begin(), FLines.end(), Pos,
                             [](int p, const TEditLine& l) { return p < l.Start; });
  return std::max(0, static_cast<int>(it - FLines.begin()) - 1);
}

int TEditLayout::XOf(int Pos) const {
  const TEditLine& l = FLines[LineOf(Pos)];
  return l.X[std::clamp(Pos - l.Start, 0, l.Length)];
}

int TEditLayout::PosAt(int Line, int X) const {
  Line = std::clamp(Line, 0, LineCount() - 1);
  const TEditLine& l = FLines[Line];
  // A wrapped line's last position is the next line's first: stop before it.
  bool wrapped = Line + 1 < LineCount() && FLines[Line + 1].Start == l.Start + l.Length;
  int last = wrapped && l.Length > 0 ? l.Length - 1 : l.Length;
  // Moves past a character once X is beyond its middle: for offsets 0, 10, 20, an X of 6 gives
  // position 1 and an X of 5 gives 0.
  int i = 0;
  while (i < last && X > (l.X[i] + l.X[i + 1]) / 2) ++i;
  return l.Start + i;
}

int FontLineHeight(HFONT Font) { return TMeasureDC(Font).LineHeight(); }

int FontLineHeight(TFont* Font) {
  TFont copy;
  copy.Assign(Font);
  return FontLineHeight(copy.Handle());
}

bool IsWordChar(char32_t Ch) {
  return (Ch >= U'0' && Ch <= U'9') || (Ch >= U'A' && Ch <= U'Z') || (Ch >= U'a' && Ch <= U'z') ||
         Ch == U'_' || (Ch >= 0xC0 && Ch != 0xD7 && Ch != 0xF7);
}

// Steps back over separators and then over the word: in "foo, bar", position 5 leads to 0.
int PrevWordStart(const std::u32string& Text, int Pos) {
  int i = std::min(Pos, static_cast<int>(Text.size()));
  while (i > 0 && !IsWordChar(Text[i - 1])) --i;
  while (i > 0 && IsWordChar(Text[i - 1])) --i;
  return i;
}

// Skips the rest of the word and the separators after it, so "foo, bar" goes from 1 to 5, but it
// stops in front of a line break.
int NextWordStart(const std::u32string& Text, int Pos) {
  int n = static_cast<int>(Text.size());
  int i = std::max(Pos, 0);
  while (i < n && IsWordChar(Text[i])) ++i;
  while (i < n && !IsWordChar(Text[i]) && Text[i] != U'\n') ++i;
  if (i < n && Text[i] == U'\n' && i == Pos) ++i;  // from a line's end to the next line
  return i;
}

// Returns the half-open range of equal-kind characters around Pos, either word characters or
// blanks. Any other character stands alone: in "a += b", position 2 gives 2 to 3. Empty text gives
// an empty range.
void WordAt(const std::u32string& Text, int Pos, int& Start, int& End) {
  int n = static_cast<int>(Text.size());
  Start = End = std::clamp(Pos, 0, n);
  if (n == 0) return;
  if (Start == n || Text[Start] == U'\n') {
    if (Start == 0) return;
    --Start;  // at the end of a line: the word before
  }
  char32_t c = Text[Start];
  auto same = [&](char32_t d) {
    if (IsWordChar(c)) return IsWordChar(d);
    if (IsBlank(c)) return IsBlank(d);
    return false;
  };
  End = Start + 1;
  while (Start > 0 && same(Text[Start - 1])) --Start;
  while (End < n && same(Text[End])) ++End;
}
