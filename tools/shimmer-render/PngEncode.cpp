// PNG chunks and filtered, deflated image data through zlib.
#include "tools/shimmer-render/PngEncode.h"

#include <zlib.h>

#include <array>
#include <cstdlib>
#include <new>

// Turns RGBA rows into the compressed stream a PNG stores and wraps data in chunks.
// DeflateRgbaRows tries all five filters on each row, using Cost to guess which deflates best, and
// compresses the chosen rows together as one zlib stream. The Append functions only add to the end
// of their buffer, so files are built strictly front to back.
const std::uint8_t PngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

void AppendU32(TPngBytes& Out, std::uint32_t Value) {
  for (int shift = 24; shift >= 0; shift -= 8) Out.push_back(static_cast<std::uint8_t>(Value >> shift));
}

void AppendU16(TPngBytes& Out, std::uint16_t Value) {
  Out.push_back(static_cast<std::uint8_t>(Value >> 8));
  Out.push_back(static_cast<std::uint8_t>(Value));
}

void AppendChunk(TPngBytes& Out, const char (&Type)[5], const TPngBytes& Data) {
  // The length counts the data alone; a 13-byte IHDR takes 25 bytes in all with length, type and
  // CRC.
  AppendU32(Out, static_cast<std::uint32_t>(Data.size()));
  const std::size_t typeAt = Out.size();
  Out.insert(Out.end(), Type, Type + 4);
  Out.insert(Out.end(), Data.begin(), Data.end());
  const uLong crc = crc32(0, Out.data() + typeAt, static_cast<uInt>(Out.size() - typeAt));
  AppendU32(Out, static_cast<std::uint32_t>(crc));
}

namespace {

constexpr int kBytesPerPixel = 4;

// Picks whichever of left (a), above (b) and upper left (c) is nearest to a + b - c. For 10, 20,
// 12 the estimate is 18, the distances 8, 2, 6, and b wins. Ties must go to a, then b, as decoders
// repeat the same choice.
std::uint8_t Paeth(int a, int b, int c) {
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return static_cast<std::uint8_t>(a);
  return static_cast<std::uint8_t>(pb <= pc ? b : c);
}

// The row under filter F (0 none, 1 sub, 2 up, 3 average, 4 Paeth); Above is all zeros for the first row.
void FilterRow(int F, const std::uint8_t* Row, const std::uint8_t* Above, std::size_t Bytes, std::uint8_t* Out) {
  for (std::size_t i = 0; i < Bytes; ++i) {
    // The first pixel has no left neighbour, so zero stands in, as the decoder assumes.
    const int a = i >= kBytesPerPixel ? Row[i - kBytesPerPixel] : 0;
    const int b = Above[i];
    const int c = i >= kBytesPerPixel ? Above[i - kBytesPerPixel] : 0;
    int predicted = 0;
    switch (F) {
      case 1: predicted = a; break;
      case 2: predicted = b; break;
      case 3: predicted = (a + b) / 2; break;
      case 4: predicted = Paeth(a, b, c); break;
      default: break;
    }
    // Wraps modulo 256: 5 - 10 is stored as 251, and the decoder's addition wraps back to 5.
    Out[i] = static_cast<std::uint8_t>(Row[i] - predicted);
  }
}

// Bytes read as signed differences: small ones deflate best.
std::uint64_t Cost(const std::uint8_t* Bytes, std::size_t Count) {
  std::uint64_t sum = 0;
  // 251 stands for -5 and so costs 5.
  for (std::size_t i = 0; i < Count; ++i) sum += Bytes[i] < 128 ? Bytes[i] : 256 - Bytes[i];
  return sum;
}

}  // namespace

TPngBytes DeflateRgbaRows(const std::uint8_t* Rows, int Width, int Height, std::size_t Stride) {
  const std::size_t rowBytes = static_cast<std::size_t>(Width) * kBytesPerPixel;
  TPngBytes filtered;
  filtered.reserve((rowBytes + 1) * static_cast<std::size_t>(Height));
  const std::vector<std::uint8_t> zeros(rowBytes);
  std::array<std::vector<std::uint8_t>, 5> trial;
  for (auto& t : trial) t.resize(rowBytes);
  for (int y = 0; y < Height; ++y) {
    const std::uint8_t* row = Rows + Stride * static_cast<std::size_t>(y);
    // The first row is measured against zeros even when Rows points into a larger picture, because
    // the decoder sees only this rectangle.
    const std::uint8_t* above = y > 0 ? row - Stride : zeros.data();
    int best = 0;
    std::uint64_t bestCost = UINT64_MAX;
    for (int f = 0; f < 5; ++f) {
      FilterRow(f, row, above, rowBytes, trial[f].data());
      // Strictly less, so equal costs keep the lower filter number.
      if (const std::uint64_t cost = Cost(trial[f].data(), rowBytes); cost < bestCost) {
        best = f;
        bestCost = cost;
      }
    }
    // Each row is preceded by its filter number, hence rowBytes + 1 in the reservation.
    filtered.push_back(static_cast<std::uint8_t>(best));
    filtered.insert(filtered.end(), trial[best].begin(), trial[best].end());
  }
  // Goes in as the buffer's capacity and comes back as the length used, to which packed is then
  // cut.
  uLongf size = compressBound(static_cast<uLong>(filtered.size()));
  TPngBytes packed(size);
  if (compress2(packed.data(), &size, filtered.data(), static_cast<uLong>(filtered.size()), Z_BEST_COMPRESSION) != Z_OK) {
    throw std::bad_alloc();
  }
  packed.resize(size);
  return packed;
}
