// The transfer engine: clipping to the effective clip, source mapping for stretches and
// mirrors, format conversion with the colour/monochrome rules, raster operations and keys.
#include "platform/gdi/GdiBlit.h"

#include "platform/base/FastPaths.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "platform/gdi/GdiPixelRows.h"

namespace {

// A private copy of the source area when source and destination share memory.
struct TSourceCopy {
  // Holds the pixels that Surface.Bits points to, so the whole struct must live as long as the
  // blit reads from it.
  std::vector<BYTE> Storage;
  TSurface Surface;
};

// Shared memory is recognised by equal Bits pointers. Only the part of srcRect inside the source
// is copied, and srcRect is shifted to match. With srcRect columns 10 to 20 on a source 15 wide,
// the copy is 5 wide and srcRect becomes 0 to 10, so columns 5 to 9 still count as outside.
const TSurface* DetachOverlap(const TSurface* src, const TSurface& dst, TRect& srcRect, TSourceCopy& copy) {
  if (!src || src->Bits != dst.Bits) return src;
  TRect area;
  if (!IntersectRect(area, srcRect, src->Bounds())) return src;
  copy.Surface = *src;
  copy.Surface.Width = area.Width();
  copy.Surface.Height = area.Height();
  copy.Surface.Stride = int((std::int64_t(area.Width()) * src->BitsPerPixel + 31) / 32 * 4);
  copy.Surface.TopDown = true;
  copy.Storage.assign(std::size_t(copy.Surface.Stride) * std::size_t(area.Height()), 0);
  copy.Surface.Bits = copy.Storage.data();
  for (int y = 0; y < area.Height(); ++y) {
    // Pixels of whole bytes can be copied by row. Below 8 bits the area may start in the middle of
    // a byte, so those pixels go one at a time.
    if (src->BitsPerPixel >= 8) {
      std::size_t bytesPerPixel = std::size_t(src->BitsPerPixel / 8);
      std::memcpy(copy.Surface.Row(y), src->Row(area.Top + y) + std::size_t(area.Left) * bytesPerPixel,
                  std::size_t(area.Width()) * bytesPerPixel);
      continue;
    }
    for (int x = 0; x < area.Width(); ++x)
      SurfaceWrite(copy.Surface, x, y, SurfaceRead(*src, area.Left + x, area.Top + y));
  }
  OffsetRect(srcRect, -area.Left, -area.Top);
  return &copy.Surface;
}

// Depths below 8 bits are refused because CopyRows addresses whole bytes. For 8 bits the indexes
// mean the same only if the tables agree; three bytes per entry are compared, leaving out
// rgbReserved.
bool SameLayout(const TSurface& a, const TSurface& b) {
  if (a.BitsPerPixel != b.BitsPerPixel || a.BitsPerPixel < 8) return false;
  if (a.BitsPerPixel > 8) return true;
  if (a.ColorTable.size() != b.ColorTable.size()) return false;
  for (std::size_t i = 0; i < a.ColorTable.size(); ++i)
    if (std::memcmp(&a.ColorTable[i], &b.ColorTable[i], 3) != 0) return false;
  return true;
}

// Gives the bits a result may keep. On 32-bit surfaces the top byte survives only when the
// operation uses the source; otherwise an operation such as inverting the destination would leave
// stray bits there. A 4-bit destination gives 0x0F.
DWORD ResultMask(const TSurface& dst, bool usesSource) {
  if (dst.BitsPerPixel == 32) return usesSource ? 0xFFFFFFFF : 0x00FFFFFF;
  if (dst.BitsPerPixel == 24) return 0x00FFFFFF;
  return (DWORD(1) << dst.BitsPerPixel) - 1;
}

// 1:1 copy of identical byte layouts: row memcpy.
void CopyRows(const TRect& dstRect, const TRect& srcRect, TSurface& dst, const TSurface& src,
              const TGdiRegion& clip) {
  int bytesPerPixel = dst.BitsPerPixel / 8;
  int dx = srcRect.Left - dstRect.Left, dy = srcRect.Top - dstRect.Top;
  TGdiRegion area = clip;
  TRect srcInDst = src.Bounds();
  // Moves the source bounds into destination coordinates, so that clipping to them leaves pixels
  // without a source untouched. With dx = 5 and a source 20 wide, destination columns -5 to 15 are
  // covered.
  OffsetRect(srcInDst, -dx, -dy);
  area.IntersectRect(srcInDst);
  int n = 0;
  const pixman_box32_t* boxes = area.Boxes(n);
  for (int i = 0; i < n; ++i) {
    const pixman_box32_t& b = boxes[i];
    std::size_t bytes = std::size_t(b.x2 - b.x1) * std::size_t(bytesPerPixel);
    // Whole unpadded rows in the same orientation lie in one block: copy it at once.
    if (bytes == std::size_t(dst.Stride) && bytes == std::size_t(src.Stride) && dx == 0 &&
        dst.TopDown == src.TopDown) {
      // In a bottom-up surface the last row has the lowest address, so the block starts there: for
      // rows 2 to 4, y2 is 5 and first is 4.
      int first = dst.TopDown ? b.y1 : b.y2 - 1;
      std::memmove(dst.Row(first), src.Row(first + dy), bytes * std::size_t(b.y2 - b.y1));
      continue;
    }
    for (int y = b.y1; y < b.y2; ++y)
      std::memmove(dst.Row(y) + std::ptrdiff_t(b.x1) * bytesPerPixel,
                   src.Row(y + dy) + std::ptrdiff_t(b.x1 + dx) * bytesPerPixel, bytes);
  }
}

// Nearest-neighbour copy between 32-bit surfaces. A row that reads the same source row as the
// row above copies that row instead.
void StretchCopy32(TSurface& dst, const TSurface& src, const pixman_box32_t& b, const std::vector<TSpan>& xs,
                   int xFrom, const std::vector<TSpan>& ys, int yFrom) {
  // Byte offsets of the source columns are worked out once per box and reused for every row.
  std::vector<int> srcX(std::size_t(b.x2 - b.x1));
  for (int x = b.x1; x < b.x2; ++x) srcX[std::size_t(x - b.x1)] = xs[std::size_t(x - xFrom)].First * 4;
  std::size_t rowBytes = std::size_t(b.x2 - b.x1) * 4;
  for (int y = b.y1; y < b.y2; ++y) {
    int sy = ys[std::size_t(y - yFrom)].First;
    BYTE* out = dst.Row(y) + std::ptrdiff_t(b.x1) * 4;
    // The first row of a box never takes this shortcut, since the row above it may be clipped and
    // hold something else.
    if (y > b.y1 && sy == ys[std::size_t(y - 1 - yFrom)].First) {
      std::memcpy(out, dst.Row(y - 1) + std::ptrdiff_t(b.x1) * 4, rowBytes);
      continue;
    }
    const BYTE* in = src.Row(sy);
    for (std::size_t i = 0; i < srcX.size(); ++i) std::memcpy(out + i * 4, in + srcX[i], 4);
  }
}

// The static is initialised on first use, so the environment decides the starting value once and
// SetBlitFastPaths can change it afterwards.
bool& FastPathSwitch() {
  static bool on = !FastPathsDisabled();
  return on;
}

}  // namespace

