// The object table, stock objects, and the generic object calls: DeleteObject, GetObjectType,
// GetObject, SelectObject and GetCurrentObject.
#include <array>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiDrawObjects.h"

namespace {

// Hands out handles for drawing objects and finds the objects again through one table for the
// whole program. GdiAddObject enters an object and tells it its handle; the generic calls look the
// handle up and act on the object's Kind. Stock objects sit in the same table, flagged so that
// DeleteObject leaves them in place, and are made on the first call of Stock(). This array is
// separate from Stock() so that it can be filled while the static initialiser there is still
// running.
std::array<HGDIOBJ, STOCK_LAST + 1>& StockTable() {
  static std::array<HGDIOBJ, STOCK_LAST + 1> table{};
  return table;
}

HGDIOBJ AddStock(std::unique_ptr<TGdiObject> object) {
  object->Stock = true;
  return GdiAddObject(std::move(object));
}

HGDIOBJ StockBrush(COLORREF color, UINT style) {
  auto brush = std::make_unique<TBrushObject>();
  brush->Style = style;
  brush->Color = color;
  return AddStock(std::move(brush));
}

HGDIOBJ StockPen(COLORREF color, int style) {
  auto pen = std::make_unique<TPenObject>();
  pen->Style = style;
  pen->Color = color;
  return AddStock(std::move(pen));
}

void CreateStockObjects(std::array<HGDIOBJ, STOCK_LAST + 1>& t) {
  t[WHITE_BRUSH] = StockBrush(0xFFFFFF, BS_SOLID);
  t[LTGRAY_BRUSH] = StockBrush(0xC0C0C0, BS_SOLID);
  t[GRAY_BRUSH] = StockBrush(0x808080, BS_SOLID);
  t[DKGRAY_BRUSH] = StockBrush(0x404040, BS_SOLID);
  t[BLACK_BRUSH] = StockBrush(0x000000, BS_SOLID);
  t[NULL_BRUSH] = StockBrush(0, BS_NULL);
  t[WHITE_PEN] = StockPen(0xFFFFFF, PS_SOLID);
  t[BLACK_PEN] = StockPen(0x000000, PS_SOLID);
  t[NULL_PEN] = StockPen(0, PS_NULL);
  auto palette = std::make_unique<TPaletteObject>();
  palette->Entries = DefaultPaletteEntries();
  t[DEFAULT_PALETTE] = AddStock(std::move(palette));
  auto dcBrush = std::make_unique<TBrushObject>();
  dcBrush->UseDCColor = true;
  t[DC_BRUSH] = AddStock(std::move(dcBrush));
  auto dcPen = std::make_unique<TPenObject>();
  dcPen->Color = CLR_INVALID;  // marks the pen that takes the DC's pen colour
  t[DC_PEN] = AddStock(std::move(dcPen));
  GdiCreateStockFonts(t.data());
}

// The local static runs the lambda once, on first use. Nothing reached from CreateStockObjects may
// call this function, as that would re-enter an unfinished initialiser.
std::array<HGDIOBJ, STOCK_LAST + 1>& Stock() {
  static bool created = [] {
    CreateStockObjects(StockTable());
    return true;
  }();
  (void)created;
  return StockTable();
}

// Whether a DC (current or saved state) or a selection still uses the object.
bool InUse(const TGdiObject& object) {
  // The DC is looked up rather than testing SelectedIn for zero, so a handle that no longer finds
  // a DC does not count as use.
  if (auto* bmp = dynamic_cast<const TBitmapObject*>(&object); bmp && GdiFindDC(bmp->SelectedIn))
    return true;
  HGDIOBJ h = object.Handle;
  auto uses = [h](const TDcState& s) {
    return HGDIOBJ(s.Bitmap) == h || HGDIOBJ(s.Pen) == h || HGDIOBJ(s.Brush) == h ||
           HGDIOBJ(s.Font) == h || HGDIOBJ(s.Palette) == h;
  };
  for (HDC handle : GdiLiveDCs()) {
    const TDcObject* dc = GdiFindDC(handle);
    if (uses(dc->State)) return true;
    // Saved states count as well, since restoring one makes its handles current again.
    for (const TDcState& s : dc->Saved)
      if (uses(s)) return true;
  }
  return false;
}

}  // namespace

THandleTable<TGdiObject>& GdiObjects() {
  static THandleTable<TGdiObject> table;
  return table;
}

