// TQelApplication's log file: its name and folder, the size limit with clearing or backup
// names, the header lines, numbered entries, and the logging of exceptions.
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "foundation/QelClass.h"
#include "foundation/QelSafeFile.h"
#include "platform/base/DateUtils.h"
#include "platform/base/FileUtils.h"
#include "platform/base/StringList.h"
#include "platform/vcl/Application.h"

namespace {

// Empty text counts as blank too, since the search finds nothing in it; a tab does not count.
bool IsBlank(const String& s) { return s.find_first_not_of(' ') == String::npos; }

String ExeFile() { return Application ? Application->ExeName() : String(); }

// A relative path in either variable is passed over as if it were unset. homeRelative brings its
// own leading slash, so HOME=/home/u with "/.config" gives "/home/u/.config".
String EnvFolder(const char* variable, const char* homeRelative) {
  if (const char* v = std::getenv(variable); v && *v == '/') return v;
  if (const char* home = std::getenv("HOME"); home && *home == '/') return String(home) + homeRelative;
  return String();
}

const String kStars(80, '*');

struct TFileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

}  // namespace

String TQelApplication::PrefixFolder(TQelPathPrefix Prefix) const {
  switch (Prefix) {
    case ppProgram: return ExtractFilePath(ExeFile());
    case ppAppData: return EnvFolder("XDG_CONFIG_HOME", "/.config");
    case ppAppDataLocal: return EnvFolder("XDG_DATA_HOME", "/.local/share");
    // There is no system folder of the original platform here: an unavailable folder.
    case ppWindows:
    case ppSystem:
    case ppFixed: break;
  }
  return String();
}

// The raw value is kept so that SetLogPrefix can derive the full name again for another folder.
// With ppAppData and XDG_CONFIG_HOME=/cfg, "logs/run" first becomes "logs/run.LOG" and then
// "/cfg/run.LOG".
void TQelApplication::SetLogName(const String& Value) {
  FLogNameValue = Value;
  String name = Value;
  if (IsBlank(name)) {
    name = ChangeFileExt(ExeFile(), ".LOG");
  } else if (IsBlank(ExtractFileExt(name))) {
    name += ".LOG";
  }
  // Only this prefix leaves the folder part of the value in force.
  if (FLogPrefix == ppFixed) {
    FLogName = name;
    return;
  }
  // Only the file name of the value is kept, so a value cannot point the log elsewhere; an
  // unavailable folder leaves the bare name, relative to the current folder.
  const String folder = PrefixFolder(FLogPrefix);
  FLogName = (folder.empty() ? String() : IncludeTrailingPathDelimiter(folder)) + ExtractFileName(name);
}

void TQelApplication::SetLogPrefix(TQelPathPrefix Value) {
  if (Value == FLogPrefix) return;
  FLogPrefix = Value;
  SetLogName(FLogNameValue);
}

String TQelApplication::HeaderText() {
  const TDateTime now = Now();
  String text = "\n";
  text += "LogFile started: " + DateToStr(now) + " " + TimeToStr(now) + "\n";
  text += "Application    : " + UnicodeTitle() + "\n";
  text += "Path/ExeName   : " + ExeFile() + "\n";
  if (!IsBlank(FVersion)) text += "Version        : " + FVersion + "\n";
  // The handler fills a list that lives only for this call, so it must not keep the pointer. A
  // blank line then separates its lines from the row of stars.
  if (FOnHeaderWrite) {
    TStringList lines;
    FOnHeaderWrite(this, &lines);
    for (int i = 0; i < lines.Count(); ++i) text += lines.Get(i) + "\n";
    text += "\n";
  }
  return text + kStars + "\n\nEntries:\n";
}

