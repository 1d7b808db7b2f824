// TControl: construction, published properties, parent, look (colour, font, caption) and the
// form-streaming hooks.
#include "platform/base/ClassRegistry.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Publisher.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/Forms.h"

namespace {
// The names stand in the same order as the enumerators of TAlign, and AnchorNames follows
// TAnchorKind; keep each list in step with its enum.
const TEnumNames AlignNames = {"alNone", "alTop", "alBottom", "alLeft", "alRight", "alClient"};
const TEnumNames AnchorNames = {"akLeft", "akTop", "akRight", "akBottom"};
}  // namespace

SK_PUBLISH(TControl) {
  p.Int("Left", &T::Left, &T::SetLeft);
  p.Int("Top", &T::Top, &T::SetTop);
  p.Int("Width", &T::Width, &T::SetWidth);
  p.Int("Height", &T::Height, &T::SetHeight);
  p.Enum("Align", &T::Align, &T::SetAlign, AlignNames, alNone);
  p.Set("Anchors", &T::Anchors, &T::SetAnchors, AnchorNames, TAnchors{akLeft, akTop});
  p.String("Caption", &T::Caption, &T::SetCaption, "");
  p.Int("Color", &T::Color, &T::SetColor).Idents(ColorIdentMap()).Stored(&T::IsColorStored);
  p.Object("Font", &T::Font).Stored(&T::IsFontStored);
  p.Bool("ParentColor", &T::ParentColor, &T::SetParentColor, true);
  p.Bool("ParentFont", &T::ParentFont, &T::SetParentFont, true);
  p.Bool("Visible", &T::Visible, &T::SetVisible, true);
  p.Bool("Enabled", &T::Enabled, &T::SetEnabled, true);
  p.String("Hint", &T::Hint, &T::SetHint, "");
  p.Int("Cursor", &T::Cursor, &T::SetCursor, crDefault).Idents(CursorIdentMap());
  p.Event("OnClick", &T::OnClick, &T::SetOnClick);
  p.Event("OnDblClick", &T::OnDblClick, &T::SetOnDblClick);
  p.Event("OnMouseDown", &T::OnMouseDown, &T::SetOnMouseDown);
  p.Event("OnMouseMove", &T::OnMouseMove, &T::SetOnMouseMove);
  p.Event("OnMouseUp", &T::OnMouseUp, &T::SetOnMouseUp);
  p.Event("OnResize", &T::OnResize, &T::SetOnResize);
}

TControl::TControl(TComponent* AOwner)
    : TComponent(AOwner), FWindowProc(this, &TControl::WndProc), FFont(std::make_unique<TFont>()) {
  FControlStyle = {csCaptureMouse, csClickEvents, csSetCaption, csDoubleClicks};
  // Any change inside the font object comes back through FontObjectChanged, so editing the font in
  // place has the same effect as assigning a new one.
  FFont->OnChange = [this](TObject* sender) { FontObjectChanged(sender); };
}

TControl::~TControl() {
  Destroying();
  // This must run while FParent is still set. GetCaptureControl recognises a graphic control by
  // its parent's window, so after SetParent(nullptr) the test would fail and CaptureControl would
  // keep pointing at a destroyed object.
  if (GetCaptureControl() == this) SetCaptureControl(nullptr);
  // Without this the next UpdateMouseControl would send CM_MOUSELEAVE to freed memory.
  ForgetMouseControl(this);
  SetParent(nullptr);
}

// A colour or font taken from the parent is left out of the form file; ParentColor or ParentFont
// brings it back after reading.
bool TControl::IsColorStored() const { return !FParentColor; }
bool TControl::IsFontStored() const { return !FParentFont; }

void TControl::SetParent(TWinControl* AParent) {
  // This also covers null to null, so the RemoveControl branch below can rely on FParent being
  // set.
  if (FParent == AParent) return;
  // Inserting checks the move first and takes the control from its old parent.
  if (AParent)
    AParent->InsertControl(this);
  else
    FParent->RemoveControl(this);
}

TComponent* TControl::GetParentComponent() const { return FParent; }

void TControl::SetParentComponent(TComponent* Value) {
  // The cast gives null both for a null Value and for a component that cannot hold controls. Only
  // the second throws; a null Value detaches the control.
  auto* parent = dynamic_cast<TWinControl*>(Value);
  if (Value && !parent)
    throw EInvalidOperation(Format("%s cannot be the parent of %s", Value->Name(), Name()));
  SetParent(parent);
}

void TControl::Loaded() {
  inherited::Loaded();
  // The parent's look was not taken while the setters ran during reading.
  if (FParent) {
    if (FParentColor) Perform(CM_PARENTCOLORCHANGED);
    if (FParentFont) Perform(CM_PARENTFONTCHANGED);
    // UpdateAnchorRules does nothing during loading, so the anchor reference is taken here. It has
    // to precede RequestAlign, because the parent then places anchored controls from that
    // reference.
    UpdateAnchorRules();
    RequestAlign();
  }
}

