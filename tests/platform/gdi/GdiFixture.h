// Test helpers: memory DCs on DIB sections of a chosen depth, with direct pixel access.
#pragma once

#include <gtest/gtest.h>

#include <cstring>

#include "platform/gdi/Gdi.h"

// Owns a DIB section selected into a memory DC and exposes its pixels. The constructor builds
// both, and the destructor takes them apart in reverse.
struct TDibDC {
  HDC DC;
  HBITMAP Bitmap;
  HGDIOBJ OldBitmap;
  BYTE* Bits = nullptr;
  int Width, Height, Stride;

  // 32-bit, top-down unless bottomUp.
  TDibDC(int width, int height, int bpp = 32, bool bottomUp = false, const RGBQUAD* colors = nullptr,
         int colorCount = 0)
      : Width(width), Height(height) {
    BITMAPINFO256 info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = bottomUp ? height : -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = WORD(bpp);
    info.bmiHeader.biClrUsed = DWORD(colorCount);
    for (int i = 0; i < colorCount; ++i) info.bmiColors[i] = colors[i];
    void* bits = nullptr;
    Bitmap = CreateDIBSection(0, reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &bits, nullptr, 0);
    Bits = static_cast<BYTE*>(bits);
    // DIB rows are padded to four bytes: 10 pixels at 1 bit give (10 + 31) / 32 * 4 = 4.
    Stride = ((width * bpp + 31) / 32) * 4;
    DC = CreateCompatibleDC(0);
    OldBitmap = SelectObject(DC, Bitmap);
  }
  ~TDibDC() {
    // A bitmap can't be deleted while selected, so the old one returns first.
    SelectObject(DC, OldBitmap);
    DeleteDC(DC);
    DeleteObject(Bitmap);
  }
  // Assumes 32-bit pixels. In a bottom-up bitmap y = 0 is the lowest row.
  DWORD& At(int x, int y) { return reinterpret_cast<DWORD*>(Bits + std::ptrdiff_t(y) * Stride)[x]; }
  void Fill(DWORD value) {
    for (int y = 0; y < Height; ++y)
      for (int x = 0; x < Width; ++x) At(x, y) = value;
  }
};
