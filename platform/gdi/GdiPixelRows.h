// Source sampling and row access for the transfer engine: conversion of source pixels to
// destination values, the source span of each destination column or row, box filters, and
// whole-row reads and writes. Internal to the drawing layer.
#pragma once

#include <vector>

#include "platform/gdi/GdiInternal.h"

// Converts raw source values to destination values: colour tables, the colour/monochrome rules
// (0 bits of a monochrome source take the destination's text colour, 1 bits its background;
// a source pixel of the source background colour becomes 1 in a monochrome destination) and
// nearest colours for indexed destinations.
class TConverter {
 public:
  TConverter(const TSurface& src, const TSurface& dst, const TDcObject& dstDc, COLORREF srcBk);
  DWORD operator()(DWORD raw);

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

// The source span of each destination column (or row) from..to of a transfer of dstLen pixels
// at dstStart from srcLen pixels at srcStart, reversed when mirrored; First = -1 outside [0, srcLimit).
std::vector<TSpan> MapAxis(int dstStart, int dstLen, int from, int to, int srcStart, int srcLen,
                           bool mirror, int srcLimit);
// The destination columns (or rows) whose source lies inside the source surface: the map is
// monotonic, so they form one range [first, last).
void ValidRange(const std::vector<TSpan>& map, int from, int& first, int& last);
// Mean of every channel over a source box (halftone).
DWORD Average(const TSurface& src, const TSpan& col, const TSpan& row);
// AND (black on white) or OR (white on black) of the converted pixels of a source box.
DWORD Fold(const TSurface& src, const TSpan& col, const TSpan& row, TConverter& convert, bool useAnd, DWORD value);
inline DWORD Read24(const BYTE* p) { return DWORD(p[0]) | (DWORD(p[1]) << 8) | (DWORD(p[2]) << 16); }
// len raw values of row y from x, and back.
void ReadRow(const TSurface& s, int x, int y, int len, DWORD* out);
void WriteRow(TSurface& s, int x, int y, int len, const DWORD* values);
