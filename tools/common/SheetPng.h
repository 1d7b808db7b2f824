// Shared by the sheet tools: a 32-bit DIB section in its own memory DC, and writing a sheet
// (or the part the command line asks for, enlarged by whole pixels) as a PNG.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "platform/display/PngWrite.h"
#include "platform/gdi/Gdi.h"

// A 32-bit top-down DIB section selected into its own memory DC.
struct TDib32 {
  int Width, Height;
  void* Bits = nullptr;
  HBITMAP Bitmap;
  HDC DC;
  HGDIOBJ Old;
  TDib32(int width, int height) : Width(width), Height(height) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    Bitmap = CreateDIBSection(0, &info, DIB_RGB_COLORS, &Bits, nullptr, 0);
    DC = CreateCompatibleDC(0);
    Old = SelectObject(DC, Bitmap);
  }
  ~TDib32() {
    SelectObject(DC, Old);
    DeleteDC(DC);
    DeleteObject(Bitmap);
  }
  TDib32(const TDib32&) = delete;
  TDib32& operator=(const TDib32&) = delete;
  TSurface Surface() const {
    TSurface s;
    s.Bits = static_cast<BYTE*>(Bits);
    s.Width = Width;
    s.Height = Height;
    s.Stride = Width * 4;
    return s;
  }
};

// The command line is <out.png> [scale [left top width height]]; returns the exit code for a
// wrong command line, raises when the file cannot be written.
inline int WriteSheet(const TDib32& sheet, int argc, char** argv, const char* tool) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s <out.png> [scale [left top width height]]\n", tool);
    return 2;
  }
  const int scale = argc > 2 ? std::clamp(std::atoi(argv[2]), 1, 16) : 1;
  const RECT all{0, 0, sheet.Width, sheet.Height};
  RECT part = all;
  if (argc > 6) {
    const RECT asked = Bounds(std::atoi(argv[3]), std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]));
    if (!IntersectRect(part, asked, all)) {
      std::fprintf(stderr, "%s: the part lies outside the %d x %d sheet\n", tool, sheet.Width, sheet.Height);
      return 2;
    }
  }
  TDib32 out(part.Width() * scale, part.Height() * scale);
  SetStretchBltMode(out.DC, COLORONCOLOR);
  StretchBlt(out.DC, 0, 0, out.Width, out.Height, sheet.DC, part.Left, part.Top, part.Width(),
             part.Height(), SRCCOPY);
  WritePngFile(out.Surface(), RECT{0, 0, out.Width, out.Height}, argv[1]);
  return 0;
}
