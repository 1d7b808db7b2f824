// Device contexts: memory and surface DCs, the effective clip, SaveDC/RestoreDC and
// GetDeviceCaps.
#include <algorithm>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiDrawObjects.h"
#include "platform/gdi/SysMetrics.h"

namespace {

// Keeps device contexts in the shared handle table, each with its current state, a stack of saved
// states and a cached clip. Drawing code goes from handle to pixels in steps: GdiFindDC finds the
// object, DCSurface picks the surface, LogicalToSurface moves coordinates onto it and
// DCEffectiveClip bounds what may be touched. The clip is worked out on demand and then kept, so
// code that changes the surface, the visible region or the clip region must call InvalidateClip.
constexpr int ScreenWidth = 1280, ScreenHeight = 800;

// One 1 x 1 bitmap, made on first use, serves every new memory DC, so CreateCompatibleDC does not
// record itself in its SelectedIn.
HBITMAP DefaultMonoBitmap() {
  static HBITMAP bmp = [] {
    HBITMAP h = CreateBitmap(1, 1, 1, 1, nullptr);
    if (auto* b = GdiFind<TBitmapObject>(h)) b->Stock = true;
    return h;
  }();
  return bmp;
}

TDcState DefaultState() {
  TDcState s;
  s.Pen = HPEN(GetStockObject(BLACK_PEN));
  s.Brush = HBRUSH(GetStockObject(WHITE_BRUSH));
  s.Font = HFONT(GetStockObject(SYSTEM_FONT));
  s.Palette = HPALETTE(GetStockObject(DEFAULT_PALETTE));
  return s;
}

}  // namespace

TDcObject* GdiFindDC(HDC dc) { return GdiFind<TDcObject>(dc); }

// Handles enter only after GdiAddObject succeeds and leave in DeleteDC, which keeps the list in
// step with the handle table.
std::vector<HDC>& GdiLiveDCs() {
  static std::vector<HDC> dcs;
  return dcs;
}

TSurface* DCSurface(TDcObject& dc) {
  if (dc.External) return dc.External;
  auto* bmp = GdiFind<TBitmapObject>(dc.State.Bitmap);
  return bmp ? &bmp->Surface : nullptr;
}

// Each corner is clamped separately, so a rectangle reaching past the coordinate limit comes out
// smaller; GetDirectRows relies on this to refuse it.
TRect LogicalToSurface(const TDcObject& dc, const TRect& r) {
  TPoint a = LogicalToSurface(dc, r.TopLeft()), b = LogicalToSurface(dc, r.BottomRight());
  return {a.X, a.Y, b.X, b.Y};
}

const TGdiRegion& DCEffectiveClip(TDcObject& dc) {
  if (dc.ClipValid) return dc.EffectiveClip;
  TSurface* s = DCSurface(dc);
  // Without a surface the clip starts empty and stays so through the intersections below.
  dc.EffectiveClip.SetRect(s ? s->Bounds() : TRect{});
  if (dc.HasVisRgn) dc.EffectiveClip.Intersect(dc.VisRgn);
  if (dc.State.HasClip) {
    TGdiRegion clip = dc.State.Clip;
    // State.Clip is in device coordinates while the cache is in surface coordinates; a copy is
    // shifted so that the saved clip keeps its own system.
    clip.Offset(dc.SurfaceOffset.X, dc.SurfaceOffset.Y);
    dc.EffectiveClip.Intersect(clip);
  }
  dc.ClipValid = true;
  return dc.EffectiveClip;
}

HDC CreateSurfaceDC(TSurface* surface, TPoint offset, const TGdiRegion* visRgn) {
  auto dc = std::make_unique<TDcObject>(OBJ_DC);
  dc->State = DefaultState();
  HDC h(GdiAddObject(std::move(dc)));
  if (h) GdiLiveDCs().push_back(h);
  SetSurfaceDC(h, surface, offset, visRgn);
  return h;
}

