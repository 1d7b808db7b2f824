// The core draws into a pixel block and onto a device context, and the Draw overloads for
// device contexts and effect bitmaps.
#include <algorithm>
#include <cmath>
#include <vector>

#include "pack/image/QelFxBitmapRegistry.h"
#include "pack/image/QelFxDrawCore.h"
#include "pack/image/QelFxEndPackedGuard.h"
#include "pack/image/QelFxTransparentBlt.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiDirectRows.h"

namespace {

enum TDrawMode { dmCopy, dmKeyed, dmBlend };

TDrawMode ModeOf(const TQelFxBitmap& b) {
  if (b.AlphaBlend()) return dmBlend;
  return b.Transparent() ? dmKeyed : dmCopy;
}

// Map of Count target positions starting at From (relative to the destination's start) into
// source positions relative to the source's start: the first and last destination positions
// take the first and last source positions; one destination position takes the middle.
std::vector<int> ScaleMap(int SrcStart, int SrcLen, int DstLen, int From, int Count, bool Round) {
  std::vector<int> map(static_cast<std::size_t>(Count));
  if (DstLen < 2) {
    std::fill(map.begin(), map.end(), (SrcStart + SrcStart + SrcLen - 1) / 2 - SrcStart);
    return map;
  }
  const float f = float(SrcLen - 1) / float(DstLen - 1);
  for (int i = 0; i < Count; ++i) {
    const double offset = double(From + i) * double(f);  // exact: 31 bits times 24 bits
    const int v = Round ? int(std::nearbyint(double(SrcStart) + offset)) - SrcStart : int(offset);
    map[std::size_t(i)] = std::min(v, SrcLen - 1);
  }
  // A factor rounded down would leave the last position one short of the source's last one.
  if (From + Count == DstLen) map.back() = SrcLen - 1;
  return map;
}

// Out[x] := Row[Map[x]]; the three never overlap.
void Gather(const TQelFxColor* __restrict Row, const int* __restrict Map, TQelFxColor* __restrict Out, int N) {
  for (int x = 0; x < N; ++x) Out[x] = Row[Map[x]];
}

}  // namespace

void FxDrawToBlock(TQelFxBitmap& Source, const TFxPixelBlock& Target, const TRect& DstRect,
                   const TRect& SrcRect, bool RoundMap) {
  TRect c;
  if (!FxSpansFit(DstRect) || !IntersectRect(c, DstRect, Rect(0, 0, Target.Width, Target.Height))) return;
  if (SrcRect.Left < 0 || SrcRect.Top < 0 || SrcRect.Right > Source.Width() ||
      SrcRect.Bottom > Source.Height() || SrcRect.IsEmpty() || Source.Empty()) {
    return;
  }
  const int sw = SrcRect.Width(), sh = SrcRect.Height();
  const int cw = c.Width();

  const TQelFxColor* src = Source.GetPixelPtr(SrcRect.Left, SrcRect.Top);
  std::ptrdiff_t srcStride = Source.Width();
  const TDrawMode mode = ModeOf(Source);
  const bool sameSize = sw == DstRect.Width() && sh == DstRect.Height();
  if (Target.Origin == Source.Bits() && mode == dmCopy && sameSize) {
    // A plain shift within one picture: every row is read before it is overwritten when the
    // rows are walked away from the direction of the move, and a row moves as one block.
    const int sx = c.Left - DstRect.Left;
    const auto move = [&](int y) { FxMoveLine(src + (y - DstRect.Top) * srcStride + sx, Target.Row(y) + c.Left, cw); };
    if (DstRect.Top > SrcRect.Top) {
      for (int y = c.Bottom - 1; y >= c.Top; --y) move(y);
    } else {
      for (int y = c.Top; y < c.Bottom; ++y) move(y);
    }
    return;
  }
  // Drawing onto itself otherwise reads from an untouched copy of the source region.
  std::vector<TQelFxColor> copy;
  if (Target.Origin == Source.Bits()) {
    copy.resize(std::size_t(sw) * std::size_t(sh));
    for (int y = 0; y < sh; ++y) FxMoveLine(src + y * srcStride, copy.data() + std::ptrdiff_t(y) * sw, sw);
    src = copy.data();
    srcStride = sw;
  }

  const auto line = mode == dmBlend ? FxBlendLine : mode == dmKeyed ? FxKeyCopyLine : FxMoveLine;
  TFxEndPackedGuard endPacked;

  if (sameSize) {
    const int sx = c.Left - DstRect.Left;
    for (int y = c.Top; y < c.Bottom; ++y) {
      line(src + (y - DstRect.Top) * srcStride + sx, Target.Row(y) + c.Left, cw);
    }
    return;
  }

  const std::vector<int> cols =
      ScaleMap(SrcRect.Left, sw, DstRect.Width(), c.Left - DstRect.Left, cw, RoundMap);
  const std::vector<int> rows =
      ScaleMap(SrcRect.Top, sh, DstRect.Height(), c.Top - DstRect.Top, c.Height(), RoundMap);
  TArrayOfQelFxColor scratch(mode == dmCopy ? 0 : std::size_t(cw));
  int previous = -1;
  for (int y = c.Top; y < c.Bottom; ++y) {
    const int sy = rows[std::size_t(y - c.Top)];
    TQelFxColor* dst = Target.Row(y) + c.Left;
    const TQelFxColor* srcRow = src + sy * srcStride;
    if (mode == dmCopy) {
      if (sy == previous) {
        FxMoveLine(Target.Row(y - 1) + c.Left, dst, cw);
      } else {
        Gather(srcRow, cols.data(), dst, cw);
      }
    } else {
      if (sy != previous) {
        Gather(srcRow, cols.data(), scratch.data(), cw);
      }
      line(scratch.data(), dst, cw);
    }
    previous = sy;
  }
}

