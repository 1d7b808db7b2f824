// The start-up and shutdown of the whole pack in its fixed order, for programs: the library's
// application object, the pixel routines, the engine, the grabbers, the animation unit and
// the JPEG picture format; shutdown in reverse.
#pragma once

class TQelFxPackUnits {
 public:
  // Call after the platform's application object exists.
  TQelFxPackUnits();
  ~TQelFxPackUnits();
  TQelFxPackUnits(const TQelFxPackUnits&) = delete;
  TQelFxPackUnits& operator=(const TQelFxPackUnits&) = delete;
};
