// Identifier validity and case-blind comparison.
#include "platform/base/Ident.h"

namespace {
bool IsAlpha(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
}  // namespace

bool IsValidIdent(const String& Ident) {
  if (Ident.empty() || !IsAlpha(Ident[0])) return false;
  for (char c : Ident) {
    if (!IsAlpha(c) && !(c >= '0' && c <= '9')) return false;
  }
  return true;
}

bool SameIdent(const String& A, const String& B) {
  if (A.size() != B.size()) return false;
  for (size_t i = 0; i < A.size(); ++i) {
    if (Lower(A[i]) != Lower(B[i])) return false;
  }
  return true;
}
