// Identifier helpers for component names, class names and form text: validity, and an
// ordering that ignores letter case for tables keyed by name.
#pragma once

#include "platform/base/StrUtils.h"
#include "platform/base/Types.h"

struct TIdentLess {
  bool operator()(const String& a, const String& b) const { return CompareText(a, b) < 0; }
};

// A letter or underscore, then letters, digits and underscores (ASCII).
bool IsValidIdent(const String& Ident);
