// Identifier validity for component names and form text.
#pragma once

#include "platform/base/Types.h"

// A letter or underscore, then letters, digits and underscores (ASCII).
bool IsValidIdent(const String& Ident);
