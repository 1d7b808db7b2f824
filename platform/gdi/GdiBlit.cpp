// The transfer engine: clipping to the effective clip, source mapping for stretches and
// mirrors, format conversion with the colour/monochrome rules, raster operations and keys.
#include "platform/gdi/GdiBlit.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

// Converts raw source values to destination values.
class TConverter {
 public:
  TConverter(const TSurface& src, const TSurface& dst, const TDcObject& dstDc, COLORREF srcBk)
      : FSrc(src), FDst(dst) {
    FDstMonoDevice = dst.IsMono() && dst.ColorTable.empty();
    if (src.BitsPerPixel <= 8) {
      bool srcMonoDevice = src.IsMono() && src.ColorTable.empty();
      std::size_t n = std::size_t(1) << src.BitsPerPixel;
      FLut.resize(n);
      for (std::size_t i = 0; i < n; ++i) {
        if (srcMonoDevice && FDstMonoDevice) {
          FLut[i] = DWORD(i);
        } else if (srcMonoDevice) {  // 0 bits: text colour, 1 bits: background colour
          FLut[i] = ColorToSurfaceValue(dst, i ? dstDc.State.BkColor : dstDc.State.TextColor);
        } else {
          COLORREF c = SurfaceValueToColor(src, DWORD(i));
          FLut[i] = FDstMonoDevice ? DWORD(c == (srcBk & 0xFFFFFF)) : ColorToSurfaceValue(dst, c);
        }
      }
    }
    FBkValue = ColorToSurfaceValue(src.BitsPerPixel >= 24 ? src : dst, srcBk) & 0xFFFFFF;
  }

  DWORD operator()(DWORD raw) {
    if (!FLut.empty()) return raw < FLut.size() ? FLut[raw] : 0;
    if (FDst.BitsPerPixel == 32) return raw;
    if (FDst.BitsPerPixel == 24) return raw & 0xFFFFFF;
    if (FDstMonoDevice) return (raw & 0xFFFFFF) == FBkValue ? 1 : 0;
    if ((raw & 0xFFFFFF) != FLastRaw || !FHasLast) {
      FLastRaw = raw & 0xFFFFFF;
      FLastValue = ColorToSurfaceValue(FDst, SurfaceValueToColor(FSrc, FLastRaw));
      FHasLast = true;
    }
    return FLastValue;
  }

 private:
  const TSurface& FSrc;
  const TSurface& FDst;
  bool FDstMonoDevice = false;
  std::vector<DWORD> FLut;
  DWORD FBkValue = 0;
  DWORD FLastRaw = 0, FLastValue = 0;
  bool FHasLast = false;
};

// Source span of every destination column or row: [First, Last), or First = -1 when it falls
// outside the source surface.
struct TSpan {
  int First, Last;
};

std::vector<TSpan> MapAxis(int dstStart, int dstLen, int from, int to, int srcStart, int srcLen,
                           bool mirror, int srcLimit) {
  std::vector<TSpan> map;
  map.reserve(std::size_t(std::max(0, to - from)));
  for (int x = from; x < to; ++x) {
    std::int64_t i = x - dstStart;
    if (mirror) i = dstLen - 1 - i;
    int a = int(i * srcLen / dstLen);
    int b = int((i + 1) * srcLen / dstLen);
    if (b <= a) b = a + 1;
    a += srcStart;
    b += srcStart;
    if (a < 0 || a >= srcLimit) {
      map.push_back({-1, -1});
      continue;
    }
    map.push_back({a, std::min(b, srcLimit)});
  }
  return map;
}

// A private copy of the source area when source and destination share memory.
struct TSourceCopy {
  std::vector<BYTE> Storage;
  TSurface Surface;
};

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
  for (int y = 0; y < area.Height(); ++y)
    for (int x = 0; x < area.Width(); ++x)
      SurfaceWrite(copy.Surface, x, y, SurfaceRead(*src, area.Left + x, area.Top + y));
  OffsetRect(srcRect, -area.Left, -area.Top);
  return &copy.Surface;
}

bool SameLayout(const TSurface& a, const TSurface& b) {
  if (a.BitsPerPixel != b.BitsPerPixel || a.BitsPerPixel < 8) return false;
  if (a.BitsPerPixel > 8) return true;
  if (a.ColorTable.size() != b.ColorTable.size()) return false;
  for (std::size_t i = 0; i < a.ColorTable.size(); ++i)
    if (std::memcmp(&a.ColorTable[i], &b.ColorTable[i], 3) != 0) return false;
  return true;
}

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
  std::vector<int> srcX(std::size_t(b.x2 - b.x1));
  for (int x = b.x1; x < b.x2; ++x) srcX[std::size_t(x - b.x1)] = xs[std::size_t(x - xFrom)].First * 4;
  std::size_t rowBytes = std::size_t(b.x2 - b.x1) * 4;
  for (int y = b.y1; y < b.y2; ++y) {
    int sy = ys[std::size_t(y - yFrom)].First;
    BYTE* out = dst.Row(y) + std::ptrdiff_t(b.x1) * 4;
    if (y > b.y1 && sy == ys[std::size_t(y - 1 - yFrom)].First) {
      std::memcpy(out, dst.Row(y - 1) + std::ptrdiff_t(b.x1) * 4, rowBytes);
      continue;
    }
    const BYTE* in = src.Row(sy);
    for (std::size_t i = 0; i < srcX.size(); ++i) std::memcpy(out + i * 4, in + srcX[i], 4);
  }
}

// The destination columns (or rows) whose source lies inside the source surface: the map is
// monotonic, so they form one range.
void ValidRange(const std::vector<TSpan>& map, int from, int& first, int& last) {
  first = from;
  last = from;
  for (std::size_t i = 0; i < map.size(); ++i)
    if (map[i].First >= 0) {
      if (last == first) first = from + int(i);
      last = from + int(i) + 1;
    }
}

