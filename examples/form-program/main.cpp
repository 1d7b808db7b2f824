// The form program: the platform, the pack's units, one form; with --once it plays its
// transition and closes, otherwise it runs until the form is closed.
#include <cstdio>
#include <cstring>

#include "MainForm.h"
#include "pack/components/QelFxAnimation.h"
#include "pack/designer/QelFxPackUnits.h"
#include "platform/base/ProgramMain.h"
#include "platform/display/select/DisplaySelect.h"
#include "platform/vcl/Application.h"

int main(int argc, char** argv) {
  const bool once = argc > 1 && std::strcmp(argv[1], "--once") == 0;
  return RunProgramMain("form-program", [&] {
    const auto display = InstallDefaultDisplay();
    InitApplication();
    {
      const TQelFxPackUnits pack;
      Application->CreateForm(frmMain);
      frmMain->Show();
      Application->ProcessMessages();
      frmMain->PlayTransition();
      std::printf("played %s\n", frmMain->Animation->Effect().c_str());
      if (!once) Application->Run();
      Application->DestroyComponents();
    }
    DoneApplication();
    return 0;
  });
}
