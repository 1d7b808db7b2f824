// Builds module files in memory for the resource tests: a minimal PE image with one resource
// section, and a compiled resource file, each holding the given resources.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fixture {

using Bytes = std::vector<std::uint8_t>;

struct TId {
  bool IsOrdinal = false;
  std::uint16_t Ordinal = 0;
  std::u16string Name;
};
inline TId Ord(std::uint16_t n) { return {true, n, {}}; }
inline TId Str(std::u16string s) { return {false, 0, std::move(s)}; }

struct TResource {
  TId Type;
  TId Name;
  std::uint16_t Language = 0x409;
  Bytes Data;
};

// Layout of the PE image: the section's data starts at file offset SectionAt and at RVA
// SectionRva; the resource directory is the first thing in it.
constexpr std::uint32_t PeHeaderAt = 0x40, SectionTableAt = 0x40 + 4 + 20 + 224;
constexpr std::uint32_t SectionAt = 0x200, SectionRva = 0x1000;

inline void Put16(Bytes& b, std::size_t at, std::uint32_t v) {
  if (b.size() < at + 2) b.resize(at + 2);
  b[at] = std::uint8_t(v);
  b[at + 1] = std::uint8_t(v >> 8);
}
inline void Put32(Bytes& b, std::size_t at, std::uint32_t v) {
  Put16(b, at, v & 0xFFFF);
  Put16(b, at + 2, v >> 16);
}
inline void Append16(Bytes& b, std::uint32_t v) { Put16(b, b.size(), v); }
inline void Append32(Bytes& b, std::uint32_t v) { Put32(b, b.size(), v); }

// One resource per type and name, as tests use them: the tree is root, one directory per
// type, one per name (with one language entry each), then the data entries, names, data.
inline Bytes MakePe(const std::vector<TResource>& resources) {
  // Section-relative offsets of every part.
  const std::size_t n = resources.size();
  std::size_t typeDirs = 16 + 8 * n, nameDirs = typeDirs + 24 * n, dataEntries = nameDirs + 24 * n;
  std::size_t strings = dataEntries + 16 * n;
  Bytes sec(strings, 0);
  auto putName = [&](const TId& id) -> std::uint32_t {
    if (id.IsOrdinal) return id.Ordinal;
    std::uint32_t at = std::uint32_t(sec.size());
    Append16(sec, std::uint32_t(id.Name.size()));
    for (char16_t c : id.Name) Append16(sec, c);
    return 0x80000000u | at;
  };
  Put16(sec, 14, std::uint32_t(n));  // root: all entries counted as id entries
  for (std::size_t i = 0; i < n; ++i) {
    const TResource& r = resources[i];
    Put32(sec, 16 + 8 * i, putName(r.Type));
    Put32(sec, 16 + 8 * i + 4, 0x80000000u | std::uint32_t(typeDirs + 24 * i));
    Put16(sec, typeDirs + 24 * i + 14, 1);
    Put32(sec, typeDirs + 24 * i + 16, putName(r.Name));
    Put32(sec, typeDirs + 24 * i + 20, 0x80000000u | std::uint32_t(nameDirs + 24 * i));
    Put16(sec, nameDirs + 24 * i + 14, 1);
    Put32(sec, nameDirs + 24 * i + 16, r.Language);
    Put32(sec, nameDirs + 24 * i + 20, std::uint32_t(dataEntries + 16 * i));
  }
  for (std::size_t i = 0; i < n; ++i) {
    while (sec.size() % 4) sec.push_back(0);
    Put32(sec, dataEntries + 16 * i, SectionRva + std::uint32_t(sec.size()));
    Put32(sec, dataEntries + 16 * i + 4, std::uint32_t(resources[i].Data.size()));
    sec.insert(sec.end(), resources[i].Data.begin(), resources[i].Data.end());
  }
  while (sec.size() % 0x200) sec.push_back(0);

  Bytes pe(SectionAt, 0);
  pe[0] = 'M', pe[1] = 'Z';
  Put32(pe, 0x3C, PeHeaderAt);
  Put32(pe, PeHeaderAt, 0x00004550);
  std::size_t coff = PeHeaderAt + 4;
  Put16(pe, coff, 0x14C);
  Put16(pe, coff + 2, 1);    // sections
  Put16(pe, coff + 16, 224);  // optional header size
  std::size_t opt = coff + 20;
  Put16(pe, opt, 0x10B);
  Put32(pe, opt + 92, 16);  // data directories
  Put32(pe, opt + 96 + 2 * 8, SectionRva);
  Put32(pe, opt + 96 + 2 * 8 + 4, std::uint32_t(sec.size()));
  std::size_t s = SectionTableAt;
  const char name[8] = {'.', 'r', 's', 'r', 'c', 0, 0, 0};
  for (int i = 0; i < 8; ++i) pe[s + i] = std::uint8_t(name[i]);
  Put32(pe, s + 8, std::uint32_t(sec.size()));
  Put32(pe, s + 12, SectionRva);
  Put32(pe, s + 16, std::uint32_t(sec.size()));
  Put32(pe, s + 20, SectionAt);
  pe.resize(SectionAt, 0);
  pe.insert(pe.end(), sec.begin(), sec.end());
  return pe;
}

inline void AppendId(Bytes& b, const TId& id) {
  if (id.IsOrdinal) {
    Append16(b, 0xFFFF);
    Append16(b, id.Ordinal);
  } else {
    for (char16_t c : id.Name) Append16(b, c);
    Append16(b, 0);
  }
}

inline Bytes MakeRes(const std::vector<TResource>& resources) {
  Bytes out;
  auto record = [&out](const TResource& r) {
    Bytes header;
    AppendId(header, r.Type);
    AppendId(header, r.Name);
    while ((header.size() + 8) % 4) header.push_back(0);
    Append32(header, 0);            // data version
    Append16(header, 0x30);         // memory flags
    Append16(header, r.Language);
    Append32(header, 0);            // version
    Append32(header, 0);            // characteristics
    Append32(out, std::uint32_t(r.Data.size()));
    Append32(out, std::uint32_t(header.size() + 8));
    out.insert(out.end(), header.begin(), header.end());
    out.insert(out.end(), r.Data.begin(), r.Data.end());
    while (out.size() % 4) out.push_back(0);
  };
  record(TResource{Ord(0), Ord(0), 0, {}});
  for (const TResource& r : resources) record(r);
  return out;
}

}  // namespace fixture
