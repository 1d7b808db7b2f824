// shimmer-render: plays a transition between two picture files tick by tick, 20 ms a tick with
// no processing time counted, so the same command always gives the same frames.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>

#include "pack/engine/QelFxEffect.h"
#include "pack/image/QelFxBitmap.h"
#include "platform/base/Exceptions.h"
#include "platform/base/ProgramMain.h"
#include "platform/base/Random.h"
#include "platform/base/StrUtils.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Picture.h"
#include "platform/vcl/PngImage.h"
#include "tools/shimmer-render/ApngWriter.h"
#include "tools/shimmer-render/ContactSheet.h"
#include "tools/shimmer-render/RenderOptions.h"
#include "tools/shimmer-render/RenderOutput.h"

namespace {

constexpr int kTickMs = 20, kFramesPerSecond = 1000 / kTickMs;
constexpr int kApngHoldOldMs = 500, kApngHoldNewMs = 1000;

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
    FAnimation.SetEasing(O.Easing);
    FAnimation.SetEasingX1(O.Bezier.X1);
    FAnimation.SetEasingY1(O.Bezier.Y1);
    FAnimation.SetEasingX2(O.Bezier.X2);
    FAnimation.SetEasingY2(O.Bezier.Y2);
    FAnimation.SetSoftness(O.Softness);
    FAnimation.SetInvert(O.Invert);
    FAnimation.SetReverse(O.Reverse);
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
    if (FOptions.AtPercent >= 0) {
      WriteFramePng(FrameAt(FOptions.AtPercent), FOptions.Output);
      return 0;
    }
    if (!FOptions.SheetFile.empty()) WriteSheet();
    if (FOptions.Raw || !FOptions.Output.empty() || !FOptions.ApngFile.empty()) PlayAll();
    return 0;
  }

 private:
  // Every start seeds the generator alike, so the sheet and the frames show the same pick.
  int Start() {
    SetRandSeed(FOptions.Seed);
    const int slot = StartFxEffect(FTarget->Canvas(), 0, 0, FOld.get(), FNew.get(), &FAnimation);
    if (!IsFxEffectRunning(slot)) throw ERenderError("the transition cannot start");
    if (FPlayedName.empty()) {
      FPlayedName = FAnimation.Effect() == FxRandomEffectName ? FxSlots[slot].Item->Name() : FAnimation.Effect();
      if (FAnimation.Effect() == FxRandomEffectName) {
        std::fprintf(stderr, "shimmer-render: seed %u picks %s\n", FOptions.Seed, FPlayedName.c_str());
      }
    }
    return slot;
  }

  const TQelFxBitmap& FrameAt(int Percent) {
    const int slot = Start();
    // The next tick adds 20 ms and lands exactly on the percent asked for.
    FxSlots[slot].Elapsed = static_cast<float>(FAnimation.Time() * Percent / 100.0 - 20);
    ProcessFxSlot(slot);
    StopFxEffect(slot);
    return Shown();
  }

  void WriteSheet() {
    std::unique_ptr<TContactSheet> sheet;
    for (std::size_t i = 0; i < SheetPercents.size(); ++i) {
      const TQelFxBitmap& frame = FrameAt(SheetPercents[i]);
      if (!sheet) sheet = std::make_unique<TContactSheet>(SheetTitle(), frame.Width(), frame.Height());
      sheet->Place(static_cast<int>(i), frame);
    }
    WriteFramePng(sheet->Picture(), FOptions.SheetFile);
  }

  String SheetTitle() const {
    if (FAnimation.Effect() != FxRandomEffectName) return FPlayedName;
    return FPlayedName + " (random selection, seed " + std::to_string(FOptions.Seed) + ")";
  }

  // Every frame at 20 ms a tick; the animated PNG also holds the old picture before them and the
  // last frame after them, so that it reads well when it loops.
  void PlayAll() {
    if (FOptions.Raw) {
      std::fprintf(stderr, "%dx%d bgra at %d frames per second\n", FOld->Width(), FOld->Height(), kFramesPerSecond);
    } else if (!FOptions.Output.empty()) {
      PrepareFrameDirectory(FOptions.Output);
    }
    TApngWriter apng;
    if (!FOptions.ApngFile.empty()) {
      FShown.Assign(FOld.get());
      apng.AddFrame(FShown, kApngHoldOldMs);
    }
    const int slot = Start();
    for (int frame = 1; IsFxEffectRunning(slot); ++frame) {
      ProcessFxSlot(slot);
      const TQelFxBitmap& shown = Shown();
      if (FOptions.Raw) WriteRawFrame(shown, stdout);
      if (!FOptions.Output.empty()) WriteFramePng(shown, FramePath(FOptions.Output, frame));
      if (!FOptions.ApngFile.empty()) apng.AddFrame(shown, IsFxEffectRunning(slot) ? kTickMs : kApngHoldNewMs);
    }
    if (FOptions.Raw && std::fflush(stdout) != 0) throw ERenderError("cannot write to standard output");
    if (!FOptions.ApngFile.empty()) WriteBytesFile(apng.Bytes(), FOptions.ApngFile);
  }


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
  String FPlayedName;  // the effect shown: for the random selection, the one it picked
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
    if (options.Help) {
      std::fputs(RenderUsage, stdout);
      return 0;
    }
    if (options.ListEasings) {
      for (const String& name : FxEasingNames()) std::printf("%s\n", name.c_str());
      return 0;
    }
    TUnits units;
    if (options.List) {
      for (int i = 0; i < FxEffectNames->Count(); ++i) std::printf("%s\n", FxEffectNames->Get(i).c_str());
      return 0;
    }
    return TRenderer(options).Run();
  }, 2);
}
