// libjpeg-turbo behind a setjmp error manager: the library jumps back into the function that
// called it, which then raises an exception outside of any C frame.
#include "platform/vcl/JpegCodec.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <jpeglib.h>
#include <jerror.h>

#include "platform/base/Exceptions.h"
#include "platform/vcl/DecodeLimits.h"

namespace {

// Decodes JPEG data into 24-bit images and encodes images back, turning library failures into
// exceptions. ReadJpeg and WriteJpeg own the library state, error record and buffers, and pass
// them by reference to Decode and Encode, which make the library calls. A failure fills Message
// and jumps back to the setjmp there, which returns false. The outer function then raises the
// exception, with guards releasing the library state.
struct TErrorManager {
  jpeg_error_mgr Pub;
  std::jmp_buf Jump;
  char Message[JMSG_LENGTH_MAX];
};

void OnError(j_common_ptr info) {
  // The cast works because Pub is the first member, so the library's pointer to it is also the
  // address of the whole record.
  auto* err = reinterpret_cast<TErrorManager*>(info->err);
  (*info->err->format_message)(info, err->Message);
  // The library requires error_exit not to return, so control leaves by the jump.
  std::longjmp(err->Jump, 1);
}

void OnMessage(j_common_ptr, int) {}  // warnings of damaged but readable data stay quiet

// Stops files with endless progressive scans, which cost time without adding pixels.
void OnProgress(j_common_ptr info) {
  auto* d = reinterpret_cast<j_decompress_ptr>(info);
  // The library calls this hook repeatedly while it works, so a file is stopped partway through
  // its scans.
  if (d->input_scan_number > DecodeLimits::JpegMaxScans) {
    auto* err = reinterpret_cast<TErrorManager*>(info->err);
    std::snprintf(err->Message, sizeof err->Message, "too many progressive scans");
    std::longjmp(err->Jump, 1);
  }
}

void InstallErrors(jpeg_common_struct* info, TErrorManager& err) {
  // jpeg_std_error fills in all the default handlers, so the replacements below must come after
  // it.
  info->err = jpeg_std_error(&err.Pub);
  err.Pub.error_exit = OnError;
  err.Pub.emit_message = OnMessage;
  err.Message[0] = 0;
}

// Releases the library's state on every way out, exceptions included.
struct TLibraryGuard {
  j_common_ptr Info;
  // This also works if creation never finished: the structures start zeroed, and jpeg_destroy
  // skips one without a memory manager.
  ~TLibraryGuard() { jpeg_destroy(Info); }
};

// CMYK as stored by most writers (inverted) to BGR.
void CmykRowToBgr(const std::uint8_t* cmyk, std::uint8_t* bgr, int width) {
  for (int x = 0; x < width; ++x, cmyk += 4, bgr += 3) {
    // In inverted form 255 means no ink, so each channel is scaled by K: a C value of 255 with K =
    // 128 gives red 128, and K = 0 gives black.
    int k = cmyk[3];
    bgr[0] = static_cast<std::uint8_t>(cmyk[2] * k / 255);
    bgr[1] = static_cast<std::uint8_t>(cmyk[1] * k / 255);
    bgr[2] = static_cast<std::uint8_t>(cmyk[0] * k / 255);
  }
}

// Returns false with err.Message set when the library failed. Everything it changes lives
// outside this frame, so nothing here is left indeterminate by the jump.
bool Decode(const std::uint8_t* data, std::size_t size, int scaleDenom, jpeg_decompress_struct& d,
            TErrorManager& err, TDib& out, std::vector<std::uint8_t>& scratch) {
  // The handlers go in before the create call, since that call can already fail; it keeps the err
  // pointer when it clears the structure.
  InstallErrors(reinterpret_cast<jpeg_common_struct*>(&d), err);
  // Returns 0 when first called and nonzero when a handler jumps back. It must precede every
  // library call that may fail.
  if (setjmp(err.Jump)) return false;
  jpeg_create_decompress(&d);
  static jpeg_progress_mgr progress{OnProgress, 0, 0, 0, 0};
  // Set after creation, which would otherwise clear the pointer.
  d.progress = &progress;
  jpeg_mem_src(&d, data, static_cast<unsigned long>(size));
  jpeg_read_header(&d, TRUE);
  d.scale_num = 1;
  d.scale_denom = static_cast<unsigned>(scaleDenom);
  bool cmyk = d.jpeg_color_space == JCS_CMYK || d.jpeg_color_space == JCS_YCCK;
  // The library turns YCCK into CMYK but not CMYK into RGB, so that last step is done here by
  // hand, row by row.
  d.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGR;
  // Works out the scaled output size, which the allocation below needs before decompression
  // starts.
  jpeg_calc_output_dimensions(&d);
  // The declared size, not the scaled one, sets the decoding time and the library's buffers.
  if (!FitsDecodeBudget(d.image_width, d.image_height, size, DecodeLimits::JpegPixelsPerByte)) {
    DescribeDecodeBudget(err.Message, sizeof err.Message, d.image_width, d.image_height, size);
    // No library error was raised here, so msg_code is still 0 and ReadJpeg reports an invalid
    // image with this text, not a lack of memory.
    return false;
  }
  out.Allocate(static_cast<int>(d.output_width), static_cast<int>(d.output_height), 24);
  jpeg_start_decompress(&d);
  if (cmyk) scratch.resize(static_cast<std::size_t>(d.output_width) * 4);
  while (d.output_scanline < d.output_height) {
    std::uint8_t* row = out.ScanLine(static_cast<int>(d.output_scanline));
    // CMYK rows take four bytes per pixel and would overrun the 24-bit row, so they pass through
    // scratch.
    JSAMPROW target = cmyk ? scratch.data() : row;
    jpeg_read_scanlines(&d, &target, 1);
    if (cmyk) CmykRowToBgr(scratch.data(), row, out.Width);
  }
  jpeg_finish_decompress(&d);
  return true;
}

bool Encode(const TDib& dib, int quality, bool grayscale, jpeg_compress_struct& c,
            TErrorManager& err, unsigned char*& buffer, unsigned long& length,
            std::vector<std::uint8_t>& row) {
  InstallErrors(reinterpret_cast<jpeg_common_struct*>(&c), err);
  if (setjmp(err.Jump)) return false;
  jpeg_create_compress(&c);
  jpeg_mem_dest(&c, &buffer, &length);
  c.image_width = static_cast<JDIMENSION>(dib.Width);
  c.image_height = static_cast<JDIMENSION>(dib.Height);
  c.input_components = 4;
  // The fourth byte of each pixel is ignored, so alpha is lost.
  c.in_color_space = JCS_EXT_BGRX;
  // The defaults depend on in_color_space, so it is set first; the greyscale and quality choices
  // follow because this call would reset them.
  jpeg_set_defaults(&c);
  if (grayscale) jpeg_set_colorspace(&c, JCS_GRAYSCALE);
  jpeg_set_quality(&c, quality, TRUE);
  jpeg_start_compress(&c, TRUE);
  row.resize(static_cast<std::size_t>(dib.Width) * 4);
  while (c.next_scanline < c.image_height) {
    dib.RowToBgra(static_cast<int>(c.next_scanline), reinterpret_cast<std::uint32_t*>(row.data()));
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&c, rows, 1);
  }
  jpeg_finish_compress(&c);
  return true;
}

}  // namespace

