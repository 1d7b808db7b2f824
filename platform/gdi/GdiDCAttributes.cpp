// Device-context attributes: window and viewport origins, colours, modes, brush origin and
// the DC pen and brush colours.
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiInternal.h"

namespace {

// Sets or offsets one of the DC's points, reporting the old value.
BOOL ChangePoint(HDC dc, TPoint TDcState::*field, int x, int y, bool offset, POINT* old) {
  TDcObject* d = GdiFindDC(dc);
  if (!d) return FALSE;
  // A reference to the live field, so the old value has to be handed out before the write. The
  // cached clip needs no reset: it is built from device coordinates, which the origins do not
  // affect.
  TPoint& p = d->State.*field;
  if (old) *old = p;
  // The sum is made in 64 bits and then clamped: a coordinate at the limit of 268435456 moved by
  // 2147483647 would not fit an int, but here it just stays at the limit.
  p = offset ? TPoint{ClampCoord(std::int64_t(p.X) + x), ClampCoord(std::int64_t(p.Y) + y)}
             : TPoint{ClampCoord(x), ClampCoord(y)};
  return TRUE;
}

BOOL ReadPoint(HDC dc, TPoint TDcState::*field, POINT* out) {
  TDcObject* d = GdiFindDC(dc);
  // Unlike the optional old value in ChangePoint, a null destination is a failure here.
  if (!d || !out) return FALSE;
  *out = d->State.*field;
  return TRUE;
}

// Replaces one attribute and returns the old one, or `failed` for a bad DC.
template <class T>
T Exchange(HDC dc, T TDcState::*field, T value, T failed) {
  TDcObject* d = GdiFindDC(dc);
  if (!d) return failed;
  T old = d->State.*field;
  d->State.*field = value;
  return old;
}

// The value passed as failed should be one the attribute cannot hold, or callers could not tell a
// bad DC from a real setting.
template <class T>
T Read(HDC dc, T TDcState::*field, T failed) {
  TDcObject* d = GdiFindDC(dc);
  return d ? d->State.*field : failed;
}

}  // namespace

BOOL SetWindowOrgEx(HDC dc, int x, int y, POINT* old) { return ChangePoint(dc, &TDcState::WindowOrg, x, y, false, old); }
BOOL GetWindowOrgEx(HDC dc, POINT* org) { return ReadPoint(dc, &TDcState::WindowOrg, org); }
BOOL OffsetWindowOrgEx(HDC dc, int dx, int dy, POINT* old) { return ChangePoint(dc, &TDcState::WindowOrg, dx, dy, true, old); }
BOOL SetViewportOrgEx(HDC dc, int x, int y, POINT* old) { return ChangePoint(dc, &TDcState::ViewportOrg, x, y, false, old); }
BOOL GetViewportOrgEx(HDC dc, POINT* org) { return ReadPoint(dc, &TDcState::ViewportOrg, org); }
BOOL OffsetViewportOrgEx(HDC dc, int dx, int dy, POINT* old) { return ChangePoint(dc, &TDcState::ViewportOrg, dx, dy, true, old); }
// Only stored: LogicalToDevice uses the window and viewport origins alone, so this does not move
// coordinates.
BOOL SetBrushOrgEx(HDC dc, int x, int y, POINT* old) { return ChangePoint(dc, &TDcState::BrushOrg, x, y, false, old); }
BOOL GetBrushOrgEx(HDC dc, POINT* org) { return ReadPoint(dc, &TDcState::BrushOrg, org); }

// Converts in place and stops at device coordinates; SurfaceOffset is not added. A count of zero
// or less succeeds even with null points.
BOOL LPtoDP(HDC dc, POINT* points, int count) {
  TDcObject* d = GdiFindDC(dc);
  if (!d || (count > 0 && !points)) return FALSE;
  for (int i = 0; i < count; ++i) points[i] = LogicalToDevice(d->State, points[i]);
  return TRUE;
}

BOOL DPtoLP(HDC dc, POINT* points, int count) {
  TDcObject* d = GdiFindDC(dc);
  if (!d || (count > 0 && !points)) return FALSE;
  const TDcState& s = d->State;
  for (int i = 0; i < count; ++i)
    points[i] = {points[i].X + s.WindowOrg.X - s.ViewportOrg.X, points[i].Y + s.WindowOrg.Y - s.ViewportOrg.Y};
  return TRUE;
}

// The mask drops the top byte, so a stored colour can never equal CLR_INVALID and the returned old
// colour is distinct from the failure value. The other colour setters do the same.
COLORREF SetTextColor(HDC dc, COLORREF c) { return Exchange(dc, &TDcState::TextColor, c & 0xFFFFFF, CLR_INVALID); }
COLORREF GetTextColor(HDC dc) { return Read(dc, &TDcState::TextColor, CLR_INVALID); }
COLORREF SetBkColor(HDC dc, COLORREF c) { return Exchange(dc, &TDcState::BkColor, c & 0xFFFFFF, CLR_INVALID); }
COLORREF GetBkColor(HDC dc) { return Read(dc, &TDcState::BkColor, CLR_INVALID); }
COLORREF SetDCBrushColor(HDC dc, COLORREF c) { return Exchange(dc, &TDcState::DCBrushColor, c & 0xFFFFFF, CLR_INVALID); }
COLORREF SetDCPenColor(HDC dc, COLORREF c) { return Exchange(dc, &TDcState::DCPenColor, c & 0xFFFFFF, CLR_INVALID); }

// An unknown mode leaves the DC unchanged and returns 0, which no accepted mode equals, so 0
// always means failure.
int SetBkMode(HDC dc, int mode) {
  return mode == TRANSPARENT || mode == OPAQUE ? Exchange(dc, &TDcState::BkMode, mode, 0) : 0;
}
int GetBkMode(HDC dc) { return Read(dc, &TDcState::BkMode, 0); }
int SetStretchBltMode(HDC dc, int mode) {
  return mode >= BLACKONWHITE && mode <= HALFTONE ? Exchange(dc, &TDcState::StretchMode, mode, 0) : 0;
}
int GetStretchBltMode(HDC dc) { return Read(dc, &TDcState::StretchMode, 0); }
// The range check also protects Rop2ToRop3, which takes rop2 - 1 as a four-bit table and so needs
// 1 to 16.
int SetROP2(HDC dc, int rop2) {
  return rop2 >= R2_BLACK && rop2 <= R2_WHITE ? Exchange(dc, &TDcState::Rop2, rop2, 0) : 0;
}
int GetROP2(HDC dc) { return Read(dc, &TDcState::Rop2, 0); }
int SetPolyFillMode(HDC dc, int mode) {
  return mode == ALTERNATE || mode == WINDING ? Exchange(dc, &TDcState::PolyFillMode, mode, 0) : 0;
}
int GetPolyFillMode(HDC dc) { return Read(dc, &TDcState::PolyFillMode, 0); }
