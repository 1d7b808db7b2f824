// The showcase program: the platform, the pack's units, the main form (which shows the splash
// while it is created), the About box, and the message loop.
#include <memory>

#include "d_QelFxAboutDlg.h"
#include "d_QelFxMain.h"
#include "pack/designer/QelFxPackUnits.h"
#include "platform/base/ProgramMain.h"
#include "platform/display/select/DisplaySelect.h"
#include "platform/vcl/Application.h"

int main() {
  return RunProgramMain("showcase", [] {
    const auto display = InstallDefaultDisplay();
    InitApplication();
    {
      const TQelFxPackUnits pack;
      Application->SetTitle("Qel Shimmerkit Demo");
      Application->CreateForm(frmMain);
      Application->CreateForm(frmAbout);
      Application->Run();
      Application->DestroyComponents();
    }
    DoneApplication();
    return 0;
  });
}
