// components: the pack's form and image components and a transition on a paint box;
// `components --once` plays each transition once by itself and then closes.
#include <string_view>

#include "ComponentsForm.h"
#include "pack/designer/QelFxPackUnits.h"
#include "platform/base/ProgramMain.h"
#include "platform/display/select/DisplaySelect.h"
#include "platform/vcl/Application.h"

int main(int argc, char** argv) {
  const bool once = argc > 1 && std::string_view(argv[1]) == "--once";
  return RunProgramMain("components", [once] {
    const auto display = InstallDefaultDisplay();
    InitApplication();
    {
      const TQelFxPackUnits pack;
      Application->CreateForm(frmComponents);
      frmComponents->SetPlayOnce(once);
      Application->Run();
      Application->DestroyComponents();
    }
    DoneApplication();
    return 0;
  });
}
