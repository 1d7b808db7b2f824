// libpng behind its error callbacks: an error jumps back into the function that called the
// library, which then raises an exception outside of any C frame.
#include "platform/vcl/PngCodec.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <png.h>

#include "platform/base/Exceptions.h"
#include "platform/vcl/DecodeLimits.h"

namespace {

// Converts between PNG bytes in memory and TDib rasters, with one TPngState per call shared by the
// libpng callbacks and the function that started the library. ReadPng and WritePng create the
// libpng objects and own the buffers, then pass them to Decode or Encode, which run the library
// behind setjmp. An error leaves its text in the state and jumps back there; the helper returns
// false, and the caller throws once the libpng objects are destroyed.
struct TPngState {
  const std::uint8_t* Data = nullptr;
  std::size_t Size = 0;
  std::size_t Pos = 0;
  std::vector<std::uint8_t>* Out = nullptr;
  bool OutOfMemory = false;  // libpng failed because an allocation did
  char Message[200] = {0};
};

TPngState* StateOf(png_structp png) { return static_cast<TPngState*>(png_get_error_ptr(png)); }

void OnError(png_structp png, png_const_charp message) {
  std::snprintf(StateOf(png)->Message, sizeof StateOf(png)->Message, "%s", message);
  // libpng requires that an error handler does not return; the jump lands at the setjmp in Decode
  // or Encode.
  png_longjmp(png, 1);
}

void OnWarning(png_structp, png_const_charp) {}

png_voidp OnMalloc(png_structp png, png_alloc_size_t size) {
  png_voidp block = std::malloc(size);
  // libpng reports a failed allocation like any other error; the flag lets ReadPng tell it from a
  // bad file.
  if (!block) static_cast<TPngState*>(png_get_mem_ptr(png))->OutOfMemory = true;
  return block;
}

void OnFree(png_structp, png_voidp block) { std::free(block); }

void OnRead(png_structp png, png_bytep target, png_size_t count) {
  TPngState* s = StateOf(png);
  // Pos never passes Size, so the subtraction cannot wrap, as Pos + count could. With Size 100 and
  // Pos 90, a request for 16 bytes exceeds the 10 left and fails.
  if (count > s->Size - s->Pos) png_error(png, "file is truncated");
  std::memcpy(target, s->Data + s->Pos, count);
  s->Pos += count;
}

void OnWrite(png_structp png, png_bytep bytes, png_size_t count) {
  StateOf(png)->Out->insert(StateOf(png)->Out->end(), bytes, bytes + count);
}

void OnFlush(png_structp) {}

// Returns false with the state's message set when libpng failed. The objects it changes live
// outside this frame.
// Releases libpng's read state on every way out, exceptions included.
struct TReadGuard {
  png_structp Png;
  png_infop Info;
  // Info is null when png_create_info_struct failed; only the read structure is released then.
  ~TReadGuard() { png_destroy_read_struct(&Png, Info ? &Info : nullptr, nullptr); }
};

bool Decode(png_structp png, png_infop info, TDib& out, std::vector<png_bytep>& rows) {
  // A jump skips destructors, so this frame holds only plain values; the raster and the row table
  // belong to ReadPng.
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_read_fn(png, nullptr, OnRead);
  png_set_user_limits(png, DecodeLimits::PngMaxSide, DecodeLimits::PngMaxSide);
  png_set_chunk_malloc_max(png, DecodeLimits::PngMaxChunkBytes);
  // Text, profiles and the other ancillary chunks never reach the raster: skipped unread.
  png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
  png_read_info(png, info);
  png_uint_32 width = png_get_image_width(png, info);
  png_uint_32 height = png_get_image_height(png, info);
  TPngState* s = StateOf(png);
  // Checked on the header's dimensions before the raster is allocated, so a tiny file cannot claim
  // a huge picture.
  if (!FitsDecodeBudget(width, height, s->Size, DecodeLimits::PngPixelsPerByte)) {
    DescribeDecodeBudget(s->Message, sizeof s->Message, width, height, s->Size);
    // The message is already in the state; png_error would overwrite it through OnError.
    png_longjmp(png, 1);
  }
  int colorType = png_get_color_type(png, info);
  png_set_expand(png);  // palettes, low grey depths and tRNS become full RGB(A)
  png_set_strip_16(png);
  if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) {
    png_set_gray_to_rgb(png);
  }
  // Adds an opaque fourth byte to pixels that still have no alpha; those with alpha keep theirs.
  png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
  png_set_bgr(png);
  png_set_interlace_handling(png);
  // Applies the transformations requested above to the info, so the row size tested next is that
  // of the converted rows.
  png_read_update_info(png, info);
  if (png_get_rowbytes(png, info) != static_cast<std::size_t>(width) * 4) {
    png_error(png, "unexpected row layout");
  }
  out.Allocate(static_cast<int>(width), static_cast<int>(height), 32);
  rows.resize(height);
  // libpng writes straight into the raster through these pointers, which is why the row size had
  // to be exactly four bytes a pixel.
  for (png_uint_32 y = 0; y < height; ++y) rows[y] = out.ScanLine(static_cast<int>(y));
  png_read_image(png, rows.data());
  // Reads on to the end chunk, so a file cut off after its pixels is still refused.
  png_read_end(png, nullptr);
  return true;
}

