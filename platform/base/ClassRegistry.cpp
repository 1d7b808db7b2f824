// The class registry, keyed by class name without regard to letter case.
#include "platform/base/ClassRegistry.h"

#include <map>

#include "platform/base/Exceptions.h"
#include "platform/base/Persistent.h"
#include "platform/base/Ident.h"

namespace {

// Maps class names to class references in one table shared by all functions here. The table is
// built on first use, so classes can be registered during static initialisation, whatever the
// order of the source files.
std::map<String, TClass, TIdentLess>& Registry() {
  static std::map<String, TClass, TIdentLess> registry;
  return registry;
}

}  // namespace

bool RegisterClass(TClass AClass) {
  bool added = true;
  for (TClass c = AClass; c; c = c->Parent) {
    auto [it, inserted] = Registry().emplace(c->Name, c);
    // Only a clash on AClass itself is reported; an ancestor whose name is taken is skipped
    // silently. Registering the same class twice still gives true.
    if (c == AClass && !inserted && it->second != c) added = false;
    if (c == TPersistent::StaticClass()) break;
  }
  return added;
}

void RegisterClasses(std::initializer_list<TClass> Classes) {
  for (TClass c : Classes) RegisterClass(c);
}

void UnRegisterClass(TClass AClass) {
  auto it = Registry().find(AClass->Name);
  if (it != Registry().end() && it->second == AClass) Registry().erase(it);
}

TClass GetClass(const String& ClassName) {
  auto it = Registry().find(ClassName);
  return it == Registry().end() ? nullptr : it->second;
}

TClass FindClass(const String& ClassName) {
  TClass c = GetClass(ClassName);
  if (!c) throw EClassNotFound(Format("Class %s not found", ClassName));
  return c;
}
