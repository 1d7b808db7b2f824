// TDialogForm: the modal form behind every standard dialog: the dialog look, what closing it by
// its frame answers, and the dialog hook run once its modal loop is under way.
#pragma once

#include "platform/vcl/Forms.h"

class TDialogForm : public TForm {
  SK_CLASS(TDialogForm, TForm)
 public:
  // A dialog-framed form in the button face colour, without a form text.
  explicit TDialogForm(TComponent* AOwner);

  // The modal result that closing the dialog by its frame (or Alt+F4) gives; mrNone makes the
  // close do nothing. mrCancel by default.
  TModalResult CloseResult() const { return FCloseResult; }
  void SetCloseResult(TModalResult Value) { FCloseResult = Value; }

  // Shows the dialog modally; the dialog hook, when set, runs first thing in the loop. Without
  // a hook and without a display backend nobody could answer: mrNone at once.
  TModalResult ShowModal() override;
  void Dispatch(TMessage& Message) override;

  // Centres the form on the window Owner (a top-level window), or on the screen without one.
  void CenterOn(HWND Owner);

 private:
  TModalResult FCloseResult = mrCancel;
};
