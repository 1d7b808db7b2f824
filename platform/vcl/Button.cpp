// TButton: the classic push button with its default and cancel roles, the modal result it
// gives its form, and the face, caption and focus rectangle it paints.
#include "platform/base/ClassRegistry.h"
#include "platform/base/Publisher.h"
#include "platform/gdi/GdiFrames.h"
#include "platform/vcl/ControlText.h"
#include "platform/vcl/StdCtrls.h"

// Runs a push button from input to paint. A mouse or dialog-key click ends in Click, which hands
// the modal result to the form before the inherited handling. Active decides both which button
// answers Enter and which one wears the dark frame, so a focus change also repaints the default
// buttons. Painting narrows one rectangle from frame to face, then centres the caption in the full
// bounds.
SK_PUBLISH(TButton) {
  p.Bool("Default", &T::Default, &T::SetDefault, false);
  p.Bool("Cancel", &T::Cancel, &T::SetCancel, false);
  p.Int("ModalResult", &T::ModalResult, &T::SetModalResult, mrNone);
}

TButton::TButton(TComponent* AOwner) : TButtonControl(AOwner) {
  SetBounds(0, 0, 75, 25);
  SetParentColor(false);
  SetColor(clBtnFace);
}

void TButton::SetDefault(bool Value) {
  if (FDefault == Value) return;
  FDefault = Value;
  Invalidate();
}

// The focused button is active, default or not; a default button is active only while no other
// TButton holds the focus. With the focus in an edit box Enter goes to the default button, but
// with it on a second button that one takes Enter.
bool TButton::Active() {
  if (Focused()) return true;
  TCustomForm* form = ParentForm();
  TWinControl* focused = form ? form->ActiveControl() : nullptr;
  // The form's active control counts only if it really has the focus, so a merely remembered
  // button does not take the default look away.
  bool otherButton = focused && focused != this && focused->Is<TButton>() && focused->Focused();
  return FDefault && !otherButton;
}

void TButton::Click() {
  // The modal result goes first: an OnClick that closes or frees the form comes after it.
  if (FModalResult != mrNone)
    if (TCustomForm* form = ParentForm()) form->SetModalResult(FModalResult);
  inherited::Click();
}

void TButton::CMDialogKey(TMessage& Message) {
  WORD key = static_cast<WORD>(Message.WParam);
  TShiftState shift = KeyboardShiftState();
  // Enter needs an active button and Escape a cancel button. Any shift state, such as Ctrl+Enter,
  // or a button that cannot take the focus passes the key to the inherited handler.
  if (((key == VK_RETURN && Active()) || (key == VK_ESCAPE && FCancel)) && shift.Empty() && CanFocus()) {
    Click();
    Message.Result = 1;
    return;
  }
  inherited::CMDialogKey(Message);
}

// Default buttons change their frame when another button gains or loses the focus, though they get
// no focus message themselves, so they are invalidated from here.
void TButton::DefaultLooksChanged() {
  TCustomForm* form = ParentForm();
  if (!form) return;
  std::vector<TWinControl*> controls;
  form->GetTabOrderList(controls);
  for (TWinControl* c : controls)
    if (auto* button = dynamic_cast<TButton*>(c); button && button->Default()) button->Invalidate();
}

void TButton::WMSetFocus(TMessage& Message) {
  inherited::WMSetFocus(Message);
  DefaultLooksChanged();
}

void TButton::WMKillFocus(TMessage& Message) {
  inherited::WMKillFocus(Message);
  DefaultLooksChanged();
}

// R is narrowed in place, and the caller gets back the area left inside the borders. Pressed with
// a frame, it loses three pixels on each side: 75 by 25 becomes 69 by 19.
void TButton::PaintFace(TCanvas* Canvas, TRect& R, bool Down, bool Focus, bool DefaultLook) {
  if (Focus || DefaultLook) {
    Canvas->Pen()->SetColor(clWindowFrame);
    Canvas->Pen()->SetWidth(1);
    Canvas->Brush()->SetStyle(bsClear);
    Canvas->Rectangle(R);
    InflateRect(R, -1, -1);
  }
  if (Down && (Focus || DefaultLook)) {
    // Pressed inside the black frame: a flat face with a shadow line around it.
    Canvas->Brush()->SetStyle(bsSolid);
    Canvas->Brush()->SetColor(clBtnShadow);
    Canvas->FrameRect(R);
    InflateRect(R, -1, -1);
    Canvas->Brush()->SetColor(clBtnFace);
    Canvas->FillRect(R);
    InflateRect(R, -1, -1);
    return;
  }
  // DFCS_ADJUSTRECT makes DrawFrameControl shrink R to the inside of the edges it draws, matching
  // the narrowing done by hand above.
  UINT flags = DFCS_BUTTONPUSH | DFCS_ADJUSTRECT;
  if (Down) flags |= DFCS_PUSHED;
  if (!Enabled()) flags |= DFCS_INACTIVE;
  Canvas->RequiredState({csHandleValid});
  DrawFrameControl(Canvas->Handle(), &R, DFC_BUTTON, flags);
}

void TButton::PaintButton(TCanvas* Canvas) {
  const TRect bounds = ClientRect();
  const bool focus = Focused();
  const bool down = Pressed();
  TRect face = bounds;
  PaintFace(Canvas, face, down, focus, Active());

  // The caption centred in the whole button, one pixel above the middle, as captures draw it.
  Canvas->SetFont(Font());
  UINT flags = WordWrap() ? DT_CENTER | DT_WORDBREAK : DT_CENTER;
  TRect text = face;
  // DT_CALCRECT only measures: it sets text to the caption's size and draws nothing.
  DrawControlText(Canvas, FText, text, flags | DT_CALCRECT, true);
  // For a 75 by 25 button and a 30 by 13 caption, left is 45 / 2 = 22 and top is 12 / 2 - 1 = 5.
  text = Bounds(bounds.Left + (bounds.Width() - text.Width()) / 2,
                bounds.Top + (bounds.Height() - text.Height()) / 2 - 1, text.Width(), text.Height());
  // The caption moves one pixel right and down while pressed, after centring so that the shift is
  // not undone.
  if (down) OffsetRect(text, 1, 1);
  DrawControlText(Canvas, FText, text, flags, Enabled());

  if (focus) {
    TRect r = bounds;
    InflateRect(r, -4, -4);
    Canvas->Pen()->SetColor(clWindowFrame);
    Canvas->Brush()->SetStyle(bsSolid);
    Canvas->Brush()->SetColor(clBtnFace);
    Canvas->Font()->SetColor(clBtnText);
    Canvas->DrawFocusRect(r);
  }
}

// The variable exists for its initializer, which registers the class during static initialization;
// the comma expression turns the call into a bool.
[[maybe_unused]] static const bool Registered = (RegisterClasses({TButton::StaticClass()}), true);
