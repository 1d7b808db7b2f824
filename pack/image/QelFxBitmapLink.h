// TQelFxBitmapLink: a named rectangle of an effect bitmap that draws itself, streams its name
// and rectangle, and finds which of its parts (corners, borders, centre) hold see-through pixels.
#pragma once

#include "pack/image/QelFxBitmap.h"
#include "platform/base/Persistent.h"

class TCanvas;
class TStream;

class TQelFxBitmapLink : public TPersistent {
  SK_CLASS(TQelFxBitmapLink, TPersistent)
 public:
  TQelFxBitmapLink() = default;

  // From another link: the image reference, rectangle, name and the three flags.
  void Assign(TPersistent* Source) override;

  // Name as a stream string, then Left, Top, Right, Bottom; loading keeps Image.
  void SaveToStream(TStream* Stream);
  void LoadFromStream(TStream* Stream);

  // Margin holds the widths of the left, top, right and bottom strips; all zero: Masked tells
  // whether the rectangle has any see-through pixel. Without an image every flag is false.
  void CheckingMasked();
  void CheckingMasked(const TRect& Margin);

  // Draws Rect of Image at (X, Y) when Image is set and not empty and Rect is not empty.
  void Draw(TCanvas* Canvas, int X, int Y);
  void Draw(TQelFxBitmap* Bitmap, int X, int Y);

  // Image is set and W(Rect) x H(Rect), as a 32-bit product, is above 0.
  bool Assigned() const;

  TQelFxBitmap* Image() const { return FImage; }
  void SetImage(TQelFxBitmap* Value) { FImage = Value; }
  const TRect& Rect() const { return FRect; }
  void SetRect(const TRect& Value) { FRect = Value; }
  const String& Name() const { return FName; }
  void SetName(const String& Value) { FName = Value; }
  int Left() const { return FRect.Left; }
  void SetLeft(int Value) { FRect.Left = Value; }
  int Top() const { return FRect.Top; }
  void SetTop(int Value) { FRect.Top = Value; }
  int Right() const { return FRect.Right; }
  void SetRight(int Value) { FRect.Right = Value; }
  int Bottom() const { return FRect.Bottom; }
  void SetBottom(int Value) { FRect.Bottom = Value; }
  bool Masked() const { return FMasked; }
  void SetMasked(bool Value) { FMasked = Value; }
  bool MaskedBorder() const { return FMaskedBorder; }
  void SetMaskedBorder(bool Value) { FMaskedBorder = Value; }
  bool MaskedAngles() const { return FMaskedAngles; }
  void SetMaskedAngles(bool Value) { FMaskedAngles = Value; }

 private:
  bool Drawable() const;
  // True when the part of the rectangle given in its own coordinates holds a see-through pixel.
  bool SeeThroughIn(std::int64_t Left, std::int64_t Top, std::int64_t Right, std::int64_t Bottom) const;

  TQelFxBitmap* FImage = nullptr;
  TRect FRect{};
  String FName;
  bool FMaskedBorder = false;
  bool FMaskedAngles = false;
  bool FMasked = false;
};
