// Source sampling and row access for the transfer engine.
#include "platform/gdi/GdiPixelRows.h"

#include <algorithm>
#include <cstring>

// Supplies the steps of a pixel transfer: MapAxis finds the source span of each destination column
// or row, ValidRange trims to those with a source, Average or Fold reduces a box to one value, and
// ReadRow and WriteRow move whole rows. The converter prepares a lookup table for sources of up to
// 8 bits and works pixel by pixel for deeper ones. It keeps references to both surfaces, so they
// must outlive it.
TConverter::TConverter(const TSurface& src, const TSurface& dst, const TDcObject& dstDc, COLORREF srcBk)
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
        // In a monochrome destination just the table colours equal to the source background become
        // 1.
        FLut[i] = FDstMonoDevice ? DWORD(c == (srcBk & 0xFFFFFF)) : ColorToSurfaceValue(dst, c);
      }
    }
  }
  // For 24 and 32-bit sources the background is held in the source's own format, so raw pixels can
  // be compared with it directly.
  FBkValue = ColorToSurfaceValue(src.BitsPerPixel >= 24 ? src : dst, srcBk) & 0xFFFFFF;
}

DWORD TConverter::operator()(DWORD raw) {
  if (!FLut.empty()) return raw < FLut.size() ? FLut[raw] : 0;
  if (FDst.BitsPerPixel == 32) return raw;
  if (FDst.BitsPerPixel == 24) return raw & 0xFFFFFF;
  if (FDstMonoDevice) return (raw & 0xFFFFFF) == FBkValue ? 1 : 0;
  // Runs of one colour reuse the last result instead of searching again. FHasLast is needed
  // because FLastRaw starts at 0, which a black first pixel would match.
  if ((raw & 0xFFFFFF) != FLastRaw || !FHasLast) {
    FLastRaw = raw & 0xFFFFFF;
    FLastValue = ColorToSurfaceValue(FDst, SurfaceValueToColor(FSrc, FLastRaw));
    FHasLast = true;
  }
  return FLastValue;
}

std::vector<TSpan> MapAxis(int dstStart, int dstLen, int from, int to, int srcStart, int srcLen,
                           bool mirror, int srcLimit) {
  std::vector<TSpan> map;
  map.reserve(std::size_t(std::max(0, to - from)));
  for (int x = from; x < to; ++x) {
    // 64 bits keep the products below from overflowing. dstLen must not be zero.
    std::int64_t i = x - dstStart;
    if (mirror) i = dstLen - 1 - i;
    int a = int(i * srcLen / dstLen);
    int b = int((i + 1) * srcLen / dstLen);
    // When stretching, a span can come out empty and is widened to one pixel: 2 source pixels over
    // 4 give 0,0 at x = 0, which becomes 0,1. Shrinking 8 to 4 gives 2,4 at x = 1.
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

void ValidRange(const std::vector<TSpan>& map, int from, int& first, int& last) {
  first = from;
  last = from;
  for (std::size_t i = 0; i < map.size(); ++i)
    if (map[i].First >= 0) {
      // last == first means no hit so far. With from = 10 and hits at indexes 2 and 3 the range is
      // 12 to 14; without hits it stays empty at from.
      if (last == first) first = from + int(i);
      last = from + int(i) + 1;
    }
}

// Both spans must be valid and not empty, as count is the divisor. Adding half of it rounds to
// nearest: a sum of 10 over 4 pixels gives 3.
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

// The incoming value is the seed: all ones leave an AND unaffected, zero an OR.
DWORD Fold(const TSurface& src, const TSpan& col, const TSpan& row, TConverter& convert, bool useAnd, DWORD value) {
  for (int sy = row.First; sy < row.Last; ++sy)
    for (int sx = col.First; sx < col.Last; ++sx) {
      DWORD v = convert(SurfaceRead(src, sx, sy));
      value = useAnd ? (value & v) : (value | v);
    }
  return value;
}

// Nothing is clipped here; x, y and len must already lie within the surface.
void ReadRow(const TSurface& s, int x, int y, int len, DWORD* out) {
  const BYTE* row = s.Row(y);
  if (s.BitsPerPixel == 32) {
    std::memcpy(out, row + std::ptrdiff_t(x) * 4, std::size_t(len) * 4);
  } else if (s.BitsPerPixel == 24) {
    for (int k = 0; k < len; ++k) out[k] = Read24(row + std::ptrdiff_t(x + k) * 3);
  } else {
    for (int k = 0; k < len; ++k) out[k] = SurfaceRead(s, x + k, y);
  }
}

void WriteRow(TSurface& s, int x, int y, int len, const DWORD* values) {
  BYTE* row = s.Row(y);
  if (s.BitsPerPixel == 32) {
    std::memcpy(row + std::ptrdiff_t(x) * 4, values, std::size_t(len) * 4);
  } else if (s.BitsPerPixel == 24) {
    for (int k = 0; k < len; ++k) {
      BYTE* p = row + std::ptrdiff_t(x + k) * 3;
      p[0] = BYTE(values[k]);
      p[1] = BYTE(values[k] >> 8);
      p[2] = BYTE(values[k] >> 16);
    }
  } else {
    for (int k = 0; k < len; ++k) SurfaceWrite(s, x + k, y, values[k]);
  }
}

