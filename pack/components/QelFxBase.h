// TQelFxComponent and TQelFxGraphicControl: the bases of the pack's non-visual components and
// of its graphic controls, answering this pack's package identifier.
#pragma once

#include "foundation/QelCustomComponent.h"
#include "pack/components/QelBaseControl.h"

class TQelFxComponent : public TQelCustomComponent {
  SK_CLASS(TQelFxComponent, TQelCustomComponent)
 public:
  using TQelCustomComponent::TQelCustomComponent;
  // Ordinal 8 of the package enumeration: this pack.
  TQelPackageID getQelPackage() const override { return 8; }
};

class TQelFxGraphicControl : public TQelBaseControl {
  SK_CLASS(TQelFxGraphicControl, TQelBaseControl)
 public:
  using TQelBaseControl::TQelBaseControl;
  TQelPackageID getQelPackage() const override { return 8; }
};