bool Encode(png_structp png, png_infop info, const TDib& dib, std::vector<std::uint8_t>& row) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, nullptr, OnWrite, OnFlush);
  bool alpha = dib.BitCount == 32;
  png_set_IHDR(png, info, static_cast<png_uint_32>(dib.Width), static_cast<png_uint_32>(dib.Height),
               8, alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  png_set_bgr(png);
  if (!alpha) png_set_filler(png, 0, PNG_FILLER_AFTER);  // drops the fourth byte on writing
  // RowToBgra yields four bytes a pixel at every depth, so the one reused row is sized by that and
  // not by the file's three or four channels.
  row.resize(static_cast<std::size_t>(dib.Width) * 4);
  for (int y = 0; y < dib.Height; ++y) {
    dib.RowToBgra(y, reinterpret_cast<std::uint32_t*>(row.data()));
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  return true;
}

}  // namespace

bool IsPngData(const std::uint8_t* data, std::size_t size) {
  return size >= 8 && png_sig_cmp(data, 0, 8) == 0;
}

TDib ReadPng(const std::uint8_t* data, std::size_t size) {
  if (!IsPngData(data, size)) throw EInvalidGraphic("PNG image is not valid: no PNG signature");
  TPngState state;
  state.Data = data;
  state.Size = size;
  png_structp png = png_create_read_struct_2(PNG_LIBPNG_VER_STRING, &state, OnError, OnWarning,
                                             &state, OnMalloc, OnFree);
  if (!png) throw EOutOfMemory("Out of memory");
  png_infop info = png_create_info_struct(png);
  TDib out;
  std::vector<png_bytep> rows;
  bool ok;
  {
    TReadGuard guard{png, info};
    ok = info && Decode(png, info, out, rows);
  }
  // Tested first, because running out of memory also leaves ok false and would otherwise be
  // reported as an invalid picture.
  if (!ok && state.OutOfMemory) throw EOutOfMemory("Out of memory");
  if (!ok) throw EInvalidGraphic(Format("PNG image is not valid: %s", String(state.Message)));
  return out;
}

std::vector<std::uint8_t> WritePng(const TDib& dib) {
  if (dib.Empty()) throw EInvalidGraphic("Cannot write an empty PNG image");
  std::vector<std::uint8_t> out;
  TPngState state;
  state.Out = &out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &state, OnError, OnWarning);
  if (!png) throw EOutOfMemory("Out of memory");
  png_infop info = png_create_info_struct(png);
  std::vector<std::uint8_t> row;
  bool ok = info && Encode(png, info, dib, row);
  png_destroy_write_struct(&png, info ? &info : nullptr);
  if (!ok) throw EInvalidGraphic(Format("PNG image could not be written: %s", String(state.Message)));
  return out;
}
