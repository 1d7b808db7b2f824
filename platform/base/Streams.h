// Byte streams: the abstract TStream with positioning, exact reads and writes and copying,
// and the memory, string, bytes and file streams built on it.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/Object.h"

enum TSeekOrigin { soBeginning, soCurrent, soEnd };

class TStream : public TObject {
  SK_CLASS(TStream, TObject)
 public:
  // Move up to Count bytes and return how many moved (0 at the end or for Count <= 0).
  virtual std::int64_t Read(void* Buffer, std::int64_t Count) = 0;
  virtual std::int64_t Write(const void* Buffer, std::int64_t Count) = 0;
  // Returns the new position.
  virtual std::int64_t Seek(std::int64_t Offset, TSeekOrigin Origin) = 0;

  std::int64_t Position() { return Seek(0, soCurrent); }
  void SetPosition(std::int64_t Pos) { Seek(Pos, soBeginning); }
  virtual std::int64_t Size();
  // Streams that cannot change size ignore it.
  virtual void SetSize(std::int64_t) {}

  // All Count bytes or EReadError "Stream read error" / EWriteError "Stream write error".
  void ReadBuffer(void* Buffer, std::int64_t Count);
  void WriteBuffer(const void* Buffer, std::int64_t Count);
  // Copies Count bytes from Source's position (Count 0: all of Source, from its start);
  // returns the number copied. Raises EReadError when Source runs short.
  std::int64_t CopyFrom(TStream* Source, std::int64_t Count);
};

// A stream over a block of memory that grows geometrically as it is written.
class TMemoryStream : public TStream {
  SK_CLASS(TMemoryStream, TStream)
 public:
  TMemoryStream() = default;
  ~TMemoryStream() override;

  std::int64_t Read(void* Buffer, std::int64_t Count) override;
  std::int64_t Write(const void* Buffer, std::int64_t Count) override;
  std::int64_t Seek(std::int64_t Offset, TSeekOrigin Origin) override;
  std::int64_t Size() override { return FSize; }
  // New bytes are zero; the position is cut back to the new size. A size that cannot be
  // allocated raises EOutOfMemory and leaves the stream as it was.
  void SetSize(std::int64_t NewSize) override;

  // The stream's bytes (Size() of them); null while the stream is empty and unallocated.
  void* Memory() const { return FMemory; }
  void Clear();
  // Replaces the contents with all of Stream (from its start) / the file; position 0.
  void LoadFromStream(TStream* Stream);
  void LoadFromFile(const String& FileName);
  // Writes all the contents at Stream's position / into a new file.
  void SaveToStream(TStream* Stream) const;
  void SaveToFile(const String& FileName) const;

 protected:
  std::int64_t MemorySize() const { return FSize; }

 private:
  void Reserve(std::int64_t NewCapacity);

  unsigned char* FMemory = nullptr;
  std::int64_t FSize = 0;
  std::int64_t FCapacity = 0;
  std::int64_t FPosition = 0;
};

// A memory stream whose contents are read and written as a string.
class TStringStream : public TMemoryStream {
  SK_CLASS(TStringStream, TMemoryStream)
 public:
  explicit TStringStream(const String& Data = String());
  String DataString() const;
  // Count bytes from the position (fewer at the end).
  String ReadString(std::int64_t Count);
  void WriteString(const String& Value);
};

// A memory stream whose contents are handed out as a byte vector.
class TBytesStream : public TMemoryStream {
  SK_CLASS(TBytesStream, TMemoryStream)
 public:
  explicit TBytesStream(const std::vector<BYTE>& Data = {});
  std::vector<BYTE> Bytes() const;
};

// Open modes of TFileStream; the share flags are accepted and have no effect here.
constexpr UINT fmCreate = 0xFF00;
constexpr UINT fmOpenRead = 0x0000;
constexpr UINT fmOpenWrite = 0x0001;
constexpr UINT fmOpenReadWrite = 0x0002;
constexpr UINT fmShareCompat = 0x0000;
constexpr UINT fmShareExclusive = 0x0010;
constexpr UINT fmShareDenyWrite = 0x0020;
constexpr UINT fmShareDenyRead = 0x0030;
constexpr UINT fmShareDenyNone = 0x0040;

// A stream over a file. fmCreate creates or empties the file and opens it for reading and
// writing. Failure: EFCreateError 'Cannot create file "%s". %s' or EFOpenError
// 'Cannot open file "%s". %s', the second part being the system's reason.
class TFileStream : public TStream {
  SK_CLASS(TFileStream, TStream)
 public:
  TFileStream(const String& FileName, UINT Mode);
  ~TFileStream() override;

  std::int64_t Read(void* Buffer, std::int64_t Count) override;
  std::int64_t Write(const void* Buffer, std::int64_t Count) override;
  std::int64_t Seek(std::int64_t Offset, TSeekOrigin Origin) override;
  // Raises EStreamError with the system's reason when the file cannot take the size.
  void SetSize(std::int64_t NewSize) override;

  const String& FileName() const { return FFileName; }

 private:
  String FFileName;
  int FHandle = -1;
};
