// A windowed control's input: message dispatch, mouse messages for the graphic child under the
// pointer, focus with OnEnter/OnExit, keys with the form's preview, dialog keys (Tab) and
// accelerators, notifications reflected to the child that sent them, and a theme change.
#include "platform/base/Exceptions.h"
#include "platform/user/Input.h"
#include "platform/user/Painting.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/Forms.h"

void TWinControl::Dispatch(TMessage& Message) {
  if (Message.Msg == WM_MOUSEMOVE) UpdateMouseControl();
  // The range covers moves and the left, right and middle buttons, not the wheel. A message taken
  // by a graphic child never reaches this control's own handling.
  if (Message.Msg >= WM_MOUSEMOVE && Message.Msg <= WM_MBUTTONDBLCLK && IsControlMouseMsg(Message)) return;
  switch (Message.Msg) {
    case WM_PAINT: WMPaint(Message); break;
    case WM_ERASEBKGND: WMEraseBkgnd(Message); break;
    case WM_NCCALCSIZE: WMNCCalcSize(Message); break;
    case WM_NCPAINT: WMNCPaint(Message); break;
    case WM_WINDOWPOSCHANGED: WMWindowPosChanged(Message); break;
    case WM_SIZE: WMSize(Message); break;
    case WM_SETFOCUS: WMSetFocus(Message); break;
    case WM_KILLFOCUS: WMKillFocus(Message); break;
    case WM_KEYDOWN:
    case WM_SYSKEYDOWN: WMKeyDown(Message); break;
    case WM_KEYUP:
    case WM_SYSKEYUP: WMKeyUp(Message); break;
    case WM_CHAR: WMChar(Message); break;
    case WM_SYSCHAR: WMSysChar(Message); break;
    case WM_COMMAND:
    case WM_DRAWITEM:
    case WM_MEASUREITEM:
    case WM_NOTIFY:
    case WM_HSCROLL:
    case WM_VSCROLL:
    case WM_CTLCOLORBTN:
    case WM_CTLCOLORSTATIC: WMCommand(Message); break;
    case WM_NCDESTROY: WMNCDestroy(Message); break;
    case CM_ENTER: CMEnter(Message); break;
    case CM_EXIT: CMExit(Message); break;
    case CM_DIALOGKEY: CMDialogKey(Message); break;
    case CM_DIALOGCHAR: CMDialogChar(Message); break;
    case WM_THEMECHANGED:
      // The frame and the controls take the new look: all of the window is drawn again.
      if (FHandle) RedrawWindow(FHandle, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME);
      inherited::Dispatch(Message);
      break;
    default: inherited::Dispatch(Message);
  }
}

bool TWinControl::IsControlMouseMsg(TMessage& Message) {
  // The coordinates are signed 16-bit values. With the mouse captured they can lie left of or
  // above the window: a low word of 65531 has to be read as -5.
  TPoint p{static_cast<short>(LOWORD(static_cast<std::uintptr_t>(Message.LParam))),
           static_cast<short>(HIWORD(static_cast<std::uintptr_t>(Message.LParam)))};
  TControl* control = nullptr;
  if (FHandle && GetCapture() == FHandle) {
    // While captured, a graphic child holding the capture gets everything.
    TControl* captured = GetCaptureControl();
    // If the capture belongs to this control itself, no child is chosen and the message stays
    // here, even when the pointer is over a child.
    if (captured && captured != this && captured->Parent() == this) control = captured;
  } else {
    control = ControlAtPos(p, false);
  }
  if (!control) return false;
  // The child gets the point in its own coordinates: x 55 in this window is x 15 for a child whose
  // Left is 40.
  Message.Result = control->Perform(Message.Msg, Message.WParam, MAKELPARAM(p.X - control->Left(), p.Y - control->Top()));
  return true;
}

bool TWinControl::CanFocus() {
  TCustomForm* form = ParentForm();
  if (form && (!form->Visible() || !form->Enabled())) return false;
  // One hidden or disabled control anywhere up the parent chain is enough to refuse the focus.
  for (TControl* c = this; c; c = c->Parent())
    if (!c->Visible() || !c->Enabled()) return false;
  return true;
}

bool TWinControl::Focused() { return FHandle && GetFocus() == FHandle; }

