// The font object behind an HFONT and the lookup of a DC's font. Internal to the drawing layer.
#pragma once

#include <memory>

#include "platform/gdi/FontInstance.h"
#include "platform/gdi/GdiInternal.h"

struct TFontObject : TGdiObject {
  TFontObject() : TGdiObject(OBJ_FONT) {}
  int Describe(int size, void* buffer) const override;  // LOGFONT

  LOGFONT Log;
  std::shared_ptr<TFontInstance> Instance;
};

// The font selected into the DC, or the system font when none valid is.
TFontObject* DCFont(TDcObject& dc);
