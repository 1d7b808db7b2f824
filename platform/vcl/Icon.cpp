// TIcon: loading, saving, assignment and masked drawing.
#include "platform/vcl/Icon.h"

#include "platform/base/Exceptions.h"
#include "platform/vcl/AlphaDraw.h"

// Keeps the raw file bytes, the entries decoded from them and the index of the entry shown.
// Loading and assigning replace all three together and then report the change; size, drawing and
// bitmap conversion use the current entry.
SK_CLASS_IMPL(TIcon)

TIcon::TIcon() { FTransparent = true; }

int TIcon::Width() const { return Empty() ? 0 : Current().Image.Width; }
int TIcon::Height() const { return Empty() ? 0 : Current().Image.Height; }
void TIcon::SetWidth(int) { throw EInvalidGraphicOperation("Cannot change the size of an icon"); }
void TIcon::SetHeight(int) { throw EInvalidGraphicOperation("Cannot change the size of an icon"); }

void TIcon::LoadFromStream(TStream* Stream) {
  std::vector<std::uint8_t> data = ReadRemaining(Stream);
  // Parsing finishes before any field is touched, so malformed data raises an exception and leaves
  // the old icon in place.
  std::vector<TIconEntry> entries = ReadIco(data.data(), data.size());
  FData = std::move(data);
  FEntries = std::move(entries);
  FCurrent = BestIconEntry(FEntries);
  Changed(this);
}

void TIcon::SaveToStream(TStream* Stream) {
  if (Empty()) return;
  if (FData.empty()) {
    std::vector<TDib> images;
    for (const TIconEntry& e : FEntries) images.push_back(e.Image);
    FData = WriteIco(images);
  }
  WriteBytes(Stream, FData);
}

void TIcon::Assign(TPersistent* Source) {
  if (!Source) {
    FData.clear();
    FEntries.clear();
    FCurrent = 0;
    Changed(this);
  } else if (auto* icon = dynamic_cast<TIcon*>(Source)) {
    // The file bytes are copied too, so the copy saves exactly what the source loaded.
    FData = icon->FData;
    FEntries = icon->FEntries;
    FCurrent = icon->FCurrent;
    Changed(this);
  } else {
    inherited::Assign(Source);
  }
}

void TIcon::CopyToBitmap(TBitmap* Dest) {
  if (Empty()) {
    // An empty icon empties the bitmap too, since Current may not be called without entries.
    Dest->Assign(nullptr);
  } else {
    Dest->LoadFromDib(Current().Image);
  }
}

void TIcon::Draw(TCanvas* ACanvas, const TRect& Rect) {
  if (!Empty()) DrawAlphaBlended(ACanvas, Rect, Current().Image);
}
