// Writing part of a 32-bit top-down picture as an RGB PNG file, enlarged by whole pixels.
#pragma once

#include <cstdint>
#include <string>

// Throws std::runtime_error when the file cannot be written.
// bgra holds rows of width pixels; the part (left, top, cols, rows) is written.
void WritePng(const std::string& path, const std::uint8_t* bgra, int width, int left, int top,
              int cols, int rows, int scale);
