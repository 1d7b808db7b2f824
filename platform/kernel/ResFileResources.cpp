// Compiled resource files: a run of records, each a header (data and header sizes, type and
// name as an ordinal or a zero-ended UTF-16 string, DWORD-aligned fields) and its data.
#include "platform/kernel/ResourceBytes.h"

namespace {

std::uint64_t AlignDword(std::uint64_t at) { return (at + 3) & ~std::uint64_t(3); }

// An ordinal (0xFFFF then the number) or a string ending in a zero unit, before `end`.
TResourceId ReadId(const TResourceBytes& in, std::uint64_t& at, std::uint64_t end) {
  if (at + 2 > end) InvalidImage("a resource header is truncated");
  WORD first = in.U16(at, "a resource header");
  if (first == 0xFFFF) {
    if (at + 4 > end) InvalidImage("a resource header is truncated");
    WORD ordinal = in.U16(at + 2, "a resource header");
    at += 4;
    return TResourceId::FromOrdinal(ordinal);
  }
  std::u16string units;
  for (;;) {
    if (at + 2 > end) InvalidImage("a resource name runs past its header");
    WORD unit = in.U16(at, "a resource header");
    at += 2;
    if (unit == 0) break;
    units += char16_t(unit);
  }
  TResourceId id;
  id.Name = ResourceNameFromUtf16(units);
  return id;
}

}  // namespace

std::vector<TResourceEntry> ReadResFileResources(const std::vector<BYTE>& bytes) {
  TResourceBytes in(bytes);
  std::vector<TResourceEntry> entries;
  std::uint64_t at = 0;
  while (at < in.Size()) {
    DWORD dataSize = in.U32(at, "a resource header");
    DWORD headerSize = in.U32(at + 4, "a resource header");
    std::uint64_t headerEnd = at + headerSize;
    if (headerSize < 32) InvalidImage("a resource header is too small");
    in.Need(at, headerSize, "a resource header");
    std::uint64_t p = at + 8;
    TResourceEntry entry;
    entry.Type = ReadId(in, p, headerEnd);
    entry.Name = ReadId(in, p, headerEnd);
    p = AlignDword(p);
    if (p + 16 > headerEnd) InvalidImage("a resource header is truncated");
    entry.Language = in.U16(p + 6, "a resource header");
    in.Need(headerEnd, dataSize, "resource data");
    entry.Offset = headerEnd;
    entry.Size = dataSize;
    if (!(entry.Type.Ordinal == 0 && entry.Type.Name.empty())) entries.push_back(entry);
    at = AlignDword(headerEnd + dataSize);
  }
  return entries;
}
