// shimmer-render: plays a transition between two picture files tick by tick, 20 ms a tick with
// no processing time counted, so the same command always gives the same frames.
#include <algorithm>
#include <cstdio>
#include <memory>

#include "pack/engine/QelFxEffect.h"
#include "pack/image/QelFxBitmap.h"
#include "platform/base/Exceptions.h"
#include "platform/base/ProgramMain.h"
#include "platform/base/Random.h"
#include "platform/base/StrUtils.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Picture.h"
#include "platform/vcl/PngImage.h"
#include "tools/shimmer-render/RenderOptions.h"
#include "tools/shimmer-render/RenderOutput.h"

namespace {

constexpr int kFramesPerSecond = 1000 / 20;

std::unique_ptr<TPicture> LoadPicture(const String& File, const char* What) {
  auto picture = std::make_unique<TPicture>();
  try {
    picture->LoadFromFile(File);
  } catch (const Exception& e) {
    throw ERenderError(String("cannot read ") + What + " picture " + File + ": " + e.Message());
  }
  if (picture->Width() <= 0 || picture->Height() <= 0) {
    throw ERenderError(String(What) + " picture " + File + " is empty");
  }
  return picture;
}

// Pictures without an alpha channel show fully; one with alpha is composed as a plain copy, so
// its alpha reaches the frames.
std::unique_ptr<TQelFxBitmap> LoadFxPicture(const String& File, const char* What) {
  const auto picture = LoadPicture(File, What);
  auto bitmap = std::make_unique<TQelFxBitmap>();
  bitmap->Assign(picture.get());
  if (!dynamic_cast<TPngImage*>(picture->Graphic())) bitmap->SetAlpha(255);
  bitmap->SetAlphaBlend(false);
  return bitmap;
}

bool HasSeeThrough(const TQelFxBitmap& Bitmap) {
  const TQelFxColor* bits = Bitmap.Bits();
  return std::any_of(bits, bits + std::size_t(Bitmap.Width()) * Bitmap.Height(),
                     [](TQelFxColor c) { return (c >> 24) != 255; });
}

// A display name, a special name or a short name, in any letter case, to its listed name.
String ResolveEffect(const String& Name) {
  const int listed = FxEffectNames->IndexOf(Name);
  if (listed >= 0) return FxEffectNames->Get(listed);
  if (TQelFxProcItem* item = FindFxProc(Name); item && FxEffectNames->IndexOf(item->Name()) >= 0) {
    return item->Name();
  }
  if (CompareText(Name, "Bitmap") == 0) return FxBitmapEffectName;
  if (CompareText(Name, "Random") == 0) return FxRandomEffectName;
  throw ERenderError("unknown effect '" + Name + "' (--list shows the names)");
}

class TRenderer {
 public:
  explicit TRenderer(const TRenderOptions& O) : FOptions(O) {
    FAnimation.SetEffect(ResolveEffect(O.Effect));
    FAnimation.SetTime(O.Time);
    FAnimation.SetResolution(O.Resolution);
    FAnimation.SetTileCount(O.TileCount);
    FAnimation.SetRotation(static_cast<TQelFxRotation>(O.Rotation));
    if (!O.MaskFile.empty()) {
      const auto mask = LoadPicture(O.MaskFile, "mask");
      FAnimation.Bitmap()->SetSize(mask->Width(), mask->Height());
      FAnimation.Bitmap()->Canvas()->Draw(0, 0, mask->Graphic());
    } else if (FAnimation.Effect() == FxBitmapEffectName) {
      throw ERenderError("the bitmap animation needs a grey-level picture: --mask FILE");
    }
    FOld = LoadFxPicture(O.OldFile, "old");
    FNew = LoadFxPicture(O.NewFile, "new");
    FTarget = std::make_unique<TBitmap>(FOld->Width(), FOld->Height(), pf32bit);
    FKeepAlpha = HasSeeThrough(*FOld) || HasSeeThrough(*FNew);
  }

  int Run() {
    SetRandSeed(0);  // the random selection picks the same entry every run
    if (FOptions.Raw) {
      std::fprintf(stderr, "%dx%d bgra at %d frames per second\n", FOld->Width(), FOld->Height(), kFramesPerSecond);
    } else if (FOptions.AtPercent < 0) {
      PrepareFrameDirectory(FOptions.Output);
    }
    const int slot = StartFxEffect(FTarget->Canvas(), 0, 0, FOld.get(), FNew.get(), &FAnimation);
    if (!IsFxEffectRunning(slot)) throw ERenderError("the transition cannot start");
    if (FOptions.AtPercent >= 0) {
      // The next tick adds 20 ms and lands exactly on the percent asked for.
      FxSlots[slot].Elapsed = static_cast<float>(FAnimation.Time() * FOptions.AtPercent / 100.0 - 20);
      ProcessFxSlot(slot);
      StopFxEffect(slot);
      WriteFramePng(Shown(), FOptions.Output);
      return 0;
    }
    for (int frame = 1; IsFxEffectRunning(slot); ++frame) {
      ProcessFxSlot(slot);
      if (FOptions.Raw) {
        WriteRawFrame(Shown(), stdout);
      } else {
        WriteFramePng(Shown(), FramePath(FOptions.Output, frame));
      }
    }
    if (FOptions.Raw && std::fflush(stdout) != 0) throw ERenderError("cannot write to standard output");
    return 0;
  }

 private:
  // Opaque pictures give opaque frames, whatever alpha drawing on the way left.
  const TQelFxBitmap& Shown() {
    FShown.Assign(FTarget.get());
    if (!FKeepAlpha) FShown.SetAlpha(255);
    return FShown;
  }

  const TRenderOptions& FOptions;
  TQelFxAnimationRec FAnimation{nullptr};
  std::unique_ptr<TQelFxBitmap> FOld, FNew;
  std::unique_ptr<TBitmap> FTarget;
  TQelFxBitmap FShown;
  bool FKeepAlpha = false;
};

// The image and engine units, taken down also when rendering fails.
struct TUnits {
  TUnits() {
    InitFxImageUnit();
    InitFxEffectUnit();
  }
  ~TUnits() {
    DoneFxEffectUnit();
    FinalizeFxImageUnit();
  }
};

}  // namespace

int main(int argc, char** argv) {
  return RunProgramMain("shimmer-render", [&] {
    const TRenderOptions options = ParseRenderOptions(argc, argv);
    TUnits units;
    if (options.List) {
      for (int i = 0; i < FxEffectNames->Count(); ++i) std::printf("%s\n", FxEffectNames->Get(i).c_str());
      return 0;
    }
    return TRenderer(options).Run();
  }, 2);
}
