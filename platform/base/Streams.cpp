// TStream, the memory-backed streams and TFileStream.
#include "platform/base/Streams.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "platform/base/Exceptions.h"

// Moves bytes through Read, Write and Seek over either a heap block or a POSIX file descriptor.
// Positioning, exact transfers and copying are built on those three, so they work on both kinds
// alike; a short count from Read or Write becomes an exception in ReadBuffer and WriteBuffer. A
// memory stream tracks size, capacity and position separately: capacity grows before bytes are
// stored, and the position may lie past the size.
SK_CLASS_IMPL(TStream)
SK_CLASS_IMPL(TMemoryStream)
SK_CLASS_IMPL(TStringStream)
SK_CLASS_IMPL(TBytesStream)
SK_CLASS_IMPL(TFileStream)

std::int64_t TStream::Size() {
  std::int64_t pos = Seek(0, soCurrent);
  std::int64_t size = Seek(0, soEnd);
  Seek(pos, soBeginning);
  return size;
}

void TStream::ReadBuffer(void* Buffer, std::int64_t Count) {
  // A zero Count skips Read, so Buffer may then be null.
  if (Count != 0 && Read(Buffer, Count) != Count) throw EReadError("Stream read error");
}

void TStream::WriteBuffer(const void* Buffer, std::int64_t Count) {
  if (Count != 0 && Write(Buffer, Count) != Count) throw EWriteError("Stream write error");
}

std::int64_t TStream::CopyFrom(TStream* Source, std::int64_t Count) {
  if (Count == 0) {
    Source->SetPosition(0);
    Count = Source->Size();
  }
  constexpr std::int64_t kChunk = std::int64_t{64} * 1024;
  // 150000 bytes go in chunks of 65536, 65536 and 18928. A negative Count becomes 0 here, as
  // size_t would turn it into a huge request.
  std::vector<unsigned char> buffer(static_cast<size_t>(std::min(std::max<std::int64_t>(Count, 0), kChunk)));
  std::int64_t left = Count;
  while (left > 0) {
    std::int64_t n = std::min(left, kChunk);
    Source->ReadBuffer(buffer.data(), n);
    WriteBuffer(buffer.data(), n);
    left -= n;
  }
  return Count;
}

// ---- TMemoryStream ----

namespace {
// Beyond this a memory stream refuses to grow: no request this large can be met, and the
// allocator is never asked for it.
constexpr std::int64_t kMaxMemoryStreamSize = std::int64_t{1} << 40;
}  // namespace

TMemoryStream::~TMemoryStream() { std::free(FMemory); }

void TMemoryStream::Reserve(std::int64_t NewCapacity) {
  if (NewCapacity <= FCapacity) return;
  if (NewCapacity > kMaxMemoryStreamSize) throw EOutOfMemory("Out of memory");
  // A failed realloc returns null and leaves the old block valid, so FMemory keeps it until
  // success is known. Added bytes are uninitialized; the callers fill them.
  void* grown = std::realloc(FMemory, static_cast<size_t>(NewCapacity));
  if (!grown) throw EOutOfMemory("Out of memory");
  FMemory = static_cast<unsigned char*>(grown);
  FCapacity = NewCapacity;
}

std::int64_t TMemoryStream::Read(void* Buffer, std::int64_t Count) {
  if (Count <= 0 || FPosition < 0 || FPosition >= FSize) return 0;
  std::int64_t n = std::min(Count, FSize - FPosition);
  std::memcpy(Buffer, FMemory + FPosition, static_cast<size_t>(n));
  FPosition += n;
  return n;
}

