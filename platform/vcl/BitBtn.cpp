// TBitBtn: a push button that draws its own face with a glyph beside the caption, also for
// the owner-draw request (CN_DRAWITEM) that captures send; the stock kinds.
#include "platform/base/ClassRegistry.h"
#include "platform/base/Publisher.h"
#include "platform/user/OwnerDraw.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Colors.h"

namespace {
const TEnumNames KindNames = {"bkCustom", "bkOK",    "bkCancel", "bkHelp",   "bkYes", "bkNo",
                              "bkClose",  "bkAbort", "bkRetry",  "bkIgnore", "bkAll"};
const TEnumNames LayoutNames = {"blGlyphLeft", "blGlyphRight", "blGlyphTop", "blGlyphBottom"};
constexpr int FaceInset = 2;  // glyph and caption are laid out inside the face's edge
}  // namespace

SK_PUBLISH(TBitBtn) {
  p.Object("Glyph", &T::Glyph).Stored(&T::IsGlyphStored);
  p.Enum("Kind", &T::Kind, &T::SetKind, KindNames, bkCustom);
  p.Enum("Layout", &T::Layout, &T::SetLayout, LayoutNames, blGlyphLeft);
  p.Int("Margin", &T::Margin, &T::SetMargin, -1);
  p.Int("NumGlyphs", &T::NumGlyphs, &T::SetNumGlyphs, 1);
  p.Int("Spacing", &T::Spacing, &T::SetSpacing, 4);
}

TBitBtn::TBitBtn(TComponent* AOwner) : TButton(AOwner) {
  // A glyph changed from outside makes the button bkCustom, since it no longer shows a stock kind.
  // SetKind raises FSettingKind while it installs its own glyph, so that change is not taken for a
  // custom one.
  FGlyph.OnChange = [this](TObject*) {
    if (!FSettingKind) FKind = bkCustom;
    Invalidate();
  };
}

void TBitBtn::SetGlyph(TBitmap* Value) { FGlyph.SetGlyph(Value); }

void TBitBtn::SetKind(TBitBtnKind Value) {
  if (Value == FKind) return;
  // Going to bkCustom changes only FKind; caption, glyph, modal result and the default and cancel
  // flags stay as the former kind left them.
  if (Value != bkCustom) {
    FSettingKind = true;
    SetDefault(Value == bkOK || Value == bkYes);
    SetCancel(Value == bkCancel || Value == bkNo);
    // A caption read from the form text stays.
    if (!ComponentState().Contains(csLoading) || FText.empty()) SetCaption(KindCaption(Value));
    SetModalResult(KindModalResult(Value));
    std::unique_ptr<TBitmap> glyph = CreateKindGlyph(Value);
    FGlyph.SetGlyph(glyph.get());
    FGlyph.SetNumGlyphs(1);
    FSettingKind = false;
  }
  FKind = Value;
  Invalidate();
}

void TBitBtn::SetLayout(TButtonLayout Value) {
  if (FLayout == Value) return;
  FLayout = Value;
  Invalidate();
}

void TBitBtn::SetMargin(int Value) {
  // Clamped before the comparison, so -5 on a margin of -1 counts as no change and causes no
  // repaint.
  if (Value < -1) Value = -1;
  if (FMargin == Value) return;
  FMargin = Value;
  Invalidate();
}

void TBitBtn::SetSpacing(int Value) {
  if (Value < -1) Value = -1;
  if (FSpacing == Value) return;
  FSpacing = Value;
  Invalidate();
}

void TBitBtn::Click() {
  // A bkClose button closes its form and skips the inherited click altogether. Without a parent
  // form it falls through and clicks like the other kinds.
  if (FKind == bkClose) {
    if (TCustomForm* form = ParentForm()) {
      form->Close();
      return;
    }
  }
  inherited::Click();
}

void TBitBtn::Dispatch(TMessage& Message) {
  if (Message.Msg == CN_DRAWITEM) {
    // Owner drawing into the record's DC, in the state the record gives.
    auto* item = reinterpret_cast<const DRAWITEMSTRUCT*>(Message.LParam);
    if (item && item->hDC) {
      PaintOnCanvas(*ButtonCanvas(), item->hDC, [&] {
        DrawButton(ButtonCanvas(), item->itemState & ODS_SELECTED, item->itemState & ODS_FOCUS);
      });
    }
    // The request counts as handled even when the record carries no DC, and the inherited dispatch
    // does not see it.
    Message.Result = 1;
    return;
  }
  inherited::Dispatch(Message);
}

void TBitBtn::PaintButton(TCanvas* Canvas) { DrawButton(Canvas, Pressed(), Focused()); }

// Shared by ordinary painting, which passes the live pressed and focused state, and by
// CN_DRAWITEM, which passes the record's state. Whether the button is enabled or active is read
// from the control in both cases.
void TBitBtn::DrawButton(TCanvas* Canvas, bool Down, bool Focus) {
  const TRect bounds = ClientRect();
  // PaintFace gets a copy it may alter; the glyph area and the focus rectangle are both measured
  // from the untouched bounds.
  TRect face = bounds;
  PaintFace(Canvas, face, Down, Focus, Active());
  TRect inside = bounds;
  InflateRect(inside, -FaceInset, -FaceInset);
  TPoint offset = Down ? TPoint{1, 1} : TPoint{0, 0};
  // Disabled wins over pressed in the choice of glyph state, though the offset above still follows
  // Down.
  TButtonState state = !Enabled() ? bsDisabled : Down ? bsDown : bsUp;
  Canvas->SetFont(Font());
  FGlyph.Draw(Canvas, inside, offset, FText, FLayout, FMargin, FSpacing, state, Enabled(), 0);
  if (Focus) {
    TRect r = bounds;
    InflateRect(r, -4, -4);
    Canvas->Brush()->SetStyle(bsSolid);
    Canvas->Brush()->SetColor(clBtnFace);
    Canvas->Font()->SetColor(clBtnText);
    Canvas->DrawFocusRect(r);
  }
}

// The variable exists for its initialiser, which registers the class during static initialisation;
// the comma expression just gives it a value.
[[maybe_unused]] static const bool Registered = (RegisterClasses({TBitBtn::StaticClass()}), true);
