// TSpeedButton: a windowless button painted on its parent, pressed by the mouse, that can
// stay down alone or as one of a group.
#include "platform/base/ClassRegistry.h"
#include "platform/base/Publisher.h"
#include "platform/gdi/GdiFrames.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Colors.h"

namespace {
// Keeps a mouse-driven button's logical state (FDown, FGroupIndex, FAllowAllUp) apart from its
// look (FState), and repaints when the look changes. A left press sets FDragging, moves switch the
// look as the pointer leaves and returns, and a release inside toggles a grouped button and then
// calls Click. Groups have no object of their own: buttons with the same nonzero GroupIndex under
// one parent find each other by walking the parent's controls. Paint derives frame, fill and glyph
// offset from FState, FFlat and the hover flag.
const TEnumNames LayoutNames = {"blGlyphLeft", "blGlyphRight", "blGlyphTop", "blGlyphBottom"};
}

SK_PUBLISH(TSpeedButton) {
  p.Bool("AllowAllUp", &T::AllowAllUp, &T::SetAllowAllUp, false);
  p.Int("GroupIndex", &T::GroupIndex, &T::SetGroupIndex, 0);
  p.Bool("Down", &T::Down, &T::SetDown, false);
  p.Bool("Flat", &T::Flat, &T::SetFlat, false);
  p.Object("Glyph", &T::Glyph);
  p.Enum("Layout", &T::Layout, &T::SetLayout, LayoutNames, blGlyphLeft);
  p.Int("Margin", &T::Margin, &T::SetMargin, -1);
  p.Int("NumGlyphs", &T::NumGlyphs, &T::SetNumGlyphs, 1);
  p.Int("Spacing", &T::Spacing, &T::SetSpacing, 4);
  p.Bool("Transparent", &T::Transparent, &T::SetTransparent, true);
}

TSpeedButton::TSpeedButton(TComponent* AOwner) : TGraphicControl(AOwner) {
  // Clicks come from a completed press in MouseUp.
  FControlStyle.Exclude(csClickEvents);
  SetBounds(0, 0, 23, 22);
  FGlyph.OnChange = [this](TObject*) { Invalidate(); };
}

void TSpeedButton::SetState(TButtonState Value) {
  if (FState == Value) return;
  FState = Value;
  Invalidate();
}

void TSpeedButton::SetGroupIndex(int Value) {
  if (FGroupIndex == Value) return;
  FGroupIndex = Value;
  // A button that is already down wins in the group it joins: going from group 1 to 2 while down
  // brings up whichever button was down in 2.
  if (FDown) ReleaseGroup();
}

void TSpeedButton::SetDown(bool Value) {
  // Outside a group a button cannot stay down, and the down button of a group stays unless
  // the group allows all up (not while loading: the form text sets the buttons one by one).
  const bool loading = ComponentState().Contains(csLoading);
  if (FGroupIndex == 0 && !loading) Value = false;
  if (Value == FDown) return;
  // In group 1 without AllowAllUp, SetDown(false) on the down button ends here; it comes up only
  // through ReleaseGroup, when another button of the group goes down.
  if (FDown && !Value && !FAllowAllUp && !loading) return;
  FDown = Value;
  SetState(Resting());
  if (Value) ReleaseGroup();
}

void TSpeedButton::SetAllowAllUp(bool Value) {
  FAllowAllUp = Value;
  // The whole group shares the setting.
  if (FGroupIndex == 0 || !FParent) return;
  for (int i = 0; i < FParent->ControlCount(); ++i) {
    auto* b = dynamic_cast<TSpeedButton*>(FParent->Controls(i));
    // Writes the field, not the setter: the setter walks the group without checking for a change,
    // so two buttons would call each other endlessly.
    if (b && b != this && b->FGroupIndex == FGroupIndex) b->FAllowAllUp = Value;
  }
}

void TSpeedButton::ReleaseGroup() {
  if (FGroupIndex == 0 || !FParent) return;
  for (int i = 0; i < FParent->ControlCount(); ++i) {
    auto* b = dynamic_cast<TSpeedButton*>(FParent->Controls(i));
    if (!b || b == this || b->FGroupIndex != FGroupIndex || !b->FDown) continue;
    // Clears the field directly because SetDown(false) would refuse when the group does not allow
    // all up.
    b->FDown = false;
    b->SetState(bsUp);
  }
}

