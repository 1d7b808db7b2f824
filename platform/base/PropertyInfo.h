// Published properties, methods and fields of a class: the tables that form streaming walks.
// A class fills its own table once, lazily, with SK_PUBLISH (Publisher.h); a derived class's
// entries follow its parent's.
#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <typeindex>
#include <vector>

#include "platform/base/Object.h"

class TPersistent;
class TComponent;

enum class TPropKind { Integer, Boolean, Enumeration, Set, String, Float, Object, Component, Event };

// Names that an integer property may be written as (colour names such as clBtnFace).
struct TIdentMapEntry {
  std::int64_t Value;
  const char* Name;
};
using TIdentMap = std::vector<TIdentMapEntry>;
// The value names of an enumeration, by ordinal ("krNone", "krRotate90", ...).
using TEnumNames = std::vector<String>;

struct TPropInfo {
  String Name;
  TPropKind Kind = TPropKind::Integer;
  TEnumNames ValueNames;              // Enumeration, Set
  const TIdentMap* Idents = nullptr;  // Integer
  std::int64_t MinValue = std::numeric_limits<std::int64_t>::min();
  std::int64_t MaxValue = std::numeric_limits<std::int64_t>::max();
  // A value equal to the default is not written; without one an ordinal is always written, a
  // float when not 0, a string when not empty.
  std::optional<std::int64_t> OrdDefault;
  std::optional<double> FloatDefault;
  std::optional<String> StringDefault;
  TClass RefClass = nullptr;  // Component: the class a referenced component must be of
  std::type_index EventSignature = typeid(void);

  std::function<std::int64_t(TObject*)> GetOrd;
  std::function<void(TObject*, std::int64_t)> SetOrd;
  std::function<double(TObject*)> GetFloat;
  std::function<void(TObject*, double)> SetFloat;
  std::function<String(TObject*)> GetString;
  std::function<void(TObject*, const String&)> SetString;
  std::function<TPersistent*(TObject*)> GetObject;
  std::function<TComponent*(TObject*)> GetComponent;
  std::function<void(TObject*, TComponent*)> SetComponent;
  // The event's target object and published method name (empty name: not bound to one).
  std::function<std::pair<const void*, String>(TObject*)> GetEvent;
  // Binds the event to Method of Target; the method's signature was checked.
  std::function<void(TObject*, TObject* Target, const struct TMethodInfo& Method)> SetEvent;
  std::function<bool(TObject*)> StoredTest;

  bool IsStored(TObject* Instance) const { return !StoredTest || StoredTest(Instance); }
};

struct TMethodInfo {
  String Name;
  std::type_index Signature = typeid(void);
  // A std::function of the method's signature calling it on Instance.
  std::function<std::any(TObject* Instance)> Bind;
};

// A published field of a component class that points at the owned component of its name.
struct TFieldInfo {
  String Name;
  TClass FieldClass = nullptr;
  std::function<void(TObject* Owner, TComponent* Value)> Set;
};

struct TPublishedInfo {
  std::vector<TPropInfo> Properties;
  std::vector<TMethodInfo> Methods;
  std::vector<TFieldInfo> Fields;
};

// The class's table with everything it inherits (a name published again replaces the
// inherited entry in place). Lookups ignore letter case.
const TPublishedInfo& GetPublishedInfo(TClass AClass);
const TPropInfo* FindPropInfo(TClass AClass, const String& Name);
const TMethodInfo* FindPublishedMethod(TClass AClass, const String& Name);
const TFieldInfo* FindPublishedField(TClass AClass, const String& Name);
