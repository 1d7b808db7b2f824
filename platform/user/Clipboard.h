// The clipboard and the primary selection (select to copy, middle click to paste) for text.
// Without a display backend that shares them with other programs they stay in the process.
#pragma once

#include <optional>

#include "platform/base/Types.h"
#include "platform/user/UserTypes.h"

// CF_UNICODETEXT is UTF-8 text; CF_TEXT Latin-1, one byte per code point ('?' above U+00FF).
// Each is available whenever the other is.
constexpr UINT CF_TEXT = 1, CF_UNICODETEXT = 13;

// Opens the clipboard for the window (may be null); FALSE while it is open already.
BOOL OpenClipboard(HWND owner);
BOOL CloseClipboard();
// Empties the open clipboard and makes its opener the owner.
BOOL EmptyClipboard();
// Replaces the text of the open clipboard; FALSE when it is not open or the format is not text.
BOOL SetClipboardData(UINT format, const String& data);
// The text of the open clipboard in that format; none when it is not open, the format is not
// text or there is no text (also when another program holding it did not answer in time).
std::optional<String> GetClipboardData(UINT format);
BOOL IsClipboardFormatAvailable(UINT format);
HWND GetClipboardOwner();

// The text forms between which CF_TEXT and other programs' Latin-1 text are converted.
String Latin1ToUtf8(const String& bytes);
String Utf8ToLatin1(const String& text);  // '?' for code points above U+00FF

// The primary selection: what the user selected last, in this program or another.
void SetPrimarySelection(const String& text);
String PrimarySelection();

enum TSelectionKind { skClipboard, skPrimary };

// How a display backend shares the selections with other programs.
class TSelectionBackend {
 public:
  virtual ~TSelectionBackend() = default;
  // This program holds the selection now, with this text.
  virtual void Own(TSelectionKind kind, const String& text) = 0;
  // True with the text (empty when it could not be had in time) when another program holds
  // the selection; false when this program or nobody does.
  virtual bool Request(TSelectionKind kind, String& text) = 0;
};
// Installs the backend's sharing (not owned; null removes it).
void SetSelectionBackend(TSelectionBackend* backend);
// For the backend: another program took the selection; what this process held is gone.
void SelectionTaken(TSelectionKind kind);
