// TBitmap storage (DIB sections of each pixel format), canvas context, pixel formats, palettes,
// transparency and drawing.
#include "platform/vcl/Bitmap.h"

#include <cstring>

#include "platform/base/Exceptions.h"
#include "platform/gdi/Gdi.h"

// Holds a picture in a DIB section and replaces that section when its size, depth or colour table
// changes. NewImage makes the storage for resizing, format changes, palettes, assignment and
// adopted handles, and Handle calls it when a bitmap with a size has no storage yet. The canvas
// keeps FHandle selected in a memory context, so FreeContext has to run before the handle is
// deleted, copied from or given away; the context is made again when a canvas handle is next
// needed. Setters finish with Changed, which is also called when the canvas reports drawing.
SK_CLASS_IMPL(TBitmapCanvas)
SK_CLASS_IMPL(TBitmap)

void TBitmapCanvas::CreateHandle() {
  if (FDC) return;
  HBITMAP bmp = FBitmap->Handle();  // first: making the storage frees any context
  FDC = CreateCompatibleDC(HDC());
  if (!FDC) return;
  if (bmp) FOldBitmap = SelectObject(FDC, bmp);
  SetHandle(FDC);
}

// The order matters: the canvas lets go of the context, the original bitmap is selected back, and
// then the context is deleted. GDI does not delete a bitmap that is still selected, so skipping
// the middle step would endanger a later DeleteObject. With FDC null again a second call does
// nothing and CreateHandle can start afresh.
void TBitmapCanvas::FreeContext() {
  if (!FDC) return;
  SetHandle(HDC());
  if (FOldBitmap) SelectObject(FDC, FOldBitmap);
  DeleteDC(FDC);
  FDC = HDC();
  FOldBitmap = HGDIOBJ();
}

namespace {

int BitsOf(TPixelFormat format) {
  switch (format) {
    case pf1bit: return 1;
    case pf4bit: return 4;
    case pf8bit: return 8;
    case pf15bit: case pf16bit: return 16;
    case pf24bit: return 24;
    default: return 32;
  }
}

// The table a paletted bitmap gets when it has none: black and white, the 16 standard
// colours, or those followed by a 6x6x6 colour cube and a grey ramp.
std::vector<std::uint32_t> DefaultColorTable(int bits) {
  if (bits == 1) return {0x000000, 0xFFFFFF};
  std::vector<std::uint32_t> table = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                      0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                      0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
  if (bits == 4) return table;
  // Six levels in steps of 51 run from 0 to 255, giving 216 colours after the first 16.
  for (int r = 0; r < 6; ++r)
    for (int g = 0; g < 6; ++g)
      for (int b = 0; b < 6; ++b) table.push_back((r * 51u) << 16 | (g * 51u) << 8 | b * 51u);
  // The cube ends at entry 232, leaving 24 greys: entry 232 is 0, entry 233 is 255 / 23 = 11 and
  // entry 255 is 255.
  while (table.size() < 256) {
    std::uint32_t v = static_cast<std::uint32_t>((table.size() - 232) * 255 / 23);
    table.push_back(v << 16 | v << 8 | v);
  }
  return table;
}

// A memory context holding a bitmap for the length of one copy.
class TSelectedBitmap {
 public:
  // FDC is declared before FOld and so is initialised first, which the SelectObject call relies
  // on.
  explicit TSelectedBitmap(HBITMAP bmp) : FDC(CreateCompatibleDC(HDC())), FOld(SelectObject(FDC, bmp)) {}
  ~TSelectedBitmap() {
    SelectObject(FDC, FOld);
    DeleteDC(FDC);
  }
  HDC DC() const { return FDC; }

 private:
  HDC FDC;
  HGDIOBJ FOld;
};

}  // namespace

TBitmap::TBitmap(int width, int height, TPixelFormat format) {
  FPixelFormat = (format == pf15bit || format == pf16bit) ? pf24bit : format;
  FHandleType = format == pfDevice ? bmDDB : bmDIB;
  // Format and handle type must be set by now, because SetSize builds the storage from
  // FPixelFormat. A size of 0 x 0 equals the initial one and makes no storage.
  SetSize(width, height);
}

TBitmap::~TBitmap() {
  // The canvas goes first, so the bitmap is out of its context when FreeImage deletes it.
  FCanvas.reset();
  FreeImage();
  if (FPalette) DeleteObject(FPalette);
}