// Mean of every channel over a source box (halftone).
DWORD Average(const TSurface& src, const TSpan& col, const TSpan& row) {
  std::uint64_t sum[4] = {0, 0, 0, 0}, count = 0;
  for (int sy = row.First; sy < row.Last; ++sy)
    for (int sx = col.First; sx < col.Last; ++sx, ++count) {
      DWORD v = SurfaceRead(src, sx, sy);
      for (int c = 0; c < 4; ++c) sum[c] += (v >> (8 * c)) & 0xFF;
    }
  DWORD out = 0;
  for (int c = 0; c < 4; ++c) out |= DWORD((sum[c] + count / 2) / count) << (8 * c);
  return out;
}

// AND (black on white) or OR (white on black) of the converted pixels of a source box.
template <class Convert>
DWORD Fold(const TSurface& src, const TSpan& col, const TSpan& row, Convert& convert, bool useAnd, DWORD value) {
  for (int sy = row.First; sy < row.Last; ++sy)
    for (int sx = col.First; sx < col.Last; ++sx) {
      DWORD v = convert(SurfaceRead(src, sx, sy));
      value = useAnd ? (value & v) : (value | v);
    }
  return value;
}

void ReadRow(const TSurface& s, int x, int y, int len, DWORD* out) {
  if (s.BitsPerPixel == 32) {
    std::memcpy(out, s.Row(y) + std::ptrdiff_t(x) * 4, std::size_t(len) * 4);
    return;
  }
  for (int k = 0; k < len; ++k) out[k] = SurfaceRead(s, x + k, y);
}

void WriteRow(TSurface& s, int x, int y, int len, const DWORD* values) {
  if (s.BitsPerPixel == 32) {
    std::memcpy(s.Row(y) + std::ptrdiff_t(x) * 4, values, std::size_t(len) * 4);
    return;
  }
  for (int k = 0; k < len; ++k) SurfaceWrite(s, x + k, y, values[k]);
}

bool& FastPathSwitch() {
  static bool on = std::getenv("SHIMMER_PLAIN_PIXELS") == nullptr;
  return on;
}

}  // namespace

bool BlitFastPaths() { return FastPathSwitch(); }
void SetBlitFastPaths(bool on) { FastPathSwitch() = on; }

bool RunBlit(const TBlitJob& job) {
  TSurface* dst = DCSurface(*job.Dst);
  if (!dst) return false;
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
  const TSurface* src = usesSource ? DetachOverlap(job.Src, *dst, srcRect, copy) : nullptr;
  bool oneToOne = src && srcRect.Width() == job.DstRect.Width() &&
                  srcRect.Height() == job.DstRect.Height() && !job.MirrorX && !job.MirrorY;
  bool plain = code == 0xCC && !job.Mask && !job.UseKey && BlitFastPaths();
  if (plain && oneToOne && SameLayout(*src, *dst)) {
    CopyRows(job.DstRect, srcRect, *dst, *src, clip);
    return true;
  }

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

  bool usesDest = RopUsesDest(code) || (job.Mask && RopUsesDest(backCode)) || job.UseKey;
  // 32-bit to 32-bit without keys or box filters: source values are the raw pixels.
  bool rawSource = src && src->BitsPerPixel == 32 && dst->BitsPerPixel == 32 && !job.UseKey && !average &&
                   BlitFastPaths();
  std::optional<TConverter> convert;
  if (src) convert.emplace(*src, *dst, *job.Dst, job.SrcBkColor);
  DWORD mask = ResultMask(*dst, RopUsesSource(code));
  DWORD backMask = ResultMask(*dst, RopUsesSource(backCode));

  std::vector<DWORD> sRow, pRow, dRow, rRow, backRow;
  std::vector<BYTE> skip;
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
    sRow.assign(std::size_t(len), 0);
    pRow.resize(std::size_t(len));
    dRow.resize(std::size_t(len));
    rRow.resize(std::size_t(len));
    skip.assign(std::size_t(len), 0);
    for (int y = b.y1; y < b.y2; ++y) {
      if (src && rawSource) {
        const BYTE* in = src->Row(ys[std::size_t(y - box.Top)].First);
        for (int k = 0; k < len; ++k)
          std::memcpy(&sRow[std::size_t(k)], in + std::ptrdiff_t(xs[std::size_t(b.x1 + k - box.Left)].First) * 4, 4);
      } else if (src) {
        const TSpan& row = ys[std::size_t(y - box.Top)];
        for (int k = 0; k < len; ++k) {
          const TSpan& col = xs[std::size_t(b.x1 + k - box.Left)];
          DWORD raw = SurfaceRead(*src, col.First, row.First);
          if (job.UseKey) skip[std::size_t(k)] = SurfaceValueToColor(*src, raw) == (job.Key & 0xFFFFFF);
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
          int mx = job.MaskOrg.X + (b.x1 + k - job.DstRect.Left), my = job.MaskOrg.Y + (y - job.DstRect.Top);
          bool fore = mx >= 0 && my >= 0 && mx < job.Mask->Width && my < job.Mask->Height &&
                      SurfaceRead(*job.Mask, mx, my) != 0;
          if (!fore) rRow[std::size_t(k)] = backRow[std::size_t(k)];
        }
      }
      if (job.UseKey)
        for (int k = 0; k < len; ++k)
          if (skip[std::size_t(k)]) rRow[std::size_t(k)] = dRow[std::size_t(k)];
      WriteRow(*dst, b.x1, y, len, rRow.data());
    }
  }
  return true;
}
