// The designer's work: the effect list, settings to controls and back, its event handlers,
// and the routine that runs it on a working copy.
#include "pack/designer/QelFxAniDesignerForm.h"

#include <memory>

#include "foundation/QelUnicodeCase.h"
#include "pack/components/QelFxAnimation.h"
#include "pack/engine/QelFxRegistry.h"
#include "pack/image/QelFxBitmap.h"
#include "platform/base/Publisher.h"
#include "platform/base/StrUtils.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Picture.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/StdLists.h"

// Edits an animation's settings on a working copy, so the original changes only when the dialog
// ends with OK. ShowFxAnimationDesigner gives the copy to the dialog, fills the effect list and
// then loads the settings, in that order, because an effect can be selected only once its line
// exists. After that each control change flows into the copy through the change handlers, and
// FUpdating closes that path while LoadSettings sets the controls. The preview plays the same copy
// on the dialog's paint box.
SK_CLASS_IMPL(TQelFxAnimationDesignerForm)

namespace {

const char* const SEditCaption = "Edit...";

int IndexOfIgnoringCase(TStrings* Lines, const String& Value) {
  const String wanted = LowerCaseUnicode(Value);
  for (int i = 0; i < Lines->Count(); ++i) {
    if (LowerCaseUnicode(Lines->Strings(i)) == wanted) return i;
  }
  // LoadSettings passes this on as an item index, where -1 means no selection.
  return -1;
}

// A box with no line selected (a stored value it does not offer) keeps the stored value.
template <class TSetter>
void ApplyNumber(TComboBox* Box, TSetter Set) {
  if (Box->ItemIndex() >= 0) Set(StrToInt(Box->Text()));
}

}  // namespace

void TQelFxAnimationDesignerForm::FillEffectList() {
  TStrings* items = FAniCombo->Items();
  items->Clear();
  items->Add(FxRandomEffectName);
  items->Add(FxBitmapEffectName);
  // Without a registry the list still offers the random and the bitmap entries.
  if (FxProcList) {
    for (int i = 0; i < FxProcList->Count(); ++i) items->Add(FxProcList->Items(i)->Name());
  }
}

void TQelFxAnimationDesignerForm::LoadSettings() {
  struct TUpdating {
    // Clearing the flag in a destructor covers exceptions too; a flag left set would make
    // ApplySettings ignore every later change.
    bool& Flag;
    ~TUpdating() { Flag = false; }
  } updating{FUpdating};
  FUpdating = true;
  FAniCombo->SetItemIndex(IndexOfIgnoringCase(FAniCombo->Items(), FAnimationItem->Effect()));
  // A time the box does not offer, such as 425 among steps of 50, gives -1 and an empty box, and
  // ApplyNumber then leaves the stored 425 alone.
  FTimeEdit->SetItemIndex(FTimeEdit->Items()->IndexOf(IntToStr(FAnimationItem->Time())));
  FDirectionCombo->SetItemIndex(static_cast<int>(FAnimationItem->Rotation()));
  FResEdit->SetItemIndex(FResEdit->Items()->IndexOf(IntToStr(FAnimationItem->Resolution())));
  FTileEdit->SetItemIndex(FTileEdit->Items()->IndexOf(IntToStr(FAnimationItem->TileCount())));
  FBitmap->Picture()->Assign(FAnimationItem->Bitmap());
}

void TQelFxAnimationDesignerForm::ApplySettings() {
  // The item is null until SetAnimationItem is called, so changes made while the dialog is being
  // built end here.
  if (FUpdating || !FAnimationItem) return;
  if (FAniCombo->ItemIndex() >= 0) FAnimationItem->SetEffect(FAniCombo->Text());
  ApplyNumber(FTimeEdit, [&](int v) { FAnimationItem->SetTime(v); });
  if (FDirectionCombo->ItemIndex() >= 0) {
    FAnimationItem->SetRotation(static_cast<TQelFxRotation>(FDirectionCombo->ItemIndex()));
  }
  ApplyNumber(FResEdit, [&](int v) { FAnimationItem->SetResolution(v); });
  ApplyNumber(FTileEdit, [&](int v) { FAnimationItem->SetTileCount(v); });
  // Through the graphic: a picture of another kind (a JPEG from "Browse...") is drawn into the
  // settings' bitmap instead of failing the plain copy.
  FAnimationItem->Bitmap()->Assign(FBitmap->Picture()->Graphic());
}

void TQelFxAnimationDesignerForm::AniComboChange(TObject*) {
  if (FAnimationItem && FAniCombo->ItemIndex() >= 0) FAnimationItem->SetEffect(FAniCombo->Text());
}

void TQelFxAnimationDesignerForm::SettingChange(TObject*) { ApplySettings(); }

void TQelFxAnimationDesignerForm::BrowseClick(TObject*) {
  if (!FBitmapDialog->Execute()) return;
  // Loading raises the picture's change event, which repaints the image and applies the settings;
  // no separate apply is needed.
  FBitmap->Picture()->LoadFromFile(FBitmapDialog->FileName());
  FBitmap->Invalidate();
}

void TQelFxAnimationDesignerForm::PreviewPaintPaint(TObject*) {
  FSourceImage->Draw(FPreviewPaint->Canvas(), 0, 0);
}

void TQelFxAnimationDesignerForm::PreviewButtonClick(TObject*) {
  // A click that arrives during the run cannot start a second one, and the destructor below
  // enables the button again even if the run throws.
  FPreviewButton->SetEnabled(false);
  struct TReenable {
    TButton* Button;
    ~TReenable() { Button->SetEnabled(true); }
  } reenable{FPreviewButton};
  FAnimationItem->SetSourceImage(FSourceImage);
  FAnimationItem->SetDestImage(FDestImage);
  FAnimationItem->ExecuteImage(FPreviewPaint->Canvas(), 0, 0);
}

int ShowFxAnimationDesigner(TQelFxAnimation* Animation, const String& aCaption, bool OkCancelButtons,
                            const TNotifyEvent& NotifyProc) {
  // Declared before the dialog so that it outlives it: if something throws, the dialog, which
  // points to the copy, is destroyed first.
  auto copy = std::make_unique<TQelFxAnimation>(nullptr);
  auto dialog = std::make_unique<TQelFxAnimationDesignerForm>(Application, OkCancelButtons);
  copy->Assign(Animation);
  dialog->SetAnimationItem(copy.get());
  dialog->SetCaption(aCaption.empty() ? SEditCaption : aCaption);
  dialog->FillEffectList();
  dialog->LoadSettings();
  if (NotifyProc) NotifyProc(dialog.get());
  const int result = dialog->ShowModal();
  // The sample pictures go with the dialog; the copy must not keep pointers to them.
  copy->SetSourceImage(nullptr);
  copy->SetDestImage(nullptr);
  // Any other result drops the copy together with its edits.
  if (result == mrOk) Animation->Assign(copy.get());
  dialog.reset();
  return result;
}

int TQelFxAnimation::ShowDesigner() { return ShowDesigner(String(), false, TNotifyEvent()); }

int TQelFxAnimation::ShowDesigner(const String& aCaption, bool OkCancelButtons, const TNotifyEvent& NotifyProc) {
  return ShowFxAnimationDesigner(this, aCaption, OkCancelButtons, NotifyProc);
}
