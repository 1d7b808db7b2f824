// TGraphicsObject: the base of fonts, pens and brushes, which notify their owner (a canvas, a
// control) through OnChange whenever one of their properties changes.
#pragma once

#include "platform/base/Events.h"
#include "platform/base/Persistent.h"

class TGraphicsObject : public TPersistent {
  SK_CLASS(TGraphicsObject, TPersistent)
 public:
  TNotifyEvent OnChange;

 protected:
  // Tells the owner first, so that a canvas deselects the old handle before it is freed.
  void Changed();
  virtual void FreeHandle() {}
};
