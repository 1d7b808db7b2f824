// MessageBox (the window system's message box, made with our dialog form), the application's
// MessageBox, and the default exception dialog.
#include <iostream>

#include "platform/vcl/Application.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/MessageForm.h"

namespace {

const TMessageButton OkButton{"OK", IDOK, "OK"}, CancelButton{"Cancel", IDCANCEL, "Cancel"},
    AbortButton{"&Abort", IDABORT, "Abort"}, RetryButton{"&Retry", IDRETRY, "Retry"},
    IgnoreButton{"&Ignore", IDIGNORE, "Ignore"}, YesButton{"&Yes", IDYES, "Yes"}, NoButton{"&No", IDNO, "No"};

struct TButtonSet {
  std::vector<TMessageButton> Buttons;
  int CancelIndex;  // what Escape and closing press
};

TButtonSet ButtonSet(UINT Type) {
  switch (Type & MB_TYPEMASK) {
    case MB_OK: return {{OkButton}, 0};
    case MB_OKCANCEL: return {{OkButton, CancelButton}, 1};
    case MB_ABORTRETRYIGNORE: return {{AbortButton, RetryButton, IgnoreButton}, -1};
    case MB_YESNOCANCEL: return {{YesButton, NoButton, CancelButton}, 2};
    case MB_YESNO: return {{YesButton, NoButton}, 1};
    case MB_RETRYCANCEL: return {{RetryButton, CancelButton}, 1};
  }
  throw EInvalidOperation(Format("Unknown message box button set %d", static_cast<int>(Type & MB_TYPEMASK)));
}

TMessageIcon IconOf(UINT Type) {
  switch (Type & MB_ICONMASK) {
    case MB_ICONHAND: return miError;
    case MB_ICONQUESTION: return miQuestion;
    case MB_ICONEXCLAMATION: return miWarning;
    case MB_ICONASTERISK: return miInformation;
  }
  return miNone;
}

}  // namespace

int MessageBox(HWND Owner, const String& Text, const String& Caption, UINT Type) {
  TButtonSet set = ButtonSet(Type);
  if (!DialogCanBeAnswered()) return 0;
  int defaultIndex = static_cast<int>((Type & MB_DEFMASK) >> 8);
  // A default beyond the buttons falls back to the first.
  if (defaultIndex >= static_cast<int>(set.Buttons.size())) defaultIndex = 0;
  TMessageForm form(nullptr, Text, Caption.empty() ? String("Error") : Caption, IconOf(Type), set.Buttons,
                    defaultIndex, set.CancelIndex);
  // Closing by the frame answers Cancel (or the lone OK); a Yes/No box must be answered.
  if ((Type & MB_TYPEMASK) == MB_YESNO) form.SetCloseResult(mrNone);
  form.CenterOn(Owner);
  return form.ShowModal();
}

int TApplication::MessageBox(const String& Text, const String& Caption, UINT Flags) {
  TCustomForm* active = Screen ? Screen->ActiveForm() : nullptr;
  return ::MessageBox(active ? active->Handle() : HWND(), Text, Caption, Flags);
}

void ShowExceptionDialog(Exception& E) {
  String text = E.Message();
  // Shown as a sentence.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  String title = Application ? Application->Title() : String();
  if (!DialogCanBeAnswered()) {
    std::cerr << title << ": " << text << std::endl;
    return;
  }
  ::MessageBox(HWND(), text, title, MB_OK | MB_ICONERROR);
}
