// The open dialog components: TOpenDialog and TOpenPictureDialog, their published properties
// and Execute.
#include "platform/base/ClassRegistry.h"
#include "platform/base/Publisher.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/OpenDialogForm.h"
#include "platform/vcl/Picture.h"

namespace {

// Publishes the dialog components' properties and runs the dialog as a modal form. Execute gets
// its form from CreateDialogForm, where the picture dialog supplies its own version that asks for
// the preview. The form works directly on the component: it reads the options from it and writes
// FileName and Files back when names are accepted, so Execute has only to report whether the
// result was mrOk.
const TEnumNames OpenOptionNames{
    "ofReadOnly", "ofOverwritePrompt", "ofHideReadOnly", "ofNoChangeDir", "ofShowHelp", "ofNoValidate",
    "ofAllowMultiSelect", "ofExtensionDifferent", "ofPathMustExist", "ofFileMustExist", "ofCreatePrompt",
    "ofShareAware", "ofNoReadOnlyReturn", "ofNoTestFileCreate", "ofNoNetworkButton", "ofNoLongNames",
    "ofOldStyleDialog", "ofNoDereferenceLinks", "ofEnableIncludeNotify", "ofEnableSizing", "ofDontAddToRecent",
    "ofForceShowHidden"};

}  // namespace

SK_PUBLISH(TOpenDialog) {
  p.String("DefaultExt", &T::DefaultExt, &T::SetDefaultExt, String());
  p.String("FileName", &T::FileName, &T::SetFileName, String());
  p.String("Filter", &T::Filter, &T::SetFilter, String());
  // Counts from 1; the form subtracts 1 to get the item of its combo box.
  p.Int("FilterIndex", &T::FilterIndex, &T::SetFilterIndex, 1);
  p.String("InitialDir", &T::InitialDir, &T::SetInitialDir, String());
  p.Set("Options", &T::Options, &T::SetOptions, OpenOptionNames, TOpenOptions{ofHideReadOnly, ofEnableSizing});
  p.String("Title", &T::Title, &T::SetTitle, String());
  p.Event("OnCanClose", &T::OnCanClose, &T::SetOnCanClose);
  p.Event("OnClose", &T::OnClose, &T::SetOnClose);
  p.Event("OnShow", &T::OnShow, &T::SetOnShow);
}

SK_CLASS_IMPL(TOpenPictureDialog)

TOpenDialog::TOpenDialog(TComponent* AOwner) : TComponent(AOwner), FFiles(std::make_unique<TStringList>()) {
  RegisterDialogs();
}

TOpenDialog::~TOpenDialog() = default;

void TOpenDialog::SetDefaultExt(const String& Value) {
  // Kept without its dot: ".txt" and "txt" both mean "txt".
  FDefaultExt = !Value.empty() && Value[0] == '.' ? Value.substr(1) : Value;
}

// Without a handler the dialog may close. The form calls this after storing the new FileName and
// Files, so a handler can judge the choice by reading them.
bool TOpenDialog::CanClose() {
  bool canClose = true;
  if (FOnCanClose) FOnCanClose(this, canClose);
  return canClose;
}

std::unique_ptr<TOpenDialogForm> TOpenDialog::CreateDialogForm() {
  return std::make_unique<TOpenDialogForm>(this, false);
}

bool TOpenDialog::Execute() {
  // The caller sees the same result as for a cancelled dialog, and neither OnShow nor OnClose
  // runs.
  if (!DialogCanBeAnswered()) return false;
  std::unique_ptr<TOpenDialogForm> form = CreateDialogForm();
  TCustomForm* active = Screen ? Screen->ActiveForm() : nullptr;
  form->CenterOn(active ? active->Handle() : HWND());
  // The form's events are passed on with the component as the sender, so handlers never get the
  // internal form. OnClose hangs on the form's hiding.
  if (FOnShow) form->SetOnShow([this](TObject*) { FOnShow(this); });
  if (FOnClose) form->SetOnHide([this](TObject*) { FOnClose(this); });
  return form->ShowModal() == mrOk;
}

TOpenPictureDialog::TOpenPictureDialog(TComponent* AOwner) : TOpenDialog(AOwner) {
  SetFilter(GraphicFilter(TGraphic::StaticClass()));
}

std::unique_ptr<TOpenDialogForm> TOpenPictureDialog::CreateDialogForm() {
  return std::make_unique<TOpenDialogForm>(this, true);
}

bool RegisterDialogs() {
  // The constructor and this file's static initialiser both call this function; the local static
  // makes the registration happen once, whichever comes first.
  static const bool done =
      (RegisterClasses({TOpenDialog::StaticClass(), TOpenPictureDialog::StaticClass()}), true);
  return done;
}

[[maybe_unused]] static const bool Registered = RegisterDialogs();
