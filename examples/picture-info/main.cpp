// picture-info: loads a BMP, JPEG or PNG picture into an effect bitmap, prints its size and a
// checksum of its colours, and with a second file name writes the picture out as a BMP file.
#include <cstdint>
#include <cstdio>

#include "pack/image/QelFxBitmap.h"
#include "platform/base/ProgramMain.h"
#include "platform/vcl/Picture.h"

namespace {

// FNV-1a over the blue, green and red bytes of every pixel, top row first, left to right.
std::uint32_t ColourChecksum(const TQelFxBitmap& Bitmap) {
  std::uint32_t hash = 2166136261u;
  for (int y = 0; y < Bitmap.Height(); ++y) {
    const TQelFxColor* row = Bitmap.GetScanLine(y);
    for (int x = 0; x < Bitmap.Width(); ++x) {
      for (int shift = 0; shift < 24; shift += 8) {
        hash = (hash ^ ((row[x] >> shift) & 0xFF)) * 16777619u;
      }
    }
  }
  return hash;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: picture-info PICTURE [OUT.bmp]\n");
    return 2;
  }
  // An unreadable or unknown picture becomes "picture-info: <why>" and status 1.
  return RunProgramMain("picture-info", [&] {
    // The image unit picks the pixel routines (SSE2, AVX2 or plain) the effect bitmap uses.
    InitFxImageUnit();
    struct TImageUnit { ~TImageUnit() { FinalizeFxImageUnit(); } } imageUnit;

    TPicture picture;
    picture.LoadFromFile(argv[1]);  // the file's extension chooses the format
    TQelFxBitmap bitmap;
    bitmap.Assign(&picture);
    std::printf("%s: %d x %d, colour checksum %08x\n", argv[1], bitmap.Width(), bitmap.Height(),
                ColourChecksum(bitmap));
    if (argc == 3) bitmap.SaveToBitmapFile(argv[2]);
    return 0;
  });
}
