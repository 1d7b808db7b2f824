// TGraphicsObject change notification.
#include "platform/vcl/GraphicsObject.h"

// Changes reach the OnChange listener, if one is set, before FreeHandle runs.
SK_CLASS_IMPL(TGraphicsObject)

void TGraphicsObject::Changed() {
  if (OnChange) OnChange(this);
  FreeHandle();
}
