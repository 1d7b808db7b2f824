// Where shimmer-render's pictures go: files written under a temporary name and renamed when
// complete, or raw 32-bit BGRA frames on standard output.
#pragma once

#include <cstdint>
#include <cstdio>
#include <vector>

#include "platform/base/Types.h"

class TQelFxBitmap;

// Creates the directory when it is missing, checks that files can be made in it and removes
// the half-written frames (frame-NNNN.png.part) that an interrupted run left there.
void PrepareFrameDirectory(const String& Dir);
// "DIR/frame-0001.png" for frame 1.
String FramePath(const String& Dir, int Frame);
// The frame as a PNG, alpha included; ERenderError when it cannot be written.
void WriteFramePng(const TQelFxBitmap& Frame, const String& Path);
// The bytes as the file Path, complete or not at all.
void WriteBytesFile(const std::vector<std::uint8_t>& Bytes, const String& Path);
void WriteRawFrame(const TQelFxBitmap& Frame, std::FILE* Out);
