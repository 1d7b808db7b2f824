// TBitmap as a codec raster, BMP streams and a picture's Data.
#include <cstring>

#include "platform/base/Exceptions.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/BmpCodec.h"

// Moves a bitmap's image between TBitmap, the TDib raster and BMP bytes. Both readers parse the
// bytes into a TDib and end in LoadFromDib, which replaces the current image; both writers start
// from ToDib, so an empty bitmap has to be handled before encoding. LoadFromStream and
// SaveToStream use bare BMP bytes, while ReadData and WriteData put a 4-byte length in front.
TDib TBitmap::ToDib() {
  TDib dib;
  if (Empty()) return dib;
  dib.Allocate(FWidth, FHeight, BitCount());
  dib.Palette = FColorTable;
  if (Handle()) std::memcpy(dib.Bits.data(), FBits, dib.Bits.size());
  return dib;
}

void TBitmap::LoadFromDib(const TDib& dib) {
  if (dib.BitCount == 16) {  // no 16-bit surfaces: keep every bit of it at 24 bits
    TDib wide;
    wide.Allocate(dib.Width, dib.Height, 24);
    std::vector<std::uint32_t> row(static_cast<std::size_t>(dib.Width));
    for (int y = 0; y < dib.Height; ++y) {
      dib.RowToBgra(y, row.data());
      std::uint8_t* out = wide.ScanLine(y);
      // Copies the low three bytes of each BGRA pixel, blue, green and red, and drops the alpha
      // byte.
      for (int x = 0; x < dib.Width; ++x) std::memcpy(out + 3 * x, &row[x], 3);
    }
    LoadFromDib(wide);
    return;
  }
  TPixelFormat format;
  switch (dib.BitCount) {
    case 1: format = pf1bit; break;
    case 4: format = pf4bit; break;
    case 8: format = pf8bit; break;
    case 24: format = pf24bit; break;
    default: format = pf32bit;
  }
  FreeImage();
  FColorTable = dib.Palette;
  NewImage(dib.Width, dib.Height, format, false);
  FHandleType = bmDIB;
  if (FBits) std::memcpy(FBits, dib.Bits.data(), dib.Bits.size());
  Changed(this);
}

void TBitmap::LoadFromStream(TStream* Stream) {
  std::vector<std::uint8_t> bytes = ReadRemaining(Stream);
  // The bytes are decoded before LoadFromDib frees anything, so malformed data raises while the
  // old image is still in place.
  LoadFromDib(ReadBmp(bytes.data(), bytes.size()));
}

void TBitmap::SaveToStream(TStream* Stream) {
  if (Empty()) return;  // an empty bitmap writes nothing
  WriteBytes(Stream, WriteBmp(ToDib()));
}

void TBitmap::ReadData(TStream* Stream) {
  std::int32_t size = 0;
  Stream->ReadBuffer(&size, 4);
  // Checked before the buffer is allocated: a size of -1, or of 500 with 200 bytes left, raises
  // here.
  if (size < 0 || size > Stream->Size() - Stream->Position()) {
    throw EInvalidGraphic("Bitmap image is not valid: stored size exceeds the data");
  }
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  if (size > 0) Stream->ReadBuffer(bytes.data(), size);
  // Size 0 is how WriteData stores an empty bitmap; ReadBmp would reject it for lacking a
  // signature.
  if (size == 0) {
    Assign(nullptr);
  } else {
    LoadFromDib(ReadBmp(bytes.data(), bytes.size()));
  }
}

void TBitmap::WriteData(TStream* Stream) {
  std::vector<std::uint8_t> bytes = Empty() ? std::vector<std::uint8_t>() : WriteBmp(ToDib());
  std::int32_t size = static_cast<std::int32_t>(bytes.size());
  Stream->WriteBuffer(&size, 4);
  WriteBytes(Stream, bytes);
}
