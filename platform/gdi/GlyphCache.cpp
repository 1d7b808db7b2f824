// Rendering glyph coverage with FreeType, cached per font instance.
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include FT_SYNTHESIS_H

#include <cstring>

#include "platform/gdi/FontInstance.h"
#include "platform/gdi/FontLibrary.h"

// Turns a glyph index into 8-bit coverage on first use and returns the cached bitmap afterwards.
// The cache entry is created before loading, so a glyph that fails is remembered as empty and not
// tried again. Outline changes come before rendering, because they have no effect on finished
// pixels.
const TGlyphBitmap& TFontInstance::Glyph(unsigned glyph) {
  auto it = FGlyphs.find(glyph);
  if (it != FGlyphs.end()) return it->second;
  TGlyphBitmap& bitmap = FGlyphs[glyph];  // an empty bitmap stands for a glyph that fails to load
  if (FT_Load_Glyph(FFace, glyph, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP) != 0) return bitmap;
  FT_GlyphSlot slot = FFace->glyph;
  if (slot->format == FT_GLYPH_FORMAT_OUTLINE) {
    if (FBoldStrength) FT_Outline_EmboldenXY(&slot->outline, FBoldStrength, 0);
    if (FFile.SynthItalic) FT_GlyphSlot_Oblique(slot);
  }
  if (FT_Render_Glyph(slot, FMono ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL) != 0) return bitmap;
  const FT_Bitmap& src = slot->bitmap;
  bitmap.Left = slot->bitmap_left;
  bitmap.Top = slot->bitmap_top;
  bitmap.Width = static_cast<int>(src.width);
  bitmap.Height = static_cast<int>(src.rows);
  bitmap.Coverage.resize(static_cast<std::size_t>(bitmap.Width) * bitmap.Height);
  for (int y = 0; y < bitmap.Height; ++y) {
    // Source rows lie pitch bytes apart, which can exceed the width because of padding, so each
    // row is copied separately.
    const unsigned char* row = src.buffer + static_cast<std::ptrdiff_t>(y) * src.pitch;
    std::uint8_t* dst = bitmap.Coverage.data() + static_cast<std::size_t>(y) * bitmap.Width;
    if (src.pixel_mode == FT_PIXEL_MODE_MONO) {
      // Mono rows pack eight pixels per byte, leftmost in the top bit: x = 10 tests row[1] with
      // 0x20. Expanding to 0 or 255 gives both modes one coverage format.
      for (int x = 0; x < bitmap.Width; ++x) dst[x] = (row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0;
    } else {
      std::memcpy(dst, row, bitmap.Width);
    }
  }
  return bitmap;
}
