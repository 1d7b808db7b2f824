// Fuzz target: the Bmp reader must turn any input into an image or an EInvalidGraphic.
#include <cstddef>
#include <cstdint>

#include "platform/base/Exceptions.h"
#include "platform/vcl/BmpCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    TDib dib = ReadBmp(data, size);
    dib.ToBgra();
  } catch (const EInvalidGraphic&) {
  }
  return 0;
}
