// The drop-down list of a combo box: a topmost popup below the combo (above it near the
// screen's bottom) that highlights the item under the mouse, chooses on a release over an
// item and closes on a press anywhere outside it.
#include <algorithm>

#include "platform/gdi/SysMetrics.h"
#include "platform/user/Activation.h"
#include "platform/user/Input.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/NonClient.h"
#include "platform/vcl/ComboParts.h"

// Shows a combo box's items in a popup that never takes activation and reports the outcome back to
// the combo. Open copies the font, items and selection from FCombo, places and shows the window,
// then captures the mouse so that presses elsewhere arrive here too. While FOpen is set, WndProc
// offers messages to MouseMessage first, which ends the list through FCombo->CloseList, with true
// for a choice and false for a cancel. FScrolling marks the time when the capture is given up on
// purpose.
SK_CLASS_IMPL(TComboDropDown)

TComboDropDown::TComboDropDown(TCustomComboBox* Combo) : TCustomListBox(nullptr), FCombo(Combo) {
  SetVisible(false);
  SetBorderStyle(bsNone);
  SetStyle(lbOwnerDrawFixed);
  SetTabStop(false);
}

void TComboDropDown::CreateParams(TCreateParams& Params) {
  inherited::CreateParams(Params);
  // Assigned rather than or-ed, so the styles set by the inherited call are dropped; as a popup
  // the window takes the screen coordinates that Open computes.
  Params.Style = WS_POPUP | WS_BORDER | WS_VSCROLL | WS_CLIPSIBLINGS;
  Params.ExStyle = WS_EX_TOOLWINDOW | WS_EX_TOPMOST;
  Params.WndParent = HWND();
}

void TComboDropDown::Open() {
  SetFont(FCombo->Font());
  SetItemHeight(FCombo->ItemHeight());
  Items()->Assign(FCombo->Items());
  // An empty list still gets one row, and 30 items with a DropDownCount of 8 get 8. The clamp
  // needs DropDownCount to be at least 1.
  int lines = std::clamp(Count(), 1, FCombo->DropDownCount());
  int height = lines * ItemHeight() + 2;
  RECT combo;
  GetWindowRect(FCombo->Handle(), &combo);
  int top = combo.Bottom;
  if (top + height > GetSystemMetrics(SM_CYSCREEN)) top = combo.Top - height;
  SetBounds(combo.Left, top, combo.Right - combo.Left, height);
  HandleNeeded();
  SetWindowPos(FHandle, HWND_TOPMOST, combo.Left, top, combo.Right - combo.Left, height, SWP_NOACTIVATE | SWP_SHOWWINDOW);
  SetItemIndex(FCombo->ItemIndex());
  SetTopIndex(ItemIndex() - lines / 2 < 0 ? 0 : ItemIndex());
  ItemsChanged();
  FOpen = true;
  SetCapture(FHandle);
}

void TComboDropDown::Close() {
  // Cleared before the capture is released, since the resulting WM_CAPTURECHANGED would otherwise
  // make WndProc call CloseList again.
  FOpen = false;
  if (!HandleAllocated()) return;
  if (GetCapture() == FHandle) ReleaseCapture();
  ShowWindow(FHandle, SW_HIDE);
}

void TComboDropDown::WndProc(TMessage& Message) {
  if (Message.Msg == WM_MOUSEACTIVATE) {
    Message.Result = MA_NOACTIVATE;
    return;
  }
  if (FOpen && Message.Msg == WM_CAPTURECHANGED && !FScrolling && HWND(static_cast<std::uint32_t>(Message.LParam)) != FHandle) {
    FCombo->CloseList(false);
    return;
  }
  if (FOpen && MouseMessage(Message)) return;
  inherited::WndProc(Message);
}

bool TComboDropDown::MouseMessage(TMessage& Message) {
  // The signed casts matter under capture: a point left of or above the window has negative
  // coordinates, so 0xFFF6 must read as -10.
  TPoint p{static_cast<short>(LOWORD(static_cast<std::uintptr_t>(Message.LParam))),
           static_cast<short>(HIWORD(static_cast<std::uintptr_t>(Message.LParam)))};
  bool inClient = ClientRect().Contains(p);
  switch (Message.Msg) {
    case WM_MOUSEMOVE:
      if (inClient) {
        int i = ItemAtPos(p, true);
        if (i >= 0) SetItemIndex(i);
      }
      return true;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN: {
      // A press on an item is swallowed; the choice waits for the button's release.
      if (inClient) return true;
      TPoint screen = ClientToScreen(p);
      RECT window;
      GetWindowRect(FHandle, &window);
      if (!window.Contains(screen) || Message.Msg != WM_LBUTTONDOWN) {
        FCombo->CloseList(false);
        return true;
      }
      // On the scroll bar: let the window system track it, then take the mouse back.
      FScrolling = true;
      ReleaseCapture();
      SendMessage(FHandle, WM_NCLBUTTONDOWN, WPARAM(HTVSCROLL), MAKELPARAM(screen.X, screen.Y));
      FScrolling = false;
      // The list may have been closed during the scroll tracking, and then the mouse must not be
      // captured again.
      if (FOpen) SetCapture(FHandle);
      return true;
    }
    case WM_LBUTTONUP:
      if (inClient && ItemAtPos(p, true) >= 0) {
        SetItemIndex(ItemAtPos(p, true));
        FCombo->CloseList(true);
      }
      return true;
    case WM_RBUTTONUP: return true;
    default: return false;
  }
}
