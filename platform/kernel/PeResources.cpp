// The resource tree of a PE image: DOS header, PE header, section table, then the resource
// directory's three levels (type, name, language), every offset checked against the file.
#include <set>

#include "platform/kernel/ResourceBytes.h"

namespace {

struct TSection {
  DWORD VirtualAddress;
  DWORD RawSize;
  DWORD RawOffset;
};

constexpr WORD MaxSections = 96;  // the most a valid image may have
constexpr DWORD ResourceDirectoryIndex = 2;

class TPeReader {
 public:
  explicit TPeReader(const std::vector<BYTE>& bytes)
      : FIn(bytes), FNameBudget(8 * std::uint64_t(bytes.size()) + (1u << 20)) {}

  std::vector<TResourceEntry> Read() {
    DWORD peAt = FIn.U32(0x3C, "the PE header offset");
    if (FIn.U32(peAt, "the PE header") != 0x00004550) InvalidImage("no PE signature");
    std::uint64_t coff = std::uint64_t(peAt) + 4;
    WORD sections = FIn.U16(coff + 2, "the file header");
    WORD optionalSize = FIn.U16(coff + 16, "the file header");
    if (sections > MaxSections) InvalidImage("too many sections");
    std::uint64_t opt = coff + 20;
    FIn.Need(opt, optionalSize, "the optional header");
    WORD magic = FIn.U16(opt, "the optional header");
    std::uint64_t countAt, dirsAt;
    if (magic == 0x10B) {
      countAt = opt + 92, dirsAt = opt + 96;
    } else if (magic == 0x20B) {
      countAt = opt + 108, dirsAt = opt + 112;
    } else {
      InvalidImage("unknown optional header kind");
    }
    std::uint64_t sectionsAt = opt + optionalSize;
    for (WORD i = 0; i < sections; ++i) {
      std::uint64_t s = sectionsAt + std::uint64_t(i) * 40;
      FIn.Need(s, 40, "the section table");
      FSections.push_back({FIn.U32(s + 12, ""), FIn.U32(s + 16, ""), FIn.U32(s + 20, "")});
    }
    std::vector<TResourceEntry> entries;
    std::uint64_t dirEnd = dirsAt + (ResourceDirectoryIndex + 1) * 8;
    if (dirEnd > opt + optionalSize || FIn.U32(countAt, "the optional header") <= ResourceDirectoryIndex)
      return entries;  // no data directory for resources
    DWORD rva = FIn.U32(dirsAt + ResourceDirectoryIndex * 8, "the data directories");
    DWORD size = FIn.U32(dirsAt + ResourceDirectoryIndex * 8 + 4, "the data directories");
    if (rva == 0 || size == 0) return entries;
    FBase = RvaToOffset(rva, 16, "the resource directory");
    ReadDirectory(0, 0, TResourceEntry{}, entries);
    return entries;
  }

 private:
  // The file offset of `count` bytes at `rva`, all inside one section's data in the file.
  std::uint64_t RvaToOffset(DWORD rva, std::uint64_t count, const char* part) const {
    for (const TSection& s : FSections) {
      if (rva < s.VirtualAddress || rva - s.VirtualAddress >= s.RawSize) continue;
      std::uint64_t within = rva - s.VirtualAddress;
      if (count > s.RawSize - within) break;
      std::uint64_t at = std::uint64_t(s.RawOffset) + within;
      FIn.Need(at, count, part);
      return at;
    }
    throw EInvalidImage(Format("Invalid module file: %s lies outside the sections", part));
  }

  TResourceId ReadId(DWORD field) {
    if (!(field & 0x80000000u)) return TResourceId::FromOrdinal(WORD(field));
    std::uint64_t at = FBase + (field & 0x7FFFFFFFu);
    WORD length = FIn.U16(at, "a resource name");
    FIn.Need(at + 2, std::uint64_t(length) * 2, "a resource name");
    Spend(length * 2ull);
    std::u16string units;
    for (WORD i = 0; i < length; ++i) units += char16_t(FIn.U16(at + 2 + 2 * i, "a resource name"));
    TResourceId id;
    id.Name = ResourceNameFromUtf16(units);
    return id;
  }

  // Level 0 holds types, 1 names, 2 languages; only level 2 may point at data.
  void ReadDirectory(DWORD offset, int level, TResourceEntry path, std::vector<TResourceEntry>& out) {
    if (!FVisited.insert(offset).second) InvalidImage("the resource directory refers back to itself");
    std::uint64_t at = FBase + offset;
    FIn.Need(at, 16, "a resource directory");
    std::uint64_t count = std::uint64_t(FIn.U16(at + 12, "")) + FIn.U16(at + 14, "");
    FIn.Need(at + 16, count * 8, "a resource directory");
    for (std::uint64_t i = 0; i < count; ++i) {
      std::uint64_t e = at + 16 + i * 8;
      DWORD nameField = FIn.U32(e, ""), target = FIn.U32(e + 4, "");
      TResourceId id = ReadId(nameField);
      if (level == 0) path.Type = id;
      else if (level == 1) path.Name = id;
      else path.Language = id.Ordinal;
      bool subdirectory = target & 0x80000000u;
      if (subdirectory != (level < 2)) InvalidImage("the resource directory has the wrong depth");
      if (subdirectory) {
        ReadDirectory(target & 0x7FFFFFFFu, level + 1, path, out);
      } else {
        std::uint64_t data = FBase + target;
        FIn.Need(data, 16, "a resource data entry");
        DWORD dataRva = FIn.U32(data, ""), dataSize = FIn.U32(data + 4, "");
        path.Offset = RvaToOffset(dataRva, dataSize, "resource data");
        path.Size = dataSize;
        Spend(path.Type.Name.size() + path.Name.Name.size());
        out.push_back(path);
      }
    }
  }

  // Entries may share one name string, so the names read and kept are limited to a multiple
  // of the file's size: a small file cannot make the reader copy names without end.
  void Spend(std::uint64_t bytes) {
    if (bytes > FNameBudget) InvalidImage("the resource names take more room than the file can hold");
    FNameBudget -= bytes;
  }

  TResourceBytes FIn;
  std::uint64_t FNameBudget;
  std::vector<TSection> FSections;
  std::uint64_t FBase = 0;
  std::set<DWORD> FVisited;
};

}  // namespace

std::vector<TResourceEntry> ReadPeResources(const std::vector<BYTE>& bytes) {
  return TPeReader(bytes).Read();
}