std::int64_t TMemoryStream::Write(const void* Buffer, std::int64_t Count) {
  if (Count <= 0 || FPosition < 0) return 0;
  // Testing by subtraction keeps FPosition + Count from overflowing when Seek has left a position
  // near the 64-bit limit.
  if (FPosition > kMaxMemoryStreamSize || Count > kMaxMemoryStreamSize - FPosition) {
    throw EOutOfMemory("Out of memory");
  }
  std::int64_t end = FPosition + Count;
  // From no capacity a 10-byte write reserves 256 bytes, and the next small growth gives 256 + 128
  // + 256 = 640; a larger end wins.
  if (end > FCapacity) {
    // Growing by half again keeps a long series of small writes linear.
    Reserve(std::max(end, std::min(FCapacity + FCapacity / 2 + 256, kMaxMemoryStreamSize)));
  }
  // With size 4 and position 10, a 2-byte write zeroes bytes 4 to 9 and ends at size 12; otherwise
  // the gap would expose leftover memory.
  if (FPosition > FSize) std::memset(FMemory + FSize, 0, static_cast<size_t>(FPosition - FSize));
  std::memcpy(FMemory + FPosition, Buffer, static_cast<size_t>(Count));
  FPosition = end;
  FSize = std::max(FSize, end);
  return Count;
}

std::int64_t TMemoryStream::Seek(std::int64_t Offset, TSeekOrigin Origin) {
  // A negative result is kept as it is: Read and Write then move nothing and return 0.
  std::int64_t base = Origin == soCurrent ? FPosition : Origin == soEnd ? FSize : 0;
  // A position past every possible size stays there (reads find nothing, writes refuse).
  if (__builtin_add_overflow(base, Offset, &FPosition)) {
    FPosition = Offset < 0 ? std::numeric_limits<std::int64_t>::min()
                           : std::numeric_limits<std::int64_t>::max();
  }
  return FPosition;
}

void TMemoryStream::SetSize(std::int64_t NewSize) {
  if (NewSize < 0) throw EStreamError(Format("Invalid stream size (%d)", NewSize));
  Reserve(NewSize);
  // Needed even within the capacity: going from 100 to 10 and then to 50 would bring old bytes 10
  // to 49 back.
  if (NewSize > FSize) std::memset(FMemory + FSize, 0, static_cast<size_t>(NewSize - FSize));
  FSize = NewSize;
  FPosition = std::min(FPosition, FSize);
}

void TMemoryStream::Clear() {
  std::free(FMemory);
  FMemory = nullptr;
  FSize = FCapacity = FPosition = 0;
}

void TMemoryStream::LoadFromStream(TStream* Stream) {
  Stream->SetPosition(0);
  std::int64_t count = Stream->Size();
  // SetSize may move the block, so FMemory is read only afterwards; the bytes then go straight
  // into it.
  SetSize(count);
  if (count != 0) Stream->ReadBuffer(FMemory, count);
  FPosition = 0;
}

void TMemoryStream::LoadFromFile(const String& FileName) {
  TFileStream file(FileName, fmOpenRead | fmShareDenyWrite);
  LoadFromStream(&file);
}

void TMemoryStream::SaveToStream(TStream* Stream) const {
  if (FSize != 0) Stream->WriteBuffer(FMemory, FSize);
}

void TMemoryStream::SaveToFile(const String& FileName) const {
  TFileStream file(FileName, fmCreate);
  SaveToStream(&file);
}

// ---- TStringStream, TBytesStream ----

TStringStream::TStringStream(const String& Data) {
  WriteString(Data);
  SetPosition(0);
}

String TStringStream::DataString() const {
  const auto* bytes = static_cast<const char*>(Memory());
  return bytes ? String(bytes, static_cast<size_t>(MemorySize())) : String();
}

String TStringStream::ReadString(std::int64_t Count) {
  // A position past the end gives 0, which keeps the clamp range valid; at size 10 and position 7
  // a Count of 5 becomes 3.
  std::int64_t available = std::max<std::int64_t>(0, Size() - Position());
  String result(static_cast<size_t>(std::clamp<std::int64_t>(Count, 0, available)), '\0');
  result.resize(static_cast<size_t>(Read(result.data(), static_cast<std::int64_t>(result.size()))));
  return result;
}

