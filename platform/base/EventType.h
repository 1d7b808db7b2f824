// TEvent<Signature>: a callback that can be compared and that remembers the published method
// it was bound to, so form files can write the handler's name back.
#pragma once

#include <atomic>
#include <cstdint>
#include <cstring>
#include <functional>
#include <type_traits>
#include <utility>

#include "platform/base/Types.h"

template <class Signature>
class TEvent;

template <class R, class... Args>
class TEvent<R(Args...)> {
 public:
  using Function = std::function<R(Args...)>;

  TEvent() = default;
  TEvent(std::nullptr_t) {}  // NOLINT: `ev = nullptr` clears
  // Any callable: copies compare equal to each other, to nothing else.
  template <class F>
    requires(!std::is_same_v<std::decay_t<F>, TEvent> && !std::is_same_v<std::decay_t<F>, std::nullptr_t> &&
             std::is_invocable_r_v<R, F&, Args...>)
  TEvent(F f)  // NOLINT: assigning a lambda is the usual way to set an event
      : FFunction(std::move(f)), FKey(NextKey()) {}
  // A member function of Data: equal to every other binding of the same pair.
  template <class T>
  TEvent(T* Data, R (T::*Method)(Args...))
      : FFunction([Data, Method](Args... args) -> R { return (Data->*Method)(std::forward<Args>(args)...); }),
        FData(Data),
        FKey(MemberKey(Method)) {}

  // The published method MethodName of Data (bound by the form reader).
  static TEvent Published(const void* Data, const String& MethodName, Function fn) {
    TEvent ev;
    ev.FFunction = std::move(fn);
    ev.FData = Data;
    ev.FKey = "name:" + MethodName;
    ev.FMethodName = MethodName;
    return ev;
  }

  explicit operator bool() const { return static_cast<bool>(FFunction); }
  R operator()(Args... args) const { return FFunction(std::forward<Args>(args)...); }

  const void* Data() const { return FData; }
  // The published method's name, empty when the event was set otherwise.
  const String& MethodName() const { return FMethodName; }

  friend bool operator==(const TEvent& a, const TEvent& b) {
    if (!a.FFunction || !b.FFunction) return !a.FFunction && !b.FFunction;
    return a.FData == b.FData && a.FKey == b.FKey;
  }
  friend bool operator==(const TEvent& a, std::nullptr_t) { return !a.FFunction; }

 private:
  static String NextKey() {
    static std::atomic<std::uint64_t> counter{0};
    return "fn:" + std::to_string(++counter);
  }
  template <class M>
  static String MemberKey(M m) {
    String key = "member:";
    key.append(sizeof(M), '\0');
    std::memcpy(key.data() + 7, &m, sizeof(M));
    return key;
  }

  Function FFunction;
  const void* FData = nullptr;
  String FKey;
  String FMethodName;
};
