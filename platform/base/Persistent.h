// TPersistent: objects that can be assigned to each other and streamed as properties.
#pragma once

#include "platform/base/Object.h"

class TFiler;

class TPersistent : public TObject {
  SK_CLASS(TPersistent, TObject)
 public:
  // Copies Source into this object; a class that cannot take Source hands it to
  // Source->AssignTo(this), which raises EConvertError when nobody knows the pair.
  virtual void Assign(TPersistent* Source);
  // The owner in the streaming sense (a collection item's collection, a sub-object's owner).
  virtual TPersistent* GetOwner() { return nullptr; }
  virtual String GetNamePath();
  // Custom streamed data beside the published properties (a picture's Data, say).
  virtual void DefineProperties(TFiler*) {}

 protected:
  virtual void AssignTo(TPersistent* Dest);
  // "Cannot assign a %s to a %s."
  [[noreturn]] void AssignError(TPersistent* Source);
};
