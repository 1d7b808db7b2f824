// The canvas overloads of Draw, Tile and TileClip: the device-context ones on the canvas's
// handle.
#include "pack/image/QelFxBitmap.h"
#include "platform/vcl/Canvas.h"

// Draw, Tile and TileClip on a canvas take its handle and pass the other arguments on unchanged to
// the device-context overload, so for Draw the kind of target is resolved afresh from that handle
// on every call. Canvas is dereferenced unchecked and must not be null.
void TQelFxBitmap::Draw(TCanvas* Canvas, int X, int Y) { Draw(Canvas->Handle(), X, Y); }

void TQelFxBitmap::Draw(TCanvas* Canvas, int X, int Y, const TRect& SrcRect) {
  Draw(Canvas->Handle(), X, Y, SrcRect);
}

void TQelFxBitmap::Draw(TCanvas* Canvas, const TRect& DstRect) { Draw(Canvas->Handle(), DstRect); }

void TQelFxBitmap::Draw(TCanvas* Canvas, const TRect& DstRect, const TRect& SrcRect) {
  Draw(Canvas->Handle(), DstRect, SrcRect);
}

void TQelFxBitmap::Tile(TCanvas* Canvas, const TRect& DstRect, const TRect& SrcRect) {
  Tile(Canvas->Handle(), DstRect, SrcRect);
}

void TQelFxBitmap::TileClip(TCanvas* Canvas, const TRect& DstRect, const TRect& DstClip,
                            const TRect& SrcRect) {
  TileClip(Canvas->Handle(), DstRect, DstClip, SrcRect);
}
