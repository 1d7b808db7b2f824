// A form's showing and closing: placement by Position, Show/Hide with OnShow/OnHide, Close
// with OnCloseQuery/OnClose and the close actions, Release, the modal loop of ShowModal, and
// the active control and activation.
#include "platform/base/Exceptions.h"
#include "platform/gdi/SysMetrics.h"
#include "platform/user/Input.h"
#include "platform/user/MessageQueue.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Forms.h"

// Carries a top-level form through showing, activation, closing and freeing. SetVisible places the
// form, makes its window, runs OnShow and then gives a control the focus; Close asks the handlers
// and acts on their answer at once, except during a modal loop, where it only sets FModalResult
// and ShowModal does the asking. FFormState's fsModal flag ties Close, ShowModal and the
// CM_RELEASE handling together. The active form is kept in Screen, the active and focused controls
// in the form.
void TCustomForm::PlaceForm() {
  TRect area = Rect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  TCustomForm* over = nullptr;
  if (FPosition == poMainFormCenter || FPosition == poOwnerFormCenter) {
    over = FPosition == poOwnerFormCenter ? dynamic_cast<TCustomForm*>(Owner()) : nullptr;
    if (!over && Application) over = Application->MainForm();
    // The main form can't be centred on itself, so it falls back to the middle of the screen.
    if (over == this) over = nullptr;
  }
  if (over) {
    area = over->BoundsRect();
  } else if (FPosition != poScreenCenter && FPosition != poDesktopCenter && FPosition != poMainFormCenter &&
             FPosition != poOwnerFormCenter) {
    return;
  }
  // A form of 800 x 600 on a 1920 x 1080 area lands at 560, 240. One larger than the area gets a
  // negative offset and overhangs both sides equally.
  SetBounds(area.Left + (area.Width() - FWidth) / 2, area.Top + (area.Height() - FHeight) / 2, FWidth, FHeight);
}

void TCustomForm::SetVisible(bool Value) {
  // Embedded forms, forms being loaded and calls that change nothing skip the placement, the
  // events and the focus below.
  if (FParent || ComponentState().Contains(csLoading) || FVisible == Value) return inherited::SetVisible(Value);
  if (Value) {
    PlaceForm();
    HandleNeeded();  // hidden: the showing below is what hooks of the window procedure see
    // OnShow runs while FVisible is still false, so an active control set there is only recorded;
    // FocusFirstControl focuses it once the window is up.
    DoShow();
    FVisible = true;
    int show = FWindowState == wsMinimized ? SW_SHOWMINIMIZED : FWindowState == wsMaximized ? SW_SHOWMAXIMIZED : SW_SHOW;
    ShowWindow(FHandle, show);
    if (FFormStyle == fsStayOnTop) SetWindowPos(FHandle, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    FocusFirstControl();
  } else {
    DoHide();
    FVisible = false;
    if (FHandle) ShowWindow(FHandle, SW_HIDE);
  }
  Perform(CM_VISIBLECHANGED, Value);
}

void TCustomForm::Show() {
  SetVisible(true);
  BringToFront();
}

void TCustomForm::FocusFirstControl() {
  TWinControl* target = FActiveControl;
  if (!target || !target->CanFocus()) target = FindNextControl(nullptr, true, true, false);
  ::SetFocus(target ? target->Handle() : FHandle);
}

bool TCustomForm::CloseQuery() {
  bool canClose = true;
  if (FOnCloseQuery) FOnCloseQuery(this, canClose);
  return canClose;
}

void TCustomForm::DoClose(TCloseAction& Action) {
  if (FOnClose) FOnClose(this, Action);
}

void TCustomForm::Close() {
  // The modal loop sees the result and asks OnCloseQuery and OnClose itself; asking here too would
  // run them twice.
  if (FFormState.Contains(fsModal)) {
    FModalResult = mrCancel;
    return;
  }
  if (!CloseQuery()) return;
  TCloseAction action = caHide;
  DoClose(action);
  if (action == caNone) return;
  // For the main form every action but caNone ends the program, so the action itself is not
  // carried out.
  if (Application && Application->MainForm() == this) {
    Application->Terminate();
    return;
  }
  CloseWithAction(action);
}

void TCustomForm::CloseWithAction(TCloseAction Action) {
  switch (Action) {
    case caHide: Hide(); break;
    case caMinimize: SetWindowState(wsMinimized); break;
    case caFree: Release(); break;
    case caNone: break;
  }
}

// Posted rather than deleted on the spot, so that an event handler of this form can call it and
// still return into a living object.
void TCustomForm::Release() { PostMessage(Handle(), CM_RELEASE, 0, 0); }

std::vector<HWND> TCustomForm::DisableOtherWindows() {
  std::vector<HWND> disabled;
  for (HWND h = GetTopWindow(HWND()); h; h = GetWindow(h, GW_HWNDNEXT)) {
    // Only windows enabled now are remembered. With nested modal forms the inner one disables just
    // the outer form, and its end leaves the windows the outer one disabled as they are.
    if (h != FHandle && IsWindowVisible(h) && IsWindowEnabled(h)) disabled.push_back(h);
  }
  for (HWND h : disabled) EnableWindow(h, FALSE);
  return disabled;
}

TModalResult TCustomForm::ShowModal() {
  if (FVisible || !Enabled() || FFormState.Contains(fsModal))
    throw EInvalidOperation("Cannot make a visible window modal");
  if (!Application) throw EInvalidOperation("A modal form needs the application object");
  if (GetCapture()) ReleaseCapture();
  // The window must exist before the others are disabled, since DisableOtherWindows spares this
  // form by comparing with FHandle.
  HandleNeeded();
  FFormState.Include(fsModal);
  std::vector<HWND> disabled = DisableOtherWindows();
  auto finish = [&] {
    for (HWND h : disabled) EnableWindow(h, TRUE);
    FFormState.Exclude(fsModal);
  };
  try {
    Show();
    // Cleared after showing, so a result left from an earlier run doesn't end the loop at once.
    FModalResult = mrNone;
    do {
      Application->HandleMessage();
      if (Application->Terminated() || !FVisible) {
        FModalResult = mrCancel;  // the program ends, or the form was hidden some other way
      } else if (FModalResult != mrNone) {
        // The form may still refuse, or choose what happens to it.
        TCloseAction action = CloseQuery() ? caHide : caNone;
        if (action != caNone) DoClose(action);
        // A refusal by either handler clears the result, and the loop goes on as if nothing had
        // been pressed.
        if (action == caNone) FModalResult = mrNone;
        if (action == caFree) Release();
      }
    } while (FModalResult == mrNone);
    // The other windows are enabled before this one hides; otherwise the system would find none of
    // them able to take the activation.
    finish();
    Hide();
  } catch (...) {
    finish();
    throw;
  }
  return FModalResult;
}

void TCustomForm::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case WM_CLOSE: Close(); break;
    case CM_RELEASE:
      if (FFormState.Contains(fsModal)) {
        // Freed once its modal loop, which still uses it, has ended.
        if (FModalResult == mrNone) FModalResult = mrCancel;
        // Queued again until fsModal is gone; the result set above makes the loop end.
        PostMessage(FHandle, CM_RELEASE, 0, 0);
        break;
      }
      delete this;
      break;
    case WM_ACTIVATE:
      if (LOWORD(Message.WParam) == 0) {
        // When another form has already taken over in MakeActive, OnDeactivate has run there and
        // must not run twice.
        if (Screen && Screen->FActiveForm == this) {
          Screen->FActiveForm = nullptr;
          Deactivate();
        }
        DefaultHandler(Message);
        break;
      }
      MakeActive();
      // The keyboard goes back to the control that had it, not to the form's window.
      if (FActiveControl && FActiveControl != this && FActiveControl->CanFocus()) {
        if (!FActiveControl->Focused()) ::SetFocus(FActiveControl->Handle());
      } else {
        DefaultHandler(Message);
      }
      break;
    default: inherited::Dispatch(Message);
  }
}

