// The block-transfer calls: BitBlt, StretchBlt, PatBlt, MaskBlt, TransparentBlt and single
// pixels, in logical coordinates of their device contexts.
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiBlit.h"

namespace {

// Fills job's source fields from a source DC; false when the DC is unusable.
bool SetSource(TBlitJob& job, HDC src, int xSrc, int ySrc, int srcWidth, int srcHeight) {
  // A handle that names no DC, or a DC without a surface, ends here before job is touched.
  TDcObject* s = GdiFindDC(src);
  TSurface* surface = s ? DCSurface(*s) : nullptr;
  if (!surface) return false;
  bool flipX = NormalizeExtent(xSrc, srcWidth);
  bool flipY = NormalizeExtent(ySrc, srcHeight);
  job.Src = surface;
  job.SrcRect = LogicalToSurface(*s, ExtentRect(xSrc, ySrc, srcWidth, srcHeight));
  job.SrcBkColor = s->State.BkColor;
  // The flags are toggled, not assigned, because SetDest has already stored the destination's
  // mirroring and two mirrored sides cancel out. BitBlt passes one width for both sides, so a flip
  // there toggles the flag twice and the pixels are copied unmirrored.
  job.MirrorX ^= flipX;
  job.MirrorY ^= flipY;
  return true;
}

// Has to run before SetSource: it assigns the mirror flags that SetSource then toggles, so the
// opposite order would lose the source's flips.
bool SetDest(TBlitJob& job, HDC dst, int x, int y, int width, int height) {
  job.Dst = GdiFindDC(dst);
  if (!job.Dst) return false;
  job.MirrorX = NormalizeExtent(x, width);
  job.MirrorY = NormalizeExtent(y, height);
  job.DstRect = LogicalToSurface(*job.Dst, ExtentRect(x, y, width, height));
  job.StretchMode = job.Dst->State.StretchMode;
  return true;
}

}  // namespace

BOOL StretchBlt(HDC dst, int x, int y, int width, int height, HDC src, int xSrc, int ySrc,
                int srcWidth, int srcHeight, DWORD rop) {
  TBlitJob job;
  if (!SetDest(job, dst, x, y, width, height)) return FALSE;
  // Drops the high byte, where flags such as CAPTUREBLT sit: SRCCOPY | CAPTUREBLT is 0x40CC0020
  // and becomes 0x00CC0020, whose operation index is 0xCC.
  job.Rop = rop & 0x00FFFFFF;
  // The source DC is looked up only when the operation reads it, so PATCOPY works with a null src.
  // PatBlt relies on this.
  if (RopUsesSource(BYTE(job.Rop >> 16))) {
    if (!SetSource(job, src, xSrc, ySrc, srcWidth, srcHeight)) return FALSE;
    // An empty source rectangle leaves nothing to copy and counts as success.
    if (job.SrcRect.IsEmpty()) return TRUE;
  }
  return RunBlit(job);
}

BOOL BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int xSrc, int ySrc, DWORD rop) {
  return StretchBlt(dst, x, y, width, height, src, xSrc, ySrc, width, height, rop);
}

BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop) {
  // Codes that read a source are refused up front, since the call below has only a null DC to
  // offer.
  if (RopUsesSource(BYTE(rop >> 16))) return FALSE;
  return StretchBlt(dc, x, y, width, height, 0, 0, 0, 0, 0, rop);
}

BOOL MaskBlt(HDC dst, int x, int y, int width, int height, HDC src, int xSrc, int ySrc,
             HBITMAP mask, int xMask, int yMask, DWORD rop4) {
  // Without a mask only the foreground operation applies, and the background code in the high byte
  // is cut off.
  if (!mask) return BitBlt(dst, x, y, width, height, src, xSrc, ySrc, rop4 & 0x00FFFFFF);
  auto* m = GdiFind<TBitmapObject>(mask);
  if (!m || !m->Surface.IsMono() || width < 0 || height < 0) return FALSE;
  TBlitJob job;
  if (!SetDest(job, dst, x, y, width, height)) return FALSE;
  job.Rop = rop4 & 0x00FFFFFF;
  // Moves the background index to bits 16-23, the place it has in a ternary code: 0xAACC0020 gives
  // a Rop of 0x00CC0020 and a BackRop of 0x00AA0000.
  job.BackRop = (rop4 >> 8) & 0x00FF0000;
  job.Mask = &m->Surface;
  job.MaskOrg = {xMask, yMask};
  // One operation reading the source is enough to require a usable source DC.
  if (RopUsesSource(BYTE(job.Rop >> 16)) || RopUsesSource(BYTE(job.BackRop >> 16))) {
    if (!SetSource(job, src, xSrc, ySrc, width, height)) return FALSE;
  }
  return RunBlit(job);
}

BOOL TransparentBlt(HDC dst, int x, int y, int width, int height, HDC src, int xSrc, int ySrc,
                    int srcWidth, int srcHeight, UINT keyColor) {
  if (width < 0 || height < 0 || srcWidth < 0 || srcHeight < 0) return FALSE;
  TBlitJob job;
  if (!SetDest(job, dst, x, y, width, height)) return FALSE;
  if (!SetSource(job, src, xSrc, ySrc, srcWidth, srcHeight)) return FALSE;
  if (job.SrcRect.IsEmpty()) return TRUE;
  // Replaces the mode SetDest took from the DC. COLORONCOLOR drops or repeats pixels without
  // combining them, so the key colour still compares exactly after scaling.
  job.StretchMode = COLORONCOLOR;
  job.UseKey = true;
  job.Key = keyColor;
  return RunBlit(job);
}

COLORREF GetPixel(HDC dc, int x, int y) {
  TDcObject* d = GdiFindDC(dc);
  TSurface* s = d ? DCSurface(*d) : nullptr;
  if (!s) return CLR_INVALID;
  TPoint p = LogicalToSurface(*d, TPoint{x, y});
  // Points outside the effective clip give CLR_INVALID before the surface is touched; SetPixel
  // follows the same rule.
  if (!DCEffectiveClip(*d).Contains(p.X, p.Y)) return CLR_INVALID;
  SurfaceReading(*s, Bounds(p.X, p.Y, 1, 1));
  return SurfaceValueToColor(*s, SurfaceRead(*s, p.X, p.Y));
}

COLORREF SetPixel(HDC dc, int x, int y, COLORREF color) {
  TDcObject* d = GdiFindDC(dc);
  TSurface* s = d ? DCSurface(*d) : nullptr;
  if (!s) return CLR_INVALID;
  TPoint p = LogicalToSurface(*d, TPoint{x, y});
  if (!DCEffectiveClip(*d).Contains(p.X, p.Y)) return CLR_INVALID;
  DWORD value = ColorToSurfaceValue(*s, color);
  SurfaceWrite(*s, p.X, p.Y, value);
  SurfaceDrawn(*s, Bounds(p.X, p.Y, 1, 1));
  // Converts the stored value back, so the caller gets the colour the surface really holds, which
  // may differ from the one requested.
  return SurfaceValueToColor(*s, value);
}

BOOL SetPixelV(HDC dc, int x, int y, COLORREF color) { return SetPixel(dc, x, y, color) != CLR_INVALID; }
