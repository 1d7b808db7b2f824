// The test graphic's class information and copying.
#include "pack/image/FxTestPictures.h"

SK_CLASS_IMPL(TSolidGraphic)

void TSolidGraphic::Assign(TPersistent* Source) {
  if (auto* other = dynamic_cast<TSolidGraphic*>(Source)) {
    FW = other->FW;
    FH = other->FH;
    FColor = other->FColor;
    return;
  }
  TGraphic::Assign(Source);
}
