// form-program: starts the platform and the pack, shows the main form and runs the loop;
// `form-program --once` plays the first transition by itself and then closes.
#include <string_view>

#include "MainForm.h"
#include "pack/designer/QelFxPackUnits.h"
#include "platform/base/ProgramMain.h"
#include "platform/display/select/DisplaySelect.h"
#include "platform/vcl/Application.h"

int main(int argc, char** argv) {
  const bool once = argc > 1 && std::string_view(argv[1]) == "--once";
  // A failure (no X server, a bad setting) becomes one line on standard error and status 1.
  return RunProgramMain("form-program", [once] {
    // X11 when DISPLAY is set (an unreachable server is an error), headless when it is unset
    // or SHIMMER_DISPLAY=headless.
    const auto display = InstallDefaultDisplay();
    InitApplication();
    {
      const TQelFxPackUnits pack;  // pixel routines, engine, grabbers, animation unit, JPEG
      Application->CreateForm(frmMain);
      frmMain->SetPlayOnce(once);
      Application->Run();
      Application->DestroyComponents();
    }
    DoneApplication();
    return 0;
  });
}
