// The table of embedded form texts and the reading of a form's texts by class.
#include "platform/base/FormResources.h"

#include <algorithm>
#include <map>

#include "platform/base/Component.h"
#include "platform/base/FormReader.h"
#include "platform/base/Ident.h"

namespace {

// Keeps form texts in a table keyed by class name, ignoring letter case, and gathers those along
// an instance's class chain for the form reader. The table is a function-local static, built on
// first use, so registrations made while other globals are still being constructed find it ready.
std::map<String, String, TIdentLess>& Resources() {
  static std::map<String, String, TIdentLess> resources;
  return resources;
}

}  // namespace

void RegisterFormResource(const String& ClassName, const String& Text) { Resources()[ClassName] = Text; }

const String* FindFormResource(const String& ClassName) {
  auto it = Resources().find(ClassName);
  return it == Resources().end() ? nullptr : &it->second;
}

bool InitInheritedComponent(TComponent* Instance, TClass RootAncestor) {
  std::vector<String> texts;
  for (TClass c = Instance->ClassType(); c && c != RootAncestor; c = c->Parent) {
    if (const String* text = FindFormResource(c->Name)) texts.push_back(*text);
  }
  if (texts.empty()) return false;
  // The walk above climbs from the derived class, while an ancestor's objects must exist before a
  // descendant's text refers to them.
  std::reverse(texts.begin(), texts.end());
  ReadComponentFromTexts(texts, Instance);
  return true;
}