int TBitmap::BitCount() const { return BitsOf(FPixelFormat); }

void TBitmap::FreeContext() {
  if (FCanvas) FCanvas->FreeContext();
}

void TBitmap::FreeImage() {
  FreeContext();
  if (FHandle) DeleteObject(FHandle);
  FHandle = HBITMAP();
  FBits = nullptr;
}

// The new section is created before the old one is touched, so a failure leaves the old handle,
// pixels and size in place. If either side is zero there is no section, only the size is recorded,
// and the bitmap counts as empty.
void TBitmap::NewImage(int width, int height, TPixelFormat format, bool keep) {
  if (width < 0 || height < 0) throw EInvalidGraphicOperation("Invalid image size");
  if (width > 0 && height > 0) CheckImageSize(width, height, "Bitmap");
  const int bits = BitsOf(format);
  // A paletted format needs exactly 2^bits entries. Existing ones are kept and the gap is filled
  // from the default table: 10 entries at 8 bits gain 246 defaults, while 256 entries going to 4
  // bits keep the first 16.
  if (bits <= 8 && FColorTable.size() != (std::size_t(1) << bits)) {
    std::vector<std::uint32_t> table = DefaultColorTable(bits);
    for (std::size_t i = 0; i < FColorTable.size() && i < table.size(); ++i) table[i] = FColorTable[i];
    FColorTable = std::move(table);
  }
  if (bits > 8) FColorTable.clear();
  HBITMAP fresh;
  void* freshBits = nullptr;
  if (width > 0 && height > 0) {
    BITMAPINFO256 info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;  // rows top-down, as ScanLine hands them out
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = static_cast<WORD>(bits);
    info.bmiHeader.biCompression = BI_RGB;
    for (std::size_t i = 0; i < FColorTable.size(); ++i) {
      std::uint32_t c = FColorTable[i];
      // The table holds 0x00RRGGBB and the header wants blue first, so the lowest byte leads.
      info.bmiColors[i] = {BYTE(c), BYTE(c >> 8), BYTE(c >> 16), 0};
    }
    fresh = CreateDIBSection(HDC(), reinterpret_cast<BITMAPINFO*>(&info), DIB_RGB_COLORS, &freshBits, nullptr, 0);
    if (!fresh) throw EOutOfResources("Out of system resources");
  }
  // A bitmap can be selected into only one context at a time, so the canvas must release the old
  // one before `from` selects it.
  FreeContext();
  if (keep && FHandle && fresh) {
    // BitBlt converts between the two pixel formats. Both helpers end with this block, which
    // deselects the bitmaps before the old one is deleted below.
    TSelectedBitmap from(FHandle), to(fresh);
    BitBlt(to.DC(), 0, 0, std::min(width, FWidth), std::min(height, FHeight), from.DC(), 0, 0, SRCCOPY);
  }
  if (FHandle) DeleteObject(FHandle);
  FHandle = fresh;
  FBits = freshBits;
  FWidth = width;
  FHeight = height;
  FPixelFormat = format;
  // The cached palette described the former colour table; Palette() builds a new one on request.
  if (FPalette) {
    DeleteObject(FPalette);
    FPalette = HPALETTE();
  }
}

void TBitmap::SetSize(int width, int height) {
  if (width == FWidth && height == FHeight) return;
  NewImage(width, height, FPixelFormat, true);
  Changed(this);
}

TCanvas* TBitmap::Canvas() {
  if (!FCanvas) {
    FCanvas = std::make_unique<TBitmapCanvas>(this);
    FCanvas->OnChange = [this](TObject*) { Changed(this); };
  }
  return FCanvas.get();
}

HBITMAP TBitmap::Handle() {
  // The size outlives ReleaseHandle, so a bitmap can have dimensions without storage; this makes
  // it on first use.
  if (!FHandle && !Empty()) NewImage(FWidth, FHeight, FPixelFormat, false);
  return FHandle;
}

