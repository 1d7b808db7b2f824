// Icon files (.ico, and cursors read as icons): every entry, stored as a headerless BMP with
// its AND mask or as PNG, decoded into 32-bit straight-alpha pixels; writing 32-bit entries.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/vcl/Dib.h"

struct TIconEntry {
  TDib Image;        // 32 bits; alpha 0 where the mask lets the background through
  int BitCount = 0;  // depth as stored in the file
  bool Png = false;
};

bool IsIcoData(const std::uint8_t* data, std::size_t size);

// Every image of the file, in file order. Raises EInvalidGraphic for anything malformed.
std::vector<TIconEntry> ReadIco(const std::uint8_t* data, std::size_t size);

// The index of the entry a single-picture icon shows: the largest, then the deepest.
std::size_t BestIconEntry(const std::vector<TIconEntry>& entries);

// Writes an icon file with one 32-bit entry per image (alpha kept, mask from alpha 0).
std::vector<std::uint8_t> WriteIco(const std::vector<TDib>& images);
