// FxTransparentBlt with its mask fallback, the msimg32 lookup, and GetDCPixelMemory.
#include "pack/image/QelFxTransparentBlt.h"

#include <exception>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/Modules.h"

namespace {

// Copies a rectangle while leaving the target untouched where the source has the key colour, and
// exposes the raw pixels behind a DC. InitFxTransparentBlt sets the entry point that
// FxTransparentBlt prefers; without it a TMaskTransfer does the copy, saving the state of both DCs
// before Run changes their colours and restoring it when it goes out of scope.
HMODULE gMsImg32;
TTransparentBltProc gTransparentBlt = nullptr;

// The fallback's temporaries and saved states, released on every way out.
class TMaskTransfer {
 public:
  TMaskTransfer(HDC dst, HDC src) : FDst(dst), FSrc(src) {
    FMem = CreateCompatibleDC(dst);
    FDstLevel = SaveDC(dst);
    FSrcLevel = SaveDC(src);
    FMemLevel = SaveDC(FMem);
  }
  ~TMaskTransfer() {
    if (FMemLevel) RestoreDC(FMem, FMemLevel);
    if (FSrcLevel) RestoreDC(FSrc, FSrcLevel);
    if (FDstLevel) RestoreDC(FDst, FDstLevel);
    if (FMem) DeleteDC(FMem);
    if (FMask) DeleteObject(FMask);
  }
  TMaskTransfer(const TMaskTransfer&) = delete;
  TMaskTransfer& operator=(const TMaskTransfer&) = delete;

  void Run(int x, int y, int sx, int sy, int sw, int sh, UINT key) {
    // GDI paints the 0 bits of a monochrome source in the target's text colour and the 1 bits in
    // its background colour, so the mask arrives as pure black and white in the SRCAND pass.
    SetBkColor(FDst, RGB(255, 255, 255));
    SetTextColor(FDst, RGB(0, 0, 0));
    SetBkColor(FSrc, key);
    // Key-colour pixels become 1 in the mask, all others 0.
    FMask = CreateBitmap(sw, sh, 1, 1, nullptr);
    SelectObject(FMem, FMask);
    BitBlt(FMem, 0, 0, sw, sh, FSrc, sx, sy, SRCCOPY);
    // (S xor D) and mask xor S: the destination where the mask is 1, the source elsewhere.
    BitBlt(FDst, x, y, sw, sh, FSrc, sx, sy, SRCINVERT);
    // With S = 200 and D = 50 in one channel the first pass leaves 250. Under white it stays 250,
    // and 250 xor 200 gives 50 back; under black it becomes 0, and 0 xor 200 gives 200.
    BitBlt(FDst, x, y, sw, sh, FMem, 0, 0, SRCAND);
    BitBlt(FDst, x, y, sw, sh, FSrc, sx, sy, SRCINVERT);
  }

 private:
  HDC FDst, FSrc, FMem;
  HBITMAP FMask;
  int FDstLevel = 0, FSrcLevel = 0, FMemLevel = 0;
};

}  // namespace

void InitFxTransparentBlt() {
  // Drops the module of an earlier lookup first, so that repeated calls do not pile up load
  // counts.
  FinalizeFxTransparentBlt();
  gMsImg32 = LoadLibrary("msimg32.dll");
  if (gMsImg32) {
    gTransparentBlt = reinterpret_cast<TTransparentBltProc>(GetProcAddress(gMsImg32, "TransparentBlt"));
  }
}

void FinalizeFxTransparentBlt() {
  if (gMsImg32) FreeLibrary(gMsImg32);
  gMsImg32 = nullptr;
  gTransparentBlt = nullptr;
}

bool FxHasPlatformTransparentBlt() { return gTransparentBlt != nullptr; }

bool FxTransparentBlt(HDC DstDC, int X, int Y, int W, int H, HDC SrcDC, int SX, int SY, int SW,
                      int SH, UINT Key) {
  if (gTransparentBlt) return gTransparentBlt(DstDC, X, Y, W, H, SrcDC, SX, SY, SW, SH, Key) != FALSE;
  try {
    TMaskTransfer transfer(DstDC, SrcDC);
    transfer.Run(X, Y, SX, SY, SW, SH, Key);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

void* GetDCPixelMemory(HDC ADC, int& Width, int& Height, int& BitCount) {
  Width = Height = BitCount = 0;
  const HGDIOBJ bmp = GetCurrentObject(ADC, OBJ_BITMAP);
  DIBSECTION ds{};
  // GetObject fills a whole DIBSECTION only for a DIB section; for other bitmaps it returns the
  // smaller size of a BITMAP.
  if (!bmp || GetObject(bmp, sizeof ds, &ds) != int(sizeof ds) || !ds.dsBm.bmBits) return nullptr;
  Width = ds.dsBmih.biWidth;
  Height = ds.dsBmih.biHeight;
  BitCount = ds.dsBmih.biBitCount;
  return ds.dsBm.bmBits;
}
