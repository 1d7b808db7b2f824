// The resources of a module file held in memory: a table of (type, name, language) entries
// over the file's bytes, read from a PE image (.exe, .dll) or a compiled resource file (.res).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/base/Exceptions.h"
#include "platform/base/Types.h"

// A module file whose structure is broken: the message names the file part that is wrong.
SK_DECLARE_EXCEPTION(EInvalidImage, Exception);

// A resource type or name: an ordinal (1..65535) or a string, compared without regard to
// ASCII case. Strings are kept in UTF-8, upper-cased.
struct TResourceId {
  WORD Ordinal = 0;  // 0: a string id
  String Name;

  static TResourceId FromOrdinal(WORD ordinal);
  // "#123" is the ordinal 123, as the platform reads such names; anything else is a string.
  static TResourceId FromText(const String& text);
  bool operator==(const TResourceId&) const = default;
  // "#123" for an ordinal, else the name; for messages.
  String Text() const;
};

struct TResourceEntry {
  TResourceId Type;
  TResourceId Name;
  WORD Language = 0;
  std::size_t Offset = 0;  // of the data in the file's bytes; Offset + Size lies inside them
  std::size_t Size = 0;
};

class TResourceImage {
 public:
  // Reads a PE image ("MZ" at the start) or a .res file (an empty first record). Raises
  // EInvalidImage for anything else or for a broken structure.
  explicit TResourceImage(std::vector<BYTE> bytes);

  const std::vector<TResourceEntry>& Entries() const { return FEntries; }
  // The first entry of that type and name (any language), or null.
  const TResourceEntry* Find(const TResourceId& type, const TResourceId& name) const;
  const BYTE* Data(const TResourceEntry& entry) const { return FBytes.data() + entry.Offset; }

 private:
  std::vector<BYTE> FBytes;
  std::vector<TResourceEntry> FEntries;
};

// The two readers behind TResourceImage (PeResources.cpp, ResFileResources.cpp).
bool IsPeImage(const std::vector<BYTE>& bytes);
std::vector<TResourceEntry> ReadPeResources(const std::vector<BYTE>& bytes);
std::vector<TResourceEntry> ReadResFileResources(const std::vector<BYTE>& bytes);