bool IsJpegData(const std::uint8_t* data, std::size_t size) {
  return size >= 3 && data[0] == 0xFF && data[1] == 0xD8 && data[2] == 0xFF;
}

TDib ReadJpeg(const std::uint8_t* data, std::size_t size, int scaleDenom) {
  // Only 1, 1/2, 1/4 and 1/8 scale are offered; any other denominator means full size.
  if (scaleDenom != 1 && scaleDenom != 2 && scaleDenom != 4 && scaleDenom != 8) scaleDenom = 1;
  if (size == 0) throw EInvalidGraphic("JPEG image is not valid: no data");
  jpeg_decompress_struct d{};
  TLibraryGuard guard{reinterpret_cast<j_common_ptr>(&d)};
  TErrorManager err{};
  // The image and scratch buffer live here, not in Decode, so the jump skips no destructors.
  TDib out;
  std::vector<std::uint8_t> scratch;
  bool ok = Decode(data, size, scaleDenom, d, err, out, scratch);
  if (!ok && err.Pub.msg_code == JERR_OUT_OF_MEMORY) throw EOutOfMemory("Out of memory");
  if (!ok) throw EInvalidGraphic(Format("JPEG image is not valid: %s", String(err.Message)));
  return out;
}

std::vector<std::uint8_t> WriteJpeg(const TDib& dib, int quality, bool grayscale) {
  if (dib.Empty()) throw EInvalidGraphic("Cannot write an empty JPEG image");
  // Out-of-range quality is clamped, not refused: 0 becomes 1 and 150 becomes 100.
  quality = std::clamp(quality, 1, 100);
  jpeg_compress_struct c{};
  TErrorManager err{};
  unsigned char* buffer = nullptr;
  unsigned long length = 0;
  std::vector<std::uint8_t> row;
  bool ok;
  {
    // The inner block ends the library's state before the result is copied or an exception raised.
    TLibraryGuard guard{reinterpret_cast<j_common_ptr>(&c)};
    ok = Encode(dib, quality, grayscale, c, err, buffer, length, row);
  }
  std::vector<std::uint8_t> out;
  // The encoded bytes sit in memory the library allocated with malloc, so they are copied out
  // before free releases them.
  if (ok) out.assign(buffer, buffer + length);
  std::free(buffer);
  if (!ok) throw EInvalidGraphic(Format("JPEG image could not be written: %s", String(err.Message)));
  return out;
}
