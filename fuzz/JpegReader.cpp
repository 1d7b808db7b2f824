// Fuzz target: the Jpeg reader must turn any input into an image or an EInvalidGraphic.
#include <cstddef>
#include <cstdint>

#include "platform/base/Exceptions.h"
#include "platform/vcl/JpegCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    TDib dib = ReadJpeg(data, size, 1 + (size % 2));
    dib.ToBgra();
  } catch (const EInvalidGraphic&) {
  }
  return 0;
}
