// TQelFxComponent: the base of the pack's non-visual components, answering this pack's
// package identifier.
#pragma once

#include "foundation/QelCustomComponent.h"

class TQelFxComponent : public TQelCustomComponent {
  SK_CLASS(TQelFxComponent, TQelCustomComponent)
 public:
  using TQelCustomComponent::TQelCustomComponent;
  // Ordinal 8 of the package enumeration: this pack.
  TQelPackageID getQelPackage() const override { return 8; }
};
