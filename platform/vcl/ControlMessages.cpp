// TControl's messages: Perform, WndProc and Dispatch to the handlers, the mouse (capture,
// clicks, the mouse events, the control under the pointer), the shift states of input and
// the cursor names.
#include "platform/user/Input.h"
#include "platform/user/Painting.h"
#include "platform/vcl/Controls.h"

namespace {
TControl* CaptureControl = nullptr;  // a graphic control holding its parent's capture
TControl* MouseControl = nullptr;    // the control under the pointer, as last seen

// Coordinates are signed words: under capture the pointer may be left of the control, and a low
// word of 0xFFF6 must read as -10.
int MouseX(LPARAM l) { return static_cast<short>(LOWORD(static_cast<std::uintptr_t>(l))); }
int MouseY(LPARAM l) { return static_cast<short>(HIWORD(static_cast<std::uintptr_t>(l))); }
}  // namespace

const TIdentMap& CursorIdentMap() {
  // Built on the first call, so it is ready even when another file's static initialiser asks for
  // it.
  static const TIdentMap map = {
      {crDefault, "crDefault"}, {crNone, "crNone"}, {crArrow, "crArrow"}, {crCross, "crCross"},
      {crIBeam, "crIBeam"}, {crSizeNESW, "crSizeNESW"}, {crSizeNS, "crSizeNS"}, {crSizeNWSE, "crSizeNWSE"},
      {crSizeWE, "crSizeWE"}, {crUpArrow, "crUpArrow"}, {crHourGlass, "crHourGlass"}, {crDrag, "crDrag"},
      {crNoDrop, "crNoDrop"}, {crHSplit, "crHSplit"}, {crVSplit, "crVSplit"}, {crMultiDrag, "crMultiDrag"},
      {crSQLWait, "crSQLWait"}, {crNo, "crNo"}, {crAppStart, "crAppStart"}, {crHelp, "crHelp"},
      {crHandPoint, "crHandPoint"}, {crSizeAll, "crSizeAll"}};
  return map;
}

TShiftState KeysToShiftState(WPARAM Keys) {
  TShiftState s;
  if (Keys & MK_SHIFT) s.Include(ssShift);
  if (Keys & MK_CONTROL) s.Include(ssCtrl);
  if (Keys & MK_LBUTTON) s.Include(ssLeft);
  if (Keys & MK_RBUTTON) s.Include(ssRight);
  if (Keys & MK_MBUTTON) s.Include(ssMiddle);
  // Mouse messages carry no flag for Alt, so it is read from the keyboard; a negative state means
  // the key is down.
  if (GetKeyState(VK_MENU) < 0) s.Include(ssAlt);
  return s;
}

TShiftState KeyboardShiftState() {
  TShiftState s;
  if (GetKeyState(VK_SHIFT) < 0) s.Include(ssShift);
  if (GetKeyState(VK_CONTROL) < 0) s.Include(ssCtrl);
  if (GetKeyState(VK_MENU) < 0) s.Include(ssAlt);
  return s;
}

TControl* GetCaptureControl() {
  TControl* result = FindControl(GetCapture());
  // CaptureControl counts only while its parent's window really holds the capture. If the system
  // has given the capture to another window, the remembered control is ignored.
  if (result && CaptureControl && CaptureControl->Parent() == result) return CaptureControl;
  return result;
}

void SetCaptureControl(TControl* Control) {
  // Cleared first, so that a window capturing for itself is not mistaken for one capturing on
  // behalf of a graphic child.
  CaptureControl = nullptr;
  if (!Control) {
    ReleaseCapture();
    return;
  }
  if (auto* win = dynamic_cast<TWinControl*>(Control)) {
    SetCapture(win->Handle());
  } else if (Control->Parent()) {
    // A graphic control has no window, so its parent's window captures and CaptureControl
    // remembers whom it is for.
    SetCapture(Control->Parent()->Handle());
    CaptureControl = Control;
  }
}

TControl* GetMouseControl() { return MouseControl; }

void UpdateMouseControl() {
  POINT p;
  GetCursorPos(&p);
  TControl* control = FindControl(WindowFromPoint(p));
  if (auto* win = static_cast<TWinControl*>(control)) {
    // The window found may contain graphic controls, which the window system does not know; the
    // one at that point takes precedence.
    if (TControl* child = win->ControlAtPos(win->ScreenToClient(p), false)) control = child;
  }
  if (control == MouseControl) return;
  TControl* old = MouseControl;
  // Stored before the messages go out, so a handler that asks for the mouse control, or gets here
  // again, sees the new one. The old control hears of the leave before the new one hears of the
  // enter.
  MouseControl = control;
  if (old) old->Perform(CM_MOUSELEAVE);
  if (control) control->Perform(CM_MOUSEENTER);
}

void ForgetMouseControl(TControl* Control) {
  if (MouseControl == Control) MouseControl = nullptr;
}

LRESULT TControl::Perform(UINT Msg, WPARAM WParam, LPARAM LParam) {
  TMessage m{Msg, WParam, LParam, 0};
  // Goes through FWindowProc and not straight to WndProc, so a replaced window procedure sees
  // these messages too. The call is synchronous, and the result is whatever the handler left in
  // the message.
  FWindowProc(m);
  return m.Result;
}

