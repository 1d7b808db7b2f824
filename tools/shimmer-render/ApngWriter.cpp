// Frames as fcTL plus IDAT (the first) or fdAT chunks, each the changed rectangle of its frame.
#include "tools/shimmer-render/ApngWriter.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include "pack/image/QelFxBitmap.h"

namespace {

// Builds an animated PNG in two stages: AddFrame compares each frame with the last one shown and
// stores its changed rectangle already compressed, and Bytes wraps the stored pieces in chunks.
// FShown mirrors what a viewer has on its canvas; as no frame is disposed of, that is the full
// previous frame. Bytes changes nothing, so it may be called between frames, but needs at least
// one.
constexpr std::uint8_t kDisposeNone = 0, kBlendSource = 0, kBlendOver = 1;

// Opaque RGBA bytes of the frame, top row first.
std::vector<std::uint8_t> RgbaOf(const TQelFxBitmap& Frame) {
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(Frame.Width()) * Frame.Height() * 4);
  std::uint8_t* out = rgba.data();
  for (int y = 0; y < Frame.Height(); ++y) {
    const TQelFxColor* row = Frame.GetScanLine(y);
    for (int x = 0; x < Frame.Width(); ++x, out += 4) {
      out[0] = static_cast<std::uint8_t>(row[x] >> 16);
      out[1] = static_cast<std::uint8_t>(row[x] >> 8);
      out[2] = static_cast<std::uint8_t>(row[x]);
      // Alpha is constant, so frames differ only by colour, and an alpha of 0 is free to mean
      // "unchanged" in AddFrame.
      out[3] = 255;
    }
  }
  return rgba;
}

// Right and Bottom are exclusive, so the width is Right - Left.
struct TBox {
  int Left, Top, Right, Bottom;
  bool Empty() const { return Right <= Left; }
};

TBox ChangedBox(const std::uint8_t* Before, const std::uint8_t* After, int Width, int Height) {
  // Starts inside out so that the first changed pixel sets all four sides: a lone change at (5, 7)
  // gives {5, 7, 6, 8}. With no change Right stays 0 and the box counts as empty.
  TBox box{Width, Height, 0, 0};
  for (int y = 0; y < Height; ++y) {
    for (int x = 0; x < Width; ++x) {
      const std::size_t at = (static_cast<std::size_t>(y) * Width + x) * 4;
      if (std::memcmp(Before + at, After + at, 4) == 0) continue;
      box = {std::min(box.Left, x), std::min(box.Top, y), std::max(box.Right, x + 1), std::max(box.Bottom, y + 1)};
    }
  }
  return box;
}

}  // namespace

void TApngWriter::AddFrame(const TQelFxBitmap& Frame, int DelayMs) {
  std::vector<std::uint8_t> rgba = RgbaOf(Frame);
  if (FFrames.empty()) {
    FWidth = Frame.Width();
    FHeight = Frame.Height();
    FFrames.push_back({0, 0, FWidth, FHeight, DelayMs, false,
                       DeflateRgbaRows(rgba.data(), FWidth, FHeight, std::size_t(FWidth) * 4)});
    FShown = std::move(rgba);
    return;
  }
  if (Frame.Width() != FWidth || Frame.Height() != FHeight) throw std::logic_error("APNG frames differ in size");
  const TBox box = ChangedBox(FShown.data(), rgba.data(), FWidth, FHeight);
  if (box.Empty()) {
    FFrames.back().DelayMs += DelayMs;  // an unchanged frame only lengthens the one before
    return;
  }
  const std::size_t stride = std::size_t(FWidth) * 4;
  // Byte offset of the box's corner in the full frame: at width 100, a box at (5, 7) starts at 7 *
  // 400 + 20 = 2820. The rows keep the full frame's stride.
  const std::size_t start = std::size_t(box.Top) * stride + std::size_t(box.Left) * 4;
  const int width = box.Right - box.Left, height = box.Bottom - box.Top;
  // The same rectangle with the unchanged pixels see-through, blended over the frame before.
  std::vector<std::uint8_t> changes(rgba.size());
  // Unchanged pixels stay at zero, which is fully transparent; changed ones are opaque and so
  // replace what lies below when blended.
  for (std::size_t i = 0; i < rgba.size(); i += 4) {
    if (std::memcmp(&rgba[i], &FShown[i], 4) != 0) std::memcpy(&changes[i], &rgba[i], 4);
  }
  TPngBytes whole = DeflateRgbaRows(rgba.data() + start, width, height, stride);
  TPngBytes sparse = DeflateRgbaRows(changes.data() + start, width, height, stride);
  // Long runs of zeros often deflate better, but not always, so both forms are packed and the
  // smaller kept; a tie goes to the plain one.
  const bool over = sparse.size() < whole.size();
  FFrames.push_back({box.Left, box.Top, width, height, DelayMs, over, over ? std::move(sparse) : std::move(whole)});
  FShown = std::move(rgba);
}

TPngBytes TApngWriter::Bytes() const {
  if (FFrames.empty()) throw std::logic_error("an APNG needs a frame");
  TPngBytes out(PngSignature, PngSignature + sizeof PngSignature);
  TPngBytes header;
  AppendU32(header, static_cast<std::uint32_t>(FWidth));
  AppendU32(header, static_cast<std::uint32_t>(FHeight));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, deflate, adaptive filters, no interlace
  AppendChunk(out, "IHDR", header);
  TPngBytes control;
  AppendU32(control, static_cast<std::uint32_t>(FFrames.size()));
  AppendU32(control, 0);  // plays forever
  AppendChunk(out, "acTL", control);
  // One counter serves both fcTL and fdAT, while IDAT carries no number: the first frame uses 0,
  // the second 1 and 2, the third 3 and 4.
  std::uint32_t sequence = 0;
  for (const TFrame& f : FFrames) {
    TPngBytes frameControl;
    AppendU32(frameControl, sequence++);
    for (int v : {f.Width, f.Height, f.Left, f.Top}) AppendU32(frameControl, static_cast<std::uint32_t>(v));
    // The delay is a 16-bit numerator over 1000, that is, milliseconds; 70000 is capped at 65535
    // rather than wrapping to 4464.
    AppendU16(frameControl, static_cast<std::uint16_t>(std::min(f.DelayMs, 65535)));
    AppendU16(frameControl, 1000);
    frameControl.push_back(kDisposeNone);
    frameControl.push_back(f.Over ? kBlendOver : kBlendSource);
    AppendChunk(out, "fcTL", frameControl);
    // The first frame goes into IDAT, so viewers that ignore animation still show it as a plain
    // PNG.
    if (&f == &FFrames.front()) {
      AppendChunk(out, "IDAT", f.Data);
    } else {
      TPngBytes frameData;
      AppendU32(frameData, sequence++);
      frameData.insert(frameData.end(), f.Data.begin(), f.Data.end());
      AppendChunk(out, "fdAT", frameData);
    }
  }
  AppendChunk(out, "IEND", {});
  return out;
}
