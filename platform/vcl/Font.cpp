// TFont properties, its published table and the lazily created font handle.
#include "platform/vcl/Font.h"

#include <cstring>

#include "platform/base/MathUtils.h"
#include "platform/base/Publisher.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiText.h"

// Stores a font's attributes and builds the platform font from them when Handle is first called.
// Most setters ignore an equal value and otherwise store it and call Changed; SetColor raises only
// OnChange. The handle belongs to this object and is kept until FreeHandle deletes it.
SK_PUBLISH(TFont) {
  p.Int("Charset", &T::Charset, &T::SetCharset, 1);
  p.Int("Color", &T::Color, &T::SetColor, clWindowText).Idents(ColorIdentMap());
  p.Int("Height", &T::Height, &T::SetHeight);
  p.String("Name", &T::Name, &T::SetName);
  p.Enum("Pitch", &T::Pitch, &T::SetPitch, {"fpDefault", "fpVariable", "fpFixed"}, fpDefault);
  p.Set("Style", &T::Style, &T::SetStyle, {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"},
        TFontStyles());
}

// Freed here because a virtual call from the base destructor would no longer reach this class's
// FreeHandle.
TFont::~TFont() { FreeHandle(); }

// Copies the attributes but not the handle, so two fonts never own the same one. Writing the
// fields directly reports a single change instead of one per attribute.
void TFont::Assign(TPersistent* Source) {
  if (auto* f = dynamic_cast<TFont*>(Source)) {
    FName = f->FName;
    FHeight = f->FHeight;
    FStyle = f->FStyle;
    FColor = f->FColor;
    FCharset = f->FCharset;
    FPitch = f->FPitch;
    FPixelsPerInch = f->FPixelsPerInch;
    Changed();
    return;
  }
  inherited::Assign(Source);
}

void TFont::SetName(const String& value) {
  if (value.empty() || value == FName) return;
  FName = value;
  Changed();
}

void TFont::SetHeight(int value) {
  if (value == FHeight) return;
  FHeight = value;
  Changed();
}

// At 96 pixels per inch a height of -11 gives 8 points (8.25 rounded), and SetSize(8) gives -11
// again (10.67 rounded).
int TFont::Size() const { return -MulDiv(FHeight, 72, FPixelsPerInch); }

void TFont::SetSize(int value) { SetHeight(-MulDiv(value, FPixelsPerInch, 72)); }

void TFont::SetStyle(TFontStyles value) {
  if (value == FStyle) return;
  FStyle = value;
  Changed();
}

void TFont::SetColor(TColor value) {
  if (value == FColor) return;
  FColor = value;
  // The colour is not part of the font handle; only the owner needs to know.
  if (OnChange) OnChange(this);
}

void TFont::SetCharset(TFontCharset value) {
  if (value == FCharset) return;
  FCharset = value;
  Changed();
}

void TFont::SetPitch(TFontPitch value) {
  if (value == FPitch) return;
  FPitch = value;
  Changed();
}

HFONT TFont::Handle() {
  if (!FHandle) {
    LOGFONT lf;
    lf.lfHeight = FHeight;
    lf.lfWeight = FStyle.Contains(fsBold) ? FW_BOLD : FW_NORMAL;
    lf.lfItalic = FStyle.Contains(fsItalic);
    lf.lfUnderline = FStyle.Contains(fsUnderline);
    lf.lfStrikeOut = FStyle.Contains(fsStrikeOut);
    lf.lfCharSet = FCharset;
    lf.lfPitchAndFamily = FPitch == fpFixed ? FIXED_PITCH : FPitch == fpVariable ? VARIABLE_PITCH : DEFAULT_PITCH;
    SetLogFontFace(lf, FName);
    FHandle = CreateFontIndirect(&lf);
  }
  return FHandle;
}

void TFont::SetHandle(HFONT value) {
  LOGFONT lf;
  // A null handle, or an object that does not yield a full LOGFONT, leaves the font as it was.
  if (!value || GetObject(value, sizeof lf, &lf) != static_cast<int>(sizeof lf)) return;
  FName = LogFontFace(lf);
  FHeight = lf.lfHeight;
  TFontStyles style;
  // Only bold or not survives: other weights become FW_BOLD or FW_NORMAL when Handle builds the
  // font.
  if (lf.lfWeight >= FW_BOLD) style.Include(fsBold);
  if (lf.lfItalic) style.Include(fsItalic);
  if (lf.lfUnderline) style.Include(fsUnderline);
  if (lf.lfStrikeOut) style.Include(fsStrikeOut);
  FStyle = style;
  FCharset = lf.lfCharSet;
  // The low two bits hold the pitch; the family bits above them are dropped.
  int pitch = lf.lfPitchAndFamily & 3;
  FPitch = pitch == FIXED_PITCH ? fpFixed : pitch == VARIABLE_PITCH ? fpVariable : fpDefault;
  Changed();
}

void TFont::FreeHandle() {
  if (FHandle) DeleteObject(FHandle);
  // Clearing the field makes the next Handle call build a new font and prevents a second delete.
  FHandle = HFONT();
}
