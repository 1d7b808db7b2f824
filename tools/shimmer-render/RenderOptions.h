// The command line of shimmer-render: what to render and where, checked before any work.
#pragma once

#include <cstdint>
#include <stdexcept>

#include "pack/engine/QelFxAnimationRec.h"
#include "platform/base/Types.h"

// A problem with the command line or its files; the message names it in one line.
class ERenderError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct TRenderOptions {
  bool Help = false, List = false, ListEasings = false;
  String OldFile, NewFile, Effect, MaskFile, Output, SheetFile, ApngFile;
  int Time = 400, Resolution = 1, TileCount = 1, Rotation = 0;  // rotation as 0..3 quarter turns
  int AtPercent = -1;  // -1: every frame
  bool Raw = false;    // raw frames to standard output
  std::uint32_t Seed = 0;  // of the random selection; the same seed picks the same effect
  TQelFxEasing Easing = keLinear;
  TQelFxBezierPoints Bezier = FxDefaultBezier;
  int Softness = 0;
  bool Invert = false, Reverse = false;
};

// Raises ERenderError for unknown options, missing or malformed values and values out of
// range. Files are not opened here.
TRenderOptions ParseRenderOptions(int argc, char** argv);

extern const char* const RenderUsage;
