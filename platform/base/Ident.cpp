// Identifier validity.
#include "platform/base/Ident.h"

namespace {
// Tests names against fixed ASCII ranges, independent of the locale. An empty name or a leading
// digit fails.
bool IsAlpha(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
}  // namespace

bool IsValidIdent(const String& Ident) {
  if (Ident.empty() || !IsAlpha(Ident[0])) return false;
  for (char c : Ident) {
    if (!IsAlpha(c) && !(c >= '0' && c <= '9')) return false;
  }
  return true;
}
