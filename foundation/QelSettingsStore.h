// The interface every settings store offers (INI files, the registry's stand-in, XML files):
// which names it can hold, and reading and writing a whole settings tree at a location.
#pragma once

#include "foundation/QelSettingsTree.h"

class TQelSettingsStore {
 public:
  virtual ~TQelSettingsStore() = default;
  // Raises EInvalidArgument, naming the section and the key, for a name the format cannot hold.
  virtual void CheckName(const String& Section, const String& Name) const = 0;
  // The tree stored at Location. A missing store raises EFOpenError; a damaged one
  // EParserError naming the file and the line.
  virtual TQelSettingsTree Load(const String& Location) const = 0;
  // Replaces what is stored at Location by Tree without ever leaving a half-written file;
  // failures raise EFCreateError (or EInvalidArgument for a name, before anything is written).
  virtual void Save(const TQelSettingsTree& Tree, const String& Location) const = 0;
};
