// Control capture: the grabber base class, the registry of grabber classes and the rule that
// picks one for a control, and the entry points that paint a control (with its windowed
// children) or a part of the screen into a new picture.
#pragma once

#include <memory>
#include <vector>

#include "foundation/QelControlGeometry.h"
#include "platform/base/Object.h"
#include "platform/base/Types.h"

class TBitmap;
class TControl;
class TQelFxBitmap;

// A class reference to a control class; an object matches it when it is an instance of the
// class or of a class derived from it. Null matches nothing.
using TQelFxGrabberControlClass = TClass;

// Paints one family of controls. Instances carry no state: one is made for one control of
// one capture and freed right after it.
class TQelFxGrabber : public TObject {
 public:
  // Paints AControl into ABitmap's canvas with control point (0, 0) at (X, Y); the caller
  // has limited drawing to ARect (control coordinates) by a clipping region.
  virtual void GrabToBitmap(TBitmap* ABitmap, int X, int Y, TControl* AControl, const TRect& ARect);
  // The class functions: the control class served (with its descendants), and control class
  // names also served, separated by ";". The base serves nothing.
  static TQelFxGrabberControlClass GetGrabberClassType() { return nullptr; }
  static String GetGrabberClassName() { return ""; }
};

// A class reference to a grabber class: its two class functions and its constructor.
struct TQelFxGrabberClassInfo {
  const char* Name;
  TQelFxGrabberControlClass (*GetGrabberClassType)();
  String (*GetGrabberClassName)();
  std::unique_ptr<TQelFxGrabber> (*Create)();
};
using TQelFxGrabberClass = const TQelFxGrabberClassInfo*;

template <class T>
TQelFxGrabberClass GrabberClassOf(const char* Name) {
  static const TQelFxGrabberClassInfo info{Name, &T::GetGrabberClassType, &T::GetGrabberClassName,
                                           [] { return std::unique_ptr<TQelFxGrabber>(new T); }};
  return &info;
}

// The registry in registration order (null until the first registration); entries repeat
// when a class is registered twice.
const std::vector<TQelFxGrabberClass>* GrabberClasses();
void RegisterGrabber(TQelFxGrabberClass GrabberClass);
// The grabber class for a control: the registry from its last entry backwards, the type test
// and then the name test for each; the windowed-control grabber when none matches.
TQelFxGrabberClass FindGrabberClass(TControl* Control);

// Where the control's client area begins inside its window; (0, 0) for a graphic control.
// The capture's name for the foundation's routine.
inline TPoint FxControlClientOffset(TControl* Control) { return GetClientOffset(Control); }

// The Rect part (control coordinates) of Control and its visible windowed children into
// Bitmap, with control point (0, 0) at bitmap point (X, Y).
void GrabControlInto(TBitmap* Bitmap, int X, int Y, const TRect& Rect, TControl* Control);
// New pictures of Rect's size; the caller owns them.
std::unique_ptr<TBitmap> GrabControlToBitmap(TControl* Control, const TRect& Rect);
std::unique_ptr<TQelFxBitmap> GrabControlToFxBitmap(TControl* Control, const TRect& Rect);
// Rect in screen coordinates.
std::unique_ptr<TBitmap> GrabScreenToBitmap(const TRect& Rect);
std::unique_ptr<TQelFxBitmap> GrabScreenToFxBitmap(const TRect& Rect);

// Shutdown: frees the registry.
void FinalizeFxGrabUnit();
