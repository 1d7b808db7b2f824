// Transfers between bitmaps or device contexts and caller memory in DIB layout: GetDIBits,
// SetDIBits, SetDIBitsToDevice, StretchDIBits, and the colour table of a selected DIB section.
#include <algorithm>
#include <cstring>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiBitmapFormat.h"
#include "platform/gdi/GdiBlit.h"

namespace {

DWORD Convert(const TSurface& from, const TSurface& to, DWORD v) {
  if (from.BitsPerPixel == 32 && to.BitsPerPixel == 32) return v;  // all four bytes
  return ColorToSurfaceValue(to, SurfaceValueToColor(from, v));
}

// Copies scan lines [start, start + lines) between a bitmap and a band of DIB memory. The band
// holds the scan lines in memory order; for a bottom-up layout scan line 0 is the image bottom.
int CopyScans(TSurface& bitmap, TSurface& band, const TDibFormat& format, UINT start, UINT lines,
              bool toBitmap) {
  int copied = 0;
  int width = std::min(bitmap.Width, format.Width);
  for (UINT k = 0; k < lines; ++k) {
    std::int64_t scan = std::int64_t(start) + k;
    if (scan >= format.Height) break;
    std::int64_t row = format.TopDown ? scan : format.Height - 1 - scan;
    if (row < 0 || row >= bitmap.Height) continue;
    int y = int(row), bandRow = int(k);
    for (int x = 0; x < width; ++x) {
      if (toBitmap)
        SurfaceWrite(bitmap, x, y, Convert(band, bitmap, SurfaceRead(band, x, bandRow)));
      else
        SurfaceWrite(band, x, bandRow, Convert(bitmap, band, SurfaceRead(bitmap, x, y)));
    }
    ++copied;
  }
  return copied;
}

// A surface over `lines` scan lines of caller memory, rows in memory order.
TSurface Band(const TDibFormat& format, const void* bits, UINT lines) {
  TSurface s = DibSurface(format, bits);
  s.Height = int(std::min<std::int64_t>(lines, format.Height));
  s.TopDown = true;
  return s;
}

RGBQUAD* TableOf(BITMAPINFO* info) {
  return reinterpret_cast<RGBQUAD*>(reinterpret_cast<BYTE*>(info) + info->bmiHeader.biSize);
}

// The colour table GetDIBits reports for a depth: the bitmap's own when it matches.
std::vector<RGBQUAD> TableFor(const TBitmapObject& b, int bpp) {
  if (b.Surface.BitsPerPixel == bpp && !b.Surface.ColorTable.empty()) return b.Surface.ColorTable;
  return StandardColorTable(bpp);
}

// The source rectangle of a DIB transfer in image rows from the top: bottom-up images count
// ySrc from their lower edge.
TRect DibSourceRect(const TDibFormat& format, int xSrc, int ySrc, int width, int height) {
  int top = format.TopDown ? ySrc : format.Height - ySrc - height;
  return {xSrc, top, xSrc + width, top + height};
}

}  // namespace

// The layout asked for is always read as DIB_RGB_COLORS; the table is written in that form.
int GetDIBits(HDC dc, HBITMAP bmp, UINT start, UINT lines, void* bits, BITMAPINFO* info, UINT) {
  auto* b = GdiFind<TBitmapObject>(bmp);
  if (!b || !info || (dc && !GdiFindDC(dc)) || info->bmiHeader.biSize < sizeof(BITMAPINFOHEADER)) return 0;
  BITMAPINFOHEADER& h = info->bmiHeader;
  if (!bits && h.biBitCount == 0) {
    h.biWidth = b->Surface.Width;
    h.biHeight = b->IsDib ? b->Header.biHeight : b->Surface.Height;
    h.biPlanes = 1;
    h.biBitCount = WORD(b->Surface.BitsPerPixel);
    h.biCompression = BI_RGB;
    h.biSizeImage = DWORD(DibStride(b->Surface.Width, b->Surface.BitsPerPixel)) * DWORD(b->Surface.Height);
    h.biClrUsed = 0;
    return b->Surface.Height;
  }
  TDibFormat format;
  if (h.biBitCount <= 8 && h.biBitCount != 0) {
    h.biClrUsed = 0;
    std::vector<RGBQUAD> table = TableFor(*b, h.biBitCount);
    std::copy(table.begin(), table.end(), TableOf(info));
  }
  if (!ReadDibFormat(info, DIB_RGB_COLORS, dc, format)) return 0;
  h.biSizeImage = DWORD(format.Stride) * DWORD(format.Height);
  if (!bits) return format.Height;
  TSurface band = Band(format, bits, lines);
  return CopyScans(b->Surface, band, format, start, lines, false);
}

