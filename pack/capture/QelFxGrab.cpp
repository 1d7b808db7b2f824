// The grabber registry and the choice of a grabber for a control.
#include "pack/capture/QelFxGrab.h"

#include "pack/capture/QelFxGrabClass.h"
#include "platform/base/StrUtils.h"
#include "platform/vcl/Controls.h"

namespace {
std::unique_ptr<std::vector<TQelFxGrabberClass>> gGrabberClasses;

bool Serves(TQelFxGrabberClass Grabber, TControl* Control) {
  const TQelFxGrabberControlClass type = Grabber->GetGrabberClassType();
  if (type && Control->InheritsFrom(type)) return true;
  // A substring test over the whole list, not a comparison of whole entries.
  return LowerCase(Grabber->GetGrabberClassName()).find(LowerCase(Control->ClassName())) != String::npos;
}
}  // namespace

void TQelFxGrabber::GrabToBitmap(TBitmap*, int, int, TControl*, const TRect&) {}

const std::vector<TQelFxGrabberClass>* GrabberClasses() { return gGrabberClasses.get(); }

void RegisterGrabber(TQelFxGrabberClass GrabberClass) {
  if (!gGrabberClasses) gGrabberClasses = std::make_unique<std::vector<TQelFxGrabberClass>>();
  gGrabberClasses->push_back(GrabberClass);
}

TQelFxGrabberClass FindGrabberClass(TControl* Control) {
  if (gGrabberClasses) {
    for (auto it = gGrabberClasses->rbegin(); it != gGrabberClasses->rend(); ++it) {
      if (Serves(*it, Control)) return *it;
    }
  }
  return GrabberClassOf<TQelFxWControlGrabber>("TQelFxWControlGrabber");
}

void FinalizeFxGrabUnit() { gGrabberClasses.reset(); }
