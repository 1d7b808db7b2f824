// TIcon: an icon file's pictures (each with its mask as alpha); it shows and draws the largest
// and deepest of them, blended over the canvas, and saves the file as it was loaded.
#pragma once

#include <vector>

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/IcoCodec.h"

class TIcon : public TGraphic, public IBitmapSource {
  SK_CLASS(TIcon, TGraphic)
 public:
  TIcon();

  void Assign(TPersistent* Source) override;
  int Width() const override;
  int Height() const override;
  // EInvalidGraphicOperation "Cannot change the size of an icon".
  void SetWidth(int value) override;
  void SetHeight(int value) override;
  bool Empty() const override { return FEntries.empty(); }

  const std::vector<TIconEntry>& Entries() const { return FEntries; }
  // The picture that Width, Height and drawing use.
  const TIconEntry& Current() const { return FEntries[FCurrent]; }

  void LoadFromStream(TStream* Stream) override;
  void SaveToStream(TStream* Stream) override;
  // Fills Dest as pf32bit: colours, and alpha 0 where the mask is transparent.
  void CopyToBitmap(TBitmap* Dest) override;

 protected:
  void Draw(TCanvas* ACanvas, const TRect& Rect) override;

 private:
  std::vector<std::uint8_t> FData;
  std::vector<TIconEntry> FEntries;
  std::size_t FCurrent = 0;
};
