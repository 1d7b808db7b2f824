// TPublisher and SK_PUBLISH: how a class lists its published properties, methods and fields,
// in its .cpp in place of SK_CLASS_IMPL:
//   SK_PUBLISH(TFoo) { p.Int("Size", &T::Size, &T::SetSize, 0); p.Method("Click", &T::Click); }
#pragma once

#include <type_traits>
#include <utility>

#include "platform/base/EventType.h"
#include "platform/base/PropertyInfo.h"
#include "platform/base/SmallSet.h"

#include "platform/base/ClashingMacrosOff.h"  // up to the end of this file

namespace sk_detail {

template <class V>
struct IsSet : std::false_type {};
template <class E>
struct IsSet<TSet<E>> : std::true_type {};

template <class V>
struct EventTraits;
template <class Sig>
struct EventTraits<TEvent<Sig>> {
  using Signature = Sig;
};

template <class V>
std::int64_t ToOrd(const V& v) {
  if constexpr (IsSet<V>::value) {
    return static_cast<std::int64_t>(v.Mask());
  } else {
    return static_cast<std::int64_t>(v);
  }
}
template <class V>
V FromOrd(std::int64_t v) {
  if constexpr (IsSet<V>::value) {
    return V::FromMask(static_cast<std::uint64_t>(v));
  } else if constexpr (std::is_same_v<V, bool>) {
    return v != 0;
  } else {
    return static_cast<V>(v);
  }
}

template <class T, class S, class V>
void Put(S setter, T& obj, V&& value) {
  if constexpr (std::is_member_object_pointer_v<S>) {
    obj.*setter = std::forward<V>(value);
  } else {
    std::invoke(setter, obj, std::forward<V>(value));
  }
}

}  // namespace sk_detail

// Chained options of a property just published.
template <class T>
class TPropOptions {
 public:
  explicit TPropOptions(TPropInfo& info) : FInfo(info) {}
  // Written only when the member function says so.
  TPropOptions& Stored(bool (T::*test)() const) {
    FInfo.StoredTest = [test](TObject* o) { return (static_cast<T*>(o)->*test)(); };
    return *this;
  }
  TPropOptions& Stored(bool value) {
    FInfo.StoredTest = [value](TObject*) { return value; };
    return *this;
  }
  TPropOptions& Idents(const TIdentMap& map) {
    FInfo.Idents = &map;
    return *this;
  }

 private:
  TPropInfo& FInfo;
};

// What the body of SK_PUBLISH receives as `p`. Getters and setters are member functions (or
// data members) of T.
template <class T>
class TPublisher {
  template <class G>
  using ValueOf = std::decay_t<std::invoke_result_t<G, T&>>;

 public:
  explicit TPublisher(TPublishedInfo& info) : FInfo(info) {}

  template <class G, class S>
  TPropOptions<T> Int(const char* name, G get, S set, std::optional<std::int64_t> def = std::nullopt) {
    using V = ValueOf<G>;
    TPropInfo& info = Ordinal<V>(name, TPropKind::Integer, get, set);
    if constexpr (std::is_integral_v<V>) {
      info.MinValue = static_cast<std::int64_t>(std::numeric_limits<V>::min());
      if constexpr (sizeof(V) < sizeof(std::int64_t) || std::is_signed_v<V>) {
        info.MaxValue = static_cast<std::int64_t>(std::numeric_limits<V>::max());
      }
    }
    info.OrdDefault = def;
    return TPropOptions<T>(info);
  }

  template <class G, class S>
  TPropOptions<T> Bool(const char* name, G get, S set, std::optional<bool> def = std::nullopt) {
    TPropInfo& info = Ordinal<ValueOf<G>>(name, TPropKind::Boolean, get, set);
    if (def) info.OrdDefault = *def ? 1 : 0;
    return TPropOptions<T>(info);
  }

  template <class G, class S>
  TPropOptions<T> Enum(const char* name, G get, S set, const TEnumNames& names,
                       std::optional<ValueOf<G>> def = std::nullopt) {
    using V = ValueOf<G>;
    TPropInfo& info = Ordinal<V>(name, TPropKind::Enumeration, get, set);
    info.ValueNames = names;
    if (def) info.OrdDefault = sk_detail::ToOrd(*def);
    return TPropOptions<T>(info);
  }

  template <class G, class S>
  TPropOptions<T> Set(const char* name, G get, S set, const TEnumNames& names,
                      std::optional<ValueOf<G>> def = std::nullopt) {
    using V = ValueOf<G>;
    TPropInfo& info = Ordinal<V>(name, TPropKind::Set, get, set);
    info.ValueNames = names;
    if (def) info.OrdDefault = sk_detail::ToOrd(*def);
    return TPropOptions<T>(info);
  }

  template <class G, class S>
  TPropOptions<T> String(const char* name, G get, S set, std::optional<::String> def = std::nullopt) {
    TPropInfo& info = Add(name, TPropKind::String);
    info.GetString = [get](TObject* o) { return ::String(std::invoke(get, Self(o))); };
    info.SetString = [set](TObject* o, const ::String& v) { sk_detail::Put(set, Self(o), v); };
    info.StringDefault = std::move(def);
    return TPropOptions<T>(info);
  }

