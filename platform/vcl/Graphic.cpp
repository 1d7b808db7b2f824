// TGraphic: change notification, file loading and saving through the stream methods.
#include "platform/vcl/Graphic.h"

#include "platform/base/Exceptions.h"
#include "platform/base/Filer.h"

// Gives pictures their shared plumbing: changes set the modified flag and fire OnChange, and files
// and the "Data" property of a form text go through the stream methods.
SK_CLASS_IMPL(TGraphic)

void TGraphic::SetTransparent(bool value) {
  if (value == FTransparent) return;
  FTransparent = value;
  Changed(this);
}

void TGraphic::SetModified(bool value) {
  if (value) {
    // Setting true notifies even if the flag was already set; setting false clears it silently.
    Changed(this);
  } else {
    FModified = false;
  }
}

void TGraphic::Changed(TObject*) {
  FModified = true;
  if (OnChange) OnChange(this);
}

void TGraphic::Progress(TObject* Sender, TProgressStage Stage, BYTE PercentDone, const String& Msg) {
  if (OnProgress) OnProgress(Sender, Stage, PercentDone, false, TRect{}, Msg);
}

void TGraphic::LoadFromFile(const String& FileName) {
  TFileStream stream(FileName, fmOpenRead | fmShareDenyWrite);
  LoadFromStream(&stream);
}

void TGraphic::SaveToFile(const String& FileName) {
  // fmCreate empties an existing file before anything is written.
  TFileStream stream(FileName, fmCreate);
  SaveToStream(&stream);
}

std::vector<std::uint8_t> TGraphic::ReadRemaining(TStream* Stream) {
  // Takes everything up to the stream's end: size 100 at position 40 gives 60 bytes, and a
  // position at or past the end gives none.
  std::int64_t count = Stream->Size() - Stream->Position();
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(count > 0 ? count : 0));
  if (!bytes.empty()) Stream->ReadBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
  return bytes;
}

void TGraphic::WriteBytes(TStream* Stream, const std::vector<std::uint8_t>& bytes) {
  if (!bytes.empty()) Stream->WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
}

void TGraphic::DefineProperties(TFiler* Filer) {
  inherited::DefineProperties(Filer);
  // The last argument keeps an empty picture from writing the property.
  Filer->DefineBinaryProperty(
      "Data", [this](TStream& s) { ReadData(&s); }, [this](TStream& s) { WriteData(&s); }, !Empty());
}
