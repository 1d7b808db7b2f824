// The clipboard's opening, ownership and text, and the primary selection, kept in the process
// and handed to the display backend's sharing where there is one.
#include "platform/user/Clipboard.h"

#include "platform/base/Utf8.h"
#include "platform/user/Windows.h"

namespace {

// Keeps one optional text for the clipboard and one for the primary selection, and prefers what
// the backend reports from another program. Reading or changing the clipboard needs it open;
// changes stay local and set Changed, and CloseClipboard then hands over the final text once. The
// primary selection needs no opening and reaches the backend immediately.
struct TSelectionState {
  std::optional<String> Text;  // what this process holds
};

struct TClipboardState {
  bool Open = false;
  bool Changed = false;  // set while open: the backend hears of it at the close
  HWND Opener, Owner;
  // Indexed by TSelectionKind.
  TSelectionState Selections[2];
  TSelectionBackend* Backend = nullptr;
};

TClipboardState& State() {
  static TClipboardState state;
  return state;
}

bool IsText(UINT format) { return format == CF_TEXT || format == CF_UNICODETEXT; }

// The selection's text: another program's where one holds it, else this process's.
std::optional<String> Current(TSelectionKind kind) {
  TClipboardState& s = State();
  String foreign;
  if (s.Backend && s.Backend->Request(kind, foreign)) return foreign;
  return s.Selections[kind].Text;
}

}  // namespace

String Latin1ToUtf8(const String& bytes) {
  String out;
  // The cast keeps bytes above 0x7F from turning negative where char is signed: 0xE9 becomes
  // U+00E9, two bytes in UTF-8.
  for (char c : bytes) AppendUtf8(out, static_cast<unsigned char>(c));
  return out;
}

String Utf8ToLatin1(const String& text) {
  String out;
  // Code points beyond Latin-1 are lost: the euro sign, U+20AC, becomes a question mark.
  for (char32_t c : Utf8ToCodePoints(text)) out += c <= 0xFF ? char(c) : '?';
  return out;
}

BOOL OpenClipboard(HWND owner) {
  TClipboardState& s = State();
  // Opening does not nest: a second call fails until the close, even for the same window.
  if (s.Open || (owner && !IsWindow(owner))) return FALSE;
  s.Open = true;
  s.Changed = false;
  s.Opener = owner;
  return TRUE;
}

BOOL CloseClipboard() {
  TClipboardState& s = State();
  if (!s.Open) return FALSE;
  s.Open = false;
  // A clipboard that was emptied and not refilled is handed over as an empty text.
  if (s.Changed && s.Backend) s.Backend->Own(skClipboard, s.Selections[skClipboard].Text.value_or(""));
  return TRUE;
}

BOOL EmptyClipboard() {
  TClipboardState& s = State();
  if (!s.Open) return FALSE;
  s.Selections[skClipboard].Text.reset();
  // Ownership changes hands here and not in SetClipboardData, so a program that sets text without
  // emptying first leaves the old owner recorded.
  s.Owner = s.Opener;
  s.Changed = true;
  return TRUE;
}

BOOL SetClipboardData(UINT format, const String& data) {
  TClipboardState& s = State();
  if (!s.Open || !IsText(format)) return FALSE;
  s.Selections[skClipboard].Text = format == CF_TEXT ? Latin1ToUtf8(data) : data;
  s.Changed = true;
  return TRUE;
}

std::optional<String> GetClipboardData(UINT format) {
  if (!State().Open || !IsText(format)) return std::nullopt;
  // After a change in this opening the local text counts, even when emptied, because the backend
  // is not told until the close.
  std::optional<String> text = State().Changed ? State().Selections[skClipboard].Text : Current(skClipboard);
  if (!text || text->empty()) return std::nullopt;
  return format == CF_TEXT ? Utf8ToLatin1(*text) : *text;
}

BOOL IsClipboardFormatAvailable(UINT format) {
  if (!IsText(format)) return FALSE;
  std::optional<String> text = Current(skClipboard);
  return text && !text->empty();
}

HWND GetClipboardOwner() { return IsWindow(State().Owner) ? State().Owner : HWND(); }

void SetPrimarySelection(const String& text) {
  State().Selections[skPrimary].Text = text;
  if (State().Backend) State().Backend->Own(skPrimary, text);
}

String PrimarySelection() { return Current(skPrimary).value_or(""); }

void SetSelectionBackend(TSelectionBackend* backend) { State().Backend = backend; }

void SelectionTaken(TSelectionKind kind) {
  State().Selections[kind].Text.reset();
  // Only the clipboard records an owner window; losing the primary selection leaves it alone.
  if (kind == skClipboard) State().Owner = HWND();
}
