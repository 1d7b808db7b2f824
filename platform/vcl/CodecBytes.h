// Little-endian reading and writing of the fixed-size fields of image files, with every read
// checked against the end of the buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/base/Exceptions.h"

class TByteReader {
 public:
  // `what` names the format in error messages ("Bitmap image", "Icon image" ...).
  TByteReader(const std::uint8_t* data, std::size_t size, const char* what)
      : FData(data), FSize(size), FWhat(what) {}

  std::size_t Size() const { return FSize; }
  const std::uint8_t* Data() const { return FData; }
  const char* What() const { return FWhat; }
  // True when [offset, offset + count) lies inside the buffer.
  bool Has(std::uint64_t offset, std::uint64_t count) const {
    return offset <= FSize && count <= FSize - offset;
  }
  // Raises "<what> is truncated" unless Has(offset, count).
  void Need(std::uint64_t offset, std::uint64_t count) const {
    if (!Has(offset, count)) Fail("file is truncated");
  }
  std::uint8_t U8(std::uint64_t at) const {
    Need(at, 1);
    return FData[at];
  }
  std::uint16_t U16(std::uint64_t at) const {
    Need(at, 2);
    return static_cast<std::uint16_t>(FData[at] | (FData[at + 1] << 8));
  }
  std::uint32_t U32(std::uint64_t at) const {
    Need(at, 4);
    return FData[at] | (FData[at + 1] << 8) | (FData[at + 2] << 16) |
           (static_cast<std::uint32_t>(FData[at + 3]) << 24);
  }
  std::int32_t S32(std::uint64_t at) const { return static_cast<std::int32_t>(U32(at)); }
  [[noreturn]] void Fail(const char* reason) const {
    throw EInvalidGraphic(Format("%s is not valid: %s", FWhat, reason));
  }

 private:
  const std::uint8_t* FData;
  std::size_t FSize;
  const char* FWhat;
};

inline void PutU16(std::vector<std::uint8_t>& out, std::uint32_t v) {
  out.push_back(static_cast<std::uint8_t>(v));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
inline void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  PutU16(out, v & 0xFFFF);
  PutU16(out, v >> 16);
}
