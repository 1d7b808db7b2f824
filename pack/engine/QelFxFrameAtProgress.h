// One frame of a transition at any progress, composed at once from two pictures and the
// settings, without a slot of the driver or the timer: for scrubbing in an editor, for tests
// and renderers.
#pragma once

#include <memory>

class TCanvas;
class TQelFxBitmap;
class TQelFxAnimationRec;
struct TQelFxSlot;

// The frame that a running transition shows at Percent (0..100, fractions allowed), drawn on
// Canvas at (X, Y) or written into Frame (sized to the old picture), through the same steps
// and easing as a tick. Like a tick it sets the new picture's alpha (the old one's when
// played backwards). False, with nothing drawn, when the transition could not run: a picture
// without pixels or an unknown effect. A percent outside 0..100 raises EConvertError. The
// random effect picks a new entry at every call, as it does at every start.
//
// A composer keeps the prepared effect (grid, buffers, work picture, scaled grey map) from one
// call to the next while the pictures and the settings that shape it stay the same, so that
// a frame costs about what a tick costs; the free functions prepare afresh every time.
class TQelFxFrameComposer {
 public:
  TQelFxFrameComposer();
  ~TQelFxFrameComposer();
  bool Compose(TCanvas* Canvas, int X, int Y, TQelFxBitmap* SourceImage, TQelFxBitmap* DestImage,
               TQelFxAnimationRec* Animation, double Percent);
  bool Compose(TQelFxBitmap* Frame, TQelFxBitmap* SourceImage, TQelFxBitmap* DestImage,
               TQelFxAnimationRec* Animation, double Percent);

 private:
  struct TPrepared;
  bool ComposeAt(TQelFxBitmap* SourceImage, TQelFxBitmap* DestImage, TQelFxAnimationRec* Animation, double Percent);
  std::unique_ptr<TPrepared> FPrepared;
};

bool FxFrameAtProgress(TCanvas* Canvas, int X, int Y, TQelFxBitmap* SourceImage, TQelFxBitmap* DestImage,
                       TQelFxAnimationRec* Animation, double Percent);
bool FxFrameAtProgress(TQelFxBitmap* Frame, TQelFxBitmap* SourceImage, TQelFxBitmap* DestImage,
                       TQelFxAnimationRec* Animation, double Percent);
