// PNG, animated PNG and raw frame output of shimmer-render.
#include "tools/shimmer-render/RenderOutput.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <algorithm>
#include <functional>
#include <regex>
#include <vector>

#include "pack/image/QelFxBitmap.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Streams.h"
#include "platform/vcl/PngImage.h"
#include "tools/shimmer-render/RenderOptions.h"

// Puts finished frames on disk or on a stream. A PNG is encoded in memory by WriteFramePng, handed
// to WriteBytesFile and written through WriteWhole, which fills Path plus ".part" and renames it
// once the writer has returned without an error. PrepareFrameDirectory runs before the frames and
// clears leftovers by a pattern that mirrors the names from FramePath with that suffix, so the
// three must change together. WriteRawFrame bypasses all this and writes straight to the stream.
void PrepareFrameDirectory(const String& Dir) {
  std::error_code ec;
  std::filesystem::create_directories(Dir, ec);
  if (ec || !std::filesystem::is_directory(Dir)) throw ERenderError("cannot create directory " + Dir);
  const String probe = Dir + "/.shimmer-render-probe";
  std::FILE* f = std::fopen(probe.c_str(), "wb");
  if (!f) throw ERenderError("cannot write into directory " + Dir + ": " + std::strerror(errno));
  std::fclose(f);
  std::remove(probe.c_str());
  // Frames a killed run left half written; files of other names are not ours to touch.
  static const std::regex partName(R"(frame-[0-9]{4,}\.png\.part)");
  for (const auto& entry : std::filesystem::directory_iterator(Dir, ec)) {
    if (entry.is_regular_file(ec) && !entry.is_symlink(ec) &&
        std::regex_match(entry.path().filename().string(), partName)) {
      std::filesystem::remove(entry.path(), ec);
    }
  }
}

String FramePath(const String& Dir, int Frame) {
  char name[32];
  // Four digits are a minimum, not a limit: frame 10000 becomes "frame-10000.png", which the {4,}
  // in the leftover pattern also matches.
  std::snprintf(name, sizeof name, "/frame-%04d.png", Frame);
  return Dir + name;
}

namespace {

// Write makes the file under the name it is given; the final name appears only when it is complete.
void WriteWhole(const String& Path, const std::function<void(const String&)>& Write) {
  // The temporary file sits beside its target, so the rename stays within one directory and copies
  // no data.
  const String temp = Path + ".part";
  try {
    Write(temp);
  } catch (const Exception& e) {
    std::remove(temp.c_str());
    throw ERenderError("cannot write " + Path + ": " + e.Message());
  } catch (const ERenderError& e) {
    std::remove(temp.c_str());
    throw ERenderError("cannot write " + Path + ": " + e.what());
  }
  if (std::rename(temp.c_str(), Path.c_str()) != 0) {
    // The reason is copied before std::remove, which may change errno.
    const String reason = std::strerror(errno);
    std::remove(temp.c_str());
    throw ERenderError("cannot write " + Path + ": " + reason);
  }
}

}  // namespace

void WriteFramePng(const TQelFxBitmap& Frame, const String& Path) {
  TPngImage png;
  png.SetSize(Frame.Width(), Frame.Height());
  TDib& dib = png.Pixels();
  for (int y = 0; y < Frame.Height(); ++y) {
    // Rows are fetched one by one on both sides, so nothing is assumed about how either picture
    // lays them out in memory.
    auto* row = reinterpret_cast<TQelFxColor*>(dib.ScanLine(y));
    const TQelFxColor* src = Frame.GetScanLine(y);
    std::copy(src, src + Frame.Width(), row);
  }
  // Encoded first, so that a failed write reports the system's reason (a full disk).
  TMemoryStream encoded;
  png.SaveToStream(&encoded);
  const auto* bytes = static_cast<const std::uint8_t*>(encoded.Memory());
  WriteBytesFile(std::vector<std::uint8_t>(bytes, bytes + encoded.Size()), Path);
}

void WriteBytesFile(const std::vector<std::uint8_t>& Bytes, const String& Path) {
  WriteWhole(Path, [&](const String& temp) {
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f) throw ERenderError(std::strerror(errno));
    // fwrite may only fill the buffer; the flush makes a full disk show up while the failure can
    // still be reported.
    bool written = std::fwrite(Bytes.data(), 1, Bytes.size(), f) == Bytes.size() && std::fflush(f) == 0;
    String reason = std::strerror(errno);
    // A failed close counts as a failed write, but it does not replace the reason of an earlier
    // failure.
    if (std::fclose(f) != 0 && written) {
      written = false;
      reason = std::strerror(errno);
    }
    if (!written) throw ERenderError(reason);
  });
}

// Writes exactly Width pixels per row with no header or padding, so a 100 x 50 frame is 20000
// bytes. Flushing is left to the caller.
void WriteRawFrame(const TQelFxBitmap& Frame, std::FILE* Out) {
  const std::size_t width = static_cast<std::size_t>(Frame.Width());
  for (int y = 0; y < Frame.Height(); ++y) {
    if (std::fwrite(Frame.GetScanLine(y), sizeof(TQelFxColor), width, Out) != width) {
      throw ERenderError("cannot write to standard output");
    }
  }
}
