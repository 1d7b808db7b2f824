// A windowed control's window: creation parameters, the window class named after the control
// class, the one window procedure that routes to the control, destruction and re-creation,
// and the messages through which the window reports its position and size.
#include <unordered_map>

#include "platform/base/Exceptions.h"
#include "platform/user/Input.h"
#include "platform/user/MessageQueue.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Controls.h"

namespace {

// The map is a function-local static, built at the first call, so it is ready however early a
// control's window is looked up. ControlWindowProc adds entries; WMNCDestroy and DestroyHandle
// remove them.
std::unordered_map<HWND, TWinControl*>& ControlsByHandle() {
  static std::unordered_map<HWND, TWinControl*> map;
  return map;
}

TWinControl* CreationControl = nullptr;  // gets the window's first messages
// Identifiers start at 1 and are handed out to child windows; WMCommand later finds the sender of
// an item message by comparing them.
int NextControlId = 1;

}  // namespace

TWinControl* FindControl(HWND Handle) {
  auto& map = ControlsByHandle();
  auto it = map.find(Handle);
  return it == map.end() ? nullptr : it->second;
}

LRESULT ControlWindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  TWinControl* control = FindControl(hwnd);
  // The first message arrives while CreateWindowEx is still running, before its handle is known to
  // anyone, so the waiting control is bound here. CreationControl is cleared at once, or a window
  // created from within this message's handler would be bound to the same control.
  if (!control && CreationControl) {
    control = CreationControl;
    CreationControl = nullptr;
    control->FHandle = hwnd;
    ControlsByHandle()[hwnd] = control;
  }
  if (!control) return DefWindowProc(hwnd, msg, wParam, lParam);
  TMessage m{msg, wParam, lParam, 0};
  try {
    control->WindowProc()(m);
  } catch (...) {
    // As from any message handler: the application shows the error, the loop goes on.
    if (!Application) throw;
    Application->HandleException(control);
  }
  return m.Result;
}

HWND TWinControl::Handle() {
  HandleNeeded();
  return FHandle;
}

// The parent's window comes first because a child window is created inside it. Creating the parent
// also creates the windows of its FTabList, so this control may already have its handle
// afterwards; the test at the top of CreateHandle covers that.
void TWinControl::HandleNeeded() {
  if (FHandle) return;
  if (FParent) FParent->HandleNeeded();
  CreateHandle();
}

void TWinControl::CreateParams(TCreateParams& Params) {
  Params = TCreateParams();
  Params.Caption = FText;
  Params.Style = WS_CHILD | WS_CLIPSIBLINGS;
  if (FControlStyle.Contains(csAcceptsControls)) Params.Style |= WS_CLIPCHILDREN;
  if (!Enabled()) Params.Style |= WS_DISABLED;
  if (FTabStop) Params.Style |= WS_TABSTOP;
  if (FVisible) Params.Style |= WS_VISIBLE;
  Params.ExStyle = WS_EX_CONTROLPARENT;
  Params.X = FLeft;
  Params.Y = FTop;
  Params.Width = FWidth;
  Params.Height = FHeight;
  if (FParent) Params.WndParent = FParent->Handle();
  Params.WindowClass.style = CS_VREDRAW | CS_HREDRAW | CS_DBLCLKS;
  Params.WindowClass.lpfnWndProc = &ControlWindowProc;
  // The window class is registered once per name, with the WindowClass of the first control that
  // needs it; later controls of that name reuse the registration.
  Params.WinClassName = ClassName();
}

void TWinControl::CreateWindowHandle(const TCreateParams& Params) {
  WNDCLASSEX existing;
  if (!GetClassInfoEx(HINSTANCE(), Params.WinClassName.c_str(), &existing)) {
    WNDCLASSEX wc = Params.WindowClass;
    wc.lpszClassName = Params.WinClassName.c_str();
    if (!RegisterClassEx(&wc))
      throw EOutOfResources(Format("Cannot register the window class %s", Params.WinClassName));
  }
  // For a child window the menu argument of CreateWindowEx is its identifier; other windows get a
  // null menu.
  HMENU id = (Params.Style & WS_CHILD) ? HMENU(static_cast<std::uint32_t>(NextControlId++)) : HMENU();
  CreationControl = this;
  HWND h = CreateWindowEx(Params.ExStyle, Params.WinClassName.c_str(), Params.Caption.c_str(), Params.Style,
                          Params.X, Params.Y, Params.Width, Params.Height, Params.WndParent, id, HINSTANCE(),
                          Params.Param);
  // If creation failed before any message came, the pointer is still set, and the next new window
  // would be taken for this control's.
  CreationControl = nullptr;
  // FHandle is set by ControlWindowProc, not from h, so both are tested: a window that never
  // reached its control counts as a failure too.
  if (!h || !FHandle) throw EOutOfResources(Format("Error creating window for %s", Name()));
}

void TWinControl::CreateWnd() {
  TCreateParams params;
  CreateParams(params);
  if ((params.Style & WS_CHILD) && !params.WndParent)
    throw EInvalidOperation(Format("Control '%s' has no parent window", Name()));
  CreateWindowHandle(params);
}

