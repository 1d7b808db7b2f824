// A plain form of the toolkit and nothing else: the reference that the start-up timing
// (startup_time) compares the demonstration programs with.
#include "platform/display/select/DisplaySelect.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Forms.h"

int main() {
  const auto display = InstallDefaultDisplay();
  InitApplication();
  TForm* form = Application->CreateForm(TForm::StaticClass());
  form->SetCaption("Plain form");
  form->SetPosition(poScreenCenter);
  Application->Run();
  DoneApplication();
  return 0;
}
