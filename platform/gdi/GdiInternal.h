// Internals of the drawing layer shared by its files (and by the text, frame and window code):
// the handle table, GDI objects, pixel surfaces and device-context state. Not for users.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "platform/gdi/GdiRegion.h"
#include "platform/gdi/GdiSurface.h"
#include "platform/gdi/GdiTypes.h"

// ---- Handle table -------------------------------------------------------------------------
// A handle is kind (4 bits) | generation (8 bits) | index (20 bits). Removing an object bumps
// its slot's generation, so a stale handle no longer finds anything; slots are reused in FIFO
// order to keep old handles stale for long.
template <class T>
class THandleTable {
 public:
  static constexpr unsigned KindShift = 28, GenShift = 20;
  static constexpr std::uint32_t IndexMask = (1u << GenShift) - 1, GenMask = 0xFF;

  static unsigned KindOf(std::uint32_t handle) { return handle >> KindShift; }

  // Returns 0 when the table is full.
  std::uint32_t Add(std::unique_ptr<T> object, unsigned kind) {
    std::uint32_t index;
    if (!FFree.empty()) {
      index = FFree.front();
      FFree.pop_front();
    } else {
      if (FSlots.size() > IndexMask) return 0;
      index = std::uint32_t(FSlots.size());
      FSlots.emplace_back();
    }
    TSlot& slot = FSlots[index];
    slot.Object = std::move(object);
    slot.Kind = kind;
    return (std::uint32_t(kind) << KindShift) | (std::uint32_t(slot.Generation) << GenShift) | index;
  }

  // The live object of the handle, or null for 0, stale or unknown handles.
  T* Find(std::uint32_t handle) const {
    std::uint32_t index = handle & IndexMask;
    if (handle == 0 || index >= FSlots.size()) return nullptr;
    const TSlot& slot = FSlots[index];
    if (!slot.Object || slot.Kind != KindOf(handle) ||
        slot.Generation != ((handle >> GenShift) & GenMask))
      return nullptr;
    return slot.Object.get();
  }

  // Takes the object out of the table; null when the handle is not live.
  std::unique_ptr<T> Remove(std::uint32_t handle) {
    if (!Find(handle)) return nullptr;
    TSlot& slot = FSlots[handle & IndexMask];
    std::unique_ptr<T> object = std::move(slot.Object);
    slot.Generation = std::uint8_t(slot.Generation == GenMask ? 1 : slot.Generation + 1);
    FFree.push_back(handle & IndexMask);
    return object;
  }

 private:
  struct TSlot {
    std::unique_ptr<T> Object;
    unsigned Kind = 0;
    std::uint8_t Generation = 1;
  };
  std::vector<TSlot> FSlots;
  std::deque<std::uint32_t> FFree;
};

// ---- Objects ------------------------------------------------------------------------------
// Every GDI object (pens, brushes, fonts, bitmaps, regions, palettes, DCs) derives from this and
// lives in the one table GdiObjects(); its kind (OBJ_*) is also in its handle.
struct TGdiObject {
  explicit TGdiObject(DWORD kind) : Kind(kind) {}
  virtual ~TGdiObject() = default;
  // GetObject: writes at most size bytes of the description; returns the bytes written, or the
  // size needed when buffer is null; 0 when the object has no description.
  virtual int Describe(int size, void* buffer) const {
    (void)size;
    (void)buffer;
    return 0;
  }

  DWORD Kind;
  bool Stock = false;  // stock objects are never deleted
  HGDIOBJ Handle;
};

THandleTable<TGdiObject>& GdiObjects();
// Adds the object under its kind; returns its handle (0 when the table is full).
HGDIOBJ GdiAddObject(std::unique_ptr<TGdiObject> object);
// The object of a handle with the expected type, or null (wrong kind, stale, 0).
template <class T>
T* GdiFind(HGDIOBJ h) {
  return dynamic_cast<T*>(GdiObjects().Find(h.Value));
}
// Makes a created object a stock object at index (the text layer registers its fonts here).
void GdiSetStockObject(int index, HGDIOBJ obj);
// Defined by the text layer: creates the stock fonts into the stock table (indexed by the
// stock index) while the stock objects are first made.
void GdiCreateStockFonts(HGDIOBJ* table);

// ---- Bitmaps ------------------------------------------------------------------------------
// Storage and description of a bitmap object (its surface: GdiSurface.h).
struct TBitmapObject : TGdiObject {
  TBitmapObject() : TGdiObject(OBJ_BITMAP) {}
  int Describe(int size, void* buffer) const override;

