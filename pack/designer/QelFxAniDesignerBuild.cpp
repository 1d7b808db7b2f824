// Building the designer: its controls in a fixed layout, the buttons and the two sample
// pictures.
#include "foundation/QelRectRoutines.h"
#include "pack/designer/QelFxAniDesignerForm.h"
#include "pack/image/QelFxBitmap.h"
#include "platform/base/MathUtils.h"
#include "platform/base/StrUtils.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Picture.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/StdLists.h"

namespace {

// Makes a control with two separate ties: Owner frees it, Parent shows it and gives its
// coordinates their origin. Callers get a pointer to set up further, not one to delete.
template <class T>
T* Place(TComponent* Owner, TWinControl* Parent, int Left, int Top, int Width, int Height) {
  T* c = new T(Owner);
  c->SetParent(Parent);
  c->SetBounds(Left, Top, Width, Height);
  c->SetVisible(true);
  return c;
}

// A panel that shows its parent's colour: the columns the root panel's, the button strip the
// form's, so that a caller who recolours the dialog sees it there.
TPanel* PlainPanel(TComponent* Owner, TWinControl* Parent) {
  // No bounds are set here: the caller either aligns the panel or places it itself.
  auto* p = new TPanel(Owner);
  p->SetParent(Parent);
  p->SetBevelOuter(bvNone);
  p->SetParentColor(true);
  p->SetVisible(true);
  return p;
}

void Label(TComponent* Owner, TWinControl* Parent, int Left, int Top, int Width, int Height, const char* Text) {
  Place<TLabel>(Owner, Parent, Left, Top, Width, Height)->SetCaption(Text);
}

// The style rules out free typing, so the text is one of the box's lines or, with nothing
// selected, none of them. ApplyNumber depends on this when it turns the text into a number.
TComboBox* ListBox(TComponent* Owner, TWinControl* Parent, int Left, int Top, int Width, int Height, int TabOrder) {
  auto* c = Place<TComboBox>(Owner, Parent, Left, Top, Width, Height);
  c->SetStyle(csDropDownList);
  c->SetTabOrder(TabOrder);
  return c;
}

// Line i holds From + i * Step, which is how the callers' item indexes map to values. Step must be
// positive, or the loop would not advance.
void FillNumbers(TComboBox* Combo, int From, int To, int Step) {
  for (int v = From; v <= To; v += Step) Combo->Items()->Add(IntToStr(v));
}

TButton* OkButton(TComponent* Owner, TWinControl* Parent, int Left) {
  auto* b = Place<TButton>(Owner, Parent, Left, 12, 75, 25);
  b->SetCaption("OK");
  // The modal result closes the dialog when the button is pressed, and ShowFxAnimationDesigner
  // copies the settings back only for mrOk.
  b->SetModalResult(mrOk);
  b->SetDefault(true);
  b->SetTabOrder(10);
  return b;
}

// One sample picture: a framed rectangle with a word centred in it.
void PaintSample(TBitmap& B, TColor Face, TColor Ink, const char* Word) {
  TCanvas* c = B.Canvas();
  c->Pen()->SetColor(clBlack);
  c->Pen()->SetStyle(psSolid);
  c->Pen()->SetWidth(1);
  c->Brush()->SetColor(Face);
  c->Brush()->SetStyle(bsSolid);
  c->Rectangle(0, 0, B.Width(), B.Height());
  c->Font()->SetName("Arial");
  c->Font()->SetSize(34);
  c->Font()->SetStyle(TFontStyles{fsBold});
  c->Font()->SetColor(Ink);
  // The word is centred inside a margin of 10 pixels: a 165 x 145 sample leaves the area from (10,
  // 10) to (155, 135).
  TRect r{10, 10, B.Width() - 10, B.Height() - 10};
  TRect text{0, 0, c->TextWidth(Word), c->TextHeight(Word)};
  TRect placed;
  CenterRect(text, r, placed);
  // With a clear brush the text is drawn without a background box, so the face colour stays
  // visible between the letters.
  c->Brush()->SetStyle(bsClear);
  c->TextOut(placed.Left, placed.Top, Word);
}

}  // namespace

