// The resource stream: found through the module's resource table, read in place.
#include "platform/gdi/ResourceStream.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/kernel/ResourceModules.h"

// Opens one resource of a loaded module as a stream and serves its bytes straight from the
// module's image, without copying them. Both constructors turn their kind of name into a
// TResourceId plus a text for the error message and leave the rest to Open, which sets the data
// pointer and size that Read and Seek work from.
SK_CLASS_IMPL(TResourceStream)

TResourceStream::TResourceStream(HMODULE Instance, const String& ResName, const char* ResType) {
  Open(Instance, TResourceId::FromText(ResName), ResType, ResName);
}

TResourceStream::TResourceStream(HMODULE Instance, WORD ResID, const char* ResType) {
  Open(Instance, TResourceId::FromOrdinal(ResID), ResType, Format("%d", int(ResID)));
}

void TResourceStream::Open(HMODULE Instance, const TResourceId& Name, const char* ResType,
                           const String& NameText) {
  // FData will point into this image, so the stream holds on to it for as long as it may read.
  FImage = ResourceModuleImage(Instance.Value);
  const TResourceEntry* entry =
      FImage && ResType ? FImage->Find(ResourceIdOf(ResType), Name) : nullptr;
  if (!entry) throw EResNotFound(Format("Resource %s not found", NameText.c_str()));
  FData = FImage->Data(*entry);
  FSize = std::int64_t(entry->Size);
}

std::int64_t TResourceStream::Read(void* Buffer, std::int64_t Count) {
  // A position past the end gives a negative remainder, which the clamp turns into 0, as it does a
  // negative Count. With 10 bytes and position 8, a request for 5 reads 2.
  std::int64_t n = std::clamp<std::int64_t>(FSize - FPosition, 0, std::max<std::int64_t>(Count, 0));
  if (n > 0) std::memcpy(Buffer, FData + FPosition, std::size_t(n));
  FPosition += n;
  return n;
}

std::int64_t TResourceStream::Write(const void*, std::int64_t) {
  throw EWriteError("Can't write to a read-only resource stream");
}

std::int64_t TResourceStream::Seek(std::int64_t Offset, TSeekOrigin Origin) {
  std::int64_t base = Origin == soBeginning ? 0 : Origin == soCurrent ? FPosition : FSize;
  std::int64_t to;
  if (__builtin_add_overflow(base, Offset, &to)) to = Offset < 0 ? 0 : INT64_MAX;
  // Only the start is a hard limit: a position beyond the end is kept, and Read then returns 0.
  FPosition = std::max<std::int64_t>(0, to);
  return FPosition;
}
