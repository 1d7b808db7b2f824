// PNG output through libpng.
#include "tools/gdi-sheet/SheetPng.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

// Copies the chosen part of a BGRA picture into an RGB PNG, turning each source pixel into a scale
// by scale block. One output row is built per source row and handed to libpng scale times, so only
// a single enlarged row is held in memory. The part must lie inside the picture, since nothing
// here clips it.
void WritePng(const std::string& path, const std::uint8_t* bgra, int width, int left, int top,
              int cols, int rows, int scale) {
  std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
  if (!file) throw std::runtime_error("cannot create " + path);
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    throw std::runtime_error("cannot start the PNG writer");
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("cannot write " + path);
  }
  png_init_io(png, file.get());
  png_set_IHDR(png, info, cols * scale, rows * scale, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  std::vector<png_byte> row(std::size_t(cols) * scale * 3);
  for (int y = 0; y < rows; ++y) {
    // Top-down rows of width * 4 bytes: with width 100, left 5, top 2, row y = 0 starts at byte
    // (200 + 5) * 4 = 820.
    const std::uint8_t* src = bgra + (std::size_t(y + top) * width + left) * 4;
    for (int x = 0; x < cols; ++x)
      for (int k = 0; k < scale; ++k) {
        png_byte* d = &row[(std::size_t(x) * scale + k) * 3];
        // The source is blue first and PNG wants red first; the fourth byte is dropped.
        d[0] = src[x * 4 + 2];
        d[1] = src[x * 4 + 1];
        d[2] = src[x * 4 + 0];
      }
    for (int k = 0; k < scale; ++k) png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
}
