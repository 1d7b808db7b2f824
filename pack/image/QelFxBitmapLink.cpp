// The bitmap link: assignment, its stream layout, see-through classification and drawing;
// and the two GetBitmapLink forms of the effect bitmap.
#include "pack/image/QelFxBitmapLink.h"

#include <algorithm>
#include <cstdint>

#include "foundation/QelStreamString.h"
#include "foundation/QelTextToRect.h"
#include "platform/base/PropertyInfo.h"
#include "platform/base/Publisher.h"
#include "platform/base/Streams.h"

// Publishes the name and the four edges as properties, and gives a rectangle of an effect bitmap
// its copying, streaming, classification and drawing. The link borrows the bitmap through a plain
// pointer, so the bitmap has to outlive every use of the link. The three see-through flags are a
// stored result: changing the rectangle, the image or the pixels leaves them as they were until
// CheckingMasked runs again. Drawing passes the rectangle on to the bitmap's own Draw.
SK_PUBLISH(TQelFxBitmapLink) {
  p.String("Name", &T::Name, &T::SetName);
  p.Int("Left", &T::Left, &T::SetLeft);
  p.Int("Top", &T::Top, &T::SetTop);
  p.Int("Right", &T::Right, &T::SetRight);
  p.Int("Bottom", &T::Bottom, &T::SetBottom);
}

namespace {

// Its alpha of 0x33 is below 255, so without this exception the alpha test in IsSeeThrough would
// accept it.
constexpr TQelFxColor NeverSeeThrough = 0x33333333;

bool IsSeeThrough(TQelFxColor v) {
  return v != NeverSeeThrough && (v == FxKeyColor || (v >> 24) < 255);
}

// Widened before subtracting, since the edges may be any int: from -2147483648 to 2147483647 gives
// 4294967295, which an int cannot hold.
std::int64_t Extent(int from, int to) { return std::int64_t(to) - from; }

void WriteInt32(TStream* Stream, int Value) {
  const auto v = static_cast<std::uint32_t>(Value);
  const BYTE bytes[4] = {BYTE(v), BYTE(v >> 8), BYTE(v >> 16), BYTE(v >> 24)};
  Stream->WriteBuffer(bytes, 4);
}

int ReadInt32(TStream* Stream) {
  BYTE b[4];
  Stream->ReadBuffer(b, 4);
  return static_cast<int>(std::uint32_t(b[0]) | (std::uint32_t(b[1]) << 8) |
                          (std::uint32_t(b[2]) << 16) | (std::uint32_t(b[3]) << 24));
}

}  // namespace

void TQelFxBitmapLink::Assign(TPersistent* Source) {
  if (auto* link = dynamic_cast<TQelFxBitmapLink*>(Source)) {
    FImage = link->FImage;
    FRect = link->FRect;
    FName = link->FName;
    FMasked = link->FMasked;
    FMaskedBorder = link->FMaskedBorder;
    FMaskedAngles = link->FMaskedAngles;
    return;
  }
  inherited::Assign(Source);
}

void TQelFxBitmapLink::SaveToStream(TStream* Stream) {
  WriteStreamString(Stream, FName);
  for (int v : {FRect.Left, FRect.Top, FRect.Right, FRect.Bottom}) WriteInt32(Stream, v);
}

// Reads in exactly the order SaveToStream writes. The flags are not in the stream and keep their
// old values, so call CheckingMasked after loading.
void TQelFxBitmapLink::LoadFromStream(TStream* Stream) {
  FName = ReadStreamString(Stream);
  FRect.Left = ReadInt32(Stream);
  FRect.Top = ReadInt32(Stream);
  FRect.Right = ReadInt32(Stream);
  FRect.Bottom = ReadInt32(Stream);
}

bool TQelFxBitmapLink::Assigned() const {
  // The product wraps as a 32-bit one would.
  const auto w = static_cast<std::uint32_t>(Extent(FRect.Left, FRect.Right));
  const auto h = static_cast<std::uint32_t>(Extent(FRect.Top, FRect.Bottom));
  // Read as signed, 65536 x 32768 becomes negative and counts as unassigned. Two negative extents
  // give a positive product, which is why Drawable tests each extent by itself.
  return FImage && static_cast<std::int32_t>(w * h) > 0;
}

