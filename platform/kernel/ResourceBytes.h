// Checked little-endian reads over a module file's bytes: a read that leaves the file raises
// EInvalidImage "<part> lies outside the file".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/kernel/ResourceImage.h"

class TResourceBytes {
 public:
  explicit TResourceBytes(const std::vector<BYTE>& bytes) : FBytes(bytes) {}

  std::uint64_t Size() const { return FBytes.size(); }
  bool Has(std::uint64_t at, std::uint64_t count) const {
    return at <= FBytes.size() && count <= FBytes.size() - at;
  }
  void Need(std::uint64_t at, std::uint64_t count, const char* part) const {
    if (!Has(at, count)) throw EInvalidImage(Format("Invalid module file: %s lies outside the file", part));
  }
  WORD U16(std::uint64_t at, const char* part) const {
    Need(at, 2, part);
    return WORD(FBytes[at] | (FBytes[at + 1] << 8));
  }
  DWORD U32(std::uint64_t at, const char* part) const {
    Need(at, 4, part);
    return DWORD(FBytes[at]) | (DWORD(FBytes[at + 1]) << 8) | (DWORD(FBytes[at + 2]) << 16) |
           (DWORD(FBytes[at + 3]) << 24);
  }

 private:
  const std::vector<BYTE>& FBytes;
};

[[noreturn]] inline void InvalidImage(const char* reason) {
  throw EInvalidImage(Format("Invalid module file: %s", reason));
}

// A name stored as UTF-16 code units, as UTF-8 with ASCII letters upper-cased (the form in
// which TResourceId keeps names). An unpaired surrogate becomes U+FFFD.
String ResourceNameFromUtf16(const std::u16string& units);
