// The process's FreeType library handle, shared by every font instance.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

// Created on first use and kept for the life of the process, so that faces released late in
// shutdown (stock fonts in handle tables) still find it.
FT_Library FontLibrary();
