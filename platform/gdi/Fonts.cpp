// Logical font objects: creation, description, the stock fonts and the DC's current font.
#include <cstring>

#include "platform/base/Exceptions.h"
#include "platform/gdi/FontObject.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiText.h"

namespace {

// Turns LOGFONT records into font objects behind handles. CreateFont packs its arguments into a
// record and passes it through CreateFontIndirect to AddFont, which also builds the stock fonts.
// The rendering instance is acquired before the object is registered, so a failure leaves no
// handle behind and the caller gets an empty HFONT. DCFont leads back from a DC to the object.
HFONT AddFont(const LOGFONT& lf, bool stock) {
  auto font = std::make_unique<TFontObject>();
  // Kept as requested, so Describe reports the face asked for, not the one matched.
  font->Log = lf;
  try {
    font->Instance = AcquireFontInstance(lf);
  } catch (const Exception&) {
    return HFONT();  // no installed font can be opened
  }
  font->Stock = stock;
  return HFONT(GdiAddObject(std::move(font)));
}

LOGFONT StockLogFont(const char* face, LONG height, LONG weight, BYTE pitch) {
  LOGFONT lf;
  lf.lfHeight = height;
  lf.lfWeight = weight;
  lf.lfPitchAndFamily = pitch;
  SetLogFontFace(lf, face);
  return lf;
}

}  // namespace

void GdiCreateStockFonts(HGDIOBJ* table) {
  // The proportional stock fonts are all MS Sans Serif 8 points, the look of classic dialogs.
  const struct {
    int Index;
    LOGFONT Log;
  } fonts[] = {
      {SYSTEM_FONT, StockLogFont("MS Sans Serif", -11, FW_NORMAL, VARIABLE_PITCH | FF_SWISS)},
      {DEFAULT_GUI_FONT, StockLogFont("MS Sans Serif", -11, FW_NORMAL, VARIABLE_PITCH | FF_SWISS)},
      {ANSI_VAR_FONT, StockLogFont("MS Sans Serif", -11, FW_NORMAL, VARIABLE_PITCH | FF_SWISS)},
      {DEVICE_DEFAULT_FONT, StockLogFont("MS Sans Serif", -11, FW_NORMAL, VARIABLE_PITCH | FF_SWISS)},
      {ANSI_FIXED_FONT, StockLogFont("Courier New", -13, FW_NORMAL, FIXED_PITCH | FF_MODERN)},
      {OEM_FIXED_FONT, StockLogFont("Courier New", -13, FW_NORMAL, FIXED_PITCH | FF_MODERN)},
      {SYSTEM_FIXED_FONT, StockLogFont("Courier New", -13, FW_NORMAL, FIXED_PITCH | FF_MODERN)},
  };
  // A font that fails to load leaves an empty handle in its slot and the loop goes on.
  for (const auto& f : fonts)
    table[f.Index] = AddFont(f.Log, true);
}

// A null buffer asks for the size, 92. Otherwise the copy is cut to the smaller size: 60 bytes
// hold the 28 before the face name and 32 of the name, possibly without a terminator.
int TFontObject::Describe(int size, void* buffer) const {
  if (!buffer) return sizeof(LOGFONT);
  const int n = std::min<int>(size, sizeof(LOGFONT));
  if (n <= 0) return 0;
  std::memcpy(buffer, &Log, n);
  return n;
}

// Looks the handle up on every call, so one that no longer finds a font falls through to
// SYSTEM_FONT.
TFontObject* DCFont(TDcObject& dc) {
  if (auto* font = GdiFind<TFontObject>(dc.State.Font)) return font;
  return GdiFind<TFontObject>(GetStockObject(SYSTEM_FONT));
}

HFONT CreateFontIndirect(const LOGFONT* lf) { return lf ? AddFont(*lf, false) : HFONT(); }

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight,
                 DWORD italic, DWORD underline, DWORD strikeOut, DWORD charSet,
                 DWORD outPrecision, DWORD clipPrecision, DWORD quality, DWORD pitchAndFamily,
                 const String& face) {
  LOGFONT lf;
  lf.lfHeight = height;
  lf.lfWidth = width;
  lf.lfEscapement = escapement;
  lf.lfOrientation = orientation;
  lf.lfWeight = weight;
  // Tested rather than cast, since a cast to BYTE would turn 256 into 0.
  lf.lfItalic = italic ? 1 : 0;
  lf.lfUnderline = underline ? 1 : 0;
  lf.lfStrikeOut = strikeOut ? 1 : 0;
  lf.lfCharSet = static_cast<BYTE>(charSet);
  lf.lfOutPrecision = static_cast<BYTE>(outPrecision);
  lf.lfClipPrecision = static_cast<BYTE>(clipPrecision);
  lf.lfQuality = static_cast<BYTE>(quality);
  lf.lfPitchAndFamily = static_cast<BYTE>(pitchAndFamily);
  SetLogFontFace(lf, face);
  return CreateFontIndirect(&lf);
}
