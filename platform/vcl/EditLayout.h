// The lines of an edit box's text: where each displayed line starts and ends (hard line
// breaks, word wrap at a width) and the pixel extent of every character in it, measured with
// the edit's font. Paragraphs measured before in the same font are not measured again.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "platform/gdi/GdiTypes.h"

struct TEditLine {
  int Start = 0;       // first code point
  int Length = 0;      // code points shown (a hard break not included)
  std::vector<int> X;  // X[i]: extent of the first i code points; X.size() == Length + 1
  int Width() const { return X.back(); }
};

class TEditLayout {
 public:
  // Lays Text out in Font: one line for a single-line edit, otherwise a line per hard break
  // ('\n'), wrapped at WrapWidth pixels when it is above 0 (at the last blank that fits, or
  // inside a word longer than the width). A Mask above 0 is measured in place of every code
  // point.
  void Build(const std::u32string& Text, HFONT Font, bool MultiLine, int WrapWidth, char32_t Mask);

  int LineCount() const { return static_cast<int>(FLines.size()); }
  const TEditLine& Line(int Index) const { return FLines[Index]; }
  int LineHeight() const { return FLineHeight; }
  int MaxWidth() const { return FMaxWidth; }
  // The line that shows position Pos (a position where a wrapped line ends shows at the
  // start of the next one).
  int LineOf(int Pos) const;
  // Pixel x of Pos inside its line.
  int XOf(int Pos) const;
  // The position in Line nearest to pixel x (measured from the line's start).
  int PosAt(int Line, int X) const;

 private:
  std::vector<TEditLine> FLines;
  int FLineHeight = 0;
  int FMaxWidth = 0;
  // The extents of the paragraphs of the last layout: an edit measures again only what changed.
  std::unordered_map<std::u32string, std::vector<int>> FMeasured;
  HFONT FMeasuredFont;
  char32_t FMeasuredMask = 0;
};

// The cell height of a line of text in Font.
int FontLineHeight(HFONT Font);
// The same for a font object, measured through a fresh copy: the object's own handle is
// renewed only after its change was reported.
int FontLineHeight(class TFont* Font);

// Word boundaries for Ctrl+arrows and double clicks: letters, digits and '_' form words.
bool IsWordChar(char32_t Ch);
int PrevWordStart(const std::u32string& Text, int Pos);
int NextWordStart(const std::u32string& Text, int Pos);
// The word (or run of blanks, or single other character) around Pos: [Start, End).
void WordAt(const std::u32string& Text, int Pos, int& Start, int& End);