void TCustomForm::MakeActive() {
  if (!Screen || Screen->FActiveForm == this) return;
  TCustomForm* old = Screen->FActiveForm;
  // Set before the events, so their handlers already see the new active form and a nested call
  // returns early.
  Screen->FActiveForm = this;
  if (old) old->Deactivate();
  Activate();
}

void TCustomForm::Activate() {
  if (FOnActivate) FOnActivate(this);
}

void TCustomForm::Deactivate() {
  if (FOnDeactivate) FOnDeactivate(this);
}

void TCustomForm::SetActiveControl(TWinControl* Control) {
  bool loading = ComponentState().Contains(csLoading);
  // While loading, any control is accepted; on a hidden form it need only belong to the form, as
  // focus is checked again on showing.
  if (Control && !loading && (!ContainsControl(Control) || (FVisible && !Control->CanFocus())))
    throw EInvalidOperation("Cannot focus a disabled or invisible window");
  FActiveControl = Control;
  if (Control && !loading && FVisible && FHandle) ::SetFocus(Control->Handle());
}

void TCustomForm::SetFocusedControl(TWinControl* Control) {
  MakeActive();
  if (Screen) Screen->FActiveControl = Control;
  // Repeated focus messages for the same control stop here, which keeps OnExit and OnEnter paired.
  if (FFocusedControl == Control) return;
  TWinControl* old = FFocusedControl;
  FFocusedControl = Control;
  // The form's own window taking the focus leaves FActiveControl alone, so WM_ACTIVATE can return
  // to that control later.
  if (Control != this) FActiveControl = Control;
  if (old && old != this) old->Perform(CM_EXIT);
  if (Control != this) Control->Perform(CM_ENTER);
}

void TCustomForm::ControlRemoving(TControl* Control) {
  auto* win = dynamic_cast<TWinControl*>(Control);
  if (!win) return;
  // Tests the whole subtree, as removing a panel also takes away the focused edit inside it.
  if (FActiveControl && win->ContainsControl(FActiveControl)) FActiveControl = nullptr;
  if (FFocusedControl && win->ContainsControl(FFocusedControl)) {
    // The form keeps the keyboard; the leaving control hears no OnExit.
    FFocusedControl = nullptr;
    if (FHandle && !ComponentState().Contains(csDestroying)) ::SetFocus(FHandle);
  }
  if (Screen && Screen->FActiveControl && win->ContainsControl(Screen->FActiveControl)) Screen->FActiveControl = nullptr;
}

void TCustomForm::CMDialogKey(TMessage& Message) {
  // Ctrl+Tab is left to the inherited handling; Shift only reverses the direction.
  if (Message.WParam == VK_TAB && !KeyboardShiftState().Contains(ssCtrl)) {
    SelectNext(FActiveControl, !KeyboardShiftState().Contains(ssShift), true);
    Message.Result = 1;
    return;
  }
  inherited::CMDialogKey(Message);
}
