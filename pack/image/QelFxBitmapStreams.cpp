// The effect bitmap in the pack's binary layout (name, width, height, pixels) and as a BMP file.
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "foundation/QelStreamString.h"
#include "pack/image/QelFxBitmap.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Streams.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/DecodeLimits.h"

namespace {

void WriteInt32(TStream* Stream, std::int32_t Value) {
  const std::uint32_t v = static_cast<std::uint32_t>(Value);
  const BYTE bytes[4] = {BYTE(v), BYTE(v >> 8), BYTE(v >> 16), BYTE(v >> 24)};
  Stream->WriteBuffer(bytes, 4);
}

std::int32_t ReadInt32(TStream* Stream) {
  BYTE b[4];
  Stream->ReadBuffer(b, 4);
  return static_cast<std::int32_t>(std::uint32_t(b[0]) | (std::uint32_t(b[1]) << 8) |
                                   (std::uint32_t(b[2]) << 16) | (std::uint32_t(b[3]) << 24));
}

}  // namespace

void TQelFxBitmap::SaveToStream(TStream* Stream) {
  WriteStreamString(Stream, FName);
  WriteInt32(Stream, FWidth);
  WriteInt32(Stream, FHeight);
  if (FBits) Stream->WriteBuffer(FBits, std::int64_t(FWidth) * FHeight * 4);
}

void TQelFxBitmap::LoadFromStream(TStream* Stream) {
  // The name is taken only once the size is accepted, so a refused stream changes nothing.
  String name = ReadStreamString(Stream);
  const std::int32_t w = ReadInt32(Stream);
  std::int32_t h = ReadInt32(Stream);
  const bool bottomUp = h <= 0;
  if (w == INT_MIN || h == INT_MIN)
    throw EReadError(Format("Invalid effect bitmap size %d x %d in stream", w, h));
  if (bottomUp) h = -h;
  const std::int64_t absW = std::abs(std::int64_t(w));
  const std::int64_t pixels = absW * h;  // below 2^62
  const bool newStorage = pixels > 0 && (absW != FWidth || h != FHeight);
  // A declared size may run past the end of the stream (its missing pixels stay as they were),
  // but only so much new storage is made for pixels the stream does not hold.
  if (newStorage && pixels > DecodeLimits::FreeRawPixels &&
      pixels > (Stream->Size() - Stream->Position()) / 4)
    throw EReadError(Format("Invalid effect bitmap size %d x %d in stream: the stream holds "
                            "fewer pixels", w, bottomUp ? -h : h));
  SetSize(w, h);
  FName = std::move(name);
  if (FBits && FWidth == w && FHeight == h) Stream->Read(FBits, pixels * 4);
  if (bottomUp) FlipHorz();
}

void TQelFxBitmap::SaveToBitmapFile(const String& AFileName) {
  // A BMP file cannot hold a picture of no pixels; no file is made rather than an unreadable one.
  if (Empty()) throw EInvalidGraphicOperation("Cannot save an empty bitmap to " + AFileName);
  TBitmap bitmap(FWidth, FHeight);
  Draw(bitmap.Canvas()->Handle(), 0, 0);
  bitmap.SaveToFile(AFileName);
}
