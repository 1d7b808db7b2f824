// The table of data-file modules. Ids are never reused, so a freed module's id stays invalid.
#include "platform/kernel/ResourceModules.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <map>

namespace {

// Keeps one process-wide table of parsed module images, keyed by id. A load reads the whole file,
// parses it and only then takes an id, so a file that fails to read or parse leaves the table as
// it was. Lookups share ownership of the image, so freeing an id only drops the table's reference.
struct TModuleTable {
  std::map<std::uint32_t, std::shared_ptr<const TResourceImage>> Modules;
  std::uint32_t Next = 1;
};

TModuleTable& Table() {
  static TModuleTable table;
  return table;
}

std::vector<BYTE> ReadWholeFile(const String& fileName) {
  struct TCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  // The closer runs on every way out of the function, including the throws below; unique_ptr does
  // not call it for a null file.
  std::unique_ptr<std::FILE, TCloser> file(std::fopen(fileName.c_str(), "rb"));
  auto fail = [&](const char* reason) {
    return EFOpenError(Format("Cannot open file \"%s\". %s", fileName.c_str(), reason));
  };
  if (!file) throw fail(std::strerror(errno));
  if (std::fseek(file.get(), 0, SEEK_END) != 0) throw fail(std::strerror(errno));
  long size = std::ftell(file.get());
  if (size < 0) throw fail(std::strerror(errno));
  // Checked before the buffer is allocated, so an oversized file costs no memory.
  if (size > MaxResourceModuleSize) throw fail("The file is too large for a module.");
  std::rewind(file.get());
  std::vector<BYTE> bytes(static_cast<std::size_t>(size));
  if (std::fread(bytes.data(), 1, bytes.size(), file.get()) != bytes.size())
    throw fail("The file could not be read.");
  return bytes;
}

}  // namespace

std::uint32_t LoadResourceModule(const String& fileName) {
  auto image = std::make_shared<const TResourceImage>(ReadWholeFile(fileName));
  TModuleTable& table = Table();
  // The counter must stay below the marker bit, or the OR below could repeat an id. The first id
  // is 0x40000001.
  if (table.Next >= ResourceModuleIdBit) throw EOutOfResources("Too many modules were loaded");
  std::uint32_t id = ResourceModuleIdBit | table.Next++;
  table.Modules[id] = std::move(image);
  return id;
}

bool FreeResourceModule(std::uint32_t id) { return Table().Modules.erase(id) > 0; }

bool IsResourceModule(std::uint32_t id) { return Table().Modules.count(id) > 0; }

std::shared_ptr<const TResourceImage> ResourceModuleImage(std::uint32_t id) {
  auto& modules = Table().Modules;
  auto it = modules.find(id);
  return it == modules.end() ? nullptr : it->second;
}
