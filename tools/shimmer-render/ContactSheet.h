// A contact sheet of one transition: its name on top, then the frames at 0, 20, 40, 60, 80
// and 100 percent side by side, each with its percent underneath.
#pragma once

#include <array>

#include "pack/image/QelFxBitmap.h"

inline constexpr std::array<int, 6> SheetPercents{0, 20, 40, 60, 80, 100};

class TContactSheet {
 public:
  // Frames of FrameWidth x FrameHeight pixels under the title.
  TContactSheet(const String& Title, int FrameWidth, int FrameHeight);
  // Puts the frame into the place of SheetPercents[Index], labelled with that percent.
  void Place(int Index, const TQelFxBitmap& Frame);
  const TQelFxBitmap& Picture() const { return FSheet; }

 private:
  TRect FrameRect(int Index) const;
  void Text(const String& Line, TRect Box, int Height, LONG Weight, UINT Format);

  int FFrameWidth, FFrameHeight;
  TQelFxBitmap FSheet;
};