int SetDIBits(HDC dc, HBITMAP bmp, UINT start, UINT lines, const void* bits, const BITMAPINFO* info, UINT usage) {
  auto* b = GdiFind<TBitmapObject>(bmp);
  TDibFormat format;
  if (!b || !bits || !ReadDibFormat(info, usage, dc, format)) return 0;
  TSurface band = Band(format, bits, lines);
  return CopyScans(b->Surface, band, format, start, lines, true);
}

int StretchDIBits(HDC dc, int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc,
                  int srcWidth, int srcHeight, const void* bits, const BITMAPINFO* info, UINT usage,
                  DWORD rop) {
  TDcObject* d = GdiFindDC(dc);
  TDibFormat format;
  if (!d || !ReadDibFormat(info, usage, dc, format)) return 0;
  TBlitJob job;
  job.Dst = d;
  job.MirrorX = NormalizeExtent(xDest, destWidth);
  job.MirrorY = NormalizeExtent(yDest, destHeight);
  job.DstRect = LogicalToSurface(*d, ExtentRect(xDest, yDest, destWidth, destHeight));
  job.MirrorX ^= NormalizeExtent(xSrc, srcWidth);
  job.MirrorY ^= NormalizeExtent(ySrc, srcHeight);
  TSurface src = DibSurface(format, bits);
  job.Rop = rop & 0x00FFFFFF;
  job.StretchMode = d->State.StretchMode;
  job.SrcBkColor = d->State.BkColor;
  if (RopUsesSource(BYTE(job.Rop >> 16))) {
    if (!bits) return 0;
    job.Src = &src;
    job.SrcRect = DibSourceRect(format, xSrc, ySrc, srcWidth, srcHeight);
    if (job.SrcRect.IsEmpty()) return 0;
  }
  return RunBlit(job) ? srcHeight : 0;
}

int SetDIBitsToDevice(HDC dc, int xDest, int yDest, DWORD width, DWORD height, int xSrc, int ySrc,
                      UINT startScan, UINT lines, const void* bits, const BITMAPINFO* info, UINT usage) {
  TDcObject* d = GdiFindDC(dc);
  TDibFormat format;
  if (!d || !bits || !ReadDibFormat(info, usage, dc, format)) return 0;
  if (width > 0x7FFFFFFF || height > 0x7FFFFFFF || startScan >= UINT(format.Height)) return 0;
  lines = std::min<UINT>(lines, UINT(format.Height) - startScan);
  // The memory holds scan lines [startScan, startScan + lines): find their image rows.
  TSurface band = DibSurface(format, bits);
  band.Height = int(lines);
  int bandTop = format.TopDown ? int(startScan) : format.Height - int(startScan) - int(lines);
  TBlitJob job;
  job.Dst = d;
  job.DstRect = LogicalToSurface(*d, ExtentRect(xDest, yDest, int(width), int(height)));
  job.Src = &band;
  job.SrcRect = DibSourceRect(format, xSrc, ySrc, int(width), int(height));
  OffsetRect(job.SrcRect, 0, -bandTop);
  job.SrcBkColor = d->State.BkColor;
  if (job.DstRect.IsEmpty() || job.SrcRect.IsEmpty()) return 0;
  return RunBlit(job) ? int(lines) : 0;
}

UINT GetDIBColorTable(HDC dc, UINT start, UINT count, RGBQUAD* colors) {
  TDcObject* d = GdiFindDC(dc);
  auto* b = d ? GdiFind<TBitmapObject>(d->State.Bitmap) : nullptr;
  if (!b || !b->IsDib || !colors || start >= b->Surface.ColorTable.size()) return 0;
  UINT n = std::min<UINT>(count, UINT(b->Surface.ColorTable.size()) - start);
  std::copy_n(b->Surface.ColorTable.begin() + start, n, colors);
  return n;
}

UINT SetDIBColorTable(HDC dc, UINT start, UINT count, const RGBQUAD* colors) {
  TDcObject* d = GdiFindDC(dc);
  auto* b = d ? GdiFind<TBitmapObject>(d->State.Bitmap) : nullptr;
  if (!b || !b->IsDib || !colors || start >= b->Surface.ColorTable.size()) return 0;
  UINT n = std::min<UINT>(count, UINT(b->Surface.ColorTable.size()) - start);
  std::copy_n(colors, n, b->Surface.ColorTable.begin() + start);
  return n;
}

HBITMAP CreateDIBitmap(HDC dc, const BITMAPINFOHEADER* header, DWORD init, const void* bits,
                       const BITMAPINFO* info, UINT usage) {
  if (!header || header->biWidth <= 0 || header->biHeight == 0) return 0;
  int height = header->biHeight < 0 ? -header->biHeight : header->biHeight;
  HBITMAP bmp = CreateCompatibleBitmap(dc, header->biWidth, height);
  if (bmp && (init & CBM_INIT) && bits && info) {
    TDibFormat format;
    if (!ReadDibFormat(info, usage, dc, format)) return bmp;
    SetDIBits(dc, bmp, 0, UINT(format.Height), bits, info, usage);
  }
  return bmp;
}