void TBitmap::SetHandle(HBITMAP value) {
  BITMAP bm{};
  // Null or a handle GetObject rejects empties the bitmap. A non-null value is deleted below in
  // either case, so the caller must not use it afterwards.
  if (!value || GetObject(value, sizeof bm, &bm) == 0) {
    FreeImage();
    FWidth = FHeight = 0;
  } else {
    FreeImage();
    FPixelFormat = pfDevice;
    FHandleType = bmDDB;
    NewImage(bm.bmWidth, bm.bmHeight, pfDevice, false);
    TSelectedBitmap from(value), to(FHandle);
    BitBlt(to.DC(), 0, 0, FWidth, FHeight, from.DC(), 0, 0, SRCCOPY);
  }
  if (value) DeleteObject(value);
  Changed(this);
}

HBITMAP TBitmap::ReleaseHandle() {
  // Handle() comes first so that missing storage is made, and FreeContext then ensures the caller
  // receives a bitmap selected in no context of ours.
  HBITMAP result = Handle();
  FreeContext();
  FHandle = HBITMAP();
  FBits = nullptr;
  return result;
}

void TBitmap::SetHandleType(TBitmapHandleType value) {
  if (value == FHandleType) return;
  FHandleType = value;
  // A device bitmap is the 32-bit device format; as a DIB it reports its depth.
  if (value == bmDIB && FPixelFormat == pfDevice) FPixelFormat = pf32bit;
  if (value == bmDDB) SetPixelFormat(pfDevice);
  Changed(this);
}

void TBitmap::SetPixelFormat(TPixelFormat value) {
  if (value == pfCustom) throw EInvalidGraphicOperation("Invalid pixel format");
  if (value == pf15bit || value == pf16bit) value = pf24bit;
  if (value == FPixelFormat) return;
  // pfDevice and pf32bit are both 32 bits deep, so switching between them only changes the labels
  // and keeps pixels and scan-line pointers. A change of depth, such as 24 to 8 bits, converts
  // into new storage.
  if (BitsOf(value) != BitsOf(FPixelFormat) || !FHandle) {
    NewImage(FWidth, FHeight, value, true);
  }
  FPixelFormat = value;
  FHandleType = value == pfDevice ? bmDDB : bmDIB;
  Changed(this);
}

void* TBitmap::ScanLine(int y) {
  if (Empty() || y < 0 || y >= FHeight) throw EInvalidGraphicOperation("Scan line index out of range");
  if (FHandleType == bmDDB) SetHandleType(bmDIB);
  // Makes the storage if it was released, since FBits is null until then.
  Handle();
  return static_cast<std::uint8_t*>(FBits) + static_cast<std::size_t>(y) * TDib::StrideFor(FWidth, BitCount());
}

HPALETTE TBitmap::Palette() {
  if (!FPalette && !FColorTable.empty()) {
    std::vector<std::uint8_t> buffer(sizeof(LOGPALETTE) + FColorTable.size() * sizeof(PALETTEENTRY));
    auto* log = reinterpret_cast<LOGPALETTE*>(buffer.data());
    log->palVersion = 0x300;
    log->palNumEntries = static_cast<WORD>(FColorTable.size());
    for (std::size_t i = 0; i < FColorTable.size(); ++i) {
      std::uint32_t c = FColorTable[i];
      // Palette entries start with red, the reverse of the order in the section's header.
      log->palPalEntry[i] = {BYTE(c >> 16), BYTE(c >> 8), BYTE(c), 0};
    }
    FPalette = CreatePalette(log);
  }
  return FPalette;
}

void TBitmap::SetPalette(HPALETTE value) {
  // Needed for more than speed: further on the old palette is deleted, and a handle passed back to
  // its own bitmap would be kept after deletion.
  if (value == FPalette) return;
  std::vector<PALETTEENTRY> entries(256);
  UINT count = value ? GetPaletteEntries(value, 0, 256, entries.data()) : 0;
  if (BitCount() <= 8 && count > 0) {
    std::vector<std::uint8_t> old;
    // The raw indices are saved because NewImage is called without keeping the picture; a BitBlt
    // between the two tables would match colours instead of preserving indices. Width and depth do
    // not change, so the saved bytes fit the new section exactly.
    if (FBits) old.assign(static_cast<std::uint8_t*>(FBits), static_cast<std::uint8_t*>(FBits) + std::size_t(TDib::StrideFor(FWidth, BitCount())) * FHeight);
    FColorTable.clear();
    // Entries beyond the depth's limit are ignored, and NewImage fills up a short table: 16
    // entries on an 8-bit bitmap leave 240 defaults.
    for (UINT i = 0; i < count && i < (1u << BitCount()); ++i) {
      FColorTable.push_back(std::uint32_t(entries[i].peRed) << 16 | std::uint32_t(entries[i].peGreen) << 8 | entries[i].peBlue);
    }
    NewImage(FWidth, FHeight, FPixelFormat, false);
    if (FBits && !old.empty()) std::memcpy(FBits, old.data(), old.size());  // the indices stay
  }
  // NewImage has already dropped the old palette on the paletted path; this covers bitmaps above 8
  // bits, which just hold the handle.
  if (FPalette) DeleteObject(FPalette);
  FPalette = value;
  SetPaletteModified(true);
  Changed(this);
}

