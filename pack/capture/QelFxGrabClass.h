// The grabbers of the individual control families; here the windowed-control grabber, the
// default for every control that no registered grabber serves.
#pragma once

#include "pack/capture/QelFxGrab.h"

class TQelFxWControlGrabber : public TQelFxGrabber {
 public:
  // Border edge by window style, then the control's own erase and paint into the canvas.
  void GrabToBitmap(TBitmap* ABitmap, int X, int Y, TControl* AControl, const TRect& ARect) override;
  static TQelFxGrabberControlClass GetGrabberClassType();
  static String GetGrabberClassName() { return "twincontrol;tcustomcontrol"; }
};
