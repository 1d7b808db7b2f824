// PNG output through libpng, 8-bit RGB rows taken from B, G, R, A pixels.
#include "platform/display/PngWrite.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"

namespace {

struct TFileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

// libpng is C: errors leave it by longjmp back into WriteImage, never by a C++ exception.
[[noreturn]] void OnError(png_structp png, png_const_charp message) {
  auto* text = static_cast<String*>(png_get_error_ptr(png));
  *text = message ? message : "unknown error";
  png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

// Only trivially destructible locals live here, since a longjmp skips destructors.
bool WriteImage(png_structp png, png_infop info, const TSurface& surface, const TRect& r, png_byte* row) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_IHDR(png, info, png_uint_32(r.Width()), png_uint_32(r.Height()), 8, PNG_COLOR_TYPE_RGB,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = r.Top; y < r.Bottom; ++y) {
    const BYTE* src = surface.Row(y) + std::size_t(r.Left) * 4;
    for (int x = 0; x < r.Width(); ++x) {
      row[std::size_t(x) * 3 + 0] = src[x * 4 + 2];
      row[std::size_t(x) * 3 + 1] = src[x * 4 + 1];
      row[std::size_t(x) * 3 + 2] = src[x * 4 + 0];
    }
    png_write_row(png, row);
  }
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

void WritePngFile(const TSurface& surface, const TRect& rect, const String& path) {
  TRect r;
  if (!IntersectRect(r, rect, surface.Bounds()) || surface.BitsPerPixel != 32)
    throw EWriteError("Nothing to write: the rectangle lies outside the picture");
  std::unique_ptr<std::FILE, TFileCloser> file(std::fopen(path.c_str(), "wb"));
  if (!file) throw EFCreateError(Format("Cannot create file \"%s\".", path.c_str()));
  String error;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, OnError, OnWarning);
  if (!png) throw EOutOfMemory("Out of memory");
  png_infop info = png_create_info_struct(png);
  struct TPngCleanup {
    png_structp& Png;
    png_infop& Info;
    ~TPngCleanup() { png_destroy_write_struct(&Png, &Info); }
  } cleanup{png, info};
  if (!info) throw EOutOfMemory("Out of memory");
  png_init_io(png, file.get());
  std::vector<png_byte> row(std::size_t(r.Width()) * 3);
  const bool written = WriteImage(png, info, surface, r, row.data()) && std::fflush(file.get()) == 0;
  if (!written) {
    // A half-written file must not pass for a picture; devices and the like are left alone.
    file.reset();
    std::error_code ignored;
    if (std::filesystem::is_regular_file(path, ignored)) std::filesystem::remove(path, ignored);
    throw EWriteError(Format("PNG write failed: %s", error.empty() ? String("the file could not be written") : error));
  }
}
