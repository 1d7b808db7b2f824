// TFiler, TReader and TWriter: what a class's DefineProperties sees of form streaming, to
// read and write custom data beside its published properties.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/base/Types.h"

class TComponent;
class TPersistent;
class TReader;
class TWriter;
class TStream;
struct TFormValue;
struct TPropInfo;

using TReaderProc = std::function<void(TReader&)>;
using TWriterProc = std::function<void(TWriter&)>;
using TStreamProc = std::function<void(TStream&)>;

class TFiler {
 public:
  explicit TFiler(TComponent* ARoot) : FRoot(ARoot) {}
  TFiler(const TFiler&) = delete;
  TFiler& operator=(const TFiler&) = delete;
  virtual ~TFiler() = default;

  TComponent* Root() const { return FRoot; }
  // A custom property written by WriteData when HasData, read back by ReadData.
  virtual void DefineProperty(const String& Name, TReaderProc ReadData, TWriterProc WriteData, bool HasData) = 0;
  // The same for raw bytes, written as { hex } and handed over in a memory stream.
  virtual void DefineBinaryProperty(const String& Name, TStreamProc ReadData, TStreamProc WriteData,
                                    bool HasData) = 0;

 protected:
  TComponent* FRoot;
};

// Reads the value of one custom property (within ReadListBegin/ReadListEnd: one list element
// per call). A value of another kind raises EReadError naming the line.
class TReader : public TFiler {
 public:
  explicit TReader(TComponent* ARoot) : TFiler(ARoot) {}

  std::int64_t ReadInteger();
  bool ReadBoolean();
  double ReadFloat();
  String ReadString();
  String ReadIdent();
  void ReadListBegin();
  bool EndOfList() const;
  void ReadListEnd();

  void DefineProperty(const String& Name, TReaderProc ReadData, TWriterProc WriteData, bool HasData) override;
  void DefineBinaryProperty(const String& Name, TStreamProc ReadData, TStreamProc WriteData,
                            bool HasData) override;

  // Offers Value to Instance's DefineProperties under Name; false when none took it.
  bool ReadDefinedProperty(TPersistent* Instance, const String& Name, const TFormValue& Value);
  [[noreturn]] void ErrorAt(int Line, const String& What) const;

 private:
  const TFormValue& NextValue();
  const TFormValue& Expect(int kind, const char* what);

  const String* FPendingName = nullptr;
  const TFormValue* FPendingValue = nullptr;
  bool FHandled = false;
  bool FConsumed = false;
  std::vector<std::pair<const TFormValue*, size_t>> FLists;
};

// Writes values of a custom property (inside WriteListBegin/WriteListEnd: one element each).
class TWriter : public TFiler {
 public:
  explicit TWriter(TComponent* ARoot) : TFiler(ARoot) {}

  void WriteInteger(std::int64_t Value);
  void WriteBoolean(bool Value);
  void WriteFloat(double Value);
  void WriteString(const String& Value);
  void WriteIdent(const String& Value);
  void WriteListBegin();
  void WriteListEnd();
  void WriteBinary(const std::vector<std::uint8_t>& Bytes);

  void DefineProperty(const String& Name, TReaderProc ReadData, TWriterProc WriteData, bool HasData) override;
  void DefineBinaryProperty(const String& Name, TStreamProc ReadData, TStreamProc WriteData,
                            bool HasData) override;

  // Writes Root with its properties and everything GetChildren nests in it.
  void WriteRootComponent();
  const String& Text() const { return FOut; }

 private:
  void WriteComponent(TComponent* Component);
  void WriteProperties(TPersistent* Instance);
  void WriteProperty(TPersistent* Instance, const TPropInfo& Prop);
  void WriteSubObject(TPersistent* Sub, const String& Name);
  void BeginProperty(const String& Name);
  void EndProperty() { FOut += '\n'; }
  void WriteValue(const String& Text);
  String Indent(int extra = 0) const { return String(static_cast<size_t>(FIndent + extra) * 2, ' '); }

  String FOut;
  int FIndent = 0;
  String FPrefix;  // path of the sub-object being written: "Font."
  int FListDepth = 0;
  int FDepth = 0;  // components, sub-objects and collections being written
};
