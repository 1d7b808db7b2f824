// Edit boxes: TCustomEdit/TEdit (one line of text with a caret, selection, scrolling, typing,
// the editing keys, the clipboard and undo) and TCustomMemo/TMemo (several lines, word wrap, the
// window's own scroll bars, Lines kept in step with the text).
#pragma once

#include <memory>
#include <string>

#include "platform/base/StringList.h"
#include "platform/vcl/EditLayout.h"
#include "platform/vcl/TextAlign.h"
#include "platform/vcl/Forms.h"

// The border of edits and lists: bsNone or bsSingle (a sunken client edge).
using TBorderStyle = TFormBorderStyle;
enum TEditCharCase { ecNormal, ecUpperCase, ecLowerCase };
enum TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

// Edit messages that other code asks an edit box: the margins (left in the low word, right in
// the high word) and the selection (start in the low word, end in the high word, code points).
constexpr UINT EM_GETSEL = 0x00B0, EM_SETSEL = 0x00B1, EM_GETMARGINS = 0x00D4;
// The clipboard and undo, as messages.
constexpr UINT WM_CUT = 0x0300, WM_COPY = 0x0301, WM_PASTE = 0x0302, WM_CLEAR = 0x0303,
               WM_UNDO = 0x0304, EM_CANUNDO = 0x00C6, EM_UNDO = 0x00C7, EM_EMPTYUNDOBUFFER = 0x00CD;

class TCustomEdit : public TWinControl {
  SK_CLASS(TCustomEdit, TWinControl)
 public:
  explicit TCustomEdit(TComponent* AOwner);
  ~TCustomEdit() override;

  // Text() and SetText() of TControl hold the text (UTF-8); positions count code points.
  int MaxLength() const { return FMaxLength; }
  void SetMaxLength(int Value) { FMaxLength = Value < 0 ? 0 : Value; }
  bool ReadOnly() const { return FReadOnly; }
  void SetReadOnly(bool Value);
  // 0: the text shows; otherwise every code point shows as this character.
  char32_t PasswordChar() const { return FPasswordChar; }
  void SetPasswordChar(char32_t Value);
  // PasswordChar as the form file holds it: the character, or empty for none.
  String PasswordCharText() const;
  void SetPasswordCharText(const String& Value);
  bool AutoSelect() const { return FAutoSelect; }
  void SetAutoSelect(bool Value) { FAutoSelect = Value; }
  bool HideSelection() const { return FHideSelection; }
  void SetHideSelection(bool Value);
  TBorderStyle BorderStyle() const { return FBorderStyle; }
  void SetBorderStyle(TBorderStyle Value);
  // Changing it converts the text that is there.
  TEditCharCase CharCase() const { return FCharCase; }
  void SetCharCase(TEditCharCase Value);
  bool Modified() const { return FModified; }
  void SetModified(bool Value) { FModified = Value; }

  int SelStart() const { return std::min(FAnchor, FCaret); }
  void SetSelStart(int Value);  // puts the caret there with nothing selected
  int SelLength() const { return std::abs(FCaret - FAnchor); }
  void SetSelLength(int Value);  // from SelStart; negative values select backwards
  String SelText() const;
  void SetSelText(const String& Value);  // replaces the selection (ReadOnly does not stop it)
  void SelectAll();
  void ClearSelection() { SetSelText(""); }
  void Clear() { SetText(""); }
  // The selection to and from the clipboard; a password edit gives none away, a read-only one
  // takes none. A single-line edit pastes the first line, both keep to MaxLength.
  void CopyToClipboard();
  void CutToClipboard();
  void PasteFromClipboard();
  // One change back (typing in a row is one change); undoing again restores it. Setting the
  // text from outside forgets it.
  bool CanUndo() const { return FCanUndo; }
  void Undo();
  void ClearUndo() { FCanUndo = false; }
  int GetTextLen() const { return static_cast<int>(FChars.size()); }
  // The caret's place in code points (where a Shift+arrow extension moves).
  int CaretPos() const { return FCaret; }

  const TNotifyEvent& OnChange() const { return FOnChange; }
  void SetOnChange(const TNotifyEvent& Value) { FOnChange = Value; }

  void Dispatch(TMessage& Message) override;

 protected:
  void CreateParams(TCreateParams& Params) override;
  void CreateWnd() override;
  void PaintWindow(HDC DC) override;
  void KeyDown(WORD& Key, TShiftState Shift) override;
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void DoEnter() override;
  void BoundsChanged(bool SizeChanged) override;
  void WMSize(TMessage& Message) override;
  void WMChar(TMessage& Message) override;
  void WMSetFocus(TMessage& Message) override;
  void WMKillFocus(TMessage& Message) override;
  void CMTextChanged(TMessage& Message) override;
  void CMFontChanged(TMessage& Message) override;
  void CMEnabledChanged(TMessage& Message) override;
  virtual void Change();

