// The drawing interface: objects and handles, bitmaps, device contexts and their state,
// clipping, regions, block transfers, pens, brushes, shapes and palettes.
// Text, frames and system colours live in GdiText.h, GdiFrames.h and SysColors.h.
#pragma once

#include "platform/gdi/GdiTypes.h"

// Objects. DeleteObject ignores stock objects (returns TRUE) and refuses (returns FALSE, the
// object stays valid) an object that is selected into a device context or held by one of its
// saved states; deselect it first.
HGDIOBJ GetStockObject(int index);
BOOL DeleteObject(HGDIOBJ obj);
DWORD GetObjectType(HGDIOBJ obj);
int GetObject(HGDIOBJ obj, int size, void* buffer);  // BITMAP, DIBSECTION, LOGPEN, LOGBRUSH, WORD
HGDIOBJ SelectObject(HDC dc, HGDIOBJ obj);           // regions: returns the clip kind as a value
HGDIOBJ GetCurrentObject(HDC dc, UINT kind);

// Bitmaps. The device format is 32 bits per pixel, rows top-down.
HBITMAP CreateDIBSection(HDC dc, const BITMAPINFO* info, UINT usage, void** bits, HANDLE section,
                         DWORD offset);
// CreateBitmap makes a monochrome bitmap for 1 bit per pixel and a 32-bit device bitmap for any
// other depth; initial bits (rows padded to 2 bytes) are read only for 1 and 32 bits. A zero
// width or height gives a 1x1 monochrome bitmap.
HBITMAP CreateBitmap(int width, int height, UINT planes, UINT bitsPerPixel, const void* bits);
HBITMAP CreateBitmapIndirect(const BITMAP* bm);
// Monochrome when dc is a memory DC holding a monochrome bitmap, else 32-bit.
HBITMAP CreateCompatibleBitmap(HDC dc, int width, int height);
HBITMAP CreateDIBitmap(HDC dc, const BITMAPINFOHEADER* header, DWORD init, const void* bits,
                       const BITMAPINFO* info, UINT usage);
LONG GetBitmapBits(HBITMAP bmp, LONG size, void* bits);
LONG SetBitmapBits(HBITMAP bmp, DWORD size, const void* bits);
// With bits null, fills the header (size, bit count, image size) and, for <= 8 bits, the colour
// table (all 2^bits entries after the header, so info needs room for them; see BITMAPINFO256).
// Returns the number of scan lines copied.
// Scan lines count in memory order of the caller's layout: for a bottom-up layout (positive
// height) scan line 0 is the image's bottom row.
int GetDIBits(HDC dc, HBITMAP bmp, UINT start, UINT lines, void* bits, BITMAPINFO* info, UINT usage);
int SetDIBits(HDC dc, HBITMAP bmp, UINT start, UINT lines, const void* bits, const BITMAPINFO* info,
              UINT usage);
// For bottom-up images, ySrc of these two counts from the image's lower edge.
int SetDIBitsToDevice(HDC dc, int xDest, int yDest, DWORD width, DWORD height, int xSrc, int ySrc,
                      UINT startScan, UINT lines, const void* bits, const BITMAPINFO* info, UINT usage);
int StretchDIBits(HDC dc, int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc,
                  int srcWidth, int srcHeight, const void* bits, const BITMAPINFO* info, UINT usage,
                  DWORD rop);
UINT GetDIBColorTable(HDC dc, UINT start, UINT count, RGBQUAD* colors);
UINT SetDIBColorTable(HDC dc, UINT start, UINT count, const RGBQUAD* colors);

// Device contexts. A new memory DC holds a 1x1 monochrome bitmap, the white brush, the black
// pen, the system font and the default palette.
HDC CreateCompatibleDC(HDC dc);
BOOL DeleteDC(HDC dc);
int SaveDC(HDC dc);                 // returns the new level (1, 2, ...), 0 on failure
BOOL RestoreDC(HDC dc, int level);  // level > 0: that level; level < 0: relative to the top
int GetDeviceCaps(HDC dc, int index);

