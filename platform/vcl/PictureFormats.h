// The table of registered picture file formats behind TPicture (internal to the library).
#pragma once

#include <vector>

#include "platform/vcl/Graphic.h"

struct TFileFormat {
  String Extension;
  String Description;
  TGraphicClass GraphicClass;
};

std::vector<TFileFormat>& FileFormats();
TGraphicClass FindFormatByExtension(const String& extension);
TGraphicClass FindFormatByClassName(const String& className);
