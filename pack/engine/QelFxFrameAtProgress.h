// One frame of a transition at any progress, composed at once from two pictures and the
// settings, without a slot or the timer: for scrubbing in an editor, for tests and renderers.
#pragma once

class TCanvas;
class TQelFxBitmap;
class TQelFxAnimationRec;

// The frame that a running transition shows at Percent (0..100, fractions allowed), drawn on
// Canvas at (X, Y) or written into Frame (sized to the old picture), through the same steps
// and easing as a tick. Like a tick it sets the new picture's alpha (the old one's when
// played backwards). False, with nothing drawn, when the transition could not run: a picture
// without pixels or an unknown effect. A percent outside 0..100 raises EConvertError. The
// random effect picks a new entry at every call, as it does at every start.
bool FxFrameAtProgress(TCanvas* Canvas, int X, int Y, TQelFxBitmap* SourceImage, TQelFxBitmap* DestImage,
                       TQelFxAnimationRec* Animation, double Percent);
bool FxFrameAtProgress(TQelFxBitmap* Frame, TQelFxBitmap* SourceImage, TQelFxBitmap* DestImage,
                       TQelFxAnimationRec* Animation, double Percent);
