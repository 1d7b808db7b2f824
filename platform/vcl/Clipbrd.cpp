// TClipboard: nested opening, and text set and read through the platform's clipboard.
#include "platform/vcl/Clipbrd.h"

#include "platform/user/Clipboard.h"

// Counts nested opens so that only the outermost Open and Close reach the platform; the methods
// that clear, read or set text bracket their work with this pair and so also work inside a
// caller's own Open.
void TClipboard::Open() {
  if (FOpenCount == 0 && !OpenClipboard(HWND())) throw EClipboardException("Cannot open clipboard");
  ++FOpenCount;
}

void TClipboard::Close() {
  // A surplus Close is ignored, which keeps the count from going negative.
  if (FOpenCount == 0) return;
  if (--FOpenCount == 0) CloseClipboard();
}

void TClipboard::Clear() {
  Open();
  EmptyClipboard();
  Close();
}

bool TClipboard::HasFormat(unsigned Format) const { return IsClipboardFormatAvailable(Format); }

String TClipboard::AsText() {
  Open();
  String text = GetClipboardData(CF_UNICODETEXT).value_or("");
  Close();
  return text;
}

void TClipboard::SetAsText(const String& Value) {
  Open();
  EmptyClipboard();
  SetClipboardData(CF_UNICODETEXT, Value);
  Close();
}

TClipboard* Clipboard() {
  static TClipboard clipboard;
  return &clipboard;
}
