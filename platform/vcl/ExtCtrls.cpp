// The registration of the extra controls' classes.
#include "platform/vcl/ExtCtrls.h"

#include "platform/base/ClassRegistry.h"

// The function-local static runs the registration on the first call only; the comma expression
// yields true, which every call then returns.
bool RegisterExtCtrls() {
  static const bool done = (RegisterClasses({TCustomPanel::StaticClass(), TPanel::StaticClass(),
                                             TPaintBox::StaticClass(), TImage::StaticClass(),
                                             TShape::StaticClass(), TBevel::StaticClass()}),
                            true);
  return done;
}
