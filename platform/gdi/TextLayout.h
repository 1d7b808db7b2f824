// The DrawText format flags and the layout of DrawText as a pure function over a measurer:
// mnemonic prefixes, hard and word-wrapped lines, tabs, ellipsis, alignment and the result size.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Types.h"

enum : UINT {
  DT_TOP = 0x0,
  DT_LEFT = 0x0,
  DT_CENTER = 0x1,
  DT_RIGHT = 0x2,
  DT_VCENTER = 0x4,
  DT_BOTTOM = 0x8,
  DT_WORDBREAK = 0x10,
  DT_SINGLELINE = 0x20,
  DT_EXPANDTABS = 0x40,
  DT_TABSTOP = 0x80,  // bits 8 to 15 then hold the characters per tab stop
  DT_NOCLIP = 0x100,
  DT_EXTERNALLEADING = 0x200,
  DT_CALCRECT = 0x400,
  DT_NOPREFIX = 0x800,
  DT_INTERNAL = 0x1000,
  DT_EDITCONTROL = 0x2000,
  DT_PATH_ELLIPSIS = 0x4000,
  DT_END_ELLIPSIS = 0x8000,
  DT_MODIFYSTRING = 0x10000,
  DT_RTLREADING = 0x20000,
  DT_WORD_ELLIPSIS = 0x40000,
  DT_NOFULLWIDTHCHARBREAK = 0x80000,
  DT_HIDEPREFIX = 0x100000,
  DT_PREFIXONLY = 0x200000,
};

// What the layout needs to know of a font.
struct TTextMeasurer {
  // Advance in pixels of every code point of the text (a cluster's advance on its first one).
  std::function<void(std::u32string_view, std::vector<int>&)> Advances;
  int LineHeight = 0;  // the cell height
  int ExternalLeading = 0;
  int AveCharWidth = 0;
};

// A piece of one line drawn with one text call: Text[Start, Start + Length) at (X, Y), Y being
// the top of the line's cell.
struct TTextRun {
  std::size_t Start = 0;
  std::size_t Length = 0;
  int X = 0;
  int Y = 0;
};

// The cell of a character marked by a mnemonic prefix; its underline is drawn inside it.
struct TTextMnemonic {
  int X = 0;
  int Y = 0;  // top of the line's cell
  int Width = 0;
};

struct TTextLayout {
  std::u32string Text;  // what is drawn: prefixes removed, ellipses added, tabs as spaces
  std::vector<TTextRun> Runs;
  std::vector<TTextMnemonic> Mnemonics;
  bool ShowText = true;         // false with DT_PREFIXONLY: only the underlines are drawn
  TRect Bounds;                 // the rectangle DT_CALCRECT answers
  int Height = 0;               // DrawText's result
};

// The rectangle's coordinates are clamped to +-2^28 first.
TTextLayout LayoutText(std::u32string_view text, UINT format, const TRect& rect,
                       const TTextMeasurer& measurer);
