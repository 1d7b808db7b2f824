// TGraphic: the abstract picture kind behind bitmaps, JPEG, PNG images and icons (size,
// transparency, palette, drawing onto a canvas, streams and files, change events).
#pragma once

#include <functional>

#include "platform/base/Events.h"
#include "platform/base/Persistent.h"
#include "platform/base/Streams.h"
#include "platform/gdi/GdiTypes.h"

class TCanvas;

enum TProgressStage { psStarting, psRunning, psEnding };
using TProgressEvent = std::function<void(TObject* Sender, TProgressStage Stage, BYTE PercentDone,
                                          bool RedrawNow, const TRect& R, const String& Msg)>;

class TGraphic : public TPersistent {
  SK_CLASS(TGraphic, TPersistent)
  friend class TCanvas;
  friend class TPicture;

 public:
  virtual int Width() const = 0;
  virtual int Height() const = 0;
  virtual void SetWidth(int value) = 0;
  virtual void SetHeight(int value) = 0;
  virtual bool Empty() const = 0;
  virtual bool Transparent() const { return FTransparent; }
  virtual void SetTransparent(bool value);
  virtual HPALETTE Palette() { return HPALETTE(); }
  virtual void SetPalette(HPALETTE) {}
  bool PaletteModified() const { return FPaletteModified; }
  void SetPaletteModified(bool value) { FPaletteModified = value; }
  bool Modified() const { return FModified; }
  void SetModified(bool value);

  // Reads the graphic from the stream's position to its end / writes it at the position.
  virtual void LoadFromStream(TStream* Stream) = 0;
  virtual void SaveToStream(TStream* Stream) = 0;
  void LoadFromFile(const String& FileName);
  void SaveToFile(const String& FileName);

  // A graphic held as a published property (a settings object's Bitmap, say) streams its
  // picture as the binary Data property when it is not empty.
  void DefineProperties(TFiler* Filer) override;

  TNotifyEvent OnChange;
  TProgressEvent OnProgress;

 protected:
  // Draws the whole graphic stretched onto rect of the canvas.
  virtual void Draw(TCanvas* ACanvas, const TRect& Rect) = 0;
  virtual void Changed(TObject* Sender);
  void Progress(TObject* Sender, TProgressStage Stage, BYTE PercentDone, const String& Msg);
  // The graphic's part of a picture's streamed Data; by default the stream format itself.
  virtual void ReadData(TStream* Stream) { LoadFromStream(Stream); }
  virtual void WriteData(TStream* Stream) { SaveToStream(Stream); }
  // Everything from the stream's position to its end.
  static std::vector<std::uint8_t> ReadRemaining(TStream* Stream);
  static void WriteBytes(TStream* Stream, const std::vector<std::uint8_t>& bytes);

  bool FTransparent = false;
  bool FModified = false;
  bool FPaletteModified = false;
};

using TGraphicClass = TClass;
