// File names and file system helpers.
#include "platform/base/FileUtils.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>

#include "platform/base/Exceptions.h"

namespace {
// Index just past the last delimiter (0 when there is none).
size_t NameStart(const String& fileName) {
  // For "/a/b/c.txt" the last slash is at 4, so the name starts at 5.
  size_t slash = fileName.rfind(PathDelim);
  return slash == String::npos ? 0 : slash + 1;
}

// Index of the extension's '.', or the length when the name has none.
size_t ExtStart(const String& fileName) {
  size_t dot = fileName.rfind('.');
  // A dot before the name belongs to a directory, so "/a.b/c" has no extension. A name that starts
  // with its only dot, such as ".profile", is all extension.
  return dot == String::npos || dot < NameStart(fileName) ? fileName.size() : dot;
}
}  // namespace

String ExtractFilePath(const String& FileName) { return FileName.substr(0, NameStart(FileName)); }

String ExtractFileDir(const String& FileName) {
  size_t start = NameStart(FileName);
  // The root keeps its delimiter; any other directory loses it.
  if (start > 1) --start;
  return FileName.substr(0, start);
}

String ExtractFileName(const String& FileName) { return FileName.substr(NameStart(FileName)); }

String ExtractFileExt(const String& FileName) { return FileName.substr(ExtStart(FileName)); }

String ChangeFileExt(const String& FileName, const String& Extension) {
  // A name without an extension gets Extension appended.
  return FileName.substr(0, ExtStart(FileName)) + Extension;
}

String IncludeTrailingPathDelimiter(const String& S) {
  // An empty S becomes "/".
  return !S.empty() && S.back() == PathDelim ? S : S + PathDelim;
}

String ExcludeTrailingPathDelimiter(const String& S) {
  // Takes off one delimiter at most, so "/" becomes empty; ForceDirectories relies on that to
  // recognise the root.
  return !S.empty() && S.back() == PathDelim ? S.substr(0, S.size() - 1) : S;
}

bool FileExists(const String& FileName) {
  struct stat st {};
  // stat follows links, so a link whose target is gone counts as absent.
  return ::stat(FileName.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

bool DirectoryExists(const String& Directory) {
  struct stat st {};
  return ::stat(Directory.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool ForceDirectories(const String& Dir) {
  if (Dir.empty()) throw EInOutError("Unable to create directory");
  String dir = ExcludeTrailingPathDelimiter(Dir);
  if (dir.empty() || DirectoryExists(dir)) return true;
  String parent = ExtractFileDir(dir);
  // Parents are made first, by recursion: "a/b/c" goes down to "a", whose parent is empty. Parents
  // already made stay if a later step fails.
  if (!parent.empty() && parent != dir && !ForceDirectories(parent)) return false;
  // The directory may have been created by someone else since the check above, so EEXIST is a
  // success if a directory is there now.
  return ::mkdir(dir.c_str(), 0777) == 0 || (errno == EEXIST && DirectoryExists(dir));
}

// Removes a link itself, not the file it points to.
bool DeleteFile(const String& FileName) { return ::unlink(FileName.c_str()) == 0; }

String GetCurrentDir() {
  char buffer[PATH_MAX];
  // Gives an empty string when the system call fails.
  return ::getcwd(buffer, sizeof buffer) ? String(buffer) : String();
}
