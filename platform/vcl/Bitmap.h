// TBitmap: a picture in a device-independent bitmap section of a chosen pixel format, with a
// canvas on a memory device context, scan-line access, palettes, transparency, and BMP files.
#pragma once

#include <memory>
#include <vector>

#include "platform/vcl/Canvas.h"
#include "platform/vcl/Dib.h"
#include "platform/vcl/Graphic.h"

enum TPixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf15bit, pf16bit, pf24bit, pf32bit, pfCustom };
enum TBitmapHandleType { bmDIB, bmDDB };
enum TTransparentMode { tmAuto, tmFixed };

class TBitmap;

// The canvas of a bitmap: a memory device context with the bitmap selected, made on demand.
class TBitmapCanvas : public TCanvas {
  SK_CLASS(TBitmapCanvas, TCanvas)
 public:
  explicit TBitmapCanvas(TBitmap* bitmap) : FBitmap(bitmap) {}
  ~TBitmapCanvas() override { FreeContext(); }
  // Deselects the bitmap and frees the context (before the bitmap's storage changes).
  void FreeContext();

 protected:
  void CreateHandle() override;

 private:
  TBitmap* FBitmap;
  HDC FDC;
  HGDIOBJ FOldBitmap;
};

class TBitmap : public TGraphic {
  SK_CLASS(TBitmap, TGraphic)
  friend class TBitmapCanvas;

 public:
  TBitmap() = default;
  TBitmap(int width, int height, TPixelFormat format = pfDevice);
  ~TBitmap() override;

  void Assign(TPersistent* Source) override;

  int Width() const override { return FWidth; }
  int Height() const override { return FHeight; }
  void SetWidth(int value) override { SetSize(value, FHeight); }
  void SetHeight(int value) override { SetSize(FWidth, value); }
  // Keeps the overlapping part of the old picture; new parts are black.
  void SetSize(int width, int height);
  bool Empty() const override { return FWidth <= 0 || FHeight <= 0; }

  TCanvas* Canvas();
  // The bitmap handle (null while empty); owned by the bitmap.
  HBITMAP Handle();
  // Adopts a bitmap handle: its picture is copied in as pfDevice and the handle deleted.
  void SetHandle(HBITMAP value);
  // Hands the handle to the caller; the bitmap makes a new, black one when next used.
  HBITMAP ReleaseHandle();
  bool HandleAllocated() const { return static_cast<bool>(FHandle); }

  TBitmapHandleType HandleType() const { return FHandleType; }
  void SetHandleType(TBitmapHandleType value);
  // pfDevice is the 32-bit device format. The drawing layer has no 16-bit surfaces, so pf15bit
  // and pf16bit bitmaps are kept (and reported) as pf24bit; pfCustom is not accepted.
  TPixelFormat PixelFormat() const { return FPixelFormat; }
  void SetPixelFormat(TPixelFormat value);
  bool Monochrome() const { return FPixelFormat == pf1bit; }
  void SetMonochrome(bool value) { SetPixelFormat(value ? pf1bit : pfDevice); }
  int BitCount() const;

  // Row y, top row first; EInvalidGraphicOperation "Scan line index out of range" outside.
  // A device bitmap becomes a DIB first.
  void* ScanLine(int y);

  // A palette of the colour table of a paletted bitmap (owned by the bitmap), else null.
  HPALETTE Palette() override;
  // Takes the entries of the palette as the colour table (indices are kept) and takes over
  // the handle.
  void SetPalette(HPALETTE value) override;
  // The colour table as 0x00RRGGBB entries (empty above 8 bits).
  const std::vector<std::uint32_t>& ColorTable() const { return FColorTable; }

  // tmAuto: the bottom-left pixel; always with 0x02000000 set.
  TColor TransparentColor();
  void SetTransparentColor(TColor value);
  TTransparentMode TransparentMode() const { return FTransparentMode; }
  void SetTransparentMode(TTransparentMode value);

  // BMP files of every depth and compression; EInvalidGraphic for malformed data.
  void LoadFromStream(TStream* Stream) override;
  void SaveToStream(TStream* Stream) override;

  // The picture as a codec raster, and back (the pixel format follows the raster's depth).
  TDib ToDib();
  void LoadFromDib(const TDib& dib);

 protected:
  void Draw(TCanvas* ACanvas, const TRect& Rect) override;
  // A picture's Data: a 4-byte size, then the BMP file.
  void ReadData(TStream* Stream) override;
  void WriteData(TStream* Stream) override;

 private:
  // Replaces the storage by a new one; `keep` copies the old picture over.
  void NewImage(int width, int height, TPixelFormat format, bool keep);
  void FreeImage();
  void FreeContext();

  std::unique_ptr<TBitmapCanvas> FCanvas;
  HBITMAP FHandle;
  void* FBits = nullptr;
  HPALETTE FPalette;
  int FWidth = 0;
  int FHeight = 0;
  TPixelFormat FPixelFormat = pfDevice;
  TBitmapHandleType FHandleType = bmDDB;
  std::vector<std::uint32_t> FColorTable;
  TColor FTransparentColor = clDefault;
  TTransparentMode FTransparentMode = tmAuto;
};

// Implemented by graphics that fill a bitmap with their exact pixels (JPEG, PNG, icons) when
// a bitmap is assigned from them; other graphics are drawn onto a white bitmap.
class IBitmapSource {
 public:
  virtual ~IBitmapSource() = default;
  virtual void CopyToBitmap(TBitmap* Dest) = 0;
};
