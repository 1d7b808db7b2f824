// The standard controls with a caption: labels, push buttons, check boxes, radio buttons and
// group boxes, each painting itself in the classic look (also into a foreign device context).
#pragma once

#include <memory>

#include "platform/vcl/Controls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/TextAlign.h"

// Vertical placement of a label's text (named apart from the text layout of the gdi layer).
enum TTextVertLayout { tlTop, tlCenter, tlBottom };

class TCustomLabel : public TGraphicControl {
  SK_CLASS(TCustomLabel, TGraphicControl)
 public:
  explicit TCustomLabel(TComponent* AOwner);

  bool AutoSize() const { return FAutoSize; }
  void SetAutoSize(bool Value);
  TAlignment Alignment() const { return FAlignment; }
  void SetAlignment(TAlignment Value);
  TTextVertLayout Layout() const { return FLayout; }
  void SetLayout(TTextVertLayout Value);
  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool Value);
  // Not transparent: the label fills its rectangle with Color first.
  bool Transparent() const { return !FControlStyle.Contains(csOpaque); }
  void SetTransparent(bool Value);
  // Whether "&x" underlines x (and "&&" shows one ampersand).
  bool ShowAccelChar() const { return FShowAccelChar; }
  void SetShowAccelChar(bool Value);
  // The control that the label's accelerator key focuses.
  TWinControl* FocusControl() const { return FFocusControl; }
  void SetFocusControl(TWinControl* Value);

  void Loaded() override;
  void Dispatch(TMessage& Message) override;

 protected:
  void Paint() override;
  void Notification(TComponent* AComponent, TOperation Operation) override;
  void CMTextChanged(TMessage& Message) override;
  void CMFontChanged(TMessage& Message) override;
  // The DrawText flags of the current settings (alignment, wrapping, prefixes).
  UINT TextFlags() const;
  // Fits the size to the text when AutoSize is on (the right edge stays for right alignment).
  void AdjustBounds();

 private:
  bool FAutoSize = true;
  TAlignment FAlignment = taLeftJustify;
  TTextVertLayout FLayout = tlTop;
  bool FWordWrap = false;
  bool FShowAccelChar = true;
  TWinControl* FFocusControl = nullptr;
};

class TLabel : public TCustomLabel {
  SK_CLASS(TLabel, TCustomLabel)
 public:
  using TCustomLabel::TCustomLabel;
};

// A windowed control pressed by the mouse or the Space key: the pressed look while the mouse
// is held over it, and ButtonClicked when it is released there (or Space comes up).
class TButtonControl : public TWinControl {
  SK_CLASS(TButtonControl, TWinControl)
 public:
  explicit TButtonControl(TComponent* AOwner);
  ~TButtonControl() override;

  bool WordWrap() const { return FWordWrap; }
  void SetWordWrap(bool Value);
  void Dispatch(TMessage& Message) override;

 protected:
  // Paints the whole control on Canvas (which draws into the paint DC).
  virtual void PaintButton(TCanvas* Canvas) = 0;
  // What a completed press does: clicks, toggles or checks.
  virtual void ButtonClicked() = 0;
  void PaintWindow(HDC DC) override;
  bool Pressed() const { return FPressed; }
  void SetPressed(bool Value);
  // The caption's DrawText flags: prefixes, and the wrapping that WordWrap asks for.
  UINT CaptionFlags() const;
  TControlCanvas* ButtonCanvas() const { return FCanvas.get(); }

  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void KeyDown(WORD& Key, TShiftState Shift) override;
  void KeyUp(WORD& Key, TShiftState Shift) override;
  void WMSetFocus(TMessage& Message) override;
  void WMKillFocus(TMessage& Message) override;
  // The caption's accelerator (CM_DIALOGCHAR with the character in wParam) presses the button.
  virtual void CMDialogChar(TMessage& Message);

 private:
  std::unique_ptr<TControlCanvas> FCanvas;
  bool FPressed = false;
  bool FMouseTracking = false;
  bool FSpaceDown = false;
  bool FWordWrap = false;
};

class TButton : public TButtonControl {
  SK_CLASS(TButton, TButtonControl)
 public:
  explicit TButton(TComponent* AOwner);

