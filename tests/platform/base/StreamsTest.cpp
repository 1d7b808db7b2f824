/*
 * Checks the memory, string, byte and file streams through their common calls. Read and Write
 * answer with the number of bytes moved, while ReadBuffer, WriteBuffer and CopyFrom raise when
 * bytes are missing. Reading and writing share one position, so the tests move it back before
 * reading what they wrote. The file tests keep their files in the directory of the TempDirTest
 * fixture.
 */
#include "platform/base/Exceptions.h"
#include "platform/base/Streams.h"

#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "TempDir.h"

namespace streams_test {

// The length is passed explicitly because the contents may hold zero bytes.
String Contents(TMemoryStream& s) {
  return String(static_cast<const char*>(s.Memory()), static_cast<size_t>(s.Size()));
}

}  // namespace streams_test
using namespace streams_test;

TEST(MemoryStream, ReadsStopAtTheEndAndSeeksFollowTheirOrigin) {
  TMemoryStream s;
  s.WriteBuffer("abcdef", 6);
  EXPECT_EQ(6, s.Size());
  EXPECT_EQ(6, s.Position());
  // The position goes to 2, then 2 + 1 = 3, then 6 - 2 = 4, which leaves two bytes for a read that
  // asks for eight.
  EXPECT_EQ(2, s.Seek(2, soBeginning));
  EXPECT_EQ(3, s.Seek(1, soCurrent));
  EXPECT_EQ(4, s.Seek(-2, soEnd));
  char buffer[8] = {};
  EXPECT_EQ(2, s.Read(buffer, 8));
  EXPECT_EQ("ef", String(buffer, 2));
  EXPECT_EQ(0, s.Read(buffer, 8));
  EXPECT_EQ(0, s.Read(buffer, -1));
  // A negative position can be set without an error, but reads and writes then move nothing.
  s.SetPosition(-5);
  EXPECT_EQ(0, s.Read(buffer, 1));
  EXPECT_EQ(0, s.Write("x", 1));
}

TEST(MemoryStream, WritingPastTheEndFillsTheGapWithZeros) {
  TMemoryStream s;
  s.WriteBuffer("ab", 2);
  // Setting the position past the end does not write anything; the next write fills bytes 2 to 4
  // with zeros and puts z at 5.
  s.SetPosition(5);
  s.WriteBuffer("z", 1);
  EXPECT_EQ(String("ab\0\0\0z", 6), Contents(s));
  s.SetPosition(1);
  s.WriteBuffer("XY", 2);  // overwrites in place
  EXPECT_EQ(String("aXY\0\0z", 6), Contents(s));
}

TEST(MemoryStream, SetSizeZeroFillsCutsThePositionAndRefusesTheImpossible) {
  TMemoryStream s;
  s.WriteBuffer("abcdef", 6);
  // Shrinking pulls the position back from 6 to 3. Growing again must show zeros, not the old d
  // and e.
  s.SetSize(3);
  EXPECT_EQ(3, s.Position());
  s.SetSize(5);
  EXPECT_EQ(String("abc\0\0", 5), Contents(s));
  // A size that is too large counts as lack of memory, a negative one as a stream error.
  EXPECT_THROW(s.SetSize(std::numeric_limits<std::int64_t>::max()), EOutOfMemory);
  EXPECT_THROW(s.SetSize(-1), EStreamError);
  EXPECT_EQ(String("abc\0\0", 5), Contents(s));  // unchanged by the failures
  // Two bytes from here would end past the largest 64-bit value, so the write must be refused
  // without a signed overflow. Seek stops at that largest value instead.
  s.SetPosition(std::numeric_limits<std::int64_t>::max() - 1);
  EXPECT_THROW(s.Write("ab", 2), EOutOfMemory);
  EXPECT_EQ(std::numeric_limits<std::int64_t>::max(), s.Seek(10, soCurrent));
  s.Clear();
  EXPECT_EQ(0, s.Size());
  EXPECT_EQ(0, s.Position());
  EXPECT_EQ(nullptr, s.Memory());
}

TEST(MemoryStream, ManySmallWritesKeepEveryByte) {
  TMemoryStream s;
  // One-byte writes force the buffer to grow as it fills. The value i * 7, cut to a byte, lets a
  // misplaced or lost byte show in the samples below.
  for (int i = 0; i < 100000; ++i) {
    unsigned char b = static_cast<unsigned char>(i * 7);
    s.WriteBuffer(&b, 1);
  }
  ASSERT_EQ(100000, s.Size());
  const auto* bytes = static_cast<const unsigned char*>(s.Memory());
  for (int i = 0; i < 100000; i += 997) EXPECT_EQ(static_cast<unsigned char>(i * 7), bytes[i]);
}

TEST(Stream, ExactReadsAndWritesRaiseWhenBytesAreMissing) {
  TMemoryStream s;
  s.WriteBuffer("abc", 3);
  s.SetPosition(1);
  char buffer[4];
  try {
    // Two bytes are left from position 1, so a request for three raises.
    s.ReadBuffer(buffer, 3);
    ADD_FAILURE() << "no exception";
  } catch (const EReadError& e) {
    EXPECT_EQ("Stream read error", e.Message());
  }
  s.SetPosition(0);
  s.ReadBuffer(buffer, 0);  // nothing asked, nothing missing
  s.ReadBuffer(buffer, 3);
  EXPECT_EQ("abc", String(buffer, 3));
  s.SetPosition(-1);
  try {
    s.WriteBuffer("q", 1);
    ADD_FAILURE() << "no exception";
  } catch (const EWriteError& e) {
    EXPECT_EQ("Stream write error", e.Message());
  }
}