TFxDrawTarget FxResolveDrawTarget(HDC ADC) {
  TFxDrawTarget t;
  t.DC = ADC;
  GetWindowOrgEx(ADC, &t.WindowOrg);
  if ((t.FxBitmap = FindFxBitmap(ADC)) != nullptr) {
    t.Kind = TFxDrawTarget::tkFxBitmap;
    return t;
  }
  int w, h, bpp;
  void* bits = GetDCPixelMemory(ADC, w, h, bpp);
  if (bits && bpp == 32 && h > 0 && w > 0) {
    t.Kind = TFxDrawTarget::tkPixelBlock;
    // Image row y is memory row h - 1 - y.
    t.Block = {static_cast<TQelFxColor*>(bits) + std::ptrdiff_t(h - 1) * w, -std::ptrdiff_t(w), w, h};
    return t;
  }
  t.Kind = TFxDrawTarget::tkPlatform;
  return t;
}

bool FxPlainDrawRows(const TQelFxBitmap& Source, HDC ADC, int X, int Y, TFxPixelBlock& Rows) {
  if (ModeOf(Source) != dmCopy || Source.Empty()) return false;
  const TFxDrawTarget target = FxResolveDrawTarget(ADC);
  TFxPixelBlock block;
  switch (target.Kind) {
    case TFxDrawTarget::tkFxBitmap:
      if (target.FxBitmap->Empty()) return false;
      block = {target.FxBitmap->Bits(), target.FxBitmap->Width(), target.FxBitmap->Width(),
               target.FxBitmap->Height()};
      break;
    case TFxDrawTarget::tkPixelBlock:
      block = target.Block;
      break;
    case TFxDrawTarget::tkPlatform: {
      // A same-size copy onto the platform is a plain row copy too when it lands wholly in a
      // visible part of a 32-bit surface (a top-down section, a window's).
      TDirectRows direct;
      if (!GetDirectRows(ADC, X, Y, Source.Width(), Source.Height(), direct)) return false;
      Rows = {direct.Origin, direct.Stride, direct.Width, direct.Height};
      return true;
    }
  }
  const std::int64_t left = std::int64_t(X) - target.WindowOrg.X;
  const std::int64_t top = std::int64_t(Y) - target.WindowOrg.Y;
  if (left < 0 || top < 0 || left + Source.Width() > block.Width || top + Source.Height() > block.Height) {
    return false;
  }
  Rows = {block.Row(int(top)) + left, block.Stride, Source.Width(), Source.Height()};
  return true;
}

