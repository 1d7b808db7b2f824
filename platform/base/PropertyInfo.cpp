// The per-class published tables, built on first use and merged with the parent's.
#include "platform/base/PropertyInfo.h"

#include <map>
#include <memory>

#include "platform/base/StrUtils.h"

namespace {

// Builds a class's published table on the first request: the parent's finished table is copied,
// the class's own entries are merged over it, and the result is cached by class. The Find
// functions search that table linearly and return null when no name matches.
template <class Item>
void Merge(std::vector<Item>& into, const std::vector<Item>& own) {
  for (const Item& item : own) {
    bool replaced = false;
    for (Item& existing : into) {
      if (SameText(existing.Name, item.Name)) {
        // Overwriting in place keeps the inherited position, so redeclaring a property does not
        // change the order of the table.
        existing = item;
        replaced = true;
        break;
      }
    }
    if (!replaced) into.push_back(item);
  }
}

template <class Item>
const Item* FindIn(const std::vector<Item>& items, const String& name) {
  for (const Item& item : items) {
    if (SameText(item.Name, name)) return &item;
  }
  return nullptr;
}

}  // namespace

const TPublishedInfo& GetPublishedInfo(TClass AClass) {
  // Entries are never removed or rebuilt, so returned references and pointers into the tables stay
  // valid.
  static std::map<TClass, std::unique_ptr<TPublishedInfo>> cache;
  auto it = cache.find(AClass);
  if (it != cache.end()) return *it->second;
  auto info = std::make_unique<TPublishedInfo>();
  // The recursion caches the ancestors first; copying keeps the merge below out of the parent's
  // table.
  if (AClass->Parent) *info = GetPublishedInfo(AClass->Parent);
  if (AClass->Publish) {
    TPublishedInfo own;
    AClass->Publish(own);
    Merge(info->Properties, own.Properties);
    Merge(info->Methods, own.Methods);
    Merge(info->Fields, own.Fields);
  }
  return *cache.emplace(AClass, std::move(info)).first->second;
}

const TPropInfo* FindPropInfo(TClass AClass, const String& Name) {
  return FindIn(GetPublishedInfo(AClass).Properties, Name);
}

const TMethodInfo* FindPublishedMethod(TClass AClass, const String& Name) {
  return FindIn(GetPublishedInfo(AClass).Methods, Name);
}

const TFieldInfo* FindPublishedField(TClass AClass, const String& Name) {
  return FindIn(GetPublishedInfo(AClass).Fields, Name);
}
