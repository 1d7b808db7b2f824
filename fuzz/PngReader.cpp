// Fuzz target: the PNG reader must turn any input into an image or an EInvalidGraphic, and
// whatever it reads must come back unchanged through the writer.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/base/Exceptions.h"
#include "platform/vcl/PngCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  TDib dib;
  try {
    dib = ReadPng(data, size);
  } catch (const EInvalidGraphic&) {
    return 0;
  }
  std::vector<std::uint8_t> file = WritePng(dib);
  if (ReadPng(file.data(), file.size()).Bits != dib.Bits) std::abort();
  return 0;
}
