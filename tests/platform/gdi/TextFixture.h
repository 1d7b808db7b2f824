// Test helpers for text on device contexts: a 32-bit DC on an opaque green picture with an
// Arial font and transparent black text, and the bounding box of what drawing changed.
#pragma once

#include <algorithm>

#include "platform/gdi/GdiText.h"
#include "tests/platform/gdi/GdiFixture.h"

inline constexpr DWORD kGround = 0xFF00FF00;  // opaque green: any text write shows by its alpha

struct TInk {
  TRect Box;  // bounding box of the changed pixels (empty: none)
  int Count = 0;
};

inline TInk InkOf(TDibDC& d, DWORD ground = kGround) {
  TInk ink;
  ink.Box = {d.Width, d.Height, 0, 0};
  for (int y = 0; y < d.Height; ++y)
    for (int x = 0; x < d.Width; ++x)
      if (d.At(x, y) != ground) {
        ++ink.Count;
        ink.Box = {std::min(ink.Box.Left, x), std::min(ink.Box.Top, y), std::max(ink.Box.Right, x + 1),
                   std::max(ink.Box.Bottom, y + 1)};
      }
  if (ink.Count == 0) ink.Box = {};
  return ink;
}

inline HFONT MakeFont(LONG height, bool underline = false, const char* face = "Arial") {
  LOGFONT lf;
  lf.lfHeight = height;
  lf.lfWeight = FW_NORMAL;
  lf.lfUnderline = underline;
  SetLogFontFace(lf, face);
  return CreateFontIndirect(&lf);
}

// A DC on a green 32-bit picture with an Arial font selected and transparent black text.
struct TTextDC : TDibDC {
  HFONT Font;
  HGDIOBJ OldFont;
  explicit TTextDC(int w = 200, int h = 80, LONG height = -16, bool underline = false)
      : TDibDC(w, h), Font(MakeFont(height, underline)) {
    Fill(kGround);
    OldFont = SelectObject(DC, Font);
    SetBkMode(DC, TRANSPARENT);
    SetTextColor(DC, 0x000000);
  }
  ~TTextDC() {
    SelectObject(DC, OldFont);
    DeleteObject(Font);
  }
  TSize Extent(const String& s) {
    SIZE size;
    EXPECT_TRUE(GetTextExtentPoint32(DC, s, -1, &size));
    return size;
  }
  TEXTMETRIC Metrics() {
    TEXTMETRIC tm;
    EXPECT_TRUE(GetTextMetrics(DC, &tm));
    return tm;
  }
};