void TWinControl::CreateHandle() {
  if (FHandle) return;
  FControlState.Include(csCreating);
  try {
    CreateWnd();
  } catch (...) {
    FControlState.Exclude(csCreating);
    throw;
  }
  FControlState.Exclude(csCreating);
  UpdateBoundsFromWindow();  // the window may be smaller than asked: its size is capped
  MoveWindowToZOrder();
  for (TWinControl* child : FTabList) child->HandleNeeded();
  Realign();
}

// FControls runs from back to front. The window goes directly behind the next sibling in the list
// that has a window: with A, B, C and B created last, B is put behind C. With no such sibling it
// stays where it is. The control must be in its parent's list.
void TWinControl::MoveWindowToZOrder() {
  if (!FParent) return;
  auto& list = FParent->FControls;
  auto it = std::find(list.begin(), list.end(), this);
  for (++it; it != list.end(); ++it) {
    auto* above = dynamic_cast<TWinControl*>(*it);
    if (above && above->HandleAllocated()) {
      SetWindowPos(FHandle, above->FHandle, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
      return;
    }
  }
}

void TWinControl::DestroyWnd() { DestroyWindow(FHandle); }

void TWinControl::DestroyHandle() {
  if (!FHandle) return;
  FControlState.Include(csDestroyingHandle);
  try {
    DestroyWnd();
  } catch (...) {
    FControlState.Exclude(csDestroyingHandle);
    throw;
  }
  FControlState.Exclude(csDestroyingHandle);
  // Child windows went with it; their controls heard WM_NCDESTROY.
  if (FHandle) {
    // Usually WMNCDestroy has already done this; it is repeated for a control whose handling of
    // the message left FHandle set.
    ControlsByHandle().erase(FHandle);
    FHandle = HWND();
  }
}

void TWinControl::RecreateWnd() {
  if (!FHandle) return;
  HWND focus = GetFocus();
  // The control is looked up before the windows go, since its handle means nothing afterwards.
  // Focus outside this window and its descendants is left alone.
  TWinControl* focused = (focus == FHandle || IsChild(FHandle, focus)) ? FindControl(focus) : nullptr;
  DestroyHandle();
  HandleNeeded();
  // The keyboard stays with the control that had it.
  if (focused && focused->CanFocus()) ::SetFocus(focused->Handle());
}

void TWinControl::WMNCDestroy(TMessage& Message) {
  // The default handling needs FHandle, so it runs before the handle is forgotten.
  DefaultHandler(Message);
  ControlsByHandle().erase(FHandle);
  FHandle = HWND();
}

void TWinControl::DefaultHandler(TMessage& Message) {
  Message.Result = FHandle ? DefWindowProc(FHandle, Message.Msg, Message.WParam, Message.LParam) : 0;
}

void TWinControl::WMNCCalcSize(TMessage& Message) {
  DefaultHandler(Message);
  // The border width is a band of the background around the client area.
  if (FBorderWidth > 0 && Message.LParam) {
    // Whether lParam points to a RECT or to NCCALCSIZE_PARAMS, the proposed window rectangle comes
    // first, so one cast serves both.
    RECT* r = reinterpret_cast<RECT*>(Message.LParam);
    InflateRect(*r, -FBorderWidth, -FBorderWidth);
    // A band wider than the window would turn the rectangle inside out: 0 to 10 with a border of 6
    // becomes 6 to 4, and is set to 6 to 6, an empty client area.
    if (r->Right < r->Left) r->Right = r->Left;
    if (r->Bottom < r->Top) r->Bottom = r->Top;
  }
}

void TWinControl::UpdateBoundsFromWindow() {
  RECT r;
  if (!GetWindowRect(FHandle, &r)) return;
  // GetWindowRect answers in screen coordinates while the control's bounds are relative to its
  // parent, so the two corners are mapped as two points.
  if (HWND parent = GetAncestor(FHandle, GA_PARENT)) MapWindowPoints(HWND(), parent, reinterpret_cast<POINT*>(&r), 2);
  // Unchanged bounds end here, so a repeated message does not start another round of alignment.
  if (r == BoundsRect()) return;
  bool sizeChanged = r.Width() != FWidth || r.Height() != FHeight;
  UpdateBoundsRect(r);
  BoundsChanged(sizeChanged);
  RequestAlign();
}

void TWinControl::WMWindowPosChanged(TMessage& Message) {
  // The bounds are updated first because the default handling sends WM_SIZE, and the Realign in
  // WMSize should work with the new size.
  UpdateBoundsFromWindow();
  DefaultHandler(Message);
}

void TWinControl::WMSize(TMessage& Message) {
  DefaultHandler(Message);
  // The client area may change without the outer size (a frame or border width change).
  Realign();
}

void TWinControl::CMTextChanged(TMessage& Message) {
  // Without a window nothing is lost: CreateParams passes FText as the caption later.
  if (HandleAllocated()) SetWindowText(FHandle, FText.c_str());
  inherited::CMTextChanged(Message);
}
