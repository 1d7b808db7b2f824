// File names (split, joined, extension changed) and the file system queries and changes
// that the library needs. Paths use '/'.
#pragma once

#include "platform/base/Types.h"

constexpr char PathDelim = '/';

// "/a/b/c.txt": path "/a/b/", dir "/a/b", name "c.txt", ext ".txt". The extension starts at
// the last '.' of the name part ("" when the name has none).
String ExtractFilePath(const String& FileName);
String ExtractFileDir(const String& FileName);
String ExtractFileName(const String& FileName);
String ExtractFileExt(const String& FileName);
// Replaces the extension (Extension includes its '.', or is "" to remove it).
String ChangeFileExt(const String& FileName, const String& Extension);
String IncludeTrailingPathDelimiter(const String& S);
String ExcludeTrailingPathDelimiter(const String& S);

// True for an existing regular file (or a link to one), false for directories.
bool FileExists(const String& FileName);
bool DirectoryExists(const String& Directory);
// Creates Dir and every missing parent; false when that fails. An empty Dir raises
// EInOutError "Unable to create directory".
bool ForceDirectories(const String& Dir);
bool DeleteFile(const String& FileName);
String GetCurrentDir();