// Takes ownership. The raw pointer is kept because the object must learn its handle after the
// unique_ptr has been given away; without a handle it is not touched again.
HGDIOBJ GdiAddObject(std::unique_ptr<TGdiObject> object) {
  TGdiObject* raw = object.get();
  HGDIOBJ h(GdiObjects().Add(std::move(object), raw->Kind));
  if (h) raw->Handle = h;
  return h;
}

void GdiSetStockObject(int index, HGDIOBJ obj) {
  if (index < 0 || index > STOCK_LAST) return;
  if (TGdiObject* o = GdiObjects().Find(obj.Value)) {
    o->Stock = true;
    // Stock() creates the defaults before this store, so they cannot overwrite the replacement
    // later. The object replaced stays in the object table, and handles to it still resolve.
    Stock()[std::size_t(index)] = obj;
  }
}

HGDIOBJ GetStockObject(int index) {
  if (index < 0 || index > STOCK_LAST) return 0;
  return Stock()[std::size_t(index)];
}

BOOL DeleteObject(HGDIOBJ obj) {
  TGdiObject* object = GdiObjects().Find(obj.Value);
  if (!object || object->Kind == OBJ_DC || object->Kind == OBJ_MEMDC) return FALSE;
  // Tested before InUse, so deleting a stock object reports success even while it is selected, and
  // removes nothing.
  if (object->Stock) return TRUE;
  // Regions skip the search because no handle compared in InUse is a region's.
  if (object->Kind != OBJ_REGION && InUse(*object)) return FALSE;
  GdiObjects().Remove(obj.Value);
  return TRUE;
}

DWORD GetObjectType(HGDIOBJ obj) {
  TGdiObject* object = GdiObjects().Find(obj.Value);
  return object ? object->Kind : 0;
}

int GetObject(HGDIOBJ obj, int size, void* buffer) {
  TGdiObject* object = GdiObjects().Find(obj.Value);
  if (!object || size < 0) return 0;
  // A null buffer is passed on as size 0, which the Describe methods of pens, brushes and palettes
  // answer with the size they need.
  return object->Describe(buffer ? size : 0, buffer);
}

HGDIOBJ SelectObject(HDC dc, HGDIOBJ obj) {
  TDcObject* d = GdiFindDC(dc);
  TGdiObject* object = GdiObjects().Find(obj.Value);
  if (!d || !object) return 0;
  TDcState& s = d->State;
  switch (object->Kind) {
    case OBJ_PEN:
    case OBJ_EXTPEN: {
      HGDIOBJ old = s.Pen;
      s.Pen = HPEN(obj);
      return old;
    }
    case OBJ_BRUSH: {
      HGDIOBJ old = s.Brush;
      s.Brush = HBRUSH(obj);
      return old;
    }
    case OBJ_FONT: {
      HGDIOBJ old = s.Font;
      s.Font = HFONT(obj);
      return old;
    }
    case OBJ_BITMAP: {
      auto* bmp = static_cast<TBitmapObject*>(object);
      if (d->Kind != OBJ_MEMDC) return 0;
      if (HGDIOBJ(s.Bitmap) == obj) return obj;
      // All refusals come before the first change, so a failed selection leaves both DC and bitmap
      // as they were. Stock bitmaps are exempt and may be in several DCs at once, which is why
      // SelectedIn is not set for them.
      if (!bmp->Stock && GdiFindDC(bmp->SelectedIn)) return 0;  // selected elsewhere
      HGDIOBJ old = s.Bitmap;
      if (auto* prev = GdiFind<TBitmapObject>(old)) prev->SelectedIn = 0;
      if (!bmp->Stock) bmp->SelectedIn = dc;
      s.Bitmap = HBITMAP(obj);
      d->InvalidateClip();
      return old;
    }
    // A region yields the result code of SelectClipRgn dressed as a handle, not a previous object
    // to select back.
    case OBJ_REGION: return HGDIOBJ(std::uint32_t(SelectClipRgn(dc, HRGN(obj))));
    default: return 0;
  }
}

HGDIOBJ GetCurrentObject(HDC dc, UINT kind) {
  TDcObject* d = GdiFindDC(dc);
  if (!d) return 0;
  switch (kind) {
    case OBJ_PEN: return d->State.Pen;
    case OBJ_BRUSH: return d->State.Brush;
    case OBJ_FONT: return d->State.Font;
    case OBJ_BITMAP: return d->State.Bitmap;
    case OBJ_PAL: return d->State.Palette;
    default: return 0;
  }
}
