// TScreen, the screen object: its size, the forms of the program, the active form and
// control; and the application's creation of forms.
#include "platform/base/Exceptions.h"
#include "platform/gdi/SysMetrics.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Forms.h"

SK_CLASS_IMPL(TScreen)

TScreen* sk::Screen = nullptr;

int TScreen::Width() const { return GetSystemMetrics(SM_CXSCREEN); }
int TScreen::Height() const { return GetSystemMetrics(SM_CYSCREEN); }
int TScreen::PixelsPerInch() const { return ScreenPixelsPerInch(); }

TCustomForm* TScreen::Forms(int Index) const {
  if (Index < 0 || Index >= FormCount()) throw EListError(Format("List index out of bounds (%d)", Index));
  return FForms[static_cast<size_t>(Index)];
}

TForm* TApplication::CreateForm(TClass FormClass) {
  if (!FormClass || !FormClass->InheritsFrom(TForm::StaticClass()))
    throw EInvalidOperation(Format("%s is not a form class", FormClass ? FormClass->Name : "(none)"));
  auto* form = static_cast<TForm*>(FormClass->Create(this));
  if (!FMainForm) {
    form->HandleNeeded();
    FMainForm = form;
  }
  return form;
}

void TApplication::ShowMainForm() {
  if (FMainForm) FMainForm->Show();
}
