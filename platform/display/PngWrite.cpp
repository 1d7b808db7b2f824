// PNG output through libpng, 8-bit RGB rows taken from B, G, R, A pixels.
#include "platform/display/PngWrite.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"

namespace {

struct TFileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

[[noreturn]] void OnError(png_structp png, png_const_charp message) {
  (void)png;
  throw EWriteError(Format("PNG write failed: %s", message));
}

void OnWarning(png_structp, png_const_charp) {}

}  // namespace

void WritePngFile(const TSurface& surface, const TRect& rect, const String& path) {
  TRect r;
  if (!IntersectRect(r, rect, surface.Bounds()) || surface.BitsPerPixel != 32)
    throw EWriteError("Nothing to write: the rectangle lies outside the picture");
  std::unique_ptr<std::FILE, TFileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) throw EFCreateError(Format("Cannot create file \"%s\".", path.c_str()));
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
  if (!png) throw EOutOfMemory("Out of memory");
  png_infop info = png_create_info_struct(png);
  struct TPngCleanup {
    png_structp& Png;
    png_infop& Info;
    ~TPngCleanup() { png_destroy_write_struct(&Png, &Info); }
  } cleanup{png, info};
  if (!info) throw EOutOfMemory("Out of memory");
  png_init_io(png, file.get());
  png_set_IHDR(png, info, png_uint_32(r.Width()), png_uint_32(r.Height()), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<png_byte> row(std::size_t(r.Width()) * 3);
  for (int y = r.Top; y < r.Bottom; ++y) {
    const BYTE* src = surface.Row(y) + std::size_t(r.Left) * 4;
    for (int x = 0; x < r.Width(); ++x) {
      row[std::size_t(x) * 3 + 0] = src[x * 4 + 2];
      row[std::size_t(x) * 3 + 1] = src[x * 4 + 1];
      row[std::size_t(x) * 3 + 2] = src[x * 4 + 0];
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
}
