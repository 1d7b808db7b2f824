// TPicture: holds one graphic of any registered kind, chooses the kind by file extension or
// by content, lists the registered formats for open dialogs, and streams itself as a form's
// Data (the graphic's class name as a short string, then the graphic's own data).
#pragma once

#include <memory>

#include "platform/vcl/Bitmap.h"

class TPicture : public TPersistent {
  SK_CLASS(TPicture, TPersistent)
 public:
  TPicture() = default;
  ~TPicture() override;

  void Assign(TPersistent* Source) override;

  TGraphic* Graphic() const { return FGraphic.get(); }
  // Keeps a copy of value (a new graphic of its class), or nothing for null.
  void SetGraphic(TGraphic* value);
  // The picture's bitmap; a picture holding anything else is emptied into a new bitmap.
  TBitmap* Bitmap();
  int Width() const { return FGraphic ? FGraphic->Width() : 0; }
  int Height() const { return FGraphic ? FGraphic->Height() : 0; }

  // The graphic class is the one registered for the file's extension; EInvalidGraphic
  // "Unknown picture file extension (.xyz)" otherwise.
  void LoadFromFile(const String& FileName);
  void SaveToFile(const String& FileName);
  // The graphic class follows the data's signature (BMP, JPEG, PNG, icon).
  void LoadFromStream(TStream* Stream);
  void SaveToStream(TStream* Stream);

  // Streams the graphic as the binary property Data of form files.
  void DefineProperties(TFiler* Filer) override;
  // The form-file Data layout.
  void ReadData(TStream* Stream);
  void WriteData(TStream* Stream);

  // Registers a file extension (without the dot) for a graphic class; the latest comes first
  // in the filters.
  static void RegisterFileFormat(const String& Extension, const String& Description, TGraphicClass GraphicClass);
  static void UnregisterGraphicClass(TGraphicClass GraphicClass);

  TNotifyEvent OnChange;
  TProgressEvent OnProgress;

 protected:
  // Into a graphic of the class of the picture's graphic (or a parent class).
  void AssignTo(TPersistent* Dest) override;

 private:
  void Adopt(std::unique_ptr<TGraphic> graphic);
  void Changed();

  std::unique_ptr<TGraphic> FGraphic;
};

// "All (*.jpg;*.bmp)|*.jpg;*.bmp|JPEG Image File (*.jpg)|*.jpg|Bitmaps (*.bmp)|*.bmp" for the
// formats of GraphicClass and its descendants.
String GraphicFilter(TGraphicClass GraphicClass);
// The first registered extension of the class ("bmp"), empty when none.
String GraphicExtension(TGraphicClass GraphicClass);
// "*.jpg;*.jpeg" for the class and its descendants.
String GraphicFileMask(TGraphicClass GraphicClass);
