// Loading the effect bitmap from a bitmap resource of a module file read as data.
#include <algorithm>
#include <vector>

#include "pack/image/QelFxBitmap.h"
#include "platform/base/Exceptions.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/Modules.h"
#include "platform/gdi/ResourceStream.h"
#include "platform/kernel/ResourceModules.h"
#include "platform/vcl/BitmapResource.h"

namespace {

// The data-file module, freed on every way out.
class TDataFileModule {
 public:
  // The kernel's loader reports why a file is no module (EFOpenError, EInvalidImage).
  explicit TDataFileModule(const String& fileName) : FHandle(LoadResourceModule(fileName)) {}
  ~TDataFileModule() { FreeLibrary(FHandle); }
  TDataFileModule(const TDataFileModule&) = delete;
  TDataFileModule& operator=(const TDataFileModule&) = delete;
  HMODULE Handle() const { return FHandle; }

 private:
  HMODULE FHandle;
};

// The bit count of the resource's information header: 16-bit at offset 14, or at offset 10 in
// the 12-byte core header.
int ResourceBitCount(HMODULE module, const String& name) {
  TResourceStream stream(module, name, RT_BITMAP);
  BYTE sizeBytes[4];
  stream.ReadBuffer(sizeBytes, 4);
  const std::uint32_t n = std::uint32_t(sizeBytes[0]) | (std::uint32_t(sizeBytes[1]) << 8) |
                          (std::uint32_t(sizeBytes[2]) << 16) | (std::uint32_t(sizeBytes[3]) << 24);
  if ((n != 12 && n < 16) || n > stream.Size())
    throw EInvalidGraphic(Format("Bitmap resource %s has an invalid header size", name.c_str()));
  std::vector<BYTE> header(n);
  std::copy_n(sizeBytes, 4, header.begin());
  stream.ReadBuffer(header.data() + 4, std::int64_t(n) - 4);
  const std::size_t at = n == 12 ? 10 : 14;
  return header[at] | (header[at + 1] << 8);
}

}  // namespace

void TQelFxBitmap::LoadFromResource(const String& ResFileName, const String& ResName) {
  TDataFileModule module(ResFileName);
  TBitmap picture;
  if (ResourceBitCount(module.Handle(), ResName) == 32) {
    LoadBitmapFromResourceName(&picture, module.Handle(), ResName);
  } else if (HBITMAP device = LoadBitmap(module.Handle(), ResName.c_str())) {
    picture.SetHandle(device);
  } else {
    LoadBitmapFromResourceName(&picture, module.Handle(), ResName);
  }
  Assign(&picture);
}
