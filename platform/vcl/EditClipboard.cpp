// TCustomEdit and the clipboard: copy, cut and paste by method, message and key (Ctrl+C/X/V,
// Ctrl+Insert, Shift+Delete, Shift+Insert), the primary selection offered when text is
// selected and pasted by a middle click.
#include "platform/base/Utf8.h"
#include "platform/user/Clipboard.h"
#include "platform/vcl/Clipbrd.h"
#include "platform/vcl/StdEdits.h"

namespace {

// Line breaks as the edit keeps them: "\n"; a single line ends at the first break.
std::u32string PastedChars(const String& text, bool multiLine) {
  std::u32string out;
  std::u32string chars = Utf8ToCodePoints(text);
  for (std::size_t i = 0; i < chars.size(); ++i) {
    char32_t c = chars[i];
    if (c == U'\r' || c == U'\n') {
      if (!multiLine) break;
      if (c == U'\r' && i + 1 < chars.size() && chars[i + 1] == U'\n') ++i;
      c = U'\n';
    }
    out += c;
  }
  return out;
}

}  // namespace

void TCustomEdit::CopyToClipboard() {
  if (SelLength() == 0 || FPasswordChar) return;
  Clipboard()->SetAsText(SelText());
}

void TCustomEdit::CutToClipboard() {
  if (FReadOnly || FPasswordChar || SelLength() == 0) return;
  CopyToClipboard();
  ClearSelection();
}

void TCustomEdit::PasteFromClipboard() {
  if (!FReadOnly) InsertText(Clipboard()->AsText());
}

void TCustomEdit::InsertText(const String& Text) {
  std::u32string chars = MapCase(PastedChars(Text, FMultiLine));
  if (FMaxLength > 0) {
    int room = std::max(0, FMaxLength - (GetTextLen() - SelLength()));
    if (static_cast<int>(chars.size()) > room) chars.resize(room);
  }
  if (chars.empty() && SelLength() == 0) return;
  ReplaceRange(SelStart(), SelStart() + SelLength(), chars);
  ScrollCaretIntoView();
  UpdateCaret();
  Invalidate();
}

bool TCustomEdit::HandleClipboardKey(WORD Key, TShiftState Shift) {
  bool shift = Shift.Contains(ssShift), ctrl = Shift.Contains(ssCtrl);
  if (Shift.Contains(ssAlt)) return false;
  if ((ctrl && Key == 'C') || (ctrl && !shift && Key == VK_INSERT)) CopyToClipboard();
  else if ((ctrl && Key == 'X') || (shift && !ctrl && Key == VK_DELETE)) CutToClipboard();
  else if ((ctrl && Key == 'V') || (shift && !ctrl && Key == VK_INSERT)) PasteFromClipboard();
  else if (ctrl && Key == 'Z') Undo();
  else return false;
  return true;
}

void TCustomEdit::OfferSelection() {
  if (SelLength() > 0 && !FPasswordChar) SetPrimarySelection(SelText());
}
