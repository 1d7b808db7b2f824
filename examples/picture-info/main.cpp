// Reads a picture file (BMP, JPEG or PNG) into an effect bitmap and prints its size and the
// colour of its top left pixel.
#include <cstdio>

#include "pack/image/QelFxBitmap.h"
#include "platform/base/ProgramMain.h"
#include "platform/vcl/Picture.h"

int main(int argc, char** argv) {
  return RunProgramMain("picture-info", [&] {
    if (argc != 2) {
      std::fprintf(stderr, "usage: picture-info FILE\n");
      return 2;
    }
    TPicture picture;
    picture.LoadFromFile(argv[1]);
    TQelFxBitmap bitmap;
    bitmap.Assign(&picture);
    std::printf("%d x %d, top left %06x\n", bitmap.Width(), bitmap.Height(),
                unsigned(bitmap.GetPixel(0, 0) & 0xFFFFFF));
    return 0;
  });
}
