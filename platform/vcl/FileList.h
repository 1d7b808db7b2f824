// What the file dialogs list: filters ("Text (*.txt)|*.txt|All (*.*)|*.*") parsed into masks,
// wildcard matching, and the sorted listing of a folder (sub-folders first, then files).
#pragma once

#include <vector>

#include "platform/base/Types.h"

struct TFilterEntry {
  String Description;
  std::vector<String> Masks;  // "*.txt", "*.jpg" ...
};

// The description|masks pairs in order; masks are separated by ';'. A description without
// masks matches everything; an empty filter gives no entry.
std::vector<TFilterEntry> ParseFilter(const String& Filter);

// Whether Name matches Mask: '*' any run, '?' one code point, letters in either case; "*.*"
// also takes names without a dot.
bool MatchesMask(const String& Name, const String& Mask);
bool MatchesAnyMask(const String& Name, const std::vector<String>& Masks);

struct TFolderEntry {
  String Name;
  bool Folder;
  bool operator==(const TFolderEntry&) const = default;
};

// The folder's sub-folders, then its files that match Masks (none: every file), each group
// sorted by name with letter case ignored; names starting with a dot are left out. Raises
// EInOutError "Cannot open folder <folder>: <reason>" when it cannot be read.
std::vector<TFolderEntry> ListFolder(const String& Folder, const std::vector<String>& Masks);
