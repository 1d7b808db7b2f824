// The directive parser behind Format.
#include "platform/base/Format.h"

#include <cinttypes>
#include <cstdio>
#include <vector>

#include "platform/base/Exceptions.h"

namespace {

// Expands a format string in one pass from left to right. Run copies literal text and parses each
// directive, Directive turns the argument into text by its type letter, and Pad brings it to the
// width. They share the cursor next, which values, star widths and star precisions advance and an
// index prefix sets, so the order of parsing decides which argument goes where. A missing or
// unsuitable argument ends in FormatError, which throws.
[[noreturn]] void FormatError(const String& format) {
  throw EConvertError("Format '" + format + "' invalid or incompatible with argument");
}

// Pads text to width, on the left unless leftJustify.
String Pad(String text, int width, bool leftJustify) {
  // A width taken from a star argument can be negative; it then pads nothing. The test also keeps
  // the cast to size_t below from seeing a negative number.
  if (width > 0 && static_cast<int>(text.size()) < width) {
    String fill(static_cast<size_t>(width) - text.size(), ' ');
    text = leftJustify ? text + fill : fill + text;
  }
  return text;
}

// Digits with at least prec digits, zero-filled, and the sign in front.
String WithPrecision(bool negative, String digits, int prec) {
  // The sign is added after the filling and does not count as a digit: -7 with precision 3 gives
  // -007. A precision of -1, meaning none was given, adds nothing.
  if (prec > 0 && static_cast<int>(digits.size()) < prec) {
    digits.insert(0, static_cast<size_t>(prec) - digits.size(), '0');
  }
  return negative ? "-" + digits : digits;
}

// Inserts thousands separators into the integer part of a fixed-point number.
String Thousands(const String& fixed) {
  // Skipping the sign keeps it out of the digit groups.
  size_t start = (!fixed.empty() && fixed[0] == '-') ? 1 : 0;
  size_t dot = fixed.find('.');
  size_t end = dot == String::npos ? fixed.size() : dot;
  String out = fixed.substr(0, start);
  for (size_t i = start; i < end; ++i) {
    out += fixed[i];
    size_t remaining = end - i - 1;
    // A comma follows a digit when a multiple of three digits is still to come. In 1234567.89 that
    // is after the 1 (six left) and the 4 (three left), giving 1,234,567.89; the test for 0
    // prevents one after the 7.
    if (remaining > 0 && remaining % 3 == 0) out += ',';
  }
  return out + fixed.substr(end);
}

struct Parser {
  const String& format;
  const std::vector<const TFormatArg*>& args;
  size_t next = 0;

  const TFormatArg& Take() {
    // This check also covers an index prefix, which sets next without looking at the number of
    // arguments.
    if (next >= args.size()) FormatError(format);
    return *args[next++];
  }

  int TakeInt() {
    const auto& v = Take().Get();
    if (auto* i = std::get_if<std::int64_t>(&v)) return static_cast<int>(*i);
    if (auto* u = std::get_if<std::uint64_t>(&v)) return static_cast<int>(*u);
    FormatError(format);
  }