void FxDrawToTarget(TQelFxBitmap& Source, const TFxDrawTarget& Target, const TRect& DstRect,
                    const TRect& SrcRect) {
  TRect dst = DstRect;
  switch (Target.Kind) {
    case TFxDrawTarget::tkFxBitmap:
      OffsetRect(dst, -Target.WindowOrg.X, -Target.WindowOrg.Y);
      Source.Draw(Target.FxBitmap, dst, SrcRect);
      return;
    case TFxDrawTarget::tkPixelBlock:
      OffsetRect(dst, -Target.WindowOrg.X, -Target.WindowOrg.Y);
      FxDrawToBlock(Source, Target.Block, dst, SrcRect, true);
      return;
    case TFxDrawTarget::tkPlatform:
      break;
  }
  if (Source.Empty() || dst.IsEmpty() || SrcRect.IsEmpty() || !FxSpansFit(dst) ||
      !FxSpansFit(SrcRect)) {
    return;
  }
  const HDC dc = Target.DC;
  switch (ModeOf(Source)) {
    case dmCopy:
      SetStretchBltMode(dc, COLORONCOLOR);
      StretchBlt(dc, dst.Left, dst.Top, dst.Width(), dst.Height(), Source.DC(), SrcRect.Left,
                 SrcRect.Top, SrcRect.Width(), SrcRect.Height(), SRCCOPY);
      return;
    case dmKeyed:
      FxTransparentBlt(dc, dst.Left, dst.Top, dst.Width(), dst.Height(), Source.DC(), SrcRect.Left,
                       SrcRect.Top, SrcRect.Width(), SrcRect.Height(), FxKeyColor);
      return;
    case dmBlend: {
      // Blend over what the target shows: fetch it, draw onto the copy, put it back.
      TQelFxBitmap under;
      under.SetSize(dst.Width(), dst.Height());
      BitBlt(under.DC(), 0, 0, dst.Width(), dst.Height(), dc, dst.Left, dst.Top, SRCCOPY);
      Source.Draw(&under, Rect(0, 0, dst.Width(), dst.Height()), SrcRect);
      BitBlt(dc, dst.Left, dst.Top, dst.Width(), dst.Height(), under.DC(), 0, 0, SRCCOPY);
      return;
    }
  }
}

void TQelFxBitmap::Draw(HDC ADC, int X, int Y) { Draw(ADC, X, Y, Rect(0, 0, FWidth, FHeight)); }

void TQelFxBitmap::Draw(HDC ADC, int X, int Y, const TRect& SrcRect) {
  Draw(ADC, Rect(X, Y, X + SrcRect.Width(), Y + SrcRect.Height()), SrcRect);
}

void TQelFxBitmap::Draw(HDC ADC, const TRect& DstRect) { Draw(ADC, DstRect, Rect(0, 0, FWidth, FHeight)); }

void TQelFxBitmap::Draw(HDC ADC, const TRect& DstRect, const TRect& SrcRect) {
  FxDrawToTarget(*this, FxResolveDrawTarget(ADC), DstRect, SrcRect);
}

void TQelFxBitmap::Draw(TQelFxBitmap* Bitmap, int X, int Y) {
  Draw(Bitmap, X, Y, Rect(0, 0, FWidth, FHeight));
}

void TQelFxBitmap::Draw(TQelFxBitmap* Bitmap, int X, int Y, const TRect& SrcRect) {
  Draw(Bitmap, Rect(X, Y, X + SrcRect.Width(), Y + SrcRect.Height()), SrcRect);
}

void TQelFxBitmap::Draw(TQelFxBitmap* Bitmap, const TRect& DstRect) {
  Draw(Bitmap, DstRect, Rect(0, 0, FWidth, FHeight));
}

void TQelFxBitmap::Draw(TQelFxBitmap* Bitmap, const TRect& DstRect, const TRect& SrcRect) {
  if (!Bitmap || Bitmap->Empty()) return;
  const TFxPixelBlock block{Bitmap->Bits(), Bitmap->Width(), Bitmap->Width(), Bitmap->Height()};
  FxDrawToBlock(*this, block, DstRect, SrcRect, false);
}