// Each of the nine parts is scanned on its own rather than testing every pixel against all
// nine: the flags come out the same, and a part that reaches outside the image (whose pixels
// read as 0, so see-through) needs no scan at all.
bool TQelFxBitmapLink::SeeThroughIn(std::int64_t Left, std::int64_t Top, std::int64_t Right,
                                    std::int64_t Bottom) const {
  const std::int64_t w = Extent(FRect.Left, FRect.Right), h = Extent(FRect.Top, FRect.Bottom);
  Left = std::max<std::int64_t>(Left, 0), Top = std::max<std::int64_t>(Top, 0);
  Right = std::min(Right, w), Bottom = std::min(Bottom, h);
  // A part clipped to nothing, such as a strip of zero width, holds no see-through pixel.
  if (Left >= Right || Top >= Bottom) return false;
  const std::int64_t x0 = FRect.Left + Left, y0 = FRect.Top + Top;
  const std::int64_t x1 = FRect.Left + Right, y1 = FRect.Top + Bottom;
  // Past this test the coordinates lie inside the image, so narrowing them to int for GetPixel
  // loses nothing.
  if (x0 < 0 || y0 < 0 || x1 > FImage->Width() || y1 > FImage->Height()) return true;
  for (std::int64_t y = y0; y < y1; ++y)
    for (std::int64_t x = x0; x < x1; ++x)
      if (IsSeeThrough(FImage->GetPixel(int(x), int(y)))) return true;
  return false;
}

void TQelFxBitmapLink::CheckingMasked() { CheckingMasked(::Rect(0, 0, 0, 0)); }

void TQelFxBitmapLink::CheckingMasked(const TRect& Margin) {
  FMasked = FMaskedBorder = FMaskedAngles = false;
  if (!FImage) return;
  const std::int64_t w = Extent(FRect.Left, FRect.Right), h = Extent(FRect.Top, FRect.Bottom);
  // Without margins the whole rectangle counts as the centre, and the border and corner flags stay
  // false.
  if (Margin == ::Rect(0, 0, 0, 0)) {
    FMasked = SeeThroughIn(0, 0, w, h);
    return;
  }
  // With margins of 10 in a 100 x 50 rectangle, the corners are 10 x 10, the top strip spans x 10
  // to 90, and the centre is x 10 to 90, y 10 to 40. Margins that meet or cross leave an empty
  // centre, which SeeThroughIn reports as false.
  const std::int64_t ml = Margin.Left, mt = Margin.Top, mr = Margin.Right, mb = Margin.Bottom;
  FMaskedAngles = SeeThroughIn(0, 0, ml, mt) || SeeThroughIn(w - mr, 0, w, mt) ||
                  SeeThroughIn(w - mr, h - mb, w, h) || SeeThroughIn(0, h - mb, ml, h);
  FMaskedBorder = SeeThroughIn(ml, 0, w - mr, mt) || SeeThroughIn(ml, h - mb, w - mr, h) ||
                  SeeThroughIn(0, mt, ml, h - mb) || SeeThroughIn(w - mr, mt, w, h - mb);
  FMasked = SeeThroughIn(ml, mt, w - mr, h - mb);
}

bool TQelFxBitmapLink::Drawable() const {
  return FImage && !FImage->Empty() && Extent(FRect.Left, FRect.Right) > 0 &&
         Extent(FRect.Top, FRect.Bottom) > 0;
}

void TQelFxBitmapLink::Draw(TCanvas* Canvas, int X, int Y) {
  if (Drawable()) FImage->Draw(Canvas, X, Y, FRect);
}

void TQelFxBitmapLink::Draw(TQelFxBitmap* Bitmap, int X, int Y) {
  if (Drawable()) FImage->Draw(Bitmap, X, Y, FRect);
}

// The caller owns the link but not the bitmap behind it. The flags start out false, whatever the
// pixels hold, until CheckingMasked is called.
std::unique_ptr<TQelFxBitmapLink> TQelFxBitmap::GetBitmapLink(const TRect& R) {
  auto link = std::make_unique<TQelFxBitmapLink>();
  link->SetImage(this);
  link->SetName(FName);
  link->SetRect(R);
  return link;
}

std::unique_ptr<TQelFxBitmapLink> TQelFxBitmap::GetBitmapLink(const String& R) {
  return GetBitmapLink(TextToRect(R));
}