bool BlitFastPaths() { return FastPathSwitch(); }
void SetBlitFastPaths(bool on) { FastPathSwitch() = on; }

// Works out which operands the operation needs, narrows the clip, then takes the quickest route
// that fits: row copies, 32-bit stretching, or the general loop that builds source, pattern and
// destination rows and combines them. Having nothing to paint counts as success.
bool RunBlit(const TBlitJob& job) {
  TSurface* dst = DCSurface(*job.Dst);
  if (!dst) return false;
  // The operation code is the third byte: SRCCOPY, 0x00CC0020, gives 0xCC.
  BYTE code = BYTE(job.Rop >> 16);
  BYTE backCode = BYTE(job.BackRop >> 16);
  bool usesSource = RopUsesSource(code) || (job.Mask && RopUsesSource(backCode));
  bool usesPattern = RopUsesPattern(code) || (job.Mask && RopUsesPattern(backCode));
  if (usesSource && (!job.Src || job.SrcRect.IsEmpty())) return false;
  if (job.DstRect.IsEmpty()) return true;

  TGdiRegion clip = DCEffectiveClip(*job.Dst);
  clip.IntersectRect(job.DstRect);
  if (job.Area) clip.Intersect(*job.Area);
  if (clip.IsEmpty()) return true;

  TPatternTile tile;
  if (usesPattern) {
    const TBrushObject* brush = job.Brush ? job.Brush : GdiFind<TBrushObject>(job.Dst->State.Brush);
    if (!brush || !MakePatternTile(*brush, *job.Dst, *dst, tile)) return true;  // hollow: nothing
  }

  TSourceCopy copy;
  TRect srcRect = job.SrcRect;
  // This call names the original surface in its own coordinates, so it must come before
  // DetachOverlap, which may replace the source and shift srcRect.
  if (TRect read; usesSource && IntersectRect(read, srcRect, job.Src->Bounds())) SurfaceReading(*job.Src, read);
  const TSurface* src = usesSource ? DetachOverlap(job.Src, *dst, srcRect, copy) : nullptr;
  bool oneToOne = src && srcRect.Width() == job.DstRect.Width() &&
                  srcRect.Height() == job.DstRect.Height() && !job.MirrorX && !job.MirrorY;
  // Any mask, key or operation other than a plain copy needs the general loop, as does switching
  // the fast paths off.
  bool plain = code == 0xCC && !job.Mask && !job.UseKey && BlitFastPaths();
  if (plain && oneToOne && SameLayout(*src, *dst)) {
    SurfaceDrawn(*dst, clip.Box());
    CopyRows(job.DstRect, srcRect, *dst, *src, clip);
    return true;
  }

  // The spans in xs and ys are indexed from this box. The clip may shrink further below, so later
  // lookups must keep subtracting box.Left and box.Top, not the corner of the new clip box.
  TRect box = clip.Box();
  std::vector<TSpan> xs, ys;
  if (src) {
    xs = MapAxis(job.DstRect.Left, job.DstRect.Width(), box.Left, box.Right, srcRect.Left,
                 srcRect.Width(), job.MirrorX, src->Width);
    ys = MapAxis(job.DstRect.Top, job.DstRect.Height(), box.Top, box.Bottom, srcRect.Top,
                 srcRect.Height(), job.MirrorY, src->Height);
    TRect valid;
    ValidRange(xs, box.Left, valid.Left, valid.Right);
    ValidRange(ys, box.Top, valid.Top, valid.Bottom);
    clip.IntersectRect(valid);  // pixels whose source lies outside the source stay untouched
  }
  // Monochrome destinations fold the source pixels that a shrink drops (AND for black on
  // white, OR for white on black); halftone averages colour sources.
  bool dstMono = dst->IsMono();
  bool fold = src && dstMono && (job.StretchMode == BLACKONWHITE || job.StretchMode == WHITEONBLACK);
  bool average = src && !dstMono && job.StretchMode == HALFTONE && src->BitsPerPixel >= 24;
  bool fast32 = plain && src && src->BitsPerPixel == 32 && dst->BitsPerPixel == 32 && !average;

  bool clearPattern = usesPattern && !tile.Clear.empty();
  // A key or a clear pattern puts destination pixels back after the operation, so the destination
  // must be read even when the code itself ignores it.
  bool usesDest = RopUsesDest(code) || (job.Mask && RopUsesDest(backCode)) || job.UseKey || clearPattern;
  // Between 24- and 32-bit surfaces without keys or box filters the source values are the raw
  // pixels (24-bit ones with alpha 0; a 24-bit destination drops alpha through its mask).
  bool rawSource = src && src->BitsPerPixel >= 24 && dst->BitsPerPixel >= 24 && !job.UseKey && !average &&
                   BlitFastPaths();
  std::optional<TConverter> convert;
  if (src) convert.emplace(*src, *dst, *job.Dst, job.SrcBkColor);
  // Each code gets its own mask. With PATCOPY in front and SRCCOPY behind on a 32-bit surface,
  // only the background pixels keep their top byte.
  DWORD mask = ResultMask(*dst, RopUsesSource(code));
  DWORD backMask = ResultMask(*dst, RopUsesSource(backCode));

  SurfaceDrawn(*dst, clip.Box());
  std::vector<DWORD> sRow, pRow, dRow, rRow, backRow;
  std::vector<BYTE> skip, clearRow;
  int n = 0;
  const pixman_box32_t* boxes = clip.Boxes(n);
  for (int i = 0; i < n; ++i) {
    const pixman_box32_t& b = boxes[i];
    if (job.Mask) backRow.resize(std::size_t(b.x2 - b.x1));
    if (fast32) {
      StretchCopy32(*dst, *src, b, xs, box.Left, ys, box.Top);
      continue;
    }
    int len = b.x2 - b.x1;
    // Operations without a source still pass this row to EvalRopRow, so it must hold defined
    // values.
    sRow.assign(std::size_t(len), 0);
    pRow.resize(std::size_t(len));
    dRow.resize(std::size_t(len));
    rRow.resize(std::size_t(len));
    skip.assign(std::size_t(len), 0);
    clearRow.resize(std::size_t(len));
    for (int y = b.y1; y < b.y2; ++y) {
      if (src && rawSource) {
        const BYTE* in = src->Row(ys[std::size_t(y - box.Top)].First);
        const TSpan* col = xs.data() + (b.x1 - box.Left);
        if (src->BitsPerPixel == 32)
          for (int k = 0; k < len; ++k) std::memcpy(&sRow[std::size_t(k)], in + std::ptrdiff_t(col[k].First) * 4, 4);
        else
          for (int k = 0; k < len; ++k) sRow[std::size_t(k)] = Read24(in + std::ptrdiff_t(col[k].First) * 3);
      } else if (src) {
        const TSpan& row = ys[std::size_t(y - box.Top)];
        for (int k = 0; k < len; ++k) {
          const TSpan& col = xs[std::size_t(b.x1 + k - box.Left)];
          DWORD raw = SurfaceRead(*src, col.First, row.First);
          // The key is tested on the unconverted pixel at the start of the span, before averaging
          // or conversion can change its colour. The top byte of the key is ignored.
          if (job.UseKey) skip[std::size_t(k)] = SurfaceValueToColor(*src, raw) == (job.Key & 0xFFFFFF);
          // Averaging works on source colours and so precedes conversion, while folding combines
          // values already converted to monochrome.
          if (average) raw = Average(*src, col, row);
          DWORD value = (*convert)(raw);
          if (fold) value = Fold(*src, col, row, *convert, job.StretchMode == BLACKONWHITE, value);
          sRow[std::size_t(k)] = value;
        }
      }
      if (usesPattern) tile.Row(b.x1, y, len, pRow.data());
      if (usesDest) ReadRow(*dst, b.x1, y, len, dRow.data());
      EvalRopRow(code, pRow.data(), sRow.data(), dRow.data(), rRow.data(), len, mask);
      if (job.Mask) {
        EvalRopRow(backCode, pRow.data(), sRow.data(), dRow.data(), backRow.data(), len, backMask);
        for (int k = 0; k < len; ++k) {
          // The mask is addressed relative to DstRect and never stretched: with MaskOrg.X 3 and
          // DstRect.Left 10, column 12 reads mask column 5. Positions outside the mask count as 0
          // and take the background result.
          int mx = job.MaskOrg.X + (b.x1 + k - job.DstRect.Left), my = job.MaskOrg.Y + (y - job.DstRect.Top);
          bool fore = mx >= 0 && my >= 0 && mx < job.Mask->Width && my < job.Mask->Height &&
                      SurfaceRead(*job.Mask, mx, my) != 0;
          if (!fore) rRow[std::size_t(k)] = backRow[std::size_t(k)];
        }
      }
      // Clear marks are applied after the mask has chosen a result, so they preserve the
      // destination for both operations.
      if (clearPattern) {
        tile.ClearRow(b.x1, y, len, clearRow.data());
        for (int k = 0; k < len; ++k)
          if (clearRow[std::size_t(k)]) rRow[std::size_t(k)] = dRow[std::size_t(k)];
      }
      // Keyed pixels are restored last, which overrides whatever the operation, mask and pattern
      // produced.
      if (job.UseKey)
        for (int k = 0; k < len; ++k)
          if (skip[std::size_t(k)]) rRow[std::size_t(k)] = dRow[std::size_t(k)];
      WriteRow(*dst, b.x1, y, len, rRow.data());
    }
  }
  return true;
}