TEST(Stream, CopyFromTakesACountOrTheWholeSource) {
  TStringStream source("0123456789");
  TStringStream dest;
  source.SetPosition(7);
  // A count of 0 means the whole source, so copying starts at its beginning although the position
  // was 7.
  EXPECT_EQ(10, dest.CopyFrom(&source, 0));  // whole stream, whatever the position
  EXPECT_EQ("0123456789", dest.DataString());
  source.SetPosition(2);
  EXPECT_EQ(3, dest.CopyFrom(&source, 3));
  EXPECT_EQ("0123456789234", dest.DataString());
  EXPECT_EQ(5, source.Position());
  // The source stands at 5 of 10, so six bytes cannot be had.
  EXPECT_THROW(dest.CopyFrom(&source, 6), EReadError);
}

TEST(StringStream, ReadsAndWritesStrings) {
  TStringStream s("hello");
  EXPECT_EQ(0, s.Position());
  EXPECT_EQ("hel", s.ReadString(3));
  EXPECT_EQ("lo", s.ReadString(10));
  EXPECT_EQ("", s.ReadString(10));
  // The reads above left the position at the end, so this text is appended; at position 0 it would
  // overwrite hello.
  s.WriteString(" world");
  EXPECT_EQ("hello world", s.DataString());
  TBytesStream bytes({1, 2, 3});
  EXPECT_EQ(3, bytes.Size());
  bytes.SetPosition(3);
  BYTE four = 4;
  bytes.WriteBuffer(&four, 1);
  EXPECT_EQ((std::vector<BYTE>{1, 2, 3, 4}), bytes.Bytes());
}

class FileStreamTest : public TempDirTest {};

TEST_F(FileStreamTest, CreatesWritesReopensAndResizes) {
  String name = PathOf("data.bin");
  {
    // The inner scopes close the file before the next open, which the exclusive mode below depends
    // on.
    TFileStream f(name, fmCreate);
    f.WriteBuffer("abcdef", 6);
    EXPECT_EQ(6, f.Size());
    EXPECT_EQ(name, f.FileName());
  }
  {
    TFileStream f(name, fmOpenReadWrite | fmShareExclusive);
    EXPECT_EQ(6, f.Size());  // opening does not empty the file
    // XY replaces ef, giving abcdXY. Cutting the file to 5 then drops the Y and moves the position
    // from 6 to 5.
    f.Seek(-2, soEnd);
    f.WriteBuffer("XY", 2);
    f.SetSize(5);
    EXPECT_EQ(5, f.Position());
  }
  {
    TFileStream f(name, fmOpenRead);
    char buffer[8];
    EXPECT_EQ(5, f.Read(buffer, 8));
    EXPECT_EQ("abcdX", String(buffer, 5));
    // The file was opened for reading only, so the write fails and WriteBuffer turns that into
    // EWriteError.
    EXPECT_THROW(f.WriteBuffer("z", 1), EWriteError);
  }
  TMemoryStream m;
  m.LoadFromFile(name);
  EXPECT_EQ("abcdX", Contents(m));
  m.SaveToFile(PathOf("copy.bin"));
  TFileStream copy(PathOf("copy.bin"), fmOpenRead);
  EXPECT_EQ(5, copy.Size());
  { TFileStream again(name, fmCreate); }  // creating again empties it
  EXPECT_EQ(0, TFileStream(name, fmOpenRead).Size());
}

TEST_F(FileStreamTest, FailuresNameTheFileAndTheReason) {
  struct Case {
    String name;
    UINT mode;
    String message;
    bool create;
  };
  // On POSIX systems a read-only open of a directory succeeds by itself, so that row needs a check
  // of its own in the stream.
  const Case cases[] = {
      {PathOf("missing.txt"), fmOpenRead, "Cannot open file \"" + PathOf("missing.txt") + "\". No such file or directory", false},
      {PathOf("no/dir.txt"), fmCreate, "Cannot create file \"" + PathOf("no/dir.txt") + "\". No such file or directory", true},
      {Dir, fmOpenRead, "Cannot open file \"" + Dir + "\". Is a directory", false},
      {Dir, fmCreate, "Cannot create file \"" + Dir + "\". Is a directory", true},
  };
  for (const auto& tc : cases) {
    try {
      TFileStream f(tc.name, tc.mode);
      ADD_FAILURE() << "no exception for " << tc.name;
    } catch (const EFCreateError& e) {
      // The flag proves that the failure arrived as the class meant for creating or for opening,
      // not just with the right text.
      EXPECT_TRUE(tc.create);
      EXPECT_EQ(tc.message, e.Message());
    } catch (const EFOpenError& e) {
      EXPECT_FALSE(tc.create);
      EXPECT_EQ(tc.message, e.Message());
    }
  }
}
