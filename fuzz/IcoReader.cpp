// Fuzz target: the Ico reader must turn any input into an image or an EInvalidGraphic.
#include <cstddef>
#include <cstdint>

#include "platform/base/Exceptions.h"
#include "platform/vcl/IcoCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    for (const TIconEntry& entry : ReadIco(data, size)) entry.Image.ToBgra();
  } catch (const EInvalidGraphic&) {
  }
  return 0;
}
