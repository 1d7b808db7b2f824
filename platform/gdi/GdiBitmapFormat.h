// Reading and checking a BITMAPINFO: dimensions, orientation, row stride and colour table.
// Shared by DIB sections and the DIB transfer calls. Internal to the drawing layer.
#pragma once

#include "platform/gdi/GdiInternal.h"

struct TDibFormat {
  int Width = 0;
  int Height = 0;  // positive
  bool TopDown = false;
  int BitsPerPixel = 0;
  int Stride = 0;
  std::vector<RGBQUAD> ColorTable;  // 1 << bpp entries for <= 8 bits
};

// False for a null record, zero or negative width, zero height, an unsupported depth or
// compression, or a size beyond the limit. DIB_PAL_COLORS tables index the DC's palette.
bool ReadDibFormat(const BITMAPINFO* info, UINT usage, HDC dc, TDibFormat& format);
// A surface over caller memory in the given format (no copy).
TSurface DibSurface(const TDibFormat& format, const void* bits);
// The colour table a depth gets when none is given: black/white, the 16 colours, or a
// 256-entry table of the 16 colours, a 6x6x6 cube and greys.
std::vector<RGBQUAD> StandardColorTable(int bpp);

int DibStride(int width, int bpp);     // rows padded to 4 bytes
int DeviceStride(int width, int bpp);  // device bitmap rows, padded to 2 bytes
