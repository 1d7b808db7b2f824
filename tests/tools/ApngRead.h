// A strict reader of the animated PNGs that shimmer-render writes (8-bit RGBA, frames that keep
// what lies under them): it checks every checksum, the sequence numbers and the frame areas, and
// composes each frame onto the canvas as a viewer would.
#pragma once

#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

// Reads the whole file into memory and walks its chunks, building one pending frame at a time. An
// fcTL chunk opens the frame, IDAT or fdAT chunks add its compressed bytes, and the next fcTL or
// IEND completes it. Completion inflates and unfilters the pixels with Unpack, lays them on a
// canvas shared by all frames and stores a copy of that canvas in the frame. Chunks must therefore
// come in this order, and the faults tested for end the reading with std::runtime_error.
struct TApngFrame {
  int Left = 0, Top = 0, Width = 0, Height = 0, DelayMs = 0;
  bool Over = false;                  // blended over the canvas, else replacing its area
  std::vector<std::uint8_t> Canvas;  // RGBA of the whole picture once this frame is shown
};

struct TApng {
  int Width = 0, Height = 0, Plays = -1;
  bool HasAnimationControl = false;
  std::vector<TApngFrame> Frames;
};

namespace apng_read {

// PNG numbers are big-endian: the bytes 00 00 01 B8 give 440. The casts come before the shifts so
// that a high first byte does not overflow int.
inline std::uint32_t U32(const std::uint8_t* p) {
  return std::uint32_t(p[0]) << 24 | std::uint32_t(p[1]) << 16 | std::uint32_t(p[2]) << 8 | p[3];
}

// Picks the neighbour closest to a + b - c, ties going to a, then b. For a=10, b=20, c=12 the
// estimate is 18, the distances are 8, 2 and 6, and the answer is 20.
inline int Paeth(int a, int b, int c) {
  const int p = a + b - c, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - c);
  return pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
}

// Inflates and unfilters Width x Height RGBA pixels.
inline std::vector<std::uint8_t> Unpack(const std::vector<std::uint8_t>& Packed, int Width, int Height) {
  const std::size_t rowBytes = std::size_t(Width) * 4;
  // Each inflated row has a filter byte in front: 2 x 3 pixels need (8 + 1) * 3 = 27 bytes.
  uLongf size = uLongf((rowBytes + 1) * std::size_t(Height));
  std::vector<std::uint8_t> raw(size + 1);  // one spare byte tells a stream that is too long
  // Goes in as the room available and comes back as the bytes written, so a stream that is too
  // short is caught as well.
  uLongf got = size + 1;
  if (uncompress(raw.data(), &got, Packed.data(), uLong(Packed.size())) != Z_OK || got != size) {
    throw std::runtime_error("image data does not inflate to the frame's size");
  }
  std::vector<std::uint8_t> pixels(rowBytes * std::size_t(Height));
  for (int y = 0; y < Height; ++y) {
    const std::uint8_t filter = raw[std::size_t(y) * (rowBytes + 1)];
    const std::uint8_t* in = &raw[std::size_t(y) * (rowBytes + 1) + 1];
    std::uint8_t* row = &pixels[std::size_t(y) * rowBytes];
    // Points into the finished pixels, not the raw data, because the filters predict from restored
    // bytes.
    const std::uint8_t* above = y > 0 ? row - rowBytes : nullptr;
    for (std::size_t i = 0; i < rowBytes; ++i) {
      // The same channel of the pixels to the left, above, and above left; those outside the
      // picture count as 0.
      const int a = i >= 4 ? row[i - 4] : 0, b = above ? above[i] : 0, c = above && i >= 4 ? above[i - 4] : 0;
      int predicted;
      switch (filter) {
        case 0: predicted = 0; break;
        case 1: predicted = a; break;
        case 2: predicted = b; break;
        case 3: predicted = (a + b) / 2; break;
        case 4: predicted = Paeth(a, b, c); break;
        default: throw std::runtime_error("unknown row filter " + std::to_string(filter));
      }
      // The sum wraps at 256, as the filters require: 250 + 10 gives 4.
      row[i] = std::uint8_t(in[i] + predicted);
    }
  }
  return pixels;
}

}  // namespace apng_read

