// TCustomLabel/TLabel: a caption painted on the parent, sized to its text, with an
// accelerator that focuses another control.
#include "platform/base/ClassRegistry.h"
#include "platform/base/Publisher.h"
#include "platform/gdi/GdiText.h"
#include "platform/vcl/ControlText.h"
#include "platform/vcl/StdCtrls.h"

namespace {
// Paints a caption straight onto the parent's surface and, with AutoSize on, fits the control to
// the measured text. TextFlags supplies the DrawText options for both measuring in AdjustBounds
// and drawing in Paint, so the two agree on wrapping and prefixes. Changes to the caption, the
// font, wrapping or prefix handling run AdjustBounds again, while alignment and layout only
// repaint. An accelerator arrives as CM_DIALOGCHAR in Dispatch and moves the focus to
// FFocusControl.
const TEnumNames LayoutNames = {"tlTop", "tlCenter", "tlBottom"};

// DrawText measures an empty line (or a lone prefix) as nothing; a space keeps the line's height.
String MeasuredText(const String& Caption, bool ShowAccelChar) {
  if (Caption.empty() || (ShowAccelChar && Caption == "&")) return Caption + " ";
  return Caption;
}
}  // namespace

SK_PUBLISH(TCustomLabel) {
  p.Bool("AutoSize", &T::AutoSize, &T::SetAutoSize, true);
  p.Enum("Alignment", &T::Alignment, &T::SetAlignment, AlignmentNames(), taLeftJustify);
  p.Enum("Layout", &T::Layout, &T::SetLayout, LayoutNames, tlTop);
  p.Bool("WordWrap", &T::WordWrap, &T::SetWordWrap, false);
  p.Bool("Transparent", &T::Transparent, &T::SetTransparent, false);
  p.Bool("ShowAccelChar", &T::ShowAccelChar, &T::SetShowAccelChar, true);
  p.Component("FocusControl", &T::FocusControl, &T::SetFocusControl);
}
SK_CLASS_IMPL(TLabel)

TCustomLabel::TCustomLabel(TComponent* AOwner) : TGraphicControl(AOwner) {
  FControlStyle = FControlStyle + TControlStyle{csOpaque, csReplicatable};
  SetBounds(0, 0, 65, 17);
}

void TCustomLabel::SetAutoSize(bool Value) {
  if (FAutoSize == Value) return;
  FAutoSize = Value;
  AdjustBounds();
}

void TCustomLabel::SetAlignment(TAlignment Value) {
  if (FAlignment == Value) return;
  FAlignment = Value;
  Invalidate();
}

void TCustomLabel::SetLayout(TTextVertLayout Value) {
  if (FLayout == Value) return;
  FLayout = Value;
  Invalidate();
}

void TCustomLabel::SetWordWrap(bool Value) {
  if (FWordWrap == Value) return;
  FWordWrap = Value;
  AdjustBounds();
  // Needed besides AdjustBounds, which does nothing when AutoSize is off although the lines now
  // break differently.
  Invalidate();
}

// The setting is held in the csOpaque style flag, not in a field of its own.
void TCustomLabel::SetTransparent(bool Value) {
  if (Transparent() == Value) return;
  if (Value)
    FControlStyle.Exclude(csOpaque);
  else
    FControlStyle.Include(csOpaque);
  Invalidate();
}

void TCustomLabel::SetShowAccelChar(bool Value) {
  if (FShowAccelChar == Value) return;
  FShowAccelChar = Value;
  AdjustBounds();
  Invalidate();
}

void TCustomLabel::SetFocusControl(TWinControl* Value) {
  if (FFocusControl == Value) return;
  // The free notification moves with the reference, so that Notification can clear the pointer
  // when the control goes away first.
  if (FFocusControl) FFocusControl->RemoveFreeNotification(this);
  FFocusControl = Value;
  if (Value) Value->FreeNotification(this);
}

void TCustomLabel::Notification(TComponent* AComponent, TOperation Operation) {
  inherited::Notification(AComponent, Operation);
  if (Operation == opRemove && AComponent == FFocusControl) FFocusControl = nullptr;
}

void TCustomLabel::Loaded() {
  inherited::Loaded();
  // AdjustBounds does nothing while csLoading is set, so the size is worked out here once the
  // properties are in.
  AdjustBounds();
}

UINT TCustomLabel::TextFlags() const {
  // Indexed by the TAlignment value, so the order must stay left, right, centre.
  static const UINT align[] = {DT_LEFT, DT_RIGHT, DT_CENTER};
  UINT flags = DT_EXPANDTABS | align[FAlignment];
  if (FWordWrap) flags |= DT_WORDBREAK;
  if (!FShowAccelChar) flags |= DT_NOPREFIX;
  return flags;
}

void TCustomLabel::AdjustBounds() {
  if (!FAutoSize || ComponentState().Contains(csLoading)) return;
  // Without wrapping the text decides the width; with it the width stays and the lines wrap in it.
  TRect r = Rect(0, 0, FWordWrap ? FWidth : 1 << 20, 0);
  // Only the extent is wanted, so the flags that would place the text within the very wide
  // rectangle are taken out.
  TRect text = MeasureControlText(Font(), MeasuredText(FText, FShowAccelChar), r, TextFlags() & ~(DT_RIGHT | DT_CENTER));
  int left = FLeft;
  // Keeps the right edge in place: at left 100 and width 65, a text 40 wide moves left to 125, and
  // the edge stays at 165.
  if (FAlignment == taRightJustify) left += FWidth - text.Width();
  SetBounds(left, FTop, text.Width(), text.Height());
}

void TCustomLabel::Paint() {
  TCanvas* canvas = Canvas();
  TRect r = ClientRect();
  if (!Transparent()) {
    canvas->Brush()->SetStyle(bsSolid);
    canvas->Brush()->SetColor(Color());
    canvas->FillRect(r);
  }
  canvas->SetFont(Font());
  UINT flags = TextFlags();
  if (FLayout != tlTop) {
    TRect text = r;
    DrawControlText(canvas, MeasuredText(FText, FShowAccelChar), text, flags | DT_CALCRECT, true);
    // With a client height of 40 and a text height of 16 the room is 24: tlBottom starts the text
    // 24 down, tlCenter 12. Text taller than the label gives a negative room and starts above it.
    int room = r.Height() - text.Height();
    r.Top += FLayout == tlBottom ? room : room / 2;
  }
  DrawControlText(canvas, FText, r, flags, Enabled());
}

void TCustomLabel::CMTextChanged(TMessage& Message) {
  AdjustBounds();
  // AdjustBounds reads FText, so the new caption must be stored before this message is sent.
  inherited::CMTextChanged(Message);
}

void TCustomLabel::CMFontChanged(TMessage& Message) {
  AdjustBounds();
  inherited::CMFontChanged(Message);
}

void TCustomLabel::Dispatch(TMessage& Message) {
  // Result is set to 1 only when the focus was really passed on; otherwise it is left as it came,
  // so the sender can tell that the key was not taken.
  if (Message.Msg == CM_DIALOGCHAR) {
    if (FFocusControl && Enabled() && FShowAccelChar && IsAccel(static_cast<unsigned>(Message.WParam), FText) &&
        FFocusControl->CanFocus()) {
      FFocusControl->SetFocus();
      Message.Result = 1;
    }
    return;
  }
  inherited::Dispatch(Message);
}

[[maybe_unused]] static const bool Registered =
    (RegisterClasses({TCustomLabel::StaticClass(), TLabel::StaticClass()}), true);
