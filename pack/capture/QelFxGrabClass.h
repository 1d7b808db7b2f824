// The grabbers of the individual control families; here the windowed-control grabber, the
// default for every control that no registered grabber serves.
#pragma once

#include <functional>

#include "pack/capture/QelFxGrab.h"
#include "platform/gdi/GdiTypes.h"

// Runs Paint with ABitmap's canvas locked and its device context's state saved, the origin at
// (X, Y) and, when the control's window style gives it a border edge, that edge drawn and the
// origin and clipping moved inside it: how the windowed-control painter places a control.
void FxPaintInsideEdge(TBitmap* ABitmap, int X, int Y, TControl* AControl, const std::function<void(HDC)>& Paint);
// Whether the window has WS_BORDER or WS_EX_CLIENTEDGE, which the capture of its scroll bars
// and text allows for.
bool FxHasBorder(HWND Window);

class TQelFxWControlGrabber : public TQelFxGrabber {
 public:
  // Border edge by window style, then the control's own erase and paint into the canvas.
  void GrabToBitmap(TBitmap* ABitmap, int X, int Y, TControl* AControl, const TRect& ARect) override;
  static TQelFxGrabberControlClass GetGrabberClassType();
  static String GetGrabberClassName() { return "twincontrol;tcustomcontrol"; }
};

// Asks a form to paint its own frame: wParam MAKELONG(X, Y), lParam the device context; an
// answer other than 0 means it did.
constexpr UINT CM_FXPAINTNC = 0xB1C8;

class TQelFxFormGrabber : public TQelFxWControlGrabber {
 public:
  void GrabToBitmap(TBitmap* ABitmap, int X, int Y, TControl* AControl, const TRect& ARect) override;
  static TQelFxGrabberControlClass GetGrabberClassType();
  static String GetGrabberClassName() { return "tform;tcustomform"; }
};

class TWinControl;

// The control's scroll bars (by its window styles) over a capture with the control's corner at
// (X, Y), from the bars' own information.
void FxPaintScrollBars(TBitmap* ABitmap, int X, int Y, TWinControl* Control);
// Start-up of the grabbers: finds GetScrollBarInfo among the exports of "user32.dll"; without
// it every bar counts as invisible.
void InitFxGrabClassLookups();

// Push buttons paint their frames, face, caption and focus mark themselves: the windowed painter.
class TQelFxButtonGrabber : public TQelFxWControlGrabber {
 public:
  static TQelFxGrabberControlClass GetGrabberClassType();
  static String GetGrabberClassName() { return "tbutton"; }
};

class TQelFxBitBtnGrabber : public TQelFxWControlGrabber {
 public:
  void GrabToBitmap(TBitmap* ABitmap, int X, int Y, TControl* AControl, const TRect& ARect) override;
  static TQelFxGrabberControlClass GetGrabberClassType();
  static String GetGrabberClassName() { return "tbitbtn"; }
};

// Check boxes paint their box (at either side), caption and focus mark themselves.
class TQelFxCheckBoxGrabber : public TQelFxWControlGrabber {
 public:
  static TQelFxGrabberControlClass GetGrabberClassType();
  static String GetGrabberClassName() { return "TCheckBox;TCustomCheckBox;"; }
};

class TQelFxScrollBoxGrabber : public TQelFxWControlGrabber {
 public:
  void GrabToBitmap(TBitmap* ABitmap, int X, int Y, TControl* AControl, const TRect& ARect) override;
  static TQelFxGrabberControlClass GetGrabberClassType();
  static String GetGrabberClassName() { return "TScrollBox"; }
};

// Memos and edits paint their text as they show it (wrapped, scrolled); the scroll bars are added.
class TQelFxMemoGrabber : public TQelFxScrollBoxGrabber {
 public:
  static TQelFxGrabberControlClass GetGrabberClassType();
  static String GetGrabberClassName() { return "TCustomMemo;TMemo;TEdit"; }
};

class TQelFxListBoxGrabber : public TQelFxScrollBoxGrabber {
 public:
  void GrabToBitmap(TBitmap* ABitmap, int X, int Y, TControl* AControl, const TRect& ARect) override;
  static TQelFxGrabberControlClass GetGrabberClassType();
  static String GetGrabberClassName() { return "TCustomListBox;TListBox;TCheckListBox"; }
};

// Start-up of the grabbers: the GetScrollBarInfo lookup, then the seven registrations in
// their order (the list-box grabber is tried first, the form grabber last).
void InitFxGrabClassUnit();
