// Fuzz target: any bytes read as a PCX stream give a picture, leave the bitmap unchanged, or
// raise EInvalidGraphic; the picture is always opaque.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "fuzz/PlatformWarmUp.h"
#include "pack/image/QelFxBitmap.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Streams.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool warm = WarmUpPlatform();
  (void)warm;
  try {
    TBytesStream in(std::vector<BYTE>(data, data + size));
    TQelFxBitmap b;
    b.LoadFromPcxStream(&in);
    for (int y = 0; y < b.Height(); ++y)
      for (int x = 0; x < b.Width(); ++x)
        if ((b.GetPixel(x, y) >> 24) != 255) std::abort();
  } catch (const EInvalidGraphic&) {
  }
  return 0;
}
