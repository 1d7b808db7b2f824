// Renders the frame halfway through a transition from a red to a blue picture into a PNG file.
#include <cstdio>

#include "pack/engine/QelFxEffect.h"
#include "pack/image/QelFxBitmap.h"
#include "platform/base/ProgramMain.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/PngImage.h"

int main(int argc, char** argv) {
  return RunProgramMain("render-frame", [&] {
    if (argc != 3) {
      std::fprintf(stderr, "usage: render-frame EFFECT OUT.png\n");
      return 2;
    }
    InitFxImageUnit();
    InitFxEffectUnit();
    TQelFxBitmap from, to;
    from.SetSize(64, 48);
    from.FillRect(Rect(0, 0, 64, 48), 0xFFFF0000u);
    to.SetSize(64, 48);
    to.FillRect(Rect(0, 0, 64, 48), 0xFF0000FFu);
    TQelFxAnimationRec settings{nullptr};
    settings.SetEffect(argv[1]);
    settings.SetTime(400);
    TBitmap target(64, 48, pf32bit);
    const int slot = StartFxEffect(target.Canvas(), 0, 0, &from, &to, &settings);
    // Ten ticks of 20 ms: halfway through the 400 ms.
    for (int tick = 0; tick < 10 && IsFxEffectRunning(slot); ++tick) ProcessFxSlot(slot);
    StopFxEffect(slot);
    TPngImage png;
    png.Assign(&target);
    png.SaveToFile(argv[2]);
    std::printf("%s at 50%%: %s\n", settings.Effect().c_str(), argv[2]);
    DoneFxEffectUnit();
    FinalizeFxImageUnit();
    return 0;
  });
}