// The order of steps matters. The size and font come first, then the controls in unscaled pixels,
// then the sample pictures, which take their size from the paint box BuildControls made. ScaleBy
// comes last, so a control added after it would keep its 96-dpi size.
TQelFxAnimationDesignerForm::TQelFxAnimationDesignerForm(TComponent* AOwner, bool aButtonsExt) : TForm(AOwner) {
  SetBorderStyle(bsDialog);
  SetPosition(poScreenCenter);
  SetBounds(Left(), Top(), 436, 356);
  // The layout is in pixels of 96 dots per inch, frame included: the controls are placed in the
  // client area the form had there, and everything grows to the screen's density afterwards.
  const int ppi = Screen->PixelsPerInch();
  // Only the frame is converted: at 144 dots per inch, a width of 436 with a client width of 420
  // has a frame of 16, which becomes 11 at 96, so the client width is set to 425. At 96 nothing
  // changes.
  SetClientWidth(Width() - MulDiv(Width() - ClientWidth(), 96, ppi));
  SetClientHeight(Height() - MulDiv(Height() - ClientHeight(), 96, ppi));
  Font()->SetName("Segoe UI");
  Font()->SetSize(9);
  BuildControls(aButtonsExt);
  BuildSamplePictures();
  ScaleBy(ppi, 96);
}

TQelFxAnimationDesignerForm::~TQelFxAnimationDesignerForm() {
  // Both pictures are created without an owner, so the form's own clean-up does not reach them.
  delete FDestImage;
  delete FSourceImage;
}

