// The built-in effect procedures of the transition engine: their kinds, the record of a cell
// offset map, the three procedure signatures and the table of built-ins in registration order.
#pragma once

#include <cstdint>

#include "platform/base/Types.h"

class TQelFxBitmap;
class TQelFxAnimationRec;

// Stored in one byte, as the settings stream it.
enum TQelFxProcKind : BYTE { pkFade = 0, pkSlide = 1, pkManual = 2 };

// One cell of a pkSlide map: show the new picture's cell (SourceX, SourceY) here with the
// opacity in the low byte of Alpha (its high byte stays 0).
struct TQelFxSlideCell {
  WORD Alpha;
  std::int16_t SourceX;
  std::int16_t SourceY;
};
static_assert(sizeof(TQelFxSlideCell) == 6, "a map record is six bytes");

// pkFade: fills Width x Height opacities (0 old picture .. 255 new picture), row-major.
using TQelFxMaskProc = void (*)(BYTE* Mask, int Width, int Height, BYTE Percent);
// pkSlide: fills Width x Height map records, row-major.
using TQelFxSlideProc = void (*)(TQelFxSlideCell* Cells, int Width, int Height, BYTE Percent);
// pkManual: draws the frame into Work from the new picture Image.
using TQelFxManualProc = void (*)(TQelFxBitmap* Work, TQelFxBitmap* Image,
                                  TQelFxAnimationRec* Animation, BYTE Percent);

// An untyped procedure address; the kind tells which of the three signatures it has.
using TQelFxProc = void (*)();

template <class Proc>
TQelFxProc FxProcAddress(Proc proc) {
  return reinterpret_cast<TQelFxProc>(proc);
}
inline TQelFxMaskProc FxMaskProc(TQelFxProc proc) { return reinterpret_cast<TQelFxMaskProc>(proc); }
inline TQelFxSlideProc FxSlideProc(TQelFxProc proc) { return reinterpret_cast<TQelFxSlideProc>(proc); }
inline TQelFxManualProc FxManualProc(TQelFxProc proc) {
  return reinterpret_cast<TQelFxManualProc>(proc);
}

struct TQelFxBuiltinProc {
  const char* Name;  // short name; the display name adds the kind's prefix
  TQelFxProcKind Kind;
  TQelFxProc Proc;
};

constexpr int FxBuiltinProcCount = 58;
extern const TQelFxBuiltinProc FxBuiltinProcs[FxBuiltinProcCount];

// Line wipes in three flavours (hard edge, uniform opacity, graded edge) and the uniform fade.
void FxSmoothDiagonal(BYTE* Mask, int Width, int Height, BYTE Percent);
void FxSmoothDiagonalIn(BYTE* Mask, int Width, int Height, BYTE Percent);
void FxSmoothDiagonalOut(BYTE* Mask, int Width, int Height, BYTE Percent);
void FxSmoothDown(BYTE* Mask, int Width, int Height, BYTE Percent);
void FxSmoothIn(BYTE* Mask, int Width, int Height, BYTE Percent);
void FxSmoothOut(BYTE* Mask, int Width, int Height, BYTE Percent);
void FxSmoothCrossOut(BYTE* Mask, int Width, int Height, BYTE Percent);
void FxSmoothCrossIn(BYTE* Mask, int Width, int Height, BYTE Percent);
void FxSmoothRectIn(BYTE* Mask, int Width, int Height, BYTE Percent);
void FxSmoothRectOut(BYTE* Mask, int Width, int Height, BYTE Percent);
void FxSlideDiagonal(BYTE* Mask, int Width, int Height, BYTE Percent);
void FxSlideDiagonalIn(BYTE* Mask, int Width, int Height, BYTE Percent);
void FxSlideDiagonalOut(BYTE* Mask, int Width, int Height, BYTE Percent);
void FxSlideDown(BYTE* Mask, int Width, int Height, BYTE Percent);
void FxSlideIn(BYTE* Mask, int Width, int Height, BYTE Percent);
void FxSlideOut(BYTE* Mask, int Width, int Height, BYTE Percent);
void FxSlideCrossOut(BYTE* Mask, int Width, int Height, BYTE Percent);
void FxSlideCrossIn(BYTE* Mask, int Width, int Height, BYTE Percent);
void FxSlideRectOut(BYTE* Mask, int Width, int Height, BYTE Percent);
void FxSlideRectIn(BYTE* Mask, int Width, int Height, BYTE Percent);
void FxFade(BYTE* Mask, int Width, int Height, BYTE Percent);
void FxFadeDiagonal(BYTE* Mask, int Width, int Height, BYTE Percent);
void FxFadeDiagonalIn(BYTE* Mask, int Width, int Height, BYTE Percent);
void FxFadeDiagonalOut(BYTE* Mask, int Width, int Height, BYTE Percent);
void FxFadeDown(BYTE* Mask, int Width, int Height, BYTE Percent);
void FxFadeIn(BYTE* Mask, int Width, int Height, BYTE Percent);
void FxFadeOut(BYTE* Mask, int Width, int Height, BYTE Percent);
void FxFadeCrossOut(BYTE* Mask, int Width, int Height, BYTE Percent);
void FxFadeCrossIn(BYTE* Mask, int Width, int Height, BYTE Percent);
void FxFadeRectOut(BYTE* Mask, int Width, int Height, BYTE Percent);
void FxFadeRectIn(BYTE* Mask, int Width, int Height, BYTE Percent);

