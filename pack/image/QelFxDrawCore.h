// Inside of the draws: a target pixel block with its row order, the resolved kind of a device
// context target, and the two core draws that every Draw, Tile and TileClip ends in.
#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>

#include "pack/image/QelFxBitmap.h"

// Image row y of a block is Origin + y * Stride (Stride negative for bottom-up memory).
struct TFxPixelBlock {
  TQelFxColor* Origin = nullptr;
  std::ptrdiff_t Stride = 0;
  int Width = 0;
  int Height = 0;
  TQelFxColor* Row(int y) const { return Origin + y * Stride; }
};

// What a device context turned out to be, decided once (Tile decides once for all tiles).
struct TFxDrawTarget {
  enum TKind { tkFxBitmap, tkPixelBlock, tkPlatform } Kind = tkPlatform;
  HDC DC;
  TPoint WindowOrg;           // subtracted from destination rectangles of the first two kinds
  TQelFxBitmap* FxBitmap = nullptr;
  TFxPixelBlock Block;
};

TFxDrawTarget FxResolveDrawTarget(HDC ADC);

// The rows that Source.Draw(ADC, X, Y) fills by copying every source row unchanged, when it
// does just that: Source draws as a plain copy and lands wholly inside a pixel block target.
// A caller that can produce Source's rows may then write them there itself; on a window's
// surface the area counts as drawn already, so it is presented.
bool FxPlainDrawRows(const TQelFxBitmap& Source, HDC ADC, int X, int Y, TFxPixelBlock& Rows);

// True when R's width and height are representable; rectangles spanning more than the integer
// range draw nothing rather than overflow.
inline bool FxSpansFit(const TRect& R) {
  constexpr std::int64_t kMax = std::numeric_limits<int>::max();
  return std::int64_t(R.Right) - R.Left <= kMax && std::int64_t(R.Bottom) - R.Top <= kMax;
}

// Source draws DstRect <- SrcRect into the resolved target.
void FxDrawToTarget(TQelFxBitmap& Source, const TFxDrawTarget& Target, const TRect& DstRect,
                    const TRect& SrcRect);
// Source draws into a pixel block; RoundMap rounds the scaled coordinate map (ties to even)
// instead of truncating it.
void FxDrawToBlock(TQelFxBitmap& Source, const TFxPixelBlock& Target, const TRect& DstRect,
                   const TRect& SrcRect, bool RoundMap);
