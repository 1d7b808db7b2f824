// Fuzz target: TextToRect on any bytes must not crash, and a rectangle it reads must read back
// the same when written out in the plain comma form.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "foundation/QelTextToRect.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const TRect r = TextToRect(text);
  const std::string written = std::to_string(r.Left) + "," + std::to_string(r.Top) + "," +
                              std::to_string(r.Right) + "," + std::to_string(r.Bottom);
  if (TextToRect(written) != r) std::abort();
  return 0;
}