// The size limit is handled first, then the whole text is built in memory and written in one
// piece. FUpdate stays 0 until a write succeeds, so a failed first write leaves the header and the
// clearing to the next call.
void TQelApplication::LogWrite(const String& aValue) {
  bool fresh = false;
  // A limit of 100 or less turns the size check off. The size is taken before the entry is added,
  // so the log may pass the limit by its last entry.
  if (FLogMaxSize > 100) {
    std::error_code ec;
    const std::filesystem::path path(FLogName);
    // The error test has to come last: on failure file_size returns the largest possible number,
    // which would pass as an oversized log.
    if (std::filesystem::is_regular_file(path, ec) &&
        std::filesystem::file_size(path, ec) > static_cast<std::uintmax_t>(FLogMaxSize) && !ec) {
      bool cancel = false;
      if (FOnMaxLogSize) FOnMaxLogSize(this, FLogName, cancel);
      // Cancelling drops the entry itself, not just the clearing or the backup.
      if (cancel) return;
      if (FlogAction == laClearLog) {
        fresh = true;
      } else if (FlogAction == laBackupLog) {
        String backup;
        // Takes the first free number: with run.l0 and run.l1 present, the backup becomes run.l2.
        // symlink_status makes a dangling link count as taken.
        for (int n = 0;; ++n) {
          backup = ChangeFileExt(FLogName, ".l" + std::to_string(n));
          if (!std::filesystem::exists(std::filesystem::symlink_status(backup, ec))) break;
        }
        std::filesystem::rename(path, backup, ec);
        fresh = true;
        if (Application) Application->ProcessMessages();
      }
    }
  }
  const bool create = fresh || !FileExists(FLogName) || (FOptions.Contains(aoLogAlwaysClear) && FUpdate == 0);
  String out;
  // A log started afresh gets its header even when aoLogHeader is off.
  if (fresh || (FUpdate == 0 && FOptions.Contains(aoLogHeader))) out += HeaderText();
  if (aValue == "#CR") {
    out += "\n";
  } else if (aValue == "#Header") {
    out += HeaderText();
  } else if (aValue == "#Line") {
    out += kStars + "\n";
  } else {
    // The number is used up even if the mask does not show it or the write fails later.
    ++FCounter;
    // The mask sets the order of the parts, and characters other than these four add nothing. With
    // number and time on, mask "#tl" and counter 7, "Ready" becomes "00007:  [time]Ready".
    for (char c : FMask) {
      if (c == '#' && FOptions.Contains(aoLogNr)) out += Format("%.5d", FCounter) + ": ";
      if (c == 't' && FOptions.Contains(aoLogTime)) out += " [" + TimeToStr(Now()) + "]";
      if (c == 'd' && FOptions.Contains(aoLogDate)) out += " [" + DateToStr(Now()) + "]";
      if (c == 'l') out += aValue;
    }
    out += "\n";
  }
  // A fresh log replaces the old one only once it is written; neither way follows a link
  // planted at the log's name.
  if (create) {
    // A log that cannot be written must not disturb the caller, so the failure ends here and
    // FUpdate keeps its value.
    try {
      SaveFileAtomically(FLogName, out);
    } catch (const Exception&) {
      return;
    }
  } else {
    std::unique_ptr<std::FILE, TFileCloser> file(OpenForAppendNoFollow(FLogName));
    if (!file) return;
    const bool written = std::fwrite(out.data(), 1, out.size(), file.get()) == out.size();
    // fwrite may only have filled the buffer, so a full disk can first show up in fclose.
    // release() hands the file over, otherwise the deleter would close it a second time.
    if (std::fclose(file.release()) != 0 || !written) return;
  }
  if (FUpdate == 0) FUpdate = 1;
}

String TQelApplication::ExceptionEntry(TObject* Sender, const String& Message, const void* Address) const {
  const String text = Format("%s, Address: %p", Message, Address);
  // The cast gives null for a null Sender, so that case falls through to the plain text below; an
  // unnamed component is shown by class name alone.
  if (auto* component = dynamic_cast<TComponent*>(Sender); component && !component->Name().empty()) {
    return component->ClassName() + " (Name: " + component->Name() + "): " + text;
  }
  return Sender ? Sender->ClassName() + ": " + text : text;
}

// Works only while an exception is being handled; elsewhere current_exception is null and nothing
// is logged. Rethrowing it here is how its type is found.
void TQelApplication::LogException(TObject* Sender) {
  const std::exception_ptr current = std::current_exception();
  if (!current) return;
  try {
    std::rethrow_exception(current);
  } catch (const Exception& e) {
    LogWrite(ExceptionEntry(Sender, e.Message(), e.ExceptAddress()));
  } catch (const std::exception& e) {
    // Only the library's exceptions know where they were raised.
    LogWrite(ExceptionEntry(Sender, e.what(), nullptr));
  } catch (...) {
    LogWrite(ExceptionEntry(Sender, "Unknown exception", nullptr));
  }
}

void TQelApplication::HandleException(TObject* Sender, Exception& E) {
  bool cancel = false;
  if (FOnException) FOnException(Sender, E, cancel);
  // A handler that cancels suppresses both the log entry and the message to the user.
  if (cancel) return;
  if (FOptions.Contains(aoLogException)) LogWrite(ExceptionEntry(Sender, E.Message(), E.ExceptAddress()));
  if (Application) Application->ShowException(E);
}
