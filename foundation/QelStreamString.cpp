// Strings in the pack's binary streams: count of characters, then one byte per character.
#include "foundation/QelStreamString.h"

#include <algorithm>
#include <cstdint>

#include "platform/base/Utf8.h"
#include "platform/base/Streams.h"

// Converts between UTF-8 strings in memory and counted one-byte characters in a stream. The writer
// builds all its bytes first, because the count precedes them and can differ from the UTF-8
// length: C3 A9 becomes the single byte E9. The reader turns each byte back into UTF-8, so a
// malformed byte that was written raw returns as the character of that number.
void WriteStreamString(TStream* Stream, const String& Value) {
  String bytes;
  bytes.reserve(Value.size());
  for (std::size_t pos = 0; pos < Value.size();) {
    char32_t c;
    const int length = DecodeUtf8(Value, pos, c);
    // Stepping over one byte keeps the loop moving on malformed input.
    if (length == 0) {
      bytes += Value[pos++];
      continue;
    }
    bytes += c <= 0xFF ? static_cast<char>(c) : '?';
    pos += static_cast<std::size_t>(length);
  }
  const std::uint32_t n = static_cast<std::uint32_t>(bytes.size());
  const unsigned char count[4] = {static_cast<unsigned char>(n), static_cast<unsigned char>(n >> 8),
                                  static_cast<unsigned char>(n >> 16), static_cast<unsigned char>(n >> 24)};
  Stream->WriteBuffer(count, 4);
  Stream->WriteBuffer(bytes.data(), static_cast<std::int64_t>(bytes.size()));
}

String ReadStreamString(TStream* Stream) {
  // The zeros matter: a read that stops early leaves them as the missing count bytes.
  unsigned char count[4] = {0, 0, 0, 0};
  Stream->Read(count, 4);
  const std::int32_t n = static_cast<std::int32_t>(static_cast<std::uint32_t>(count[0]) | (count[1] << 8) |
                                                   (count[2] << 16) | (static_cast<std::uint32_t>(count[3]) << 24));
  String result;
  // Read in pieces, so a damaged count never allocates more than the stream holds.
  char buffer[4096];
  // A negative count becomes 0 here, so the loop does not run.
  for (std::int64_t left = std::max<std::int32_t>(n, 0); left > 0;) {
    const std::int64_t got = Stream->Read(buffer, std::min<std::int64_t>(left, sizeof buffer));
    if (got <= 0) break;
    for (std::int64_t i = 0; i < got; ++i) AppendUtf8(result, static_cast<unsigned char>(buffer[i]));
    left -= got;
  }
  return result;
}
