// TPersistent's assignment protocol.
#include "platform/base/Persistent.h"

#include "platform/base/Exceptions.h"

// Assign lets the source try through AssignTo, whose default calls AssignError back on the
// destination, so an unhandled pair raises EConvertError naming both classes, source first.
SK_CLASS_IMPL(TPersistent)

void TPersistent::Assign(TPersistent* Source) {
  if (Source) {
    Source->AssignTo(this);
  } else {
    AssignError(nullptr);
  }
}

void TPersistent::AssignTo(TPersistent* Dest) { Dest->AssignError(this); }

void TPersistent::AssignError(TPersistent* Source) {
  String sourceName = Source ? Source->ClassName() : String("nil");
  throw EConvertError(Format("Cannot assign a %s to a %s.", sourceName, ClassName()));
}

String TPersistent::GetNamePath() { return ClassName(); }
