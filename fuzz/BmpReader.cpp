// Fuzz target: the BMP reader must turn any input into an image or an EInvalidGraphic, and
// the pixels it reads must come back unchanged through the writer (run-length coded for 4 and
// 8 bits, which leaves out row padding, so colours rather than raw rows are compared). The
// bytes after the file header go through the resource reader too, which may only fail cleanly.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/base/Exceptions.h"
#include "platform/vcl/BmpCodec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size >= 14) {
    try {
      (void)ReadPackedBmp(data + 14, size - 14, "Bitmap resource");
    } catch (const EInvalidGraphic&) {
    }
  }
  TDib dib;
  try {
    dib = ReadBmp(data, size);
  } catch (const EInvalidGraphic&) {
    return 0;
  }
  std::vector<std::uint8_t> file = WriteBmp(dib, dib.BitCount == 4 || dib.BitCount == 8);
  TDib back = ReadBmp(file.data(), file.size());
  if (back.ToBgra() != dib.ToBgra() || back.Palette != dib.Palette || back.BitCount != dib.BitCount ||
      back.Rgb565 != dib.Rgb565) {
    std::abort();
  }
  return 0;
}
