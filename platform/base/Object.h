// TObject and class information: class name, parent class, InheritsFrom, and class
// references (TClass) that can create instances by name for streaming.
#pragma once

#include <type_traits>

#include "platform/base/Types.h"

class TObject;
class TComponent;
class TCollection;
struct TClassInfo;
struct TPublishedInfo;
template <class T>
class TPublisher;

// A class reference: designates a class; compare with ==, test with InheritsFrom.
using TClass = const TClassInfo*;

struct TClassInfo {
  const char* Name;
  TClass Parent;
  // Creates an instance, or null when the class is abstract. The argument is what the
  // class's constructor takes: the owner of a component, the collection of a collection item,
  // nothing for other classes.
  TObject* (*Construct)(TObject* arg);
  // Fills the table of the class's own published properties and methods (null: none); run
  // once, on the first look at the table (PropertyInfo.h).
  void (*Publish)(TPublishedInfo& info);

  String ClassName() const { return Name; }
  bool InheritsFrom(TClass other) const;
  bool CanCreate() const { return Construct != nullptr; }
  // Raises EInvalidOperation for an abstract class.
  TObject* Create(TObject* arg = nullptr) const;
};

class TObject {
 public:
  TObject() = default;
  TObject(const TObject&) = delete;
  TObject& operator=(const TObject&) = delete;
  virtual ~TObject() = default;

  static TClass StaticClass();
  virtual TClass ClassType() const;

  String ClassName() const { return ClassType()->Name; }
  TClass ClassParent() const { return ClassType()->Parent; }
  bool InheritsFrom(TClass c) const { return ClassType()->InheritsFrom(c); }
  template <class T>
  bool Is() const {
    return InheritsFrom(T::StaticClass());
  }
};

namespace sk_detail {

template <class T, class Arg>
TObject* ConstructWith(TObject* arg) {
  return new T(static_cast<Arg>(arg));
}
template <class T>
TObject* ConstructDefault(TObject*) {
  return new T();
}

template <class T>
constexpr auto ConstructorOf() -> TObject* (*)(TObject*) {
  if constexpr (std::is_abstract_v<T>) {
    return nullptr;
  } else if constexpr (std::is_constructible_v<T, TComponent*>) {
    return &ConstructWith<T, TComponent*>;
  } else if constexpr (std::is_constructible_v<T, TCollection*>) {
    return &ConstructWith<T, TCollection*>;
  } else if constexpr (std::is_default_constructible_v<T>) {
    return &ConstructDefault<T>;
  } else {
    return nullptr;
  }
}

}  // namespace sk_detail

// In a class body: declares the class information members, and the member that SK_PUBLISH
// defines (a member, so the published list may name private getters, setters and fields).
#define SK_CLASS(T, Parent)                                \
 public:                                                   \
  using inherited = Parent;                                \
  static TClass StaticClass();                             \
  TClass ClassType() const override;                       \
  template <class SkSelf>                                  \
  static void SkPublishBody(TPublisher<SkSelf>& p);        \
                                                           \
 private:

// In the class's source file: defines them.
#define SK_CLASS_IMPL(T)                                                                 \
  TClass T::StaticClass() {                                                              \
    static const TClassInfo info{#T, T::inherited::StaticClass(),                       \
                                 sk_detail::ConstructorOf<T>(), nullptr};                \
    return &info;                                                                        \
  }                                                                                      \
  TClass T::ClassType() const { return StaticClass(); }
