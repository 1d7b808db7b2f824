// The shared FreeType library handle.
#include "platform/gdi/FontLibrary.h"

#include "platform/base/Exceptions.h"

// Initialises FreeType once in a function-local static; if that throws, the next call tries again.
FT_Library FontLibrary() {
  static FT_Library library = [] {
    FT_Library lib = nullptr;
    if (FT_Init_FreeType(&lib) != 0) throw EOutOfResources("Cannot initialise the font renderer.");
    return lib;
  }();
  return library;
}