  TSurface Surface;
  std::vector<BYTE> Storage;  // owns Surface.Bits
  bool IsDib = false;         // a DIB section (GetObject gives DIBSECTION, bmBits is set)
  BITMAPINFOHEADER Header{};  // DIB sections: the header as created (height sign kept)
  HDC SelectedIn;             // the memory DC it is selected into, if any
};

// ---- Device contexts ----------------------------------------------------------------------
// The state that SaveDC/RestoreDC keep.
struct TDcState {
  HBITMAP Bitmap;
  HPEN Pen;
  HBRUSH Brush;
  HFONT Font;
  HPALETTE Palette;
  TPoint WindowOrg, ViewportOrg, BrushOrg, CurrentPos;
  COLORREF TextColor = 0x000000;
  COLORREF BkColor = 0xFFFFFF;
  int BkMode = OPAQUE;
  int StretchMode = BLACKONWHITE;
  int Rop2 = R2_COPYPEN;
  int PolyFillMode = ALTERNATE;
  UINT TextAlign = 0;  // kept for the text layer (SetTextAlign)
  int TextCharExtra = 0;
  COLORREF DCBrushColor = 0xFFFFFF;
  COLORREF DCPenColor = 0x000000;
  bool HasClip = false;
  TGdiRegion Clip;  // device coordinates, valid when HasClip
};

// A memory DC draws on its selected bitmap. A DC made by the window layer (CreateSurfaceDC)
// draws on a surface it does not own, at an offset, limited to a visible region.
struct TDcObject : TGdiObject {
  explicit TDcObject(DWORD kind) : TGdiObject(kind) {}

  TDcState State;
  std::vector<TDcState> Saved;
  TSurface* External = nullptr;  // window/screen surface, or null for a memory DC
  TPoint SurfaceOffset;          // device (0,0) lies at this surface pixel
  bool HasVisRgn = false;
  TGdiRegion VisRgn;  // surface coordinates, valid when HasVisRgn

  // Effective clip cache (surface coordinates); reset by InvalidateClip().
  bool ClipValid = false;
  TGdiRegion EffectiveClip;
  void InvalidateClip() { ClipValid = false; }
};

TDcObject* GdiFindDC(HDC dc);
// The surface the DC draws on: the selected bitmap's or the external one (null if none).
TSurface* DCSurface(TDcObject& dc);
// Coordinates are kept within +-2^28 so that sums of coordinates, origins and extents never
// overflow; anything beyond lies far outside every surface anyway.
constexpr int GdiCoordLimit = 1 << 28;
inline int ClampCoord(std::int64_t v) {
  return int(v < -GdiCoordLimit ? -GdiCoordLimit : (v > GdiCoordLimit ? GdiCoordLimit : v));
}
// The rectangle at (x, y) of the given (non-negative) extent, clamped.
inline TRect ExtentRect(int x, int y, int width, int height) {
  return {ClampCoord(x), ClampCoord(y), ClampCoord(std::int64_t(x) + width), ClampCoord(std::int64_t(y) + height)};
}
// Logical -> device -> surface coordinates.
inline TPoint LogicalToDevice(const TDcState& s, TPoint p) {
  return {ClampCoord(std::int64_t(p.X) - s.WindowOrg.X + s.ViewportOrg.X),
          ClampCoord(std::int64_t(p.Y) - s.WindowOrg.Y + s.ViewportOrg.Y)};
}
inline TPoint LogicalToSurface(const TDcObject& dc, TPoint p) {
  TPoint d = LogicalToDevice(dc.State, p);
  return {ClampCoord(std::int64_t(d.X) + dc.SurfaceOffset.X), ClampCoord(std::int64_t(d.Y) + dc.SurfaceOffset.Y)};
}
TRect LogicalToSurface(const TDcObject& dc, const TRect& r);
// Where drawing may land, in surface coordinates: surface bounds, the visible region and the
// clip region intersected. Every drawing routine writes only inside it.
const TGdiRegion& DCEffectiveClip(TDcObject& dc);

// For the window layer: a DC on a surface owned elsewhere. The caller keeps the surface alive
// and updates it (SetSurfaceDC) when the window's surface is reallocated.
HDC CreateSurfaceDC(TSurface* surface, TPoint offset, const TGdiRegion* visRgn);
void SetSurfaceDC(HDC dc, TSurface* surface, TPoint offset, const TGdiRegion* visRgn);