void TSpeedButton::SetFlat(bool Value) {
  if (FFlat == Value) return;
  FFlat = Value;
  Invalidate();
}

void TSpeedButton::SetLayout(TButtonLayout Value) {
  if (FLayout == Value) return;
  FLayout = Value;
  Invalidate();
}

void TSpeedButton::SetMargin(int Value) {
  FMargin = Value < -1 ? -1 : Value;
  Invalidate();
}

void TSpeedButton::SetSpacing(int Value) {
  FSpacing = Value < -1 ? -1 : Value;
  Invalidate();
}

void TSpeedButton::SetTransparent(bool Value) {
  if (FTransparent == Value) return;
  FTransparent = Value;
  Invalidate();
}

void TSpeedButton::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  inherited::MouseDown(Button, Shift, X, Y);
  if (Button != mbLeft || !Enabled()) return;
  FDragging = true;
  // A button that is already down keeps the bsExclusive look while pressed, so only one that is up
  // shows bsDown.
  SetState(FDown ? bsExclusive : bsDown);
}

void TSpeedButton::MouseMove(TShiftState Shift, int X, int Y) {
  inherited::MouseMove(Shift, X, Y);
  if (!FDragging) return;
  bool inside = ClientRect().Contains({X, Y});
  // FDragging stays set outside the bounds, so moving back in shows the pressed look again.
  SetState(inside ? (FDown ? bsExclusive : bsDown) : Resting());
}

void TSpeedButton::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) {
  inherited::MouseUp(Button, Shift, X, Y);
  if (Button != mbLeft || !FDragging) return;
  FDragging = false;
  if (!ClientRect().Contains({X, Y})) {
    SetState(Resting());
    return;
  }
  if (FGroupIndex != 0) SetDown(!FDown);  // a down one comes up only when the group allows it
  // Needed even after SetDown, which returns early when nothing may change: a down button in a
  // group without AllowAllUp stays down, yet Click still follows.
  SetState(Resting());
  Click();
}

void TSpeedButton::Dispatch(TMessage& Message) {
  if (Message.Msg == CM_MOUSEENTER || Message.Msg == CM_MOUSELEAVE) {
    FMouseInControl = Message.Msg == CM_MOUSEENTER;
    // Only a flat, enabled button draws a hover edge, so others need no repaint, though the flag
    // is kept current for them too.
    if (FFlat && Enabled()) Invalidate();
  }
  inherited::Dispatch(Message);
}

void TSpeedButton::Paint() {
  TCanvas* canvas = Canvas();
  const TRect bounds = ClientRect();
  const bool down = FState == bsDown || FState == bsExclusive;
  // A button both flat and transparent skips the fill, leaving what the parent painted visible
  // behind the glyph and caption.
  if (!FFlat || !FTransparent) {
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(FFlat ? Color() : clBtnFace);
    canvas->FillRect(bounds);
  }
  TRect face = bounds;
  // The frame functions below draw on the raw device context, so the canvas must have a valid
  // handle first.
  canvas->RequiredState({csHandleValid});
  if (!FFlat) {
    UINT flags = DFCS_BUTTONPUSH | DFCS_ADJUSTRECT;
    if (FState == bsDown) flags |= DFCS_PUSHED;
    if (FState == bsExclusive) flags |= DFCS_CHECKED;
    DrawFrameControl(canvas->Handle(), &face, DFC_BUTTON, flags);
  } else if (down) {
    DrawEdge(canvas->Handle(), &face, BDR_SUNKENOUTER, BF_RECT | BF_ADJUST);
  } else if (FMouseInControl && Enabled()) {
    DrawEdge(canvas->Handle(), &face, BDR_RAISEDINNER, BF_RECT | BF_ADJUST);
  }
  TRect inside = bounds;
  InflateRect(inside, -1, -1);
  // Disabling changes only the state passed to the glyph; the sunken frame and the one-pixel shift
  // still follow FState, so a disabled down button still looks down.
  TButtonState state = !Enabled() ? bsDisabled : FState;
  canvas->SetFont(Font());
  FGlyph.Draw(canvas, inside, down ? TPoint{1, 1} : TPoint{0, 0}, FText, FLayout, FMargin, FSpacing, state,
              Enabled(), 0);
}

// The comma expression runs RegisterClasses while statics are initialised and yields true just to
// give the constant a value.
[[maybe_unused]] static const bool Registered = (RegisterClasses({TSpeedButton::StaticClass()}), true);