// Coordinates: device = logical - window origin + viewport origin.
BOOL SetWindowOrgEx(HDC dc, int x, int y, POINT* old);
BOOL GetWindowOrgEx(HDC dc, POINT* org);
BOOL OffsetWindowOrgEx(HDC dc, int dx, int dy, POINT* old);
BOOL SetViewportOrgEx(HDC dc, int x, int y, POINT* old);
BOOL GetViewportOrgEx(HDC dc, POINT* org);
BOOL OffsetViewportOrgEx(HDC dc, int dx, int dy, POINT* old);
BOOL LPtoDP(HDC dc, POINT* points, int count);
BOOL DPtoLP(HDC dc, POINT* points, int count);

// Attributes.
COLORREF SetTextColor(HDC dc, COLORREF color);
COLORREF GetTextColor(HDC dc);
COLORREF SetBkColor(HDC dc, COLORREF color);
COLORREF GetBkColor(HDC dc);
int SetBkMode(HDC dc, int mode);
int GetBkMode(HDC dc);
int SetStretchBltMode(HDC dc, int mode);
int GetStretchBltMode(HDC dc);
BOOL SetBrushOrgEx(HDC dc, int x, int y, POINT* old);
BOOL GetBrushOrgEx(HDC dc, POINT* org);
int SetROP2(HDC dc, int rop2);
int GetROP2(HDC dc);
int SetPolyFillMode(HDC dc, int mode);
int GetPolyFillMode(HDC dc);
COLORREF SetDCBrushColor(HDC dc, COLORREF color);
COLORREF SetDCPenColor(HDC dc, COLORREF color);

// Clipping. Clip regions are given in device coordinates and copied; rectangles of
// IntersectClipRect/ExcludeClipRect are logical.
int SelectClipRgn(HDC dc, HRGN rgn);  // 0 removes the clip region
int ExtSelectClipRgn(HDC dc, HRGN rgn, int mode);
int IntersectClipRect(HDC dc, int left, int top, int right, int bottom);
int ExcludeClipRect(HDC dc, int left, int top, int right, int bottom);
int OffsetClipRgn(HDC dc, int dx, int dy);
int GetClipBox(HDC dc, RECT* rect);    // logical coordinates; NULLREGION/SIMPLEREGION/COMPLEXREGION
int GetClipRgn(HDC dc, HRGN rgn);      // 1 copied, 0 no clip region, -1 error
BOOL PtVisible(HDC dc, int x, int y);
BOOL RectVisible(HDC dc, const RECT* rect);

// Regions.
HRGN CreateRectRgn(int left, int top, int right, int bottom);
HRGN CreateRectRgnIndirect(const RECT* rect);
HRGN CreateEllipticRgn(int left, int top, int right, int bottom);
HRGN CreateEllipticRgnIndirect(const RECT* rect);
HRGN CreateRoundRectRgn(int left, int top, int right, int bottom, int widthEllipse, int heightEllipse);
HRGN CreatePolygonRgn(const POINT* points, int count, int fillMode);
int CombineRgn(HRGN dst, HRGN src1, HRGN src2, int mode);
int OffsetRgn(HRGN rgn, int dx, int dy);
BOOL PtInRegion(HRGN rgn, int x, int y);
BOOL RectInRegion(HRGN rgn, const RECT* rect);
int GetRgnBox(HRGN rgn, RECT* rect);
BOOL EqualRgn(HRGN a, HRGN b);
BOOL SetRectRgn(HRGN rgn, int left, int top, int right, int bottom);
DWORD GetRegionData(HRGN rgn, DWORD size, RGNDATA* data);  // data null: the size needed
HRGN ExtCreateRegion(const void* transform, DWORD size, const RGNDATA* data);
BOOL FillRgn(HDC dc, HRGN rgn, HBRUSH brush);
BOOL PaintRgn(HDC dc, HRGN rgn);
BOOL FrameRgn(HDC dc, HRGN rgn, HBRUSH brush, int width, int height);
BOOL InvertRgn(HDC dc, HRGN rgn);

