// TCustomEdit and TEdit: properties, the text kept as code points beside the control's UTF-8
// text, the selection, the window's creation parameters and the edit messages.
#include <algorithm>

#include "platform/base/ClassRegistry.h"
#include "platform/base/Publisher.h"
#include "platform/base/Utf8.h"
#include "platform/user/ScrollBars.h"
#include "platform/vcl/EditPublish.h"
#include "platform/vcl/StdEdits.h"

// Keeps an edit control's text twice, as code points in FChars for editing and as UTF-8 for the
// base class, and keeps the two in step. Edits made here go through ReplaceRange, then SyncText,
// which calls SetText with FSettingText raised so that CMTextChanged knows the change is its own.
// Text arriving without that flag replaces FChars and resets caret, scroll and undo state. The
// selection is the span between FAnchor and FCaret, both counted in code points, not bytes.
SK_CLASS_IMPL(TCustomEdit)

SK_PUBLISH(TEdit) {
  PublishEditCommon(p);
  p.String("Text", &T::Text, &T::SetText, "");
  p.Bool("AutoSelect", &T::AutoSelect, &T::SetAutoSelect, true);
  p.String("PasswordChar", &T::PasswordCharText, &T::SetPasswordCharText, "");
}

namespace {

String ToUtf8(const std::u32string& chars) {
  String s;
  for (char32_t c : chars) AppendUtf8(s, c);
  return s;
}

char32_t MapCaseOf(char32_t c, TEditCharCase mode) {
  // ASCII and Latin-1 letters: each keeps its single code point.
  bool lowerLatin = (c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7);
  // The ranges leave out the multiplication and division signs (0xD7, 0xF7), as well as 0xDF and
  // 0xFF, whose other case is not 0x20 away. For the rest the offset holds: 0xE9 becomes 0xC9.
  bool upperLatin = (c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7);
  if (mode == ecUpperCase && lowerLatin) return c - 0x20;
  if (mode == ecLowerCase && upperLatin) return c + 0x20;
  return c;
}

}  // namespace

TCustomEdit::TCustomEdit(TComponent* AOwner) : TWinControl(AOwner), FMeasureFont(std::make_unique<TFont>()) {
  FMeasureFont->Assign(Font());
  SetBounds(0, 0, 121, 21);
  SetParentColor(false);
  SetColor(clWindow);
  SetTabStop(true);
  SetCursor(crIBeam);
  // Not csSetCaption: an edit's text never follows its name.
  FControlStyle = {csClickEvents, csDoubleClicks, csCaptureMouse};
}

TCustomEdit::~TCustomEdit() = default;

void TCustomEdit::CreateParams(TCreateParams& Params) {
  inherited::CreateParams(Params);
  if (FBorderStyle == bsSingle) Params.ExStyle |= WS_EX_CLIENTEDGE;
}

void TCustomEdit::CreateWnd() {
  inherited::CreateWnd();
  Relayout();
}

void TCustomEdit::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case WM_GETDLGCODE:
      Message.Result = DLGC_WANTARROWS | DLGC_WANTCHARS;
      if (FMultiLine && FWantTabs) Message.Result |= DLGC_WANTTAB;
      // Claiming all keys brings Return here but also Tab, which KeyDown hands back to the form
      // when FWantTabs is off.
      if (FMultiLine && FWantReturns) Message.Result |= DLGC_WANTALLKEYS;
      return;
    case WM_VSCROLL:
    case WM_HSCROLL:
      if (Message.LParam != 0) break;  // from a scroll-bar control: reflected as usual
      WMScroll(Message, Message.Msg == WM_VSCROLL ? SB_VERT : SB_HORZ);
      return;
    case WM_MOUSEWHEEL:
      // The high word is a signed delta: 120 moves the view up three lines, and -240 moves it down
      // six.
      if (FMultiLine) ScrollTo(FTopLine - static_cast<short>(HIWORD(Message.WParam)) / 120 * 3, FScrollX);
      return;
    case EM_GETMARGINS: Message.Result = MAKELPARAM(1, 1); return;
    case WM_COPY: CopyToClipboard(); return;
    case WM_CUT: CutToClipboard(); return;
    case WM_PASTE: PasteFromClipboard(); return;
    case WM_CLEAR:
      // Read-only is tested here, while cut and paste test it inside their own methods.
      if (!FReadOnly) ClearSelection();
      return;
    case WM_UNDO:
    case EM_UNDO:
      // Read before Undo runs, so the result tells whether there was something to undo.
      Message.Result = FCanUndo;
      Undo();
      return;
    case EM_CANUNDO: Message.Result = FCanUndo; return;
    case EM_EMPTYUNDOBUFFER: ClearUndo(); return;
    case EM_GETSEL: Message.Result = MAKELPARAM(SelStart(), SelStart() + SelLength()); return;
    case EM_SETSEL: {
      int from = static_cast<int>(Message.WParam), to = static_cast<int>(Message.LParam);
      // A negative end means the end of the text and a negative start drops the selection at the
      // caret. With ten characters, (0, -1) puts the anchor at 0 and the caret at 10.
      if (to < 0) to = GetTextLen();
      if (from < 0) from = to = FCaret;
      FAnchor = std::clamp(from, 0, GetTextLen());
      MoveCaret(to, true);
      return;
    }
    default: break;
  }
  inherited::Dispatch(Message);
}

// Maps one code point to one code point, so the length stays the same and caret and anchor
// positions remain valid; SetCharCase depends on this.
std::u32string TCustomEdit::MapCase(std::u32string Text) const {
  if (FCharCase != ecNormal)
    for (char32_t& c : Text) c = MapCaseOf(c, FCharCase);
  return Text;
}