void SetSurfaceDC(HDC dc, TSurface* surface, TPoint offset, const TGdiRegion* visRgn) {
  TDcObject* d = GdiFindDC(dc);
  if (!d || d->Kind != OBJ_DC) return;
  // The surface is only pointed to, whereas the visible region below is copied and may change or
  // go after the call.
  d->External = surface;
  d->SurfaceOffset = offset;
  d->HasVisRgn = visRgn != nullptr;
  if (visRgn) d->VisRgn = *visRgn;
  d->InvalidateClip();
}

HDC CreateCompatibleDC(HDC dc) {
  if (dc && !GdiFindDC(dc)) return 0;
  auto d = std::make_unique<TDcObject>(OBJ_MEMDC);
  d->State = DefaultState();
  d->State.Bitmap = DefaultMonoBitmap();
  HDC h(GdiAddObject(std::move(d)));
  if (h) GdiLiveDCs().push_back(h);
  return h;
}

BOOL DeleteDC(HDC dc) {
  TDcObject* d = GdiFindDC(dc);
  if (!d) return FALSE;
  // Must come before Remove, which ends the life of the object d points to. A bitmap still naming
  // this DC would otherwise seem selected in a DC that is gone.
  if (auto* bmp = GdiFind<TBitmapObject>(d->State.Bitmap); bmp && bmp->SelectedIn == dc)
    bmp->SelectedIn = 0;
  GdiObjects().Remove(dc.Value);
  std::vector<HDC>& live = GdiLiveDCs();
  live.erase(std::find(live.begin(), live.end(), dc));
  return TRUE;
}

int SaveDC(HDC dc) {
  TDcObject* d = GdiFindDC(dc);
  if (!d) return 0;
  // The state is copied, so the current one stays in force. The stack depth serves as the level:
  // the first save returns 1.
  d->Saved.push_back(d->State);
  return int(d->Saved.size());
}

BOOL RestoreDC(HDC dc, int level) {
  TDcObject* d = GdiFindDC(dc);
  if (!d) return FALSE;
  int count = int(d->Saved.size());
  // With three saved states, -1 gives 3 + -1 + 1 = 3, the newest, while -4 gives 0 and is refused
  // below.
  int target = level < 0 ? count + level + 1 : level;  // the level to return to
  if (level == 0 || target < 1 || target > count) return FALSE;
  TDcState state = std::move(d->Saved[std::size_t(target - 1)]);
  // Drops the level being restored and all newer ones, so each saved state can be restored once.
  d->Saved.resize(std::size_t(target - 1));
  HBITMAP bitmap = state.Bitmap;
  // The state goes in with the bitmap that is really selected now, so that SelectObject sees the
  // true old bitmap when it swaps in the saved one.
  state.Bitmap = d->State.Bitmap;
  d->State = std::move(state);
  if (bitmap != d->State.Bitmap) SelectObject(dc, bitmap);  // keeps the selection bookkeeping
  d->InvalidateClip();
  return TRUE;
}

int GetDeviceCaps(HDC dc, int index) {
  TDcObject* d = GdiFindDC(dc);
  if (!d) return 0;
  TSurface* s = DCSurface(*d);
  int bpp = s ? s->BitsPerPixel : 32;
  switch (index) {
    case TECHNOLOGY: return DT_RASDISPLAY;
    case BITSPIXEL: return bpp;
    case PLANES: return 1;
    // A memory DC reports the screen's size here, not that of its bitmap.
    case HORZRES: return d->External ? d->External->Width : ScreenWidth;
    case VERTRES: return d->External ? d->External->Height : ScreenHeight;
    // Millimetres at 96 pixels per inch, rounded down: 1280 * 254 / 960 gives 338.
    case HORZSIZE: return (d->External ? d->External->Width : ScreenWidth) * 254 / 960;
    case VERTSIZE: return (d->External ? d->External->Height : ScreenHeight) * 254 / 960;
    case LOGPIXELSX:
    case LOGPIXELSY: return ScreenPixelsPerInch();
    case NUMCOLORS: return bpp <= 8 ? 1 << bpp : -1;
    case SIZEPALETTE: return 0;
    case COLORRES: return 24;
    case RASTERCAPS: return RC_BITBLT | RC_BITMAP64 | RC_DI_BITMAP | RC_DIBTODEV | RC_STRETCHBLT | RC_STRETCHDIB;
    default: return 0;
  }
}