void TWinControl::SetFocus() {
  if (!CanFocus()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
  TCustomForm* form = ParentForm();
  // Inside a form the request goes through the form, which keeps track of its active control. The
  // form itself, or a control without one, takes the window focus directly, and Handle creates the
  // window if needed.
  if (form && form != this)
    form->SetActiveControl(this);
  else
    ::SetFocus(Handle());
}

void TWinControl::WMSetFocus(TMessage& Message) {
  DefaultHandler(Message);
  // The form is told here, so it also learns of focus that did not come through SetFocus.
  if (TCustomForm* form = ParentForm()) form->SetFocusedControl(this);
}

void TWinControl::WMKillFocus(TMessage& Message) { DefaultHandler(Message); }

void TWinControl::CMEnter(TMessage&) { DoEnter(); }
void TWinControl::CMExit(TMessage&) { DoExit(); }

void TWinControl::DoEnter() {
  if (FOnEnter) FOnEnter(this);
}

void TWinControl::DoExit() {
  if (FOnExit) FOnExit(this);
}

// Key is passed by reference: a handler may replace it, or set it to 0 to consume the key, which
// DoKeyDown reports to its caller.
void TWinControl::KeyDown(WORD& Key, TShiftState Shift) {
  if (FOnKeyDown) FOnKeyDown(this, Key, Shift);
}

void TWinControl::KeyUp(WORD& Key, TShiftState Shift) {
  if (FOnKeyUp) FOnKeyUp(this, Key, Shift);
}

void TWinControl::KeyPress(char& Key) {
  if (FOnKeyPress) FOnKeyPress(this, Key);
}

namespace {
// The character of a key the form used for navigation: the translated WM_CHAR that follows
// is not typed into the control that has the focus now.
WPARAM NavigationChar = 0;

// The form that sees this control's keys first, or null.
TWinControl* PreviewForm(TWinControl* control) {
  TCustomForm* form = control->ParentForm();
  return (form && form != control && form->KeyPreview()) ? form : nullptr;
}
}  // namespace

bool TWinControl::DoKeyDown(TMessage& Message) {
  // The form's DoKeyDown does not recurse further, because PreviewForm gives null for the form
  // itself.
  if (TWinControl* form = PreviewForm(this); form && form->DoKeyDown(Message)) return true;
  WORD key = static_cast<WORD>(Message.WParam);
  KeyDown(key, KeyboardShiftState());
  // Writing the key back lets a change made by the form's handler reach the control, and a change
  // by the control reach the default handling.
  Message.WParam = key;
  return key == 0;
}

bool TWinControl::DoKeyUp(TMessage& Message) {
  if (TWinControl* form = PreviewForm(this); form && form->DoKeyUp(Message)) return true;
  WORD key = static_cast<WORD>(Message.WParam);
  KeyUp(key, KeyboardShiftState());
  Message.WParam = key;
  return key == 0;
}

bool TWinControl::DoKeyPress(TMessage& Message) {
  if (TWinControl* form = PreviewForm(this); form && form->DoKeyPress(Message)) return true;
  char key = static_cast<char>(Message.WParam);
  KeyPress(key);
  // The cast through unsigned char avoids sign extension: where char is signed, character 233 is
  // held as -23 and would become a huge WPARAM.
  Message.WParam = static_cast<unsigned char>(key);
  return key == 0;
}

void TWinControl::WMKeyDown(TMessage& Message) {
  // Each key press starts afresh, so a mark left by an earlier key cannot swallow a later
  // character.
  NavigationChar = 0;
  if (DoKeyDown(Message)) return;
  WORD key = static_cast<WORD>(Message.WParam);
  // The four arrow keys have consecutive codes, from VK_LEFT through VK_UP and VK_RIGHT to
  // VK_DOWN.
  bool arrow = key >= VK_LEFT && key <= VK_DOWN;
  if (key == VK_TAB || key == VK_RETURN || key == VK_ESCAPE || arrow) {
    // The control says which keys it wants for itself. Tab and the arrows have flags of their own;
    // Return and Escape are kept only with DLGC_WANTALLKEYS.
    LRESULT code = Perform(WM_GETDLGCODE);
    bool wanted = (code & DLGC_WANTALLKEYS) || (key == VK_TAB && (code & DLGC_WANTTAB)) ||
                  (arrow && (code & DLGC_WANTARROWS));
    TCustomForm* form = ParentForm();
    if (!wanted && form && form->Perform(CM_DIALOGKEY, key, Message.LParam) != 0) {
      // The key codes of Tab, Return and Escape (9, 13, 27) equal the characters they produce, so
      // WMChar can compare them directly. Arrow keys produce no character, so marking them would
      // serve nothing.
      if (key == VK_TAB || key == VK_RETURN || key == VK_ESCAPE) NavigationChar = key;
      return;
    }
  }
  DefaultHandler(Message);
}

void TWinControl::WMKeyUp(TMessage& Message) {
  if (!DoKeyUp(Message)) DefaultHandler(Message);
}

void TWinControl::WMChar(TMessage& Message) {
  // The mark is shared by all controls because the focus may have moved: one control gets the key
  // down and another the character. It swallows one character at most, and a different character
  // clears it.
  if (NavigationChar != 0 && Message.WParam == NavigationChar) {
    NavigationChar = 0;
    return;
  }
  NavigationChar = 0;
  if (!DoKeyPress(Message)) DefaultHandler(Message);
}

// Broadcast offers the key to the children in turn until one sets a nonzero Result. A windowed
// child passes it on to its own children in the same way.
void TWinControl::CMDialogKey(TMessage& Message) { Broadcast(Message); }
void TWinControl::CMDialogChar(TMessage& Message) { Broadcast(Message); }

void TWinControl::WMSysChar(TMessage& Message) {
  TCustomForm* form = ParentForm();
  // A nonzero answer means a control took the accelerator; otherwise the default handling gets the
  // character.
  if (form && form->Perform(CM_DIALOGCHAR, Message.WParam, Message.LParam) != 0) return;
  DefaultHandler(Message);
}

void TWinControl::WMCommand(TMessage& Message) {
  // The child that sent it: its window in lParam, or for the item messages its identifier.
  TWinControl* child = nullptr;
  if (Message.Msg == WM_DRAWITEM || Message.Msg == WM_MEASUREITEM || Message.Msg == WM_NOTIFY) {
    // Item messages carry the identifier that CreateWindowHandle gave the child, so only children
    // that have a window are compared.
    for (TWinControl* c : FTabList)
      if (c->HandleAllocated() && WPARAM(GetWindowLong(c->FHandle, GWL_ID)) == Message.WParam) child = c;
  } else {
    // A menu command or the window's own scroll bar sends 0 in lParam; no control is found and the
    // default handling follows.
    child = FindControl(HWND(static_cast<std::uint32_t>(Message.LParam)));
  }
  if (child && child != this) {
    // The CN_BASE offset lets the child tell a notification about itself from a message its own
    // children send it. Its Result goes back to the sender, for example the brush for a
    // WM_CTLCOLOR message.
    Message.Result = child->Perform(CN_BASE + Message.Msg, Message.WParam, Message.LParam);
    return;
  }
  DefaultHandler(Message);
}
