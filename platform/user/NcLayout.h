// Internal to the window system: where a window's frame, caption, caption buttons and scroll
// bars lie for its style and size (window coordinates, origin at the outer corner).
#pragma once

#include "platform/user/WindowTable.h"

enum TNcFrame { nfNone, nfBorder, nfDialog, nfThick };

struct TNcLayout {
  TRect Outer;
  TNcFrame Frame = nfNone;
  TRect InFrame;   // inside the frame: the caption and everything below it
  TRect Caption;   // the caption bar without the line under it; empty without a caption
  bool SmallCaption = false;
  TRect InEdges;   // inside the client and static edges: the scroll bars and the client area
  TRect VScroll, HScroll, SizeBox;  // empty when absent
  TRect Client;
  // Caption buttons; empty when absent. A box the style leaves out is drawn inactive.
  TRect Close, Max, Min, Help;
  bool MinEnabled = false, MaxEnabled = false;
};

TNcLayout NcLayoutOf(DWORD style, DWORD exStyle, int width, int height);
TNcLayout NcLayoutOf(const TWindow& w);