void TControl::WndProc(TMessage& Message) { Dispatch(Message); }

void TControl::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case WM_LBUTTONDOWN: WMLButtonDown(Message); break;
    case WM_LBUTTONUP: WMLButtonUp(Message); break;
    case WM_LBUTTONDBLCLK: WMLButtonDblClk(Message); break;
    case WM_MOUSEMOVE: WMMouseMove(Message); break;
    case WM_RBUTTONDOWN:
    case WM_RBUTTONUP:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONUP: WMOtherButton(Message); break;
    case CM_FONTCHANGED: CMFontChanged(Message); break;
    case CM_COLORCHANGED: CMColorChanged(Message); break;
    case CM_PARENTFONTCHANGED: CMParentFontChanged(Message); break;
    case CM_PARENTCOLORCHANGED: CMParentColorChanged(Message); break;
    case CM_TEXTCHANGED: CMTextChanged(Message); break;
    case CM_VISIBLECHANGED: CMVisibleChanged(Message); break;
    case CM_ENABLEDCHANGED: CMEnabledChanged(Message); break;
    case CM_HITTEST: CMHitTest(Message); break;
    // Messages without a case of their own, such as CM_CURSORCHANGED, CM_MOUSEENTER and
    // CM_MOUSELEAVE, end here with a result of 0 unless a descendant handles them earlier.
    default: DefaultHandler(Message);
  }
}

void TControl::DefaultHandler(TMessage& Message) { Message.Result = 0; }

bool TControl::MouseCapture() const { return GetCaptureControl() == this; }

void TControl::SetMouseCapture(bool Value) {
  // Releasing does nothing unless this control is the holder, so it cannot take the capture away
  // from another one.
  if (MouseCapture() == Value) return;
  SetCaptureControl(Value ? this : nullptr);
}

void TControl::DoMouseDown(TMessage& Message, TMouseButton Button, TShiftState Shift) {
  MouseDown(Button, KeysToShiftState(Message.WParam) + Shift, MouseX(Message.LParam), MouseY(Message.LParam));
}

void TControl::DoMouseUp(TMessage& Message, TMouseButton Button) {
  MouseUp(Button, KeysToShiftState(Message.WParam), MouseX(Message.LParam), MouseY(Message.LParam));
}

void TControl::WMLButtonDown(TMessage& Message) {
  // With the capture the button's release arrives here even when the pointer has left the control,
  // which WMLButtonUp needs to end the press.
  if (FControlStyle.Contains(csCaptureMouse)) SetMouseCapture(true);
  if (FControlStyle.Contains(csClickEvents)) FControlState.Include(csClicked);
  FControlState.Include(csLButtonDown);
  DoMouseDown(Message, mbLeft, {});
}

void TControl::WMLButtonDblClk(TMessage& Message) {
  if (FControlStyle.Contains(csCaptureMouse)) SetMouseCapture(true);
  // csClicked is not set here, so the release after a double click makes no second Click: the
  // sequence gives OnClick and then OnDblClick.
  if (FControlStyle.Contains(csClickEvents)) DblClick();
  FControlState.Include(csLButtonDown);
  DoMouseDown(Message, mbLeft, {ssDouble});
}

void TControl::WMLButtonUp(TMessage& Message) {
  FControlState.Exclude(csLButtonDown);
  // Released before Click, so a handler that opens another window does not run with the mouse
  // still held by this control.
  if (FControlStyle.Contains(csCaptureMouse)) SetMouseCapture(false);
  if (FControlState.Contains(csClicked)) {
    // Cleared before Click runs, so one press yields at most one click even if the handler
    // processes further messages.
    FControlState.Exclude(csClicked);
    // Releasing outside cancels the click: on a control 75 wide, a release at x = 80 raises only
    // OnMouseUp. Inside, OnClick comes before OnMouseUp.
    if (ClientRect().Contains({MouseX(Message.LParam), MouseY(Message.LParam)})) Click();
  }
  DoMouseUp(Message, mbLeft);
}

void TControl::WMOtherButton(TMessage& Message) {
  // The right and middle buttons only raise the mouse events; they neither take the capture nor
  // make a click.
  TMouseButton button = (Message.Msg == WM_RBUTTONDOWN || Message.Msg == WM_RBUTTONUP) ? mbRight : mbMiddle;
  if (Message.Msg == WM_RBUTTONDOWN || Message.Msg == WM_MBUTTONDOWN)
    DoMouseDown(Message, button, {});
  else
    DoMouseUp(Message, button);
}

void TControl::WMMouseMove(TMessage& Message) {
  // During a capture X and Y may be negative or beyond the control's size, so handlers cannot
  // assume a point inside it.
  MouseMove(KeysToShiftState(Message.WParam), MouseX(Message.LParam), MouseY(Message.LParam));
}

void TControl::Click() {
  if (FOnClick) FOnClick(this);
}

void TControl::DblClick() {
  if (FOnDblClick) FOnDblClick(this);
}

void TControl::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (FOnMouseDown) FOnMouseDown(this, Button, Shift, X, Y);
}

void TControl::MouseMove(TShiftState Shift, int X, int Y) {
  if (FOnMouseMove) FOnMouseMove(this, Shift, X, Y);
}

void TControl::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (FOnMouseUp) FOnMouseUp(this, Button, Shift, X, Y);
}