  // The default button: a thick frame, and Enter anywhere on its form clicks it (unless
  // another button has the focus).
  bool Default() const { return FDefault; }
  void SetDefault(bool Value);
  // Escape anywhere on its form clicks it.
  bool Cancel() const { return FCancel; }
  void SetCancel(bool Value) { FCancel = Value; }
  // Put into the parent form's ModalResult by a click (mrNone leaves the form alone).
  TModalResult ModalResult() const { return FModalResult; }
  void SetModalResult(TModalResult Value) { FModalResult = Value; }
  // Whether Enter clicks this button now: it has the focus, or it is the default button and
  // the focus is on no other button.
  bool Active();

  void Click() override;

 protected:
  void PaintButton(TCanvas* Canvas) override;
  void ButtonClicked() override { Click(); }
  void CMDialogKey(TMessage& Message) override;
  void WMSetFocus(TMessage& Message) override;
  void WMKillFocus(TMessage& Message) override;
  // The face (frame, default frame, pressed look) without the caption; leaves the inside in R.
  void PaintFace(TCanvas* Canvas, TRect& R, bool Down, bool Focus, bool DefaultLook);
  // Repaints the default buttons of the form when the focus moves (their frame follows it).
  void DefaultLooksChanged();

 private:
  bool FDefault = false;
  bool FCancel = false;
  TModalResult FModalResult = 0;
};

enum TCheckBoxState { cbUnchecked, cbChecked, cbGrayed };

class TCustomCheckBox : public TButtonControl {
  SK_CLASS(TCustomCheckBox, TButtonControl)
 public:
  explicit TCustomCheckBox(TComponent* AOwner);

  // Any change of State (from code too) raises OnClick, as a click would.
  TCheckBoxState State() const { return FState; }
  void SetState(TCheckBoxState Value);
  bool Checked() const { return FState == cbChecked; }
  void SetChecked(bool Value) { SetState(Value ? cbChecked : cbUnchecked); }
  // Clicks then step through grayed as well.
  bool AllowGrayed() const { return FAllowGrayed; }
  void SetAllowGrayed(bool Value) { FAllowGrayed = Value; }
  // taRightJustify (the default): box at the left, text to its right; taLeftJustify: the text
  // at the left and the box at the right.
  TLeftRight Alignment() const { return FAlignment; }
  void SetAlignment(TLeftRight Value);
  // The next state of a click: unchecked, (grayed,) checked, unchecked ...
  void Toggle();

 protected:
  void PaintButton(TCanvas* Canvas) override;
  void ButtonClicked() override { Toggle(); }

 private:
  TCheckBoxState FState = cbUnchecked;
  bool FAllowGrayed = false;
  TLeftRight FAlignment = taRightJustify;
};

class TCheckBox : public TCustomCheckBox {
  SK_CLASS(TCheckBox, TCustomCheckBox)
 public:
  using TCustomCheckBox::TCustomCheckBox;
};

// The box and the caption beside it, shared by check boxes and radio buttons: the box is
// drawn with DrawFrameControl(DFC_BUTTON, BoxState), the caption with its focus rectangle.
void PaintCheckControl(TButtonControl* Control, TCanvas* Canvas, UINT BoxState, TLeftRight Alignment,
                       bool Focused, UINT CaptionFlags);

class TRadioButton : public TButtonControl {
  SK_CLASS(TRadioButton, TButtonControl)
 public:
  explicit TRadioButton(TComponent* AOwner);

  // Checking one unchecks the other radio buttons of the same parent and raises OnClick;
  // only the checked one is a tab stop.
  bool Checked() const { return FChecked; }
  void SetChecked(bool Value);
  TLeftRight Alignment() const { return FAlignment; }
  void SetAlignment(TLeftRight Value);
  void Dispatch(TMessage& Message) override;

 protected:
  void PaintButton(TCanvas* Canvas) override;
  void ButtonClicked() override { SetChecked(true); }
  // Arrow keys move to the next (or previous) radio button of the parent and check it.
  void KeyDown(WORD& Key, TShiftState Shift) override;

 private:
  bool FChecked = false;
  TLeftRight FAlignment = taRightJustify;
};

class TCustomGroupBox : public TCustomControl {
  SK_CLASS(TCustomGroupBox, TCustomControl)
 public:
  explicit TCustomGroupBox(TComponent* AOwner);

 protected:
  void Paint() override;
  // Aligned children share the inside of the frame, below the caption.
  void AdjustClientRect(TRect& Rect) override;
  void CMTextChanged(TMessage& Message) override;
  // The height of the caption's line in the control's font.
  int CaptionHeight();
};

class TGroupBox : public TCustomGroupBox {
  SK_CLASS(TGroupBox, TCustomGroupBox)
 public:
  using TCustomGroupBox::TCustomGroupBox;
};