// Random dissolves; each sets the shared generator's seed to Width x Height.
void FxPixel(BYTE* Mask, int Width, int Height, BYTE Percent);
void FxPixelFade(BYTE* Mask, int Width, int Height, BYTE Percent);
void FxPixelLine(BYTE* Mask, int Width, int Height, BYTE Percent);

// Shapes.
void FxCircleSlideOut(BYTE* Mask, int Width, int Height, BYTE Percent);
void FxCircleFadeOut(BYTE* Mask, int Width, int Height, BYTE Percent);
void FxCircleSmoothOut(BYTE* Mask, int Width, int Height, BYTE Percent);
void FxCircleSlideIn(BYTE* Mask, int Width, int Height, BYTE Percent);
void FxCircleFadeIn(BYTE* Mask, int Width, int Height, BYTE Percent);
void FxCircleSmoothIn(BYTE* Mask, int Width, int Height, BYTE Percent);
void FxCircleSlide(BYTE* Mask, int Width, int Height, BYTE Percent);
void FxCircleFade(BYTE* Mask, int Width, int Height, BYTE Percent);
void FxCircleSmooth(BYTE* Mask, int Width, int Height, BYTE Percent);
void FxDiamondSlideIn(BYTE* Mask, int Width, int Height, BYTE Percent);
void FxDiamondFadeIn(BYTE* Mask, int Width, int Height, BYTE Percent);
void FxDiamondSmoothIn(BYTE* Mask, int Width, int Height, BYTE Percent);
void FxDiamondSlideOut(BYTE* Mask, int Width, int Height, BYTE Percent);
void FxDiamondFadeOut(BYTE* Mask, int Width, int Height, BYTE Percent);
void FxDiamondSmoothOut(BYTE* Mask, int Width, int Height, BYTE Percent);
void FxRotateSlide(BYTE* Mask, int Width, int Height, BYTE Percent);
void FxRotateFade(BYTE* Mask, int Width, int Height, BYTE Percent);
void FxRotateSmooth(BYTE* Mask, int Width, int Height, BYTE Percent);

// Patterns; Stream sets the shared generator's seed to Width x Height.
void FxStream(BYTE* Mask, int Width, int Height, BYTE Percent);
void FxPlasma(BYTE* Mask, int Width, int Height, BYTE Percent);

// Offset maps.
void FxInterlace(TQelFxSlideCell* Cells, int Width, int Height, BYTE Percent);
void FxCorner(TQelFxSlideCell* Cells, int Width, int Height, BYTE Percent);

// Whole pictures moving in from a side (Rotation gives the direction); Push moves the old
// picture out ahead of the new one.
void FxSlide(TQelFxBitmap* Work, TQelFxBitmap* Image, TQelFxAnimationRec* Animation, BYTE Percent);
void FxPush(TQelFxBitmap* Work, TQelFxBitmap* Image, TQelFxAnimationRec* Animation, BYTE Percent);
