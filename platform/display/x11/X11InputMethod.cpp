// The input method and its contexts, and the text of a key press through them or, without
// one, through the key symbol of the event.
#include "platform/display/x11/X11InputMethod.h"

#include <clocale>
#include <cstring>
#include <vector>

#include "platform/base/Utf8.h"
#include "platform/display/x11/X11Keys.h"

namespace sk_x11 {

namespace {

bool IsPlainLocale(const char* name) {
  return !name || std::strcmp(name, "C") == 0 || std::strcmp(name, "POSIX") == 0;
}

// A program that chose a locale keeps it; otherwise the environment's, or UTF-8 when that is
// unset or unknown to Xlib (plain C knows no compose sequences beyond ASCII).
void UseUserLocale() {
  if (!IsPlainLocale(std::setlocale(LC_CTYPE, nullptr))) return;
  const char* chosen = std::setlocale(LC_CTYPE, "");
  if (IsPlainLocale(chosen) || !XSupportsLocale()) std::setlocale(LC_CTYPE, "C.UTF-8");
  if (!XSupportsLocale()) std::setlocale(LC_CTYPE, "C");
}

bool SupportsPlainStyle(XIM im) {
  XIMStyles* styles = nullptr;
  if (XGetIMValues(im, XNQueryInputStyle, &styles, nullptr) || !styles) return false;
  bool found = false;
  for (unsigned short i = 0; i < styles->count_styles; ++i)
    if (styles->supported_styles[i] == (XIMPreeditNothing | XIMStatusNothing)) found = true;
  XFree(styles);
  return found;
}

// An input method server that ends (restarted by the desktop) takes its method and contexts
// with it: the keys then go through the plain translation.
void InputMethodEnded(XIM, XPointer clientData, XPointer) {
  auto& s = *reinterpret_cast<TX11State*>(clientData);
  s.Im = nullptr;
  for (auto& [hwnd, xw] : s.Windows) xw.Ic = nullptr;
}

}  // namespace

void OpenInputMethod(TX11State& s) {
  UseUserLocale();
  // "" honours XMODIFIERS (an input method server the user runs); without one, Xlib's own
  // method still composes.
  for (const char* modifiers : {"", "@im=none"}) {
    if (!XSetLocaleModifiers(modifiers)) continue;
    s.Im = XOpenIM(s.Dpy, nullptr, nullptr, nullptr);
    if (s.Im && SupportsPlainStyle(s.Im)) {
      XIMCallback ended{reinterpret_cast<XPointer>(&s), &InputMethodEnded};
      XSetIMValues(s.Im, XNDestroyCallback, &ended, nullptr);
      return;
    }
    if (s.Im) XCloseIM(s.Im);
    s.Im = nullptr;
  }
}

XIC CreateInputContext(TX11State& s, Window id) {
  if (!s.Im) return nullptr;
  return XCreateIC(s.Im, XNInputStyle, XIMPreeditNothing | XIMStatusNothing, XNClientWindow, id,
                   XNFocusWindow, id, nullptr);
}

std::u32string TypedText(XIC ic, XKeyEvent& e) {
  KeySym sym = NoSymbol;
  if (ic) {
    // A committed text from an input method may be longer than any key's.
    std::vector<char> text(64);
    Status status;
    int length = Xutf8LookupString(ic, &e, text.data(), int(text.size()), &sym, &status);
    if (status == XBufferOverflow) {
      text.resize(std::size_t(length) + 1);
      length = Xutf8LookupString(ic, &e, text.data(), int(text.size()), &sym, &status);
    }
    if (status != XLookupChars && status != XLookupBoth) return {};
    return Utf8ToCodePoints(std::string_view(text.data(), std::size_t(length)));
  }
  // Without an input method: control characters come as Xlib makes them, the rest from the
  // key symbol (the bytes would be Latin-1 only).
  char bytes[8] = {};
  int length = XLookupString(&e, bytes, int(sizeof bytes), &sym, nullptr);
  if (length == 1 && (static_cast<unsigned char>(bytes[0]) < 0x20 || bytes[0] == 0x7F))
    return std::u32string(1, char32_t(bytes[0]));
  char32_t ch = KeysymToUtf32(sym);
  return ch ? std::u32string(1, ch) : std::u32string();
}

}  // namespace sk_x11
