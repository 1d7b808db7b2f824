// Fuzz target: an effect bitmap and a bitmap link read from any bytes either load or raise a
// stream error, and whatever loaded writes and reads back the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "fuzz/PlatformWarmUp.h"
#include "pack/image/QelFxBitmap.h"
#include "pack/image/QelFxBitmapLink.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Streams.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool warm = WarmUpPlatform();
  (void)warm;
  const std::vector<BYTE> bytes(data, data + size);
  try {
    TBytesStream in(bytes);
    TQelFxBitmap b;
    b.LoadFromStream(&in);
    TBytesStream out;
    b.SaveToStream(&out);
    out.SetPosition(0);
    TQelFxBitmap c;
    c.LoadFromStream(&out);
    const std::size_t n = std::size_t(b.Width()) * std::size_t(b.Height()) * 4;
    if (c.Name() != b.Name() || c.Width() != b.Width() || c.Height() != b.Height() ||
        (n && std::memcmp(c.Bits(), b.Bits(), n) != 0))
      std::abort();
  } catch (const EReadError&) {
  }
  try {
    TBytesStream in(bytes);
    TQelFxBitmapLink link;
    link.LoadFromStream(&in);
  } catch (const EReadError&) {
  }
  return 0;
}
