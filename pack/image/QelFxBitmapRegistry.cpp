// FxBitmapRegistry: a case-sensitive, unsorted hashed string list keyed by DC handle text.
#include "pack/image/QelFxBitmapRegistry.h"

#include <string>

#include "pack/image/QelFxBitmap.h"
#include "pack/image/QelFxHash.h"

namespace {

// A plain pointer, not a static object: bitmaps that outlive the registry (static ones
// destroyed late) must still see it as null rather than as a destroyed object.
TFasterHashedStringList* gRegistry = nullptr;

struct TRegistryFreer {
  ~TRegistryFreer() { FreeFxBitmapRegistry(); }
} gRegistryFreer;

}  // namespace

TFasterHashedStringList* FxBitmapRegistry() { return gRegistry; }

void RegisterFxBitmap(TQelFxBitmap* Bitmap) {
  if (!gRegistry) {
    gRegistry = new TFasterHashedStringList();
    gRegistry->SetCaseSensitive(true);
  }
  gRegistry->AddObject(std::to_string(Bitmap->DC().Value), Bitmap);
}

void UnregisterFxBitmap(TQelFxBitmap* Bitmap) {
  if (!gRegistry) return;
  const int index = gRegistry->IndexOfDC(Bitmap->DC().Value);
  if (index >= 0) gRegistry->Delete(index);
}

TQelFxBitmap* FindFxBitmap(HDC ADC) {
  if (!gRegistry || !ADC) return nullptr;
  const int index = gRegistry->IndexOfDC(ADC.Value);
  return index >= 0 ? static_cast<TQelFxBitmap*>(gRegistry->Objects(index)) : nullptr;
}

void FreeFxBitmapRegistry() {
  delete gRegistry;
  gRegistry = nullptr;
}
