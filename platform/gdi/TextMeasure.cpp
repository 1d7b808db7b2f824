// Measuring with the DC's font: text extents, text metrics and the face name.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "platform/gdi/FontObject.h"
#include "platform/gdi/GdiText.h"
#include "platform/base/Utf8.h"

// Answers measuring calls from the font selected in a DC: each function looks up the DC, gets its
// font through DCFont and reads widths, metrics or the face name from it, failing with FALSE or 0
// when either is missing. Text is decoded from UTF-8 first, so the per-character results count
// code points, not bytes.
BOOL GetTextExtentPoint32(HDC hdc, const String& text, int count, SIZE* size) {
  TDcObject* dc = GdiFindDC(hdc);
  TFontObject* font = dc ? DCFont(*dc) : nullptr;
  if (!font || !size) return FALSE;
  size->cx = font->Instance->Width(Utf8ToCodePoints(text, count));
  size->cy = font->Instance->Metrics().tmHeight;
  return TRUE;
}

BOOL GetTextExtentExPoint(HDC hdc, const String& text, int count, int maxExtent, int* fit, int* dx,
                          SIZE* size) {
  TDcObject* dc = GdiFindDC(hdc);
  TFontObject* font = dc ? DCFont(*dc) : nullptr;
  if (!font) return FALSE;
  const std::u32string codes = Utf8ToCodePoints(text, count);
  std::vector<int> adv;
  font->Instance->Advances(codes, adv);
  std::int64_t extent = 0;
  int fitting = 0;
  // Runs on past maxExtent, because dx and size cover the whole text and only the fit is limited.
  // Advances 5, 6, 7 with a limit of 12 give dx 5, 11, 18, a fit of 2 and a width of 18.
  for (std::size_t i = 0; i < adv.size(); ++i) {
    extent += adv[i];
    if (extent <= maxExtent) fitting = int(i) + 1;
    if (dx) dx[i] = int(std::min<std::int64_t>(extent, std::numeric_limits<int>::max()));
  }
  if (fit) *fit = fitting;
  if (size) *size = {int(std::min<std::int64_t>(extent, std::numeric_limits<int>::max())),
                     int(font->Instance->Metrics().tmHeight)};
  return TRUE;
}

BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* tm) {
  TDcObject* dc = GdiFindDC(hdc);
  TFontObject* font = dc ? DCFont(*dc) : nullptr;
  if (!font || !tm) return FALSE;
  *tm = font->Instance->Metrics();
  // Both flags come from the font's log record, which DrawCodePoints also consults when it draws
  // the lines.
  tm->tmUnderlined = font->Log.lfUnderline ? 1 : 0;
  tm->tmStruckOut = font->Log.lfStrikeOut ? 1 : 0;
  return TRUE;
}

int GetTextFace(HDC hdc, int size, char* buffer) {
  TDcObject* dc = GdiFindDC(hdc);
  TFontObject* font = dc ? DCFont(*dc) : nullptr;
  if (!font) return 0;
  const String face = LogFontFace(font->Log);
  // This answer counts the terminating zero; the one for a filled buffer does not.
  if (!buffer) return static_cast<int>(face.size()) + 1;
  if (size <= 0) return 0;
  // One byte is kept for the terminator. If the cut falls inside a UTF-8 sequence, the loop steps
  // back to its lead byte and drops the character whole: a one-byte and a two-byte character with
  // size 3 start at n = 2 and end at 1.
  std::size_t n = std::min<std::size_t>(face.size(), std::size_t(size) - 1);
  while (n > 0 && n < face.size() && (static_cast<unsigned char>(face[n]) & 0xC0) == 0x80) --n;
  std::memcpy(buffer, face.data(), n);
  buffer[n] = '\0';
  return static_cast<int>(n);
}
