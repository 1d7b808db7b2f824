// The message form's layout: the icon at the top left, the text to its right wrapped to a
// readable width, and the buttons (75 x 23) centred in a row below.
#include "platform/vcl/MessageForm.h"

#include <algorithm>

#include "platform/vcl/Bitmap.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/StdCtrls.h"

namespace {

constexpr int Margin = 12;           // around the contents
constexpr int IconSize = 32;
constexpr int IconGap = 12;          // between the icon and the text
constexpr int MaxTextWidth = 380;    // longer lines wrap
constexpr int ButtonWidth = 75, ButtonHeight = 23, ButtonGap = 6;
constexpr int ButtonRowGap = 14;     // between the text and the buttons

// The size the text takes in Font, wrapped at MaxTextWidth (at least one line high).
TSize MeasureText(TFont* Font, const String& Text) {
  TBitmap scratch(1, 1, pf32bit);
  TCanvas* canvas = scratch.Canvas();
  canvas->SetFont(Font);
  TRect r = Rect(0, 0, MaxTextWidth, 0);
  canvas->TextRect(r, Text.empty() ? String(" ") : Text, TTextFormat{tfCalcRect, tfWordBreak, tfNoPrefix, tfExpandTabs});
  return {std::min(r.Width(), MaxTextWidth), std::max(r.Height(), canvas->TextHeight("Ag"))};
}

}  // namespace

SK_CLASS_IMPL(TMessageForm)

TMessageForm::TMessageForm(TComponent* AOwner, const String& Text, const String& Caption, TMessageIcon Icon,
                           const std::vector<TMessageButton>& Buttons, int DefaultIndex, int CancelIndex)
    : TDialogForm(AOwner), FIconKind(Icon) {
  SetCaption(Caption);
  SetKeyPreview(true);  // for the buttons' letters
  TSize text = MeasureText(Font(), Text);
  int textLeft = Margin, textTop = Margin;
  int contentBottom = Margin + text.cy;
  if (Icon != miNone) {
    FIconBox = new TPaintBox(this);
    FIconBox->SetName("Image");
    FIconBox->SetBounds(Margin, Margin, IconSize, IconSize);
    FIconBox->SetParent(this);
    FIconBox->SetOnPaint([this](TObject*) { DrawMessageIcon(FIconBox->Canvas(), 0, 0, FIconKind); });
    textLeft = Margin + IconSize + IconGap;
    // A short text sits level with the middle of the icon.
    if (text.cy < IconSize) textTop = Margin + (IconSize - text.cy) / 2;
    contentBottom = std::max(textTop + text.cy, Margin + IconSize);
  }
  FMessage = new TLabel(this);
  FMessage->SetName("Message");
  FMessage->SetAutoSize(false);
  FMessage->SetWordWrap(true);
  FMessage->SetShowAccelChar(false);
  FMessage->SetBounds(textLeft, textTop, text.cx, text.cy);
  FMessage->SetCaption(Text);
  FMessage->SetParent(this);

  int count = static_cast<int>(Buttons.size());
  int rowWidth = count * ButtonWidth + std::max(0, count - 1) * ButtonGap;
  TBitmap scratch(1, 1, pf32bit);
  scratch.Canvas()->SetFont(Font());
  // Room for the caption beside the frame's icon and close button.
  int captionWidth = scratch.Canvas()->TextWidth(Caption) + 64;
  int clientWidth = std::max({textLeft + text.cx + Margin, rowWidth + 2 * Margin, captionWidth, 120});
  int rowTop = contentBottom + ButtonRowGap;
  int left = (clientWidth - rowWidth) / 2;
  for (int i = 0; i < count; ++i) {
    TButton* button = new TButton(this);
    button->SetName(Buttons[i].Name);
    button->SetCaption(Buttons[i].Caption);
    button->SetModalResult(Buttons[i].Result);
    button->SetBounds(left + i * (ButtonWidth + ButtonGap), rowTop, ButtonWidth, ButtonHeight);
    button->SetDefault(i == DefaultIndex);
    button->SetCancel(i == CancelIndex);
    button->SetTabStop(true);
    button->SetParent(this);
    FButtons.push_back(button);
  }
  SetClientWidth(clientWidth);
  SetClientHeight(rowTop + ButtonHeight + Margin);
  if (DefaultIndex >= 0 && DefaultIndex < count) SetActiveControl(FButtons[DefaultIndex]);
  SetCloseResult(CancelIndex >= 0 && CancelIndex < count ? Buttons[CancelIndex].Result : mrNone);
}

void TMessageForm::KeyPress(char& Key) {
  if (Key && Perform(CM_DIALOGCHAR, static_cast<unsigned char>(Key), 0)) Key = 0;
  inherited::KeyPress(Key);
}