  // What a memo turns on.
  bool FMultiLine = false;
  bool FWordWrap = false;
  bool FWantReturns = false;
  bool FWantTabs = false;
  TAlignment FAlignment = taLeftJustify;
  TScrollStyle FScrollBars = ssNone;

  // Lays the text out again (after a change of text, size, font or wrapping) and scrolls the
  // caret into view.
  void Relayout();
  // Replaces [From, To) with Chars, puts the caret after it and reports the change.
  void ReplaceRange(int From, int To, const std::u32string& Chars);
  const std::u32string& Chars() const { return FChars; }
  const TEditLayout& Layout() const { return FLayout; }
  // The text area inside the client rectangle (the margins taken off).
  TRect TextRect();
  int VisibleLines();
  int TopLine() const { return FTopLine; }
  // Scroll positions, clamped to the content.
  void ScrollTo(int TopLine, int ScrollX);
  void UpdateScrollBars();

 private:
  void MoveCaret(int Pos, bool Extend);
  bool HandleEditKey(WORD Key, TShiftState Shift);
  void InsertTyped(char32_t Ch);
  // Inserts a text in place of the selection as pasting does (lines and MaxLength kept).
  void InsertText(const String& Text);
  bool HandleClipboardKey(WORD Key, TShiftState Shift);
  // Selected text becomes the primary selection (for a middle click elsewhere).
  void OfferSelection();
  void SaveUndo();
  int PosAtPoint(int X, int Y);
  int LineStartX(int Line);
  void ScrollCaretIntoView();
  void UpdateCaret();
  void WMScroll(TMessage& Message, int Bar);
  std::u32string MapCase(std::u32string Text) const;
  void SyncText();
  bool SelectionShows();

  std::u32string FChars;
  // A copy of Font for measuring: a font's own handle is renewed only after its change was
  // reported.
  std::unique_ptr<TFont> FMeasureFont;
  TEditLayout FLayout;
  int FAnchor = 0, FCaret = 0;
  int FTopLine = 0, FScrollX = 0;
  int FGoalX = -1;  // the x that Up/Down keep aiming for (-1: the caret's own)
  int FMaxLength = 0;
  char32_t FPasswordChar = 0;
  bool FReadOnly = false;
  bool FAutoSelect = true;
  bool FHideSelection = true;
  bool FModified = false;
  bool FSettingText = false;  // the edit itself changes the text: keep the caret
  bool FSelecting = false;    // the left button drags a selection
  bool FMouseFocusing = false;  // the focus comes with a click: no AutoSelect
  // The text and selection before the last change, for Undo.
  std::u32string FUndoChars;
  int FUndoAnchor = 0, FUndoCaret = 0;
  bool FCanUndo = false;
  bool FTypingRun = false;  // the change continues a typed run: no new undo step
  int FTypedAt = -1;        // where the caret stood after the last typed character
  TBorderStyle FBorderStyle = bsSingle;
  TEditCharCase FCharCase = ecNormal;
  TNotifyEvent FOnChange;
};

class TEdit : public TCustomEdit {
  SK_CLASS(TEdit, TCustomEdit)
 public:
  using TCustomEdit::TCustomEdit;
};

class TCustomMemo : public TCustomEdit {
  SK_CLASS(TCustomMemo, TCustomEdit)
 public:
  explicit TCustomMemo(TComponent* AOwner);
  ~TCustomMemo() override;

  // The text's lines (split at line breaks); changing them changes the text.
  TStrings* Lines() const { return FLines.get(); }
  void SetLines(TStrings* Value) { FLines->Assign(Value); }
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool Value);
  TScrollStyle ScrollBars() const { return FScrollBars; }
  void SetScrollBars(TScrollStyle Value);
  bool WantReturns() const { return FWantReturns; }
  void SetWantReturns(bool Value) { FWantReturns = Value; }
  bool WantTabs() const { return FWantTabs; }
  void SetWantTabs(bool Value) { FWantTabs = Value; }
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment Value);
  // The caret as (column, hard line), both from 0.
  TPoint CaretPoint() const;

 protected:
  void CreateParams(TCreateParams& Params) override;

 private:
  std::unique_ptr<TStrings> FLines;
};

class TMemo : public TCustomMemo {
  SK_CLASS(TMemo, TCustomMemo)
 public:
  using TCustomMemo::TCustomMemo;
};
