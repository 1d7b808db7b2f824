// TResourceStream: a read-only stream over one resource of a loaded data-file module.
#pragma once

#include <memory>

#include "platform/base/Streams.h"
#include "platform/gdi/ModuleResources.h"

class TResourceStream : public TStream {
  SK_CLASS(TResourceStream, TStream)
 public:
  // EResNotFound "Resource %s not found" when the module has no resource of that name and
  // type. The stream keeps the bytes readable even when the module is freed first.
  TResourceStream(HMODULE Instance, const String& ResName, const char* ResType);
  TResourceStream(HMODULE Instance, WORD ResID, const char* ResType);

  std::int64_t Read(void* Buffer, std::int64_t Count) override;
  // EWriteError: the stream is read-only.
  std::int64_t Write(const void* Buffer, std::int64_t Count) override;
  std::int64_t Seek(std::int64_t Offset, TSeekOrigin Origin) override;
  std::int64_t Size() override { return FSize; }
  const BYTE* Memory() const { return FData; }

 private:
  void Open(HMODULE Instance, const TResourceId& Name, const char* ResType, const String& NameText);

  std::shared_ptr<const TResourceImage> FImage;
  const BYTE* FData = nullptr;
  std::int64_t FSize = 0;
  std::int64_t FPosition = 0;
};
