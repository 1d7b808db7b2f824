// TPicture: holding, replacing and loading graphics, and the Data layout of form files.
#include "platform/vcl/Picture.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Filer.h"
#include "platform/vcl/BmpCodec.h"
#include "platform/vcl/IcoCodec.h"
#include "platform/vcl/JpegCodec.h"
#include "platform/vcl/PictureFormats.h"
#include "platform/vcl/PngCodec.h"

// Owns one graphic and replaces it as a whole. Assigning, loading a file or stream, and reading
// form data all build and fill a separate graphic first and then pass it to Adopt, so an exception
// on the way leaves the old graphic in place. Adopt also routes the graphic's events to the
// picture's own, so a later change inside the graphic reaches the picture's OnChange. Saving is
// left to the graphic, and an empty picture writes nothing.
SK_CLASS_IMPL(TPicture)

namespace {

std::unique_ptr<TGraphic> NewGraphic(TGraphicClass cls) {
  // The object stays owned until the cast has succeeded, so it is freed when the class turns out
  // not to be a graphic.
  std::unique_ptr<TObject> object(cls->Create());
  auto* graphic = dynamic_cast<TGraphic*>(object.get());
  if (!graphic) throw EInvalidGraphic(Format("%s is not a graphic class", cls->ClassName()));
  object.release();
  return std::unique_ptr<TGraphic>(graphic);
}

String ExtensionOf(const String& fileName) {
  std::size_t dot = fileName.find_last_of('.');
  std::size_t slash = fileName.find_last_of('/');
  // A dot before the last slash belongs to a folder: "/a.b/c" has no extension, while "x.tar.gz"
  // gives "gz".
  if (dot == String::npos || (slash != String::npos && dot < slash)) return String();
  return fileName.substr(dot + 1);
}

}  // namespace

TPicture::~TPicture() = default;

void TPicture::Changed() {
  if (OnChange) OnChange(this);
}

// Takes ownership and destroys the graphic held before, so pointers from Graphic or Bitmap become
// invalid. Null empties the picture and is reported as a change too.
void TPicture::Adopt(std::unique_ptr<TGraphic> graphic) {
  FGraphic = std::move(graphic);
  if (FGraphic) {
    // The handlers capture this, which is sound because the picture owns the graphic. They look at
    // the picture's events when called, so those may be set later.
    FGraphic->OnChange = [this](TObject*) { Changed(); };
    FGraphic->OnProgress = [this](TObject* s, TProgressStage st, BYTE pct, bool redraw, const TRect& r, const String& m) {
      if (OnProgress) OnProgress(s, st, pct, redraw, r, m);
    };
  }
  Changed();
}

void TPicture::SetGraphic(TGraphic* value) {
  if (!value) {
    Adopt(nullptr);
    return;
  }
  std::unique_ptr<TGraphic> copy = NewGraphic(value->ClassType());
  // The copy is complete before Adopt destroys the old graphic, so even the picture's own graphic
  // can be passed in.
  copy->Assign(value);
  Adopt(std::move(copy));
}

TBitmap* TPicture::Bitmap() {
  // Switching to a new bitmap goes through Adopt and so fires OnChange, although the call looks
  // like a plain getter.
  if (!FGraphic || !FGraphic->Is<TBitmap>()) Adopt(std::make_unique<TBitmap>());
  return static_cast<TBitmap*>(FGraphic.get());
}

void TPicture::Assign(TPersistent* Source) {
  if (!Source) {
    SetGraphic(nullptr);
  } else if (auto* picture = dynamic_cast<TPicture*>(Source)) {
    SetGraphic(picture->Graphic());
  } else if (auto* graphic = dynamic_cast<TGraphic*>(Source)) {
    SetGraphic(graphic);
  } else {
    inherited::Assign(Source);
  }
}

void TPicture::AssignTo(TPersistent* Dest) {
  // Only a graphic of the destination's own kind is handed over; anything else is the
  // standard conversion error ("Cannot assign a TPicture to a TBitmap.").
  if (FGraphic && Dest && FGraphic->InheritsFrom(Dest->ClassType())) {
    Dest->Assign(FGraphic.get());
  } else {
    inherited::AssignTo(Dest);
  }
}

void TPicture::LoadFromFile(const String& FileName) {
  String ext = ExtensionOf(FileName);
  // The extension alone decides; the file's content is not looked at to choose the class.
  TGraphicClass cls = FindFormatByExtension(ext);
  if (!cls) throw EInvalidGraphic(Format("Unknown picture file extension (.%s)", ext));
  std::unique_ptr<TGraphic> graphic = NewGraphic(cls);
  graphic->LoadFromFile(FileName);
  Adopt(std::move(graphic));
}

void TPicture::SaveToFile(const String& FileName) {
  // The format is that of the graphic held, whatever extension FileName has.
  if (FGraphic) FGraphic->SaveToFile(FileName);
}

void TPicture::LoadFromStream(TStream* Stream) {
  std::uint8_t head[8] = {0};
  std::int64_t start = Stream->Position();
  std::int64_t got = Stream->Read(head, sizeof head);
  // The signature is only peeked at: the graphic's loader must start at the same first byte, so
  // the stream has to be seekable.
  Stream->SetPosition(start);
  // A short stream is no error here; the tests are told how many bytes really came.
  std::size_t n = static_cast<std::size_t>(got > 0 ? got : 0);
  // Bitmaps are known without a lookup; the other kinds need a registered format, and without one
  // end in the same exception as unknown data.
  TGraphicClass cls = IsBmpData(head, n)    ? TBitmap::StaticClass()
                      : IsJpegData(head, n) ? FindFormatByExtension("jpg")
                      : IsPngData(head, n)  ? FindFormatByExtension("png")
                      : IsIcoData(head, n)  ? FindFormatByExtension("ico")
                                            : nullptr;
  if (!cls) throw EInvalidGraphic("Unknown picture format");
  std::unique_ptr<TGraphic> graphic = NewGraphic(cls);
  graphic->LoadFromStream(Stream);
  Adopt(std::move(graphic));
}

void TPicture::SaveToStream(TStream* Stream) {
  if (FGraphic) FGraphic->SaveToStream(Stream);
}

void TPicture::DefineProperties(TFiler* Filer) {
  inherited::DefineProperties(Filer);
  Filer->DefineBinaryProperty(
      "Data", [this](TStream& s) { ReadData(&s); }, [this](TStream& s) { WriteData(&s); },
      FGraphic && !FGraphic->Empty());
}

// Reads what WriteData wrote: a length byte, that many characters of class name, then the
// graphic's own data. For a TBitmap that is the byte 7 and the 7 letters of the name.
void TPicture::ReadData(TStream* Stream) {
  std::uint8_t length = 0;
  Stream->ReadBuffer(&length, 1);
  String name(length, '\0');
  if (length > 0) Stream->ReadBuffer(name.data(), length);
  TGraphicClass cls = FindFormatByClassName(name);
  if (!cls) throw EInvalidGraphic(Format("Unknown picture class %s in the stored data", name));
  std::unique_ptr<TGraphic> graphic = NewGraphic(cls);
  graphic->ReadData(Stream);
  Adopt(std::move(graphic));
}

void TPicture::WriteData(TStream* Stream) {
  if (!FGraphic) return;
  String name = FGraphic->ClassName();
  // The length is stored in one byte, so a class name may have at most 255 characters.
  auto length = static_cast<std::uint8_t>(name.size());
  Stream->WriteBuffer(&length, 1);
  Stream->WriteBuffer(name.data(), length);
  FGraphic->WriteData(Stream);
}
