// Format: printf-like formatting with the platform's directives
// "%" [index ":"] ["-"] [width] ["." prec] type, type one of d u x e f g n m p s (and %%).
// Width and precision may be "*" (taken from the arguments). A directive that does not fit
// its argument raises EConvertError "Format '%s' invalid or incompatible with argument".
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <type_traits>
#include <variant>

using String = std::string;

// One argument of Format; built implicitly from integers, floats, strings and pointers.
class TFormatArg {
 public:
  using Value = std::variant<std::int64_t, std::uint64_t, double, String, const void*>;

  template <class T>
    requires std::is_integral_v<T>
  TFormatArg(T v) {  // NOLINT: implicit by design
    if constexpr (std::is_signed_v<T>) {
      FValue = static_cast<std::int64_t>(v);
    } else {
      FValue = static_cast<std::uint64_t>(v);
    }
  }
  template <class T>
    requires std::is_enum_v<T>
  TFormatArg(T v) : TFormatArg(static_cast<std::underlying_type_t<T>>(v)) {}
  TFormatArg(double v) : FValue(v) {}
  TFormatArg(float v) : FValue(static_cast<double>(v)) {}
  TFormatArg(const String& v) : FValue(v) {}
  TFormatArg(String&& v) : FValue(std::move(v)) {}
  TFormatArg(const char* v) : FValue(String(v ? v : "")) {}
  TFormatArg(const void* v) : FValue(v) {}

  const Value& Get() const { return FValue; }

 private:
  Value FValue;
};

String FormatArgs(const String& format, std::initializer_list<TFormatArg> args);

template <class... Args>
String Format(const String& format, const Args&... args) {
  return FormatArgs(format, {TFormatArg(args)...});
}