  template <class G, class S>
  TPropOptions<T> Float(const char* name, G get, S set, std::optional<double> def = std::nullopt) {
    using V = ValueOf<G>;
    TPropInfo& info = Add(name, TPropKind::Float);
    info.GetFloat = [get](TObject* o) { return static_cast<double>(std::invoke(get, Self(o))); };
    info.SetFloat = [set](TObject* o, double v) { sk_detail::Put(set, Self(o), static_cast<V>(v)); };
    info.FloatDefault = def;
    return TPropOptions<T>(info);
  }

  // A sub-object owned by the instance (a font, a string list, a collection, a picture):
  // its own properties are read and written through the object the getter returns.
  template <class G>
  TPropOptions<T> Object(const char* name, G get) {
    TPropInfo& info = Add(name, TPropKind::Object);
    info.GetObject = [get](TObject* o) -> TPersistent* { return std::invoke(get, Self(o)); };
    return TPropOptions<T>(info);
  }

  // A reference to another component, written by name and resolved after reading.
  template <class G, class S>
  TPropOptions<T> Component(const char* name, G get, S set) {
    using P = ValueOf<G>;
    using C = std::remove_pointer_t<P>;
    TPropInfo& info = Add(name, TPropKind::Component);
    info.RefClass = C::StaticClass();
    info.GetComponent = [get](TObject* o) -> TComponent* { return std::invoke(get, Self(o)); };
    info.SetComponent = [set](TObject* o, TComponent* c) { sk_detail::Put(set, Self(o), static_cast<P>(c)); };
    return TPropOptions<T>(info);
  }

  // An event written as the name of the root's published method it is bound to.
  template <class G, class S>
  TPropOptions<T> Event(const char* name, G get, S set) {
    using V = ValueOf<G>;
    using Sig = typename sk_detail::EventTraits<V>::Signature;
    TPropInfo& info = Add(name, TPropKind::Event);
    info.EventSignature = typeid(Sig);
    info.GetEvent = [get](TObject* o) {
      const V& ev = std::invoke(get, Self(o));
      return std::make_pair(ev.Data(), ev.MethodName());
    };
    info.SetEvent = [set](TObject* o, TObject* target, const TMethodInfo& m) {
      auto fn = std::any_cast<std::function<Sig>>(m.Bind(target));
      sk_detail::Put(set, Self(o), V::Published(target, m.Name, std::move(fn)));
    };
    return TPropOptions<T>(info);
  }

  // A method that events of components read into an instance of T can be bound to by name.
  template <class R, class... Args>
  void Method(const char* name, R (T::*method)(Args...)) {
    TMethodInfo m;
    m.Name = name;
    m.Signature = typeid(R(Args...));
    m.Bind = [method](TObject* instance) -> std::any {
      T* self = static_cast<T*>(instance);
      return std::function<R(Args...)>(
          [self, method](Args... args) -> R { return (self->*method)(std::forward<Args>(args)...); });
    };
    FInfo.Methods.push_back(std::move(m));
  }

  // A field that points at the owned component of the same name while it exists.
  template <class C>
  void Field(const char* name, C* T::*field) {
    TFieldInfo f;
    f.Name = name;
    f.FieldClass = C::StaticClass();
    f.Set = [field](TObject* owner, TComponent* value) { static_cast<T*>(owner)->*field = static_cast<C*>(value); };
    FInfo.Fields.push_back(std::move(f));
  }

 private:
  static T& Self(TObject* o) { return *static_cast<T*>(o); }

  TPropInfo& Add(const char* name, TPropKind kind) {
    TPropInfo& info = FInfo.Properties.emplace_back();
    info.Name = name;
    info.Kind = kind;
    return info;
  }

  template <class V, class G, class S>
  TPropInfo& Ordinal(const char* name, TPropKind kind, G get, S set) {
    TPropInfo& info = Add(name, kind);
    info.GetOrd = [get](TObject* o) { return sk_detail::ToOrd<V>(std::invoke(get, Self(o))); };
    info.SetOrd = [set](TObject* o, std::int64_t v) { sk_detail::Put(set, Self(o), sk_detail::FromOrd<V>(v)); };
    if constexpr (std::is_same_v<V, bool>) {
      info.MinValue = 0;
      info.MaxValue = 1;
    }
    return info;
  }

  TPublishedInfo& FInfo;
};

// In the class's source file, in place of SK_CLASS_IMPL(X), followed by the body that
// publishes; inside it T is the class: SK_PUBLISH(TFoo) { p.Int("Size", &T::Size, &T::SetSize, 0); }
#define SK_PUBLISH(X)                                                                      \
  static void SkPublish_##X(TPublishedInfo& info) {                                        \
    TPublisher<X> p(info);                                                                 \
    X::SkPublishBody<X>(p);                                                                \
  }                                                                                        \
  TClass X::StaticClass() {                                                                \
    static const TClassInfo info{#X, X::inherited::StaticClass(), sk_detail::ConstructorOf<X>(), \
                                 &SkPublish_##X};                                          \
    return &info;                                                                          \
  }                                                                                        \
  TClass X::ClassType() const { return StaticClass(); }                                    \
  template <class T>                                                                       \
  void X::SkPublishBody(TPublisher<T>& p)

#include "platform/base/ClashingMacrosOn.h"
