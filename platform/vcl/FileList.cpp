// Filter parsing, wildcard matching and folder listing for the file dialogs.
#include "platform/vcl/FileList.h"

#include <algorithm>
#include <filesystem>

#include "platform/base/Exceptions.h"
#include "platform/base/Format.h"

namespace fs = std::filesystem;

namespace {

// Turns filter strings into masks and folders into sorted entries, keeping no state between calls.
// ListFolder passes each file name through MatchesAnyMask and MatchesMask down to Match, while
// sub-folders skip the masks. Matching and sorting fold only ASCII letters, so other letters
// compare by their bytes.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Keeps empty parts, so "a||b" gives three and an empty text gives one. ParseFilter needs this, as
// it pairs parts by their position.
std::vector<String> Split(const String& Text, char Separator) {
  std::vector<String> parts;
  size_t start = 0;
  while (true) {
    size_t end = Text.find(Separator, start);
    parts.push_back(Text.substr(start, end == String::npos ? String::npos : end - start));
    if (end == String::npos) return parts;
    start = end + 1;
  }
}

String Trim(const String& S) {
  size_t a = S.find_first_not_of(' '), b = S.find_last_not_of(' ');
  return a == String::npos ? String() : S.substr(a, b - a + 1);
}

// The length of the UTF-8 sequence that starts with this byte (1 for a stray byte).
size_t SequenceLength(unsigned char c) { return c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : c >= 0xC0 ? 2 : 1; }

// Iterative wildcard match with backtracking to the last '*'.
bool Match(const String& Name, const String& Mask) {
  // starMask and starName remember the last '*' and where in the name its run currently ends.
  size_t n = 0, m = 0, starMask = String::npos, starName = 0;
  while (n < Name.size()) {
    if (m < Mask.size() && Mask[m] == '*') {
      starMask = m++;
      starName = n;
    } else if (m < Mask.size() && Mask[m] == '?') {
      // The min keeps a sequence cut off at the end of the name from carrying n past it.
      n += std::min(SequenceLength(static_cast<unsigned char>(Name[n])), Name.size() - n);
      ++m;
    } else if (m < Mask.size() && Lower(Mask[m]) == Lower(Name[n])) {
      ++n;
      ++m;
    } else if (starMask != String::npos) {
      // On a mismatch the last '*' takes one more byte and the rest is tried again: for "*.txt"
      // and "a.b.txt" it first takes "a", fails at 'b', and grows to "a.b".
      m = starMask + 1;
      n = ++starName;
    } else {
      return false;
    }
  }
  while (m < Mask.size() && Mask[m] == '*') ++m;
  return m == Mask.size();
}

String LowerCase(String S) {
  std::transform(S.begin(), S.end(), S.begin(), Lower);
  return S;
}

// Sorts by name with letter case ignored (ties by the exact name), the keys made once.
void SortNoCase(std::vector<TFolderEntry>& Entries) {
  std::vector<std::pair<String, TFolderEntry>> keyed;
  keyed.reserve(Entries.size());
  for (TFolderEntry& e : Entries) keyed.emplace_back(LowerCase(e.Name), std::move(e));
  std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    return a.first != b.first ? a.first < b.first : a.second.Name < b.second.Name;
  });
  for (size_t i = 0; i < keyed.size(); ++i) Entries[i] = std::move(keyed[i].second);
}

}  // namespace

std::vector<TFilterEntry> ParseFilter(const String& Filter) {
  std::vector<TFilterEntry> entries;
  if (Filter.empty()) return entries;
  std::vector<String> parts = Split(Filter, '|');
  // A last description without a partner still gets an entry: "Text|*.txt|All" gives Text with
  // "*.txt" and All with "*".
  for (size_t i = 0; i < parts.size(); i += 2) {
    TFilterEntry entry{parts[i], {}};
    if (i + 1 < parts.size())
      for (const String& mask : Split(parts[i + 1], ';'))
        if (String m = Trim(mask); !m.empty()) entry.Masks.push_back(m);
    if (entry.Masks.empty()) entry.Masks.push_back("*");
    entries.push_back(std::move(entry));
  }
  return entries;
}

bool MatchesMask(const String& Name, const String& Mask) {
  // Match would insist on the dot in "*.*", so that mask is taken out beforehand.
  if (Mask == "*.*" || Mask == "*") return true;
  return Match(Name, Mask);
}

bool MatchesAnyMask(const String& Name, const std::vector<String>& Masks) {
  if (Masks.empty()) return true;
  return std::any_of(Masks.begin(), Masks.end(), [&](const String& m) { return MatchesMask(Name, m); });
}

std::vector<TFolderEntry> ListFolder(const String& Folder, const std::vector<String>& Masks) {
  std::error_code error;
  fs::directory_iterator it(fs::path(Folder), error);
  std::vector<TFolderEntry> folders, files;
  // A failure to open or to advance ends the loop and is raised below, so a partial list is never
  // returned.
  for (; !error && it != fs::directory_iterator(); it.increment(error)) {
    String name = it->path().filename().string();
    if (name.empty() || name[0] == '.') continue;
    // A separate error code, so that one entry whose type cannot be read does not end the whole
    // listing.
    std::error_code typeError;
    bool folder = it->is_directory(typeError);  // follows links; a broken link lists as a file
    if (folder)
      folders.push_back({name, true});
    else if (MatchesAnyMask(name, Masks))
      files.push_back({name, false});
  }
  if (error) throw EInOutError(Format("Cannot open folder %s: %s", Folder.c_str(), error.message().c_str()));
  SortNoCase(folders);
  SortNoCase(files);
  folders.insert(folders.end(), files.begin(), files.end());
  return folders;
}
