// The runtime examples program: the platform, the pack's units, the main form and the loop.
#include "d_QelFxRuntime.h"
#include "pack/designer/QelFxPackUnits.h"
#include "platform/base/ProgramMain.h"
#include "platform/display/select/DisplaySelect.h"
#include "platform/vcl/Application.h"

int main() {
  return RunProgramMain("runtime-examples", [] {
    const auto display = InstallDefaultDisplay();
    InitApplication();
    {
      const TQelFxPackUnits pack;
      Application->SetTitle("Runtime Examples");
      Application->CreateForm(frmMain);
      Application->Run();
      Application->DestroyComponents();
    }
    DoneApplication();
    return 0;
  });
}
