// The geometry of a control as the capture and freezing code sees it: where its client area
// begins inside its outer rectangle, its client rectangle there, and its outer rectangle.
#pragma once

#include "platform/base/Types.h"

class TControl;

// Control coordinates (origin at the outer top-left corner) of client point (0, 0); (0, 0) for
// a control that is not a windowed control.
TPoint GetClientOffset(TControl* Control);
// The client rectangle moved by GetClientOffset: the client area in control coordinates.
TRect GetClientRectInWindow(TControl* Control);
// The outer rectangle in the parent's client coordinates.
TRect GetControlBounds(TControl* Control);