TColor TBitmap::TransparentColor() {
  TColor color;
  if (FTransparentColor == clDefault) {
    color = Monochrome() ? clWhite : (Empty() ? clBlack : Canvas()->Pixels(0, FHeight - 1));
  } else {
    color = static_cast<TColor>(ColorToRGB(FTransparentColor));
  }
  return color | 0x02000000;
}

void TBitmap::SetTransparentColor(TColor value) {
  if (value == FTransparentColor) return;
  FTransparentColor = value;
  // The mode follows the colour, so clDefault and tmAuto go together; SetTransparentMode changes
  // the mode through here.
  FTransparentMode = value == clDefault ? tmAuto : tmFixed;
  Changed(this);
}

void TBitmap::SetTransparentMode(TTransparentMode value) {
  if (value == FTransparentMode) return;
  if (value == tmAuto) {
    SetTransparentColor(clDefault);
  } else {
    // Fixes the colour that automatic mode yields now, without its flag byte, so later changes to
    // the corner pixel no longer matter.
    SetTransparentColor(TransparentColor() & 0xFFFFFF);
  }
}

void TBitmap::Assign(TPersistent* Source) {
  if (!Source) {
    FreeImage();
    FWidth = FHeight = 0;
    Changed(this);
    return;
  }
  if (auto* src = dynamic_cast<TBitmap*>(Source)) {
    if (src == this) return;
    // Copied before NewImage, which writes the table into the new section; the copied indices then
    // mean the same colours.
    FColorTable = src->FColorTable;
    FreeImage();
    NewImage(src->FWidth, src->FHeight, src->FPixelFormat, false);
    // The source's Handle() call also makes its storage if that was released, so src->FBits is
    // valid for the copy.
    if (FBits && src->Handle()) {
      std::memcpy(FBits, src->FBits, std::size_t(TDib::StrideFor(FWidth, BitCount())) * FHeight);
    }
    FHandleType = src->FHandleType;
    FTransparent = src->FTransparent;
    FTransparentColor = src->FTransparentColor;
    FTransparentMode = src->FTransparentMode;
    Changed(this);
    return;
  }
  // Tested before TGraphic, because a graphic offering exact pixels would otherwise be drawn over
  // white and lose its transparency.
  if (auto* exact = dynamic_cast<IBitmapSource*>(Source)) {
    exact->CopyToBitmap(this);
    return;
  }
  if (auto* graphic = dynamic_cast<TGraphic*>(Source)) {
    FreeImage();
    // The bitmap takes the graphic's size but keeps its own pixel format.
    NewImage(graphic->Width(), graphic->Height(), FPixelFormat, false);
    if (!Empty()) {
      Canvas()->Brush()->SetColor(clWhite);
      Canvas()->Brush()->SetStyle(bsSolid);
      Canvas()->FillRect(Rect(0, 0, FWidth, FHeight));
      Canvas()->Draw(0, 0, graphic);
    }
    Changed(this);
    return;
  }
  inherited::Assign(Source);
}

void TBitmap::Draw(TCanvas* ACanvas, const TRect& Rect) {
  if (Empty()) return;
  HDC dst = ACanvas->Handle();
  HDC src = Canvas()->Handle();
  // The canvas's CopyMode applies only to the opaque path; the transparent one skips pixels of the
  // key colour, passed without its flag byte.
  if (Transparent()) {
    TransparentBlt(dst, Rect.Left, Rect.Top, Rect.Width(), Rect.Height(), src, 0, 0, FWidth, FHeight,
                   ColorToRGB(TransparentColor() & 0xFFFFFF));
  } else {
    StretchBlt(dst, Rect.Left, Rect.Top, Rect.Width(), Rect.Height(), src, 0, 0, FWidth, FHeight,
               ACanvas->CopyMode());
  }
}
