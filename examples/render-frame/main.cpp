// render-frame: renders one frame of a transition between two pictures of the same size to a
// PNG file, without a window: render-frame OLD NEW EFFECT PERCENT OUT.png
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "pack/engine/QelFxEffect.h"
#include "pack/image/QelFxBitmap.h"
#include "platform/base/Exceptions.h"
#include "platform/base/ProgramMain.h"
#include "platform/vcl/Picture.h"
#include "platform/vcl/PngImage.h"

namespace {

constexpr int kTickMs = 20;  // the engine moves a transition on by 20 ms a tick

void LoadPicture(const char* File, TQelFxBitmap& Bitmap) {
  TPicture picture;
  picture.LoadFromFile(File);
  Bitmap.Assign(&picture);
  Bitmap.SetAlpha(255);  // shown fully
}

// Start-up and shutdown of the two units, in this order (also when rendering fails).
struct TEngineUnits {
  TEngineUnits() {
    InitFxImageUnit();
    InitFxEffectUnit();
  }
  ~TEngineUnits() {
    DoneFxEffectUnit();
    FinalizeFxImageUnit();
  }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 6) {
    std::fprintf(stderr, "usage: render-frame OLD NEW EFFECT PERCENT OUT.png\n");
    return 2;
  }
  return RunProgramMain("render-frame", [&] {
    const TEngineUnits units;
    TQelFxBitmap oldPicture, newPicture;
    LoadPicture(argv[1], oldPicture);
    LoadPicture(argv[2], newPicture);
    if (oldPicture.Width() != newPicture.Width() || oldPicture.Height() != newPicture.Height()) {
      throw Exception("the two pictures differ in size");
    }
    const int percent = std::atoi(argv[4]);
    if (percent < 0 || percent > 100) throw Exception("the percentage is outside 0..100");

    // The settings of the transition: an effect name as FxEffectNames spells it (any letter
    // case), 400 ms.
    TQelFxAnimationRec settings(nullptr);
    if (FxEffectNames->IndexOf(argv[3]) < 0) throw Exception(String("unknown effect ") + argv[3]);
    settings.SetEffect(argv[3]);
    settings.SetTime(400);

    // The frames go onto the canvas of a bitmap, which starts out as the old picture.
    TBitmap frame(oldPicture.Width(), oldPicture.Height(), pf24bit);
    oldPicture.Draw(frame.Canvas(), 0, 0);
    const int slot = StartFxEffect(frame.Canvas(), 0, 0, &oldPicture, &newPicture, &settings);
    if (!IsFxEffectRunning(slot)) throw Exception("the transition cannot start");
    // No message loop here: the frames are stepped by hand, one tick at a time.
    const int ticks = static_cast<int>(std::lround(settings.Time() * percent / 100.0 / kTickMs));
    for (int tick = 0; tick < ticks && IsFxEffectRunning(slot); ++tick) ProcessFxSlot(slot);
    StopFxEffect(slot);

    TPngImage png;
    png.Assign(&frame);
    png.SaveToFile(argv[5]);
    std::printf("%s: %d x %d, %s at %d%%\n", argv[5], png.Width(), png.Height(), settings.Effect().c_str(),
                percent);
    return 0;
  });
}
