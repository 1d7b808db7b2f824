// TObject's class information.
#include "platform/base/Object.h"

#include "platform/base/Exceptions.h"

// Walks the Parent chain from the class itself up to the root, so a class inherits from itself and
// a null argument matches nothing.
bool TClassInfo::InheritsFrom(TClass other) const {
  for (TClass c = this; c; c = c->Parent) {
    if (c == other) return true;
  }
  return false;
}

TObject* TClassInfo::Create(TObject* arg) const {
  if (!Construct) throw EInvalidOperation(Format("Cannot create an instance of abstract class %s", Name));
  return Construct(arg);
}

TClass TObject::StaticClass() {
  // Built on the first call, so a derived class can take its address as Parent even during static
  // initialization.
  static const TClassInfo info{"TObject", nullptr, &sk_detail::ConstructDefault<TObject>,
                                     nullptr};
  return &info;
}

TClass TObject::ClassType() const { return StaticClass(); }
