// TQelFxBitmap: the pack's 32-bit top-down picture with its memory device context, pixel
// access, conversions, whole-bitmap operations, drawing, tiling and colour adjustments.
#pragma once

#include <memory>

#include "pack/image/QelFxPixels.h"
#include "platform/base/Persistent.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/vcl/Colors.h"

class TCanvas;
class TGraphic;
class TStream;
class TQelFxBitmapLink;

class TQelFxBitmap : public TPersistent {
  SK_CLASS(TQelFxBitmap, TPersistent)
 public:
  TQelFxBitmap();
  ~TQelFxBitmap() override;

  // Storage (QelFxBitmap.cpp). SetSize takes absolute values, ignores a zero dimension and the
  // current size, and otherwise makes new zero-filled storage; failures raise Exception.
  void SetSize(int AWidth, int AHeight);
  bool Empty() const { return !FHandle; }
  void Clear(TQelFxColor Color);

  HBITMAP Handle() const { return FHandle; }
  HDC DC() const { return FDC; }
  PQelFxColorArray Bits() const { return FBits; }
  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  bool AlphaBlend() const { return FAlphaBlend; }
  void SetAlphaBlend(bool Value) { FAlphaBlend = Value; }
  bool Transparent() const { return FTransparent; }
  void SetTransparent(bool Value) { FTransparent = Value; }
  const String& Name() const { return FName; }
  void SetName(const String& Value) { FName = Value; }
  bool NewFormat() const { return FNewFormat; }
  void SetNewFormat(bool Value) { FNewFormat = Value; }

  // Checked access: 0 / no write outside the bitmap or on an empty one.
  TQelFxColor GetPixel(int X, int Y) const;
  void SetPixel(int X, int Y, TQelFxColor Value);
  TQelFxColor Pixels(int X, int Y) const { return GetPixel(X, Y); }
  void SetPixels(int X, int Y, TQelFxColor Value) { SetPixel(X, Y, Value); }
  // Unchecked: callers keep 0 <= X < Width and 0 <= Y < Height.
  PQelFxColor GetPixelPtr(int X, int Y) const;
  PQelFxColorArray GetScanLine(int Y) const;
  PQelFxColor PixelPtr(int X, int Y) const { return GetPixelPtr(X, Y); }
  PQelFxColorArray ScanLine(int Y) const { return GetScanLine(Y); }

  // From another effect bitmap, a platform bitmap, graphic or picture; into a platform
  // picture or bitmap. Other partners raise the standard assignment error.
  void Assign(TPersistent* Source) override;
  void AssignTo(TPersistent* Dest) override;

  // Whole-bitmap operations (QelFxBitmap.cpp).
  void SetAlpha(BYTE Alpha);
  void SetAlpha(BYTE Alpha, const TRect& R);
  void FillRect(const TRect& R, TQelFxColor Color);
  void FlipHorz();
  void CheckingAlphaBlend();
  void CheckingAlphaBlend(const TRect& ARect);
  void CheckingTransparent(TQelFxColor Color);
  void CheckingTransparent(const TRect& ARect, TQelFxColor Color);

  // Drawing this bitmap into a target, in the mode its flags give (QelFxDraw.cpp, canvases in
  // QelFxDrawCanvas.cpp): blend when AlphaBlend, keyed when only Transparent, else a copy.
  void Draw(HDC ADC, int X, int Y);
  void Draw(HDC ADC, int X, int Y, const TRect& SrcRect);
  void Draw(HDC ADC, const TRect& DstRect);
  void Draw(HDC ADC, const TRect& DstRect, const TRect& SrcRect);
  void Draw(TCanvas* Canvas, int X, int Y);
  void Draw(TCanvas* Canvas, int X, int Y, const TRect& SrcRect);
  void Draw(TCanvas* Canvas, const TRect& DstRect);
  void Draw(TCanvas* Canvas, const TRect& DstRect, const TRect& SrcRect);
  void Draw(TQelFxBitmap* Bitmap, int X, int Y);
  void Draw(TQelFxBitmap* Bitmap, int X, int Y, const TRect& SrcRect);
  void Draw(TQelFxBitmap* Bitmap, const TRect& DstRect);
  void Draw(TQelFxBitmap* Bitmap, const TRect& DstRect, const TRect& SrcRect);

  // SrcRect repeated one to one over DstRect, column by column (QelFxTile.cpp); TileClip
  // draws only the whole tiles that touch DstClip (all of them when DstClip is empty).
  void Tile(HDC ADC, const TRect& DstRect, const TRect& SrcRect);
  void Tile(TCanvas* Canvas, const TRect& DstRect, const TRect& SrcRect);
  void Tile(TQelFxBitmap* Bitmap, const TRect& DstRect, const TRect& SrcRect);
  void TileClip(HDC ADC, const TRect& DstRect, const TRect& DstClip, const TRect& SrcRect);
  void TileClip(TCanvas* Canvas, const TRect& DstRect, const TRect& DstClip, const TRect& SrcRect);
  void TileClip(TQelFxBitmap* Bitmap, const TRect& DstRect, const TRect& DstClip,
                const TRect& SrcRect);

  // Puts SrcRect of Bitmap underneath this bitmap's see-through pixels at (X, Y); renders a
  // platform graphic stretched into DstRect: a picture that holds its own pixels as a canvas
  // shows it, a graphic that is only drawn (an icon) with a magenta key (QelFxMerge.cpp).
  void MergeDraw(TQelFxBitmap* Bitmap, int X, int Y, const TRect& SrcRect);
  void DrawGraphic(TGraphic* Graphic, const TRect& DstRect);

  // Colour adjustments of every pixel with alpha > 0 (QelFxColorAdjust.cpp).
  void ChangeBitmapBrightness(int DeltaBrightness);
  void SetBitmapHue(int Hue);
  void ChangeBitmapSat(int DeltaSat);
  void ChangeBitmapHue(int DeltaHue);

  // Streams, files, resources and links: defined beside the stream code.
  void SaveToStream(TStream* Stream);
  void LoadFromStream(TStream* Stream);
  void SaveToBitmapFile(const String& AFileName);
  void LoadFromPcxStream(TStream* Stream);
  void LoadFromResource(const String& ResFileName, const String& ResName);
  std::unique_ptr<TQelFxBitmapLink> GetBitmapLink(const TRect& R);
  std::unique_ptr<TQelFxBitmapLink> GetBitmapLink(const String& R);

 private:
  void FreeStorage();

  PQelFxColorArray FBits = nullptr;
  int FWidth = 0;
  int FHeight = 0;
  String FName;
  BITMAPINFO FBitmapInfo{};
  HBITMAP FHandle;
  HDC FDC;
  bool FAlphaBlend = false;
  bool FTransparent = false;
  bool FNewFormat = false;
};

// Platform colour (system colours resolved) to a pixel with the given alpha.
TQelFxColor ColorToFxColor(TColor Color, BYTE Alpha);

// Start-up of the image unit: the processor test, the lookup of the keyed transfer and the
// pixel routine set. Finalisation frees the module and the device-context registry.
void InitFxImageUnit();
void FinalizeFxImageUnit();
