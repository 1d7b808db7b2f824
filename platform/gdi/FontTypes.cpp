// Helpers of the logical-font record.
#include "platform/gdi/FontTypes.h"

#include <cstring>

// Moves face names between String and the fixed array; an overlong name backs up from byte 63
// until the first byte dropped starts a character.
void SetLogFontFace(LOGFONT& lf, const String& face) {
  std::size_t n = face.size();
  if (n > LF_FACESIZE - 1) {
    n = LF_FACESIZE - 1;
    while (n > 0 && (static_cast<unsigned char>(face[n]) & 0xC0) == 0x80) --n;  // continuation byte
  }
  // Clearing the whole array also supplies the terminator, as n never exceeds 63.
  std::memset(lf.lfFaceName, 0, sizeof lf.lfFaceName);
  std::memcpy(lf.lfFaceName, face.data(), n);
}

String LogFontFace(const LOGFONT& lf) { return String(lf.lfFaceName, strnlen(lf.lfFaceName, LF_FACESIZE)); }
