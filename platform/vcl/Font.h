// TFont: face name, height or point size, style, colour, character set and pitch of a text
// font, with the platform font handle created lazily from them.
#pragma once

#include "platform/base/SmallSet.h"
#include "platform/gdi/GdiTypes.h"
#include "platform/vcl/Colors.h"
#include "platform/vcl/GraphicsObject.h"

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyle>;
enum TFontPitch { fpDefault, fpVariable, fpFixed };
using TFontCharset = BYTE;

class TFont : public TGraphicsObject {
  SK_CLASS(TFont, TGraphicsObject)
 public:
  TFont() = default;
  ~TFont() override;

  void Assign(TPersistent* Source) override;

  const String& Name() const { return FName; }
  void SetName(const String& value);
  // Negative: character height in pixels; positive: cell height.
  int Height() const { return FHeight; }
  void SetHeight(int value);
  // Points at PixelsPerInch: Size = -MulDiv(Height, 72, PixelsPerInch).
  int Size() const;
  void SetSize(int value);
  TFontStyles Style() const { return FStyle; }
  void SetStyle(TFontStyles value);
  TColor Color() const { return FColor; }
  void SetColor(TColor value);
  TFontCharset Charset() const { return FCharset; }
  void SetCharset(TFontCharset value);
  TFontPitch Pitch() const { return FPitch; }
  void SetPitch(TFontPitch value);
  int PixelsPerInch() const { return FPixelsPerInch; }
  void SetPixelsPerInch(int value) { FPixelsPerInch = value; }

  // The font handle, created on first use; owned by the font.
  HFONT Handle();
  // Takes the attributes of an existing font handle (the handle itself stays the caller's).
  void SetHandle(HFONT value);

 protected:
  void FreeHandle() override;

 private:
  String FName = "MS Sans Serif";
  int FHeight = -11;
  TFontStyles FStyle;
  TColor FColor = clWindowText;
  TFontCharset FCharset = 1;  // DEFAULT_CHARSET
  TFontPitch FPitch = fpDefault;
  int FPixelsPerInch = 96;
  HFONT FHandle;
};