void TControl::SetName(const String& NewName) {
  String old = Name();
  // Decided before the name changes, since it compares the old name with the caption. A control
  // named Button1 with caption "Button1" takes the new name as caption too; with caption "Save" it
  // keeps it. While the control or its owner is loading, the caption is left alone.
  bool changeText = FControlStyle.Contains(csSetCaption) && !ComponentState().Contains(csLoading) &&
                    old == FText && !(Owner() && Owner()->ComponentState().Contains(csLoading));
  inherited::SetName(NewName);
  if (changeText) SetText(NewName);
}

void TControl::SetAlign(TAlign Value) {
  if (FAlign == Value) return;
  FAlign = Value;
  RequestAlign();
}

void TControl::SetAnchors(TAnchors Value) {
  if (FAnchors == Value) return;
  FAnchors = Value;
  UpdateAnchorRules();
}

void TControl::Show() { SetVisible(true); }

void TControl::SetVisible(bool Value) {
  if (FVisible == Value) return;
  FVisible = Value;
  // FVisible is set before this because CMVisibleChanged realigns the parent, and AlignControls
  // skips aligned children that are not visible.
  Perform(CM_VISIBLECHANGED, Value);
}

void TControl::SetEnabled(bool Value) {
  if (FEnabled == Value) return;
  FEnabled = Value;
  Perform(CM_ENABLEDCHANGED);
}

void TControl::SetColor(TColor Value) {
  if (FColor == Value) return;
  FColor = Value;
  // A colour of its own ends following the parent. Setting the colour it already has returns above
  // and leaves ParentColor as it was.
  FParentColor = false;
  Perform(CM_COLORCHANGED);
}

void TControl::SetParentColor(bool Value) {
  if (FParentColor == Value) return;
  FParentColor = Value;
  // During reading the parent's colour may not be final, so Loaded sends the message later.
  // Switching to false keeps the current colour.
  if (Value && FParent && !ComponentState().Contains(csReading)) Perform(CM_PARENTCOLORCHANGED);
}

void TControl::SetParentFont(bool Value) {
  if (FParentFont == Value) return;
  FParentFont = Value;
  if (Value && FParent && !ComponentState().Contains(csReading)) Perform(CM_PARENTFONTCHANGED);
}

void TControl::FontObjectChanged(TObject* Sender) {
  // The flag tells a font copied from the parent from one changed by the program; only the latter
  // ends ParentFont.
  if (!FTakingParentFont) FParentFont = false;
  FontChanged(Sender);
}

void TControl::FontChanged(TObject*) { Perform(CM_FONTCHANGED); }

void TControl::SetText(const String& Value) {
  if (FText == Value) return;
  FText = Value;
  Perform(CM_TEXTCHANGED);
}

void TControl::SetCursor(TCursor Value) {
  if (FCursor == Value) return;
  FCursor = Value;
  Perform(CM_CURSORCHANGED);
}

// Every ancestor must be visible as well; a control without a parent answers by its own flag
// alone.
bool TControl::Showing() const { return FVisible && (!FParent || FParent->Showing()); }

TCustomForm* TControl::ParentForm() const {
  const TControl* top = this;
  while (top->FParent) top = top->FParent;
  // Only the topmost control is tested, so the result is null when the chain of parents does not
  // end in a form.
  return top->Is<TCustomForm>() ? static_cast<TCustomForm*>(const_cast<TControl*>(top)) : nullptr;
}

bool TControl::HitTest(int, int) { return true; }

void TControl::CMFontChanged(TMessage&) { Invalidate(); }
void TControl::CMColorChanged(TMessage&) { Invalidate(); }
void TControl::CMTextChanged(TMessage&) { Invalidate(); }
void TControl::CMEnabledChanged(TMessage&) { Invalidate(); }

void TControl::CMVisibleChanged(TMessage&) {
  // A graphic control shows or hides by its parent repainting the area.
  if (FParent) FParent->Invalidate();
  RequestAlign();
}

void TControl::CMParentColorChanged(TMessage&) {
  if (!FParentColor || !FParent) return;
  SetColor(FParent->Color());
  // SetColor clears the flag when the colour differs, so it is set again here; otherwise the
  // control would follow its parent only once.
  FParentColor = true;
}

void TControl::CMParentFontChanged(TMessage&) {
  if (!FParentFont || !FParent) return;
  FTakingParentFont = true;
  try {
    FFont->Assign(FParent->Font());
  } catch (...) {
    // If the flag stayed set after a failure, later changes to the control's own font would no
    // longer clear ParentFont.
    FTakingParentFont = false;
    throw;
  }
  FTakingParentFont = false;
}

void TControl::CMHitTest(TMessage& Message) {
  // The casts to short keep the sign of the coordinates: a low word of 0xFFFF means -1, not 65535.
  Message.Result = HitTest(static_cast<short>(LOWORD(Message.LParam)), static_cast<short>(HIWORD(Message.LParam)));
}

[[maybe_unused]] static const bool Registered = (RegisterClasses({TControl::StaticClass()}), true);