  String Directive(char type, int prec) {
    const auto& v = Take().Get();
    char buf[128];
    switch (type) {
      case 'd':
      case 'u': {
        if (auto* i = std::get_if<std::int64_t>(&v)) {
          // The magnitude is formed in unsigned arithmetic because the lowest 64-bit value has no
          // positive counterpart in the signed type.
          std::uint64_t mag = *i < 0 ? 0 - static_cast<std::uint64_t>(*i) : static_cast<std::uint64_t>(*i);
          if (type == 'u' && *i < 0) {
            // Unsigned view of a negative 32-bit value, as the platform prints it.
            std::snprintf(buf, sizeof buf, "%" PRIu32, static_cast<std::uint32_t>(*i));
            return WithPrecision(false, buf, prec);
          }
          std::snprintf(buf, sizeof buf, "%" PRIu64, mag);
          return WithPrecision(*i < 0, buf, prec);
        }
        if (auto* u = std::get_if<std::uint64_t>(&v)) {
          std::snprintf(buf, sizeof buf, "%" PRIu64, *u);
          return WithPrecision(false, buf, prec);
        }
        FormatError(format);
      }
      case 'x': {
        std::uint64_t bits;
        if (auto* i = std::get_if<std::int64_t>(&v)) {
          // Negative values print as their 32-bit pattern when they fit in 32 bits.
          bits = (*i < 0 && *i >= INT32_MIN) ? static_cast<std::uint32_t>(*i) : static_cast<std::uint64_t>(*i);
        } else if (auto* u = std::get_if<std::uint64_t>(&v)) {
          bits = *u;
        } else {
          FormatError(format);
        }
        std::snprintf(buf, sizeof buf, "%" PRIX64, bits);
        return WithPrecision(false, buf, prec);
      }
      case 'p': {
        std::uintptr_t bits;
        if (auto* p = std::get_if<const void*>(&v)) {
          bits = reinterpret_cast<std::uintptr_t>(*p);
        } else if (auto* u = std::get_if<std::uint64_t>(&v)) {
          bits = static_cast<std::uintptr_t>(*u);
        } else if (auto* i = std::get_if<std::int64_t>(&v)) {
          bits = static_cast<std::uintptr_t>(*i);
        } else {
          FormatError(format);
        }
        // Filled with zeros to two hex digits per byte of a pointer, so 16 digits where pointers
        // have 8 bytes. Precision plays no part here.
        std::snprintf(buf, sizeof buf, "%0*" PRIXPTR, static_cast<int>(2 * sizeof(void*)), bits);
        return buf;
      }
      case 's': {
        auto* s = std::get_if<String>(&v);
        if (!s) FormatError(format);
        // For strings the precision is a maximum length in bytes: "abc" with %.2s gives "ab".
        return prec >= 0 && static_cast<size_t>(prec) < s->size() ? s->substr(0, static_cast<size_t>(prec)) : *s;
      }
      case 'e':
      case 'f':
      case 'g':
      case 'n':
      case 'm': {
        double d;
        if (auto* f = std::get_if<double>(&v)) {
          d = *f;
        } else if (auto* i = std::get_if<std::int64_t>(&v)) {
          d = static_cast<double>(*i);
        } else {
          FormatError(format);
        }
        if (type == 'e') {
          // Precision counts all significant digits here, while printf counts those after the
          // point, hence one less: 1234.5 with %.3e gives 1.23E+03. Without a precision there are
          // 15 digits.
          std::snprintf(buf, sizeof buf, "%.*E", prec < 0 ? 15 - 1 : std::max(prec - 1, 0), d);
          return buf;
        }
        if (type == 'g') {
          std::snprintf(buf, sizeof buf, "%.*G", prec < 0 ? 15 : std::max(prec, 1), d);
          return buf;
        }
        std::snprintf(buf, sizeof buf, "%.*f", prec < 0 ? 2 : prec, d);
        if (type == 'f') return buf;
        String fixed = Thousands(buf);
        return type == 'm' ? "$" + fixed : fixed;
      }
      default:
        FormatError(format);
    }
  }

  String Run() {
    String out;
    size_t i = 0;
    while (i < format.size()) {
      char c = format[i++];
      if (c != '%') {
        out += c;
        continue;
      }
      if (i < format.size() && format[i] == '%') {
        out += '%';
        ++i;
        continue;
      }
      // [index:] [-] [width] [.prec] type
      auto number = [&](int& value, bool allowStar = true) -> bool {
        if (allowStar && i < format.size() && format[i] == '*') {
          ++i;
          value = TakeInt();
          return true;
        }
        bool any = false;
        value = 0;
        while (i < format.size() && format[i] >= '0' && format[i] <= '9') {
          value = value * 10 + (format[i++] - '0');
          // Checked after each digit, so the accumulated value cannot overflow an int however many
          // digits follow.
          if (value > 100000) FormatError(format);
          any = true;
        }
        return any;
      };
      // Leading digits may be an argument index or a width, and only a colon after them tells
      // which. Without one the scan returns here and reads them again: %5d is a width, %1:d an
      // index.
      size_t save = i;
      int index;
      if (number(index, false) && i < format.size() && format[i] == ':') {
        ++i;
        // Later directives go on from the new position: "%1:s %s" takes arguments 1 and 2, counted
        // from 0.
        next = static_cast<size_t>(index);
      } else {
        i = save;
      }
      bool left = false;
      if (i < format.size() && format[i] == '-') {
        left = true;
        ++i;
      }
      int width = 0;
      number(width);
      // -1 stands for no precision and selects each type's default; a dot without digits means 0,
      // so %.f prints no decimals.
      int prec = -1;
      if (i < format.size() && format[i] == '.') {
        ++i;
        if (!number(prec)) prec = 0;
      }
      if (i >= format.size()) FormatError(format);
      char type = static_cast<char>(std::tolower(static_cast<unsigned char>(format[i++])));
      // Width and precision have been read by now, so %*.*f takes its arguments in the order
      // width, precision, value.
      out += Pad(Directive(type, prec), width, left);
    }
    return out;
  }
};

}  // namespace

// The list points into args instead of copying the strings. The pointers stay valid because the
// initializer list outlives this call.
String FormatArgs(const String& format, std::initializer_list<TFormatArg> args) {
  std::vector<const TFormatArg*> list;
  list.reserve(args.size());
  for (const auto& a : args) list.push_back(&a);
  return Parser{format, list}.Run();
}
