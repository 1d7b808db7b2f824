// TQelBaseControl: the design frame and the mouse enter and leave reactions.
#include "pack/components/QelBaseControl.h"

#include "platform/base/Publisher.h"

// Turns the mouse enter and leave messages into two published events at run time, and outlines the
// control while it is being designed. Dispatch lets the inherited handling run first, then calls a
// virtual method that raises the event if the control is enabled and a handler is assigned.
SK_PUBLISH(TQelBaseControl) {
  p.Event("OnMouseEnter", &T::OnMouseEnter, &T::SetOnMouseEnter);
  p.Event("OnMouseExit", &T::OnMouseExit, &T::SetOnMouseExit);
}

TQelBaseControl::TQelBaseControl(TComponent* aOwner) : TGraphicControl(aOwner) {}

void TQelBaseControl::Dispatch(TMessage& Message) {
  TGraphicControl::Dispatch(Message);
  if (ComponentState().Contains(csDesigning)) return;
  if (Message.Msg == CM_MOUSEENTER) MouseEnter();
  if (Message.Msg == CM_MOUSELEAVE) MouseExit();
}

void TQelBaseControl::Paint() {
  if (!ComponentState().Contains(csDesigning)) return;
  TCanvas* c = Canvas();
  c->Pen()->SetColor(clBlack);
  c->Pen()->SetWidth(1);
  c->Pen()->SetStyle(psDash);
  c->Pen()->SetMode(pmCopy);
  // The clear brush keeps Rectangle from filling the inside.
  c->Brush()->SetStyle(bsClear);
  c->Rectangle(0, 0, Width(), Height());
}

void TQelBaseControl::MouseEnter() {
  if (Enabled() && FOnMouseEnter) FOnMouseEnter(this);
}

void TQelBaseControl::MouseExit() {
  if (Enabled() && FOnMouseExit) FOnMouseExit(this);
}
