// Pixel surfaces of bitmaps, windows and the screen, and reading and writing their pixels;
// the display backends hold theirs as well.
#pragma once

#include <cstddef>
#include <vector>

#include "platform/gdi/GdiTypes.h"

// Told of every drawing on a surface that somebody shows (a window's), so that only what
// changed is put on the screen; and asked before a transfer reads from a surface whose pixels
// live elsewhere (the screen's, fetched from the server only where a transfer reads).
class TSurfaceWatcher {
 public:
  virtual void Drawn(const TRect& surfaceRect) { (void)surfaceRect; }
  virtual void Reading(const TRect& surfaceRect) { (void)surfaceRect; }

 protected:
  ~TSurfaceWatcher() = default;
};

// Pixels of a bitmap or of a window. Row y counts from the top of the image; memory may run
// top-down or bottom-up. 32-bit pixels are B, G, R, A bytes; 24-bit B, G, R; 1/4/8-bit hold
// indices into ColorTable, the leftmost pixel in the high bits. A 1-bit surface without a colour
// table is a monochrome device bitmap: 0 black, 1 white.
struct TSurface {
  BYTE* Bits = nullptr;
  int Width = 0;
  int Height = 0;  // always positive
  int Stride = 0;  // bytes per memory row
  int BitsPerPixel = 32;
  bool TopDown = true;
  std::vector<RGBQUAD> ColorTable;
  TSurfaceWatcher* Watcher = nullptr;  // null for plain bitmaps

  BYTE* Row(int y) const { return Bits + std::ptrdiff_t(TopDown ? y : Height - 1 - y) * Stride; }
  bool IsMono() const { return BitsPerPixel == 1; }
  TRect Bounds() const { return {0, 0, Width, Height}; }
};

// Every drawing routine reports the rectangle it may have written, and every transfer the
// rectangle it is about to read (surface coordinates).
inline void SurfaceDrawn(TSurface& s, const TRect& r) {
  if (s.Watcher && !r.IsEmpty()) s.Watcher->Drawn(r);
}
inline void SurfaceReading(const TSurface& s, const TRect& r) {
  if (s.Watcher && !r.IsEmpty()) s.Watcher->Reading(r);
}

// Raw pixel values, in the surface's own domain: 0x00RRGGBB (32-bit also alpha) or an index.
DWORD SurfaceRead(const TSurface& s, int x, int y);
void SurfaceWrite(TSurface& s, int x, int y, DWORD value);
// Colours: COLORREF 0x00BBGGRR <-> surface values. On 32-bit surfaces the alpha written is 0;
// on indexed surfaces the nearest colour-table entry is taken.
DWORD ColorToSurfaceValue(const TSurface& s, COLORREF c);
COLORREF SurfaceValueToColor(const TSurface& s, DWORD value);