void TCustomEdit::SyncText() {
  FSettingText = true;
  try {
    SetText(ToUtf8(FChars));
  } catch (...) {
    // If the flag stayed up after an exception, the next text set from outside would be taken for
    // an own edit and FChars would keep the old characters.
    FSettingText = false;
    throw;
  }
  FSettingText = false;
}

void TCustomEdit::CMTextChanged(TMessage& Message) {
  if (!FSettingText) {
    // Text set from outside: the caret goes to the start with nothing selected.
    FChars = MapCase(Utf8ToCodePoints(FText));
    // Writes the mapped text back to the field directly, as going through SetText would start
    // another change.
    FText = ToUtf8(FChars);
    // The old positions may lie beyond the end of the new text.
    FAnchor = FCaret = 0;
    FTopLine = FScrollX = 0;
    FGoalX = -1;
    FCanUndo = false;
    FTypedAt = -1;
  }
  inherited::CMTextChanged(Message);
  // The layout is rebuilt before Change, so an OnChange handler meets lines that match the text.
  Relayout();
  Change();
}

void TCustomEdit::Change() {
  // Properties being read from a stream must not fire OnChange.
  if (ComponentState().Contains(csLoading) || ComponentState().Contains(csReading)) return;
  if (FOnChange) FOnChange(this);
}

// Replaces the half-open range [From, To) and leaves the caret behind the new characters: in
// "hello", 1 to 3 replaced by "a" gives "halo" with the caret at 2. A To below From is raised to
// From, which makes the call an insertion.
void TCustomEdit::ReplaceRange(int From, int To, const std::u32string& Chars) {
  From = std::clamp(From, 0, GetTextLen());
  To = std::clamp(To, From, GetTextLen());
  // The undo state is saved before the text changes. InsertTyped raises FTypingRun to skip this
  // for a continued run, and the flag lasts for one call.
  if (!FTypingRun) SaveUndo();
  FTypingRun = false;
  FTypedAt = -1;
  FChars.replace(From, To - From, Chars);
  FAnchor = FCaret = From + static_cast<int>(Chars.size());
  FGoalX = -1;
  FModified = true;
  // Comes last because it reaches OnChange through CMTextChanged, and a handler should see the new
  // caret and FModified.
  SyncText();
}

void TCustomEdit::SetReadOnly(bool Value) {
  if (FReadOnly == Value) return;
  FReadOnly = Value;
  Invalidate();
}

void TCustomEdit::SetPasswordChar(char32_t Value) {
  if (FPasswordChar == Value) return;
  FPasswordChar = Value;
  Relayout();
}

String TCustomEdit::PasswordCharText() const {
  String s;
  if (FPasswordChar) AppendUtf8(s, FPasswordChar);
  return s;
}

void TCustomEdit::SetPasswordCharText(const String& Value) {
  // Just the first code point counts; empty text gives 0, meaning no password character.
  std::u32string chars = Utf8ToCodePoints(Value, 1);
  SetPasswordChar(chars.empty() ? 0 : chars[0]);
}

void TCustomEdit::SetHideSelection(bool Value) {
  if (FHideSelection == Value) return;
  FHideSelection = Value;
  Invalidate();
}

void TCustomEdit::SetBorderStyle(TBorderStyle Value) {
  if (FBorderStyle == Value) return;
  FBorderStyle = Value;
  // The border is an extended style that CreateParams supplies at creation, so an existing window
  // has to be made anew.
  if (HandleAllocated()) RecreateWnd();
}

void TCustomEdit::SetCharCase(TEditCharCase Value) {
  if (FCharCase == Value) return;
  FCharCase = Value;
  std::u32string mapped = MapCase(FChars);
  if (mapped == FChars) return;
  FChars = mapped;
  SyncText();
}

void TCustomEdit::SetSelStart(int Value) { MoveCaret(Value, false); }

void TCustomEdit::SetSelLength(int Value) {
  // The anchor moves to the selection's start first, so a selection made backwards also grows to
  // the right: with the start at 2, a length of 3 puts the caret at 5.
  FAnchor = SelStart();
  MoveCaret(FAnchor + Value, true);
}

String TCustomEdit::SelText() const { return ToUtf8(FChars.substr(SelStart(), SelLength())); }

void TCustomEdit::SetSelText(const String& Value) {
  // Neither FReadOnly nor FMaxLength applies here, unlike in InsertText.
  ReplaceRange(SelStart(), SelStart() + SelLength(), MapCase(Utf8ToCodePoints(Value)));
}

void TCustomEdit::SelectAll() {
  FAnchor = 0;
  MoveCaret(GetTextLen(), true);
}

void TCustomEdit::CMFontChanged(TMessage& Message) {
  inherited::CMFontChanged(Message);
  FMeasureFont->Assign(Font());
  Relayout();
}

void TCustomEdit::CMEnabledChanged(TMessage& Message) {
  inherited::CMEnabledChanged(Message);
  Invalidate();
}

// The client area also changes without a new outer size, when a scroll bar comes or goes.
void TCustomEdit::WMSize(TMessage& Message) {
  inherited::WMSize(Message);
  Relayout();
}

void TCustomEdit::BoundsChanged(bool SizeChanged) {
  inherited::BoundsChanged(SizeChanged);
  if (SizeChanged) Relayout();
}

[[maybe_unused]] static const bool Registered = (RegisterClasses({TEdit::StaticClass()}), true);