// Block transfers. Coordinates are logical; results are clipped to the clip region and the
// surface; destination pixels whose source lies outside the source surface are left alone.
// Between 32-bit surfaces, copies keep all four bytes of a pixel; fills and operations without
// a source write alpha 0. A negative width or height (StretchBlt, StretchDIBits) mirrors: the
// area then runs from x back to x + width + 1. Colour to monochrome: pixels of the source DC's
// background colour become 1, others 0; monochrome to colour: 0 takes the destination DC's text
// colour, 1 its background colour. Stretch modes: COLORONCOLOR nearest pixel; BLACKONWHITE and
// WHITEONBLACK fold dropped pixels with AND / OR into monochrome destinations (nearest pixel
// otherwise); HALFTONE averages 24/32-bit sources.
BOOL BitBlt(HDC dst, int x, int y, int width, int height, HDC src, int xSrc, int ySrc, DWORD rop);
BOOL StretchBlt(HDC dst, int x, int y, int width, int height, HDC src, int xSrc, int ySrc,
                int srcWidth, int srcHeight, DWORD rop);
BOOL PatBlt(HDC dc, int x, int y, int width, int height, DWORD rop);
BOOL MaskBlt(HDC dst, int x, int y, int width, int height, HDC src, int xSrc, int ySrc,
             HBITMAP mask, int xMask, int yMask, DWORD rop4);
// Colour-keyed stretching transfer: source pixels equal to the key colour are not copied.
// Exported as "TransparentBlt" by the "msimg32.dll" module (see Modules.h).
BOOL TransparentBlt(HDC dst, int x, int y, int width, int height, HDC src, int xSrc, int ySrc,
                    int srcWidth, int srcHeight, UINT keyColor);
COLORREF GetPixel(HDC dc, int x, int y);
COLORREF SetPixel(HDC dc, int x, int y, COLORREF color);  // returns the colour set
BOOL SetPixelV(HDC dc, int x, int y, COLORREF color);

// Pens and brushes.
HPEN CreatePen(int style, int width, COLORREF color);
HPEN CreatePenIndirect(const LOGPEN* pen);
HPEN ExtCreatePen(DWORD style, DWORD width, const LOGBRUSH* brush, DWORD styleCount,
                  const DWORD* styles);
HBRUSH CreateSolidBrush(COLORREF color);
HBRUSH CreateBrushIndirect(const LOGBRUSH* brush);
HBRUSH CreatePatternBrush(HBITMAP bmp);  // the bitmap is copied; mono patterns take text/bk colours
HBRUSH CreateHatchBrush(int hatch, COLORREF color);

// Shapes. Outlines use the selected pen, interiors the selected brush.
BOOL MoveToEx(HDC dc, int x, int y, POINT* old);
BOOL GetCurrentPositionEx(HDC dc, POINT* pos);
BOOL LineTo(HDC dc, int x, int y);  // the end point is not drawn
BOOL Polyline(HDC dc, const POINT* points, int count);
BOOL Polygon(HDC dc, const POINT* points, int count);
BOOL PolyPolygon(HDC dc, const POINT* points, const int* counts, int polygons);
BOOL Rectangle(HDC dc, int left, int top, int right, int bottom);
BOOL RoundRect(HDC dc, int left, int top, int right, int bottom, int width, int height);
BOOL Ellipse(HDC dc, int left, int top, int right, int bottom);
int FillRect(HDC dc, const RECT* rect, HBRUSH brush);
int FrameRect(HDC dc, const RECT* rect, HBRUSH brush);
BOOL InvertRect(HDC dc, const RECT* rect);
BOOL DrawFocusRect(HDC dc, const RECT* rect);

// Palettes. The default palette holds the 16 standard colours.
HPALETTE CreatePalette(const LOGPALETTE* palette);
HPALETTE SelectPalette(HDC dc, HPALETTE palette, BOOL forceBackground);
UINT RealizePalette(HDC dc);
UINT GetPaletteEntries(HPALETTE palette, UINT start, UINT count, PALETTEENTRY* entries);
UINT SetPaletteEntries(HPALETTE palette, UINT start, UINT count, const PALETTEENTRY* entries);
UINT GetNearestPaletteIndex(HPALETTE palette, COLORREF color);
COLORREF GetNearestColor(HDC dc, COLORREF color);