void TStringStream::WriteString(const String& Value) {
  WriteBuffer(Value.data(), static_cast<std::int64_t>(Value.size()));
}

TBytesStream::TBytesStream(const std::vector<BYTE>& Data) {
  WriteBuffer(Data.data(), static_cast<std::int64_t>(Data.size()));
  SetPosition(0);
}

std::vector<BYTE> TBytesStream::Bytes() const {
  const auto* bytes = static_cast<const BYTE*>(Memory());
  return bytes ? std::vector<BYTE>(bytes, bytes + MemorySize())
               : std::vector<BYTE>();
}

// ---- TFileStream ----

TFileStream::TFileStream(const String& FileName, UINT Mode) : FFileName(FileName) {
  // fmCreate is several bits, so all of them must be set. Otherwise the low two bits choose the
  // access: fmOpenRead | fmShareDenyWrite is 0x20, and 0x20 & 3 is 0, read-only.
  bool create = (Mode & fmCreate) == fmCreate;
  int flags = O_CLOEXEC;
  if (create) {
    flags |= O_RDWR | O_CREAT | O_TRUNC;
  } else {
    switch (Mode & 3) {
      case fmOpenWrite: flags |= O_WRONLY; break;
      case fmOpenReadWrite: flags |= O_RDWR; break;
      default: flags |= O_RDONLY; break;
    }
  }
  int err = 0;
  FHandle = ::open(FileName.c_str(), flags, 0666);
  if (FHandle < 0) {
    // Saved at once, because later library calls may overwrite errno.
    err = errno;
  } else {
    // A directory opens for reading on this system; as a file it is unusable.
    struct stat st {};
    if (::fstat(FHandle, &st) == 0 && S_ISDIR(st.st_mode)) {
      // The throw below leaves the constructor, so the destructor will not run and the descriptor
      // has to be closed here.
      err = EISDIR;
      ::close(FHandle);
      FHandle = -1;
    }
  }
  if (FHandle < 0) {
    if (create) throw EFCreateError(Format("Cannot create file \"%s\". %s", FileName, std::strerror(err)));
    throw EFOpenError(Format("Cannot open file \"%s\". %s", FileName, std::strerror(err)));
  }
}

TFileStream::~TFileStream() {
  if (FHandle >= 0) ::close(FHandle);
}

std::int64_t TFileStream::Read(void* Buffer, std::int64_t Count) {
  std::int64_t done = 0;
  auto* out = static_cast<unsigned char*>(Buffer);
  // read may deliver less than asked, so it is repeated until Count is met. An interrupted call is
  // retried; end of file or an error ends the loop with the short count.
  while (done < Count) {
    ssize_t n = ::read(FHandle, out + done, static_cast<size_t>(Count - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += n;
  }
  return done;
}

std::int64_t TFileStream::Write(const void* Buffer, std::int64_t Count) {
  std::int64_t done = 0;
  const auto* in = static_cast<const unsigned char*>(Buffer);
  while (done < Count) {
    ssize_t n = ::write(FHandle, in + done, static_cast<size_t>(Count - done));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    done += n;
  }
  return done;
}

std::int64_t TFileStream::Seek(std::int64_t Offset, TSeekOrigin Origin) {
  int whence = Origin == soBeginning ? SEEK_SET : Origin == soCurrent ? SEEK_CUR : SEEK_END;
  return ::lseek(FHandle, Offset, whence);
}

void TFileStream::SetSize(std::int64_t NewSize) {
  std::int64_t pos = Position();
  if (::ftruncate(FHandle, NewSize) != 0) {
    throw EStreamError(Format("Cannot set the size of \"%s\". %s", FFileName, std::strerror(errno)));
  }
  // ftruncate does not move the file position; after a cut to 40 bytes a position of 100 is pulled
  // back to 40.
  if (pos > NewSize) Seek(NewSize, soBeginning);
}
