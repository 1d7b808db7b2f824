// Horizontal text alignment of the controls that show a caption or text (labels, check
// boxes, edits, panels): TAlignment, and its names for the form files.
#pragma once

#include "platform/base/PropertyInfo.h"

enum TAlignment { taLeftJustify, taRightJustify, taCenter };
// Check boxes and radio buttons use only the first two: the side of the text.
using TLeftRight = TAlignment;

inline const TEnumNames& AlignmentNames() {
  static const TEnumNames names{"taLeftJustify", "taRightJustify", "taCenter"};
  return names;
}
