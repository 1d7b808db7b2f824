// The dialog form's look, close result, hook call and placement.
#include "platform/vcl/DialogForm.h"

#include <algorithm>

#include "platform/gdi/SysMetrics.h"
#include "platform/user/DisplayBackend.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/Windows.h"
#include "platform/vcl/Dialogs.h"

namespace {

// Posted to the dialog just before its modal loop starts: the first thing the loop handles.
constexpr UINT CM_DIALOGSHOWN = CM_BASE + 0x0F00;

TDialogHook& Hook() {
  static TDialogHook hook;
  return hook;
}

}  // namespace

SK_CLASS_IMPL(TDialogForm)

void SetDialogHook(TDialogHook Value) { Hook() = std::move(Value); }
bool DialogHookSet() { return static_cast<bool>(Hook()); }
bool DialogCanBeAnswered() { return DialogHookSet() || DisplayBackend(); }

TDialogForm::TDialogForm(TComponent* AOwner) : TForm(AOwner) {
  SetBorderStyle(bsDialog);
  SetBorderIcons(TBorderIcons{biSystemMenu});
  SetColor(clBtnFace);
}

TModalResult TDialogForm::ShowModal() {
  if (!DialogCanBeAnswered()) return mrNone;
  if (Hook()) PostMessage(Handle(), CM_DIALOGSHOWN, 0, 0);
  return inherited::ShowModal();
}

void TDialogForm::Dispatch(TMessage& Message) {
  switch (Message.Msg) {
    case CM_DIALOGSHOWN:
      // A copy: the hook may replace itself while it runs (a nested dialog's answer).
      if (TDialogHook hook = Hook()) hook(this);
      return;
    case WM_CLOSE:
      if (FormState().Contains(fsModal)) {
        if (FCloseResult != mrNone) SetModalResult(FCloseResult);
        return;
      }
      break;
  }
  inherited::Dispatch(Message);
}

void TDialogForm::CenterOn(HWND Owner) {
  TRect area = Rect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  RECT r;
  if (Owner && IsWindow(Owner) && GetWindowRect(GetAncestor(Owner, GA_ROOT), &r)) area = r;
  TRect screen = Rect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
  int left = area.Left + (area.Width() - Width()) / 2;
  int top = area.Top + (area.Height() - Height()) / 2;
  // Kept on the screen, title bar first, when the owner sits near an edge.
  left = std::max(screen.Left, std::min(left, screen.Right - Width()));
  top = std::max(screen.Top, std::min(top, screen.Bottom - Height()));
  SetPosition(poDesigned);
  SetBounds(left, top, Width(), Height());
}
