// An animated PNG built frame by frame: the first frame whole, each later one only as the
// rectangle that changed, its unchanged pixels left see-through where that makes it smaller.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/shimmer-render/PngEncode.h"

class TQelFxBitmap;

class TApngWriter {
 public:
  // Every frame must have the size of the first.
  void AddFrame(const TQelFxBitmap& Frame, int DelayMs);
  // The whole file, playing forever.
  TPngBytes Bytes() const;

 private:
  struct TFrame {
    int Left, Top, Width, Height, DelayMs;
    bool Over;  // blended over the frame before, else replacing its rectangle
    TPngBytes Data;
  };

  int FWidth = 0, FHeight = 0;
  std::vector<std::uint8_t> FShown;  // RGBA of the frame shown last
  std::vector<TFrame> FFrames;
};