// The form holds two panels: the root panel, with the effect list above a settings column and a
// preview column, and the button strip under it. The combos get their lines here, except the
// effect list, which FillEffectList fills later.
void TQelFxAnimationDesignerForm::BuildControls(bool aButtonsExt) {
  FRootPanel = PlainPanel(this, this);
  FRootPanel->SetAlign(alClient);
  FRootPanel->SetColor(clWindow);
  // Otherwise a themed panel could paint its parent's background instead of the window colour set
  // above.
  FRootPanel->SetParentBackground(false);
  Label(this, FRootPanel, 32, 18, 49, 13, "Animation:");
  FAniCombo = ListBox(this, FRootPanel, 32, 36, 363, 21, 0);
  FAniCombo->SetDropDownCount(14);
  FAniCombo->SetItemHeight(13);
  FAniCombo->SetOnChange(TNotifyEvent(this, &TQelFxAnimationDesignerForm::AniComboChange));

  FSettingBox = PlainPanel(this, FRootPanel);
  FSettingBox->SetBounds(32, 58, 189, 225);
  FSettingBox->SetTabOrder(2);
  Label(this, FSettingBox, 0, 62, 45, 13, "Rotation:");
  Label(this, FSettingBox, 0, 106, 53, 13, "Resolution:");
  Label(this, FSettingBox, 0, 18, 48, 13, "Time (ms):");
  Label(this, FSettingBox, 96, 106, 51, 13, "Tile Count:");
  Label(this, FSettingBox, 0, 152, 48, 13, "Bitmap:");
  // One handler serves all the setting controls, since ApplySettings writes every setting back
  // whichever control changed.
  const TNotifyEvent settingChange(this, &TQelFxAnimationDesignerForm::SettingChange);
  FTimeEdit = ListBox(this, FSettingBox, 0, 34, 169, 22, 3);
  FillNumbers(FTimeEdit, 150, 15000, 50);
  FTimeEdit->SetItemIndex(10);
  FTimeEdit->SetOnChange(settingChange);
  FDirectionCombo = ListBox(this, FSettingBox, 0, 78, 169, 21, 15);
  FDirectionCombo->Items()->SetText("Default\nRotate 90\nRotate 180\nRotate 270\n");
  FDirectionCombo->SetOnChange(settingChange);
  FResEdit = ListBox(this, FSettingBox, 0, 122, 83, 22, 7);
  FillNumbers(FResEdit, 1, 20, 1);
  FResEdit->SetItemIndex(0);
  FResEdit->SetOnChange(settingChange);
  FTileEdit = ListBox(this, FSettingBox, 96, 122, 73, 22, 8);
  FillNumbers(FTileEdit, 1, 20, 1);
  FTileEdit->SetItemIndex(0);
  FTileEdit->SetOnChange(settingChange);
  auto* browse = Place<TButton>(this, FSettingBox, 0, 170, 75, 25);
  browse->SetCaption("Browse...");
  browse->SetTabOrder(9);
  browse->SetOnClick(TNotifyEvent(this, &TQelFxAnimationDesignerForm::BrowseClick));
  FBitmap = Place<TImage>(this, FSettingBox, 83, 156, 86, 38);
  FBitmap->SetStretch(true);
  // The image repaints through its picture's change event: keep that, then apply.
  const auto repaint = FBitmap->Picture()->OnChange;
  // This also fires when LoadSettings assigns the picture; FUpdating then keeps SettingChange from
  // writing half-loaded controls back to the animation.
  FBitmap->Picture()->OnChange = [this, repaint](TObject* sender) {
    if (repaint) repaint(sender);
    SettingChange(sender);
  };

  FPreviewBox = PlainPanel(this, FRootPanel);
  FPreviewBox->SetBounds(230, 58, 181, 225);
  FPreviewBox->SetTabOrder(1);
  FPreviewPaint = Place<TPaintBox>(this, FPreviewBox, 0, 18, 165, 145);
  FPreviewPaint->SetOnPaint(TNotifyEvent(this, &TQelFxAnimationDesignerForm::PreviewPaintPaint));
  FPreviewButton = Place<TButton>(this, FPreviewBox, 0, 169, 75, 25);
  FPreviewButton->SetCaption("E&xecute");
  FPreviewButton->SetTabOrder(0);
  FPreviewButton->SetOnClick(TNotifyEvent(this, &TQelFxAnimationDesignerForm::PreviewButtonClick));
  FBitmapDialog = new TOpenDialog(this);
  FBitmapDialog->SetDefaultExt(GraphicExtension(TGraphic::StaticClass()));
  // The filter is built from the picture formats registered by now, so a format must be registered
  // before the dialog is created to be offered.
  FBitmapDialog->SetFilter(GraphicFilter(TGraphic::StaticClass()));

  FButtonsPanel = PlainPanel(this, this);
  FButtonsPanel->SetAlign(alBottom);
  FButtonsPanel->SetHeight(49);
  // OK alone ends at w - 107 + 75, 32 pixels from the right edge. With both buttons Cancel takes
  // that place and OK ends at w - 115, leaving a gap of 8 pixels between them.
  const int w = ClientWidth();
  if (aButtonsExt) {
    auto* cancel = Place<TButton>(this, FButtonsPanel, w - 107, 12, 75, 25);
    cancel->SetCaption("Cancel");
    cancel->SetModalResult(mrCancel);
    // Makes Esc press this button.
    cancel->SetCancel(true);
    cancel->SetTabOrder(11);
    OkButton(this, FButtonsPanel, w - 190);
  } else {
    OkButton(this, FButtonsPanel, w - 107);
  }
}

// One scratch bitmap is painted twice, so the first picture must be taken from it before the
// second painting covers it. The preview runs from "BACK" to "FORE".
void TQelFxAnimationDesignerForm::BuildSamplePictures() {
  TBitmap sample(FPreviewPaint->Width(), FPreviewPaint->Height());
  PaintSample(sample, clWhite, clBlue, "BACK");
  FSourceImage = new TQelFxBitmap;
  FSourceImage->SetSize(sample.Width(), sample.Height());
  FSourceImage->Assign(&sample);
  PaintSample(sample, clBlue, clYellow, "FORE");
  FDestImage = new TQelFxBitmap;
  FDestImage->SetSize(sample.Width(), sample.Height());
  FDestImage->Assign(&sample);
}
