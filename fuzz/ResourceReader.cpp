// Fuzz target: any bytes give a resource table whose every entry lies inside the file, or an
// EInvalidImage; nothing else may escape.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/kernel/ResourceImage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  try {
    TResourceImage image(std::vector<BYTE>(data, data + size));
    unsigned sum = 0;
    for (const TResourceEntry& e : image.Entries()) {
      if (e.Offset > size || e.Size > size - e.Offset) std::abort();
      const BYTE* bytes = image.Data(e);
      for (std::size_t i = 0; i < e.Size; ++i) sum += bytes[i];  // reads past the data show
      if (image.Find(e.Type, e.Name) == nullptr) std::abort();
    }
    volatile unsigned keep = sum;
    (void)keep;
  } catch (const EInvalidImage&) {
  }
  return 0;
}