// Raises std::runtime_error naming the first fault.
inline TApng ReadApng(const std::string& Path) {
  using namespace apng_read;
  std::ifstream in(Path, std::ios::binary);
  // A file that cannot be opened reads as empty and fails the signature check below.
  const std::vector<std::uint8_t> file(std::istreambuf_iterator<char>(in), {});
  static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (file.size() < 8 || std::memcmp(file.data(), signature, 8) != 0) throw std::runtime_error("no PNG signature");
  TApng out;
  std::vector<std::uint8_t> canvas, data;
  std::uint32_t nextSequence = 0, declaredFrames = 0;
  TApngFrame pending;
  bool framePending = false, ended = false;
  // Does nothing without an open frame, so the first fcTL may call it too. It empties data for the
  // next frame.
  auto finishFrame = [&] {
    if (!framePending) return;
    const std::vector<std::uint8_t> pixels = Unpack(data, pending.Width, pending.Height);
    for (int y = 0; y < pending.Height; ++y) {
      for (int x = 0; x < pending.Width; ++x) {
        const std::uint8_t* p = &pixels[(std::size_t(y) * pending.Width + x) * 4];
        std::uint8_t* q = &canvas[(std::size_t(pending.Top + y) * out.Width + pending.Left + x) * 4];
        // Only fully clear and fully opaque pixels are accepted when blending: the first keep the
        // canvas, the second replace it, and no mixing is needed.
        if (pending.Over && p[3] == 0) continue;
        if (pending.Over && p[3] != 255) throw std::runtime_error("a partly see-through pixel");
        std::memcpy(q, p, 4);
      }
    }
    // A copy; the canvas itself stays as the ground for the next frame.
    pending.Canvas = canvas;
    out.Frames.push_back(pending);
    data.clear();
    framePending = false;
  };
  for (std::size_t at = 8; !ended;) {
    // 12 bytes surround every body: length, type and CRC of 4 each.
    if (at + 12 > file.size()) throw std::runtime_error("the file ends inside a chunk");
    const std::uint32_t length = U32(&file[at]);
    if (at + 12 + length > file.size()) throw std::runtime_error("a chunk runs past the end");
    const std::string type(reinterpret_cast<const char*>(&file[at + 4]), 4);
    const std::uint8_t* body = &file[at + 8];
    // The CRC covers type and body but not the length field.
    if (crc32(0, &file[at + 4], length + 4) != U32(body + length)) throw std::runtime_error(type + ": wrong CRC");
    // Moved on before the chunk is handled, because the fdAT branch leaves with continue.
    at += 12 + length;
    if (type == "IHDR") {
      out.Width = int(U32(body));
      out.Height = int(U32(body + 4));
      // Depth 8, colour type 6 (RGBA), not interlaced; Unpack handles nothing else.
      if (length != 13 || body[8] != 8 || body[9] != 6 || body[12] != 0) throw std::runtime_error("not 8-bit RGBA");
      canvas.assign(std::size_t(out.Width) * out.Height * 4, 0);
    } else if (type == "acTL") {
      out.HasAnimationControl = true;
      declaredFrames = U32(body);
      out.Plays = int(U32(body + 4));
    } else if (type == "fcTL" || type == "fdAT") {
      // fcTL and fdAT share one count: fcTL 0, fcTL 1, fdAT 2. IDAT carries no number.
      if (U32(body) != nextSequence++) throw std::runtime_error(type + ": sequence number out of order");
      if (type == "fdAT") {
        if (!framePending) throw std::runtime_error("fdAT without fcTL");
        // The first 4 bytes are the sequence number; the rest continues the compressed stream.
        data.insert(data.end(), body + 4, body + length);
        continue;
      }
      // Must run before pending is overwritten, or the previous frame would be lost.
      finishFrame();
      pending = TApngFrame{};
      pending.Width = int(U32(body + 4));
      pending.Height = int(U32(body + 8));
      pending.Left = int(U32(body + 12));
      pending.Top = int(U32(body + 16));
      const int num = body[20] << 8 | body[21], den = body[22] << 8 | body[23];
      // A zero denominator means hundredths: 5/0 gives 50 ms. Fractions are cut off, so 1/30 gives
      // 33 ms.
      pending.DelayMs = num * 1000 / (den ? den : 100);
      if (body[24] != 0) throw std::runtime_error("a frame that is not kept for the next");
      pending.Over = body[25] == 1;
      if (pending.Width <= 0 || pending.Height <= 0 || pending.Left + pending.Width > out.Width ||
          pending.Top + pending.Height > out.Height) {
        throw std::runtime_error("a frame outside the picture");
      }
      if (out.Frames.empty() && (pending.Left || pending.Top || pending.Width != out.Width ||
                                 pending.Height != out.Height || pending.Over)) {
        throw std::runtime_error("the first frame does not replace the whole picture");
      }
      framePending = true;
    } else if (type == "IDAT") {
      // Frames stays empty until the first frame is finished, so IDAT is refused before any fcTL
      // and after the second.
      if (!framePending || !out.Frames.empty()) throw std::runtime_error("IDAT outside the first frame");
      data.insert(data.end(), body, body + length);
    } else if (type == "IEND") {
      // No further fcTL follows the last frame, so it is completed here.
      finishFrame();
      ended = true;
    }
  }
  if (out.HasAnimationControl && declaredFrames != out.Frames.size()) {
    throw std::runtime_error("acTL counts " + std::to_string(declaredFrames) + " frames, the file holds " +
                             std::to_string(out.Frames.size()));
  }
  return out;
}
