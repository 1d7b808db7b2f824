// Internal to the window system: what each window keeps for its non-client area (the state of
// its scroll bars, its flat-scroll-bar properties, the caption's active look and pressed button).
#pragma once

#include "platform/base/Types.h"

struct TScrollBarState {
  int Min = 0;
  int Max = 100;
  UINT Page = 0;
  int Pos = 0;
  int TrackPos = 0;
  bool Tracking = false;  // the thumb is being dragged: TrackPos follows the pointer
  UINT Disabled = 0;      // ESB_DISABLE_ bits
  int Pressed = 0;        // the part held down (TScrollPart), 0 for none
  bool Touched = false;   // set through the scroll-bar calls at least once
};

struct TFlatScrollProps {
  bool Initialized = false;  // InitializeFlatSB or FlatSB_SetScrollProp were used
  int HStyle = 0, VStyle = 0;
  int HBkColor = 0, VBkColor = 0;
};

struct TNonClientState {
  TScrollBarState Bars[3];  // SB_HORZ, SB_VERT, SB_CTL
  TFlatScrollProps Flat;
  bool Active = false;      // the caption shows the active colours (WM_NCACTIVATE)
  LRESULT Pressed = 0;      // the caption button drawn pushed (a hit-test code), 0 for none
};
