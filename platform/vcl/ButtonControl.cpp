// TButtonControl: the press of a button by the mouse (held over it) or by the Space key, the
// caption's accelerator, and painting on a canvas into the paint DC.
#include "platform/base/Publisher.h"
#include "platform/vcl/ControlText.h"
#include "platform/vcl/StdCtrls.h"

// Turns mouse, Space and accelerator input into ButtonClicked calls and repaints as the pressed
// look changes. FMouseTracking and FSpaceDown record which input holds the press, while FPressed
// holds the look and changes through SetPressed. A mouse press runs from MouseDown through
// MouseMove to MouseUp, a Space press from KeyDown to KeyUp, and CMDialogChar clicks at once.
// Painting goes from PaintWindow through FCanvas to PaintButton.
SK_PUBLISH(TButtonControl) { p.Bool("WordWrap", &T::WordWrap, &T::SetWordWrap, false); }

TButtonControl::TButtonControl(TComponent* AOwner)
    : TWinControl(AOwner), FCanvas(std::make_unique<TControlCanvas>(this)) {
  // Clicks come from a completed press (ButtonClicked), never from the plain mouse-up rule.
  FControlStyle.Exclude(csClickEvents);
  SetTabStop(true);
}

TButtonControl::~TButtonControl() { FCanvas->FreeHandle(); }

void TButtonControl::SetWordWrap(bool Value) {
  if (FWordWrap == Value) return;
  FWordWrap = Value;
  Invalidate();
}

UINT TButtonControl::CaptionFlags() const { return FWordWrap ? DT_WORDBREAK : DT_SINGLELINE; }

void TButtonControl::PaintWindow(HDC DC) { PaintOnCanvas(*FCanvas, DC, [this] { PaintButton(FCanvas.get()); }); }

void TButtonControl::SetPressed(bool Value) {
  if (FPressed == Value) return;
  FPressed = Value;
  Invalidate();
}

void TButtonControl::Dispatch(TMessage& Message) {
  if (Message.Msg == CM_DIALOGCHAR) return CMDialogChar(Message);
  inherited::Dispatch(Message);
}

void TButtonControl::CMDialogChar(TMessage& Message) {
  if (!IsAccel(static_cast<unsigned>(Message.WParam), FText) || !CanFocus()) return;
  SetFocus();
  Message.Result = 1;
  ButtonClicked();
}

void TButtonControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button == mbLeft) {
    if (CanFocus() && !Focused()) SetFocus();
    FMouseTracking = true;
    SetPressed(true);
  }
  inherited::MouseDown(Button, Shift, X, Y);
}

void TButtonControl::MouseMove(TShiftState Shift, int X, int Y) {
  // Dragging off the button raises it and dragging back presses it again; the tracking itself
  // lasts until the left button is released.
  if (FMouseTracking) SetPressed(ClientRect().Contains({X, Y}));
  inherited::MouseMove(Shift, X, Y);
}

void TButtonControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  bool clicked = false;
  if (Button == mbLeft && FMouseTracking) {
    FMouseTracking = false;
    // Read before SetPressed clears FPressed. While Space is also held the button stays down and
    // KeyUp makes the click, so the two overlapping presses give one click, not two.
    clicked = FPressed && !FSpaceDown;
    if (!FSpaceDown) SetPressed(false);
  }
  inherited::MouseUp(Button, Shift, X, Y);
  if (clicked) ButtonClicked();
}

void TButtonControl::KeyDown(WORD& Key, TShiftState Shift) {
  inherited::KeyDown(Key, Shift);
  // FSpaceDown filters out the key's auto-repeat, and a press already held by the mouse is left to
  // the mouse.
  if (Key == VK_SPACE && !FSpaceDown && !FMouseTracking) {
    FSpaceDown = true;
    SetPressed(true);
  }
}

void TButtonControl::KeyUp(WORD& Key, TShiftState Shift) {
  inherited::KeyUp(Key, Shift);
  if (Key == VK_SPACE && FSpaceDown) {
    FSpaceDown = false;
    SetPressed(false);
    ButtonClicked();
  }
}

void TButtonControl::WMSetFocus(TMessage& Message) {
  inherited::WMSetFocus(Message);
  Invalidate();
}

void TButtonControl::WMKillFocus(TMessage& Message) {
  // A press that loses the focus is abandoned.
  FSpaceDown = false;
  // During a mouse press the look belongs to MouseMove and MouseUp, so it is kept here.
  if (!FMouseTracking) SetPressed(false);
  inherited::WMKillFocus(Message);
  Invalidate();
}
