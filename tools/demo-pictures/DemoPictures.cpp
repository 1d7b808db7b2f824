// demo-pictures <directory> [--lossless]: draws the pictures the demonstration programs' forms
// store and writes them there: splash.jpg, splash-mask.bmp, animation.bmp, image-0.jpg ..
// image-2.jpg; --lossless also writes the scenes as image-0.bmp .. image-2.bmp, without JPEG's loss.
#include <cstdio>
#include <filesystem>
#include <string>

#include "platform/base/ProgramMain.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/JpegImage.h"
#include "tools/demo-pictures/DemoPictureSet.h"

namespace {

void SaveJpeg(TBitmap* bitmap, const std::filesystem::path& file) {
  TJPEGImage jpeg;
  jpeg.SetCompressionQuality(92);
  jpeg.Assign(bitmap);
  jpeg.SaveToFile(file.string());
}

}  // namespace

int main(int argc, char** argv) {
  const bool lossless = argc == 3 && std::string(argv[2]) == "--lossless";
  if (argc != 2 && !lossless) {
    std::fprintf(stderr, "usage: demo-pictures <output directory> [--lossless]\n");
    return 2;
  }
  return RunProgramMain("demo-pictures", [&] {
    std::filesystem::path dir = argv[1];
    std::filesystem::create_directories(dir);
    SaveJpeg(DrawSplash().get(), dir / "splash.jpg");
    DrawSplashMask()->SaveToFile((dir / "splash-mask.bmp").string());
    DrawAnimationMap()->SaveToFile((dir / "animation.bmp").string());
    for (int i = 0; i < kSceneCount; ++i) {
      const auto scene = DrawScene(i);
      const std::string name = "image-" + std::to_string(i);
      SaveJpeg(scene.get(), dir / (name + ".jpg"));
      if (lossless) scene->SaveToFile((dir / (name + ".bmp")).string());
    }
    return 0;
  });
}
