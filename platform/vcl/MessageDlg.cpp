// MessageDlg, CreateMessageDialog and ShowMessage: message forms from a type and a set of
// buttons, captioned after the type.
#include "platform/vcl/Application.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/MessageForm.h"

namespace {

// Turns a message type and a set of buttons into a TMessageForm. The button table is indexed
// directly by TMsgDlgBtn, so its rows must keep the order of that enumeration from mbYes to
// mbHelp. CreateMessageDialog builds and centres the form without showing it, and MessageDlg shows
// it modally and frees it. ShowMessage takes another path, through the application's MessageBox.
const TMessageButton DialogButtons[] = {
    {"&Yes", mrYes, "Yes"},          {"&No", mrNo, "No"},
    {"OK", mrOk, "OK"},              {"Cancel", mrCancel, "Cancel"},
    {"&Abort", mrAbort, "Abort"},    {"&Retry", mrRetry, "Retry"},
    {"&Ignore", mrIgnore, "Ignore"}, {"&All", mrAll, "All"},
    {"N&o to All", mrNoToAll, "NoToAll"}, {"Yes to &All", mrYesToAll, "YesToAll"},
    {"&Help", mrNone, "Help"},
};

String TypeCaption(TMsgDlgType DlgType) {
  switch (DlgType) {
    case mtWarning: return "Warning";
    case mtError: return "Error";
    case mtInformation: return "Information";
    case mtConfirmation: return "Confirmation";
    case mtCustom: break;
  }
  return Application ? Application->Title() : String();
}

TMessageIcon TypeIcon(TMsgDlgType DlgType) {
  switch (DlgType) {
    case mtWarning: return miWarning;
    case mtError: return miError;
    case mtInformation: return miInformation;
    case mtConfirmation: return miQuestion;
    case mtCustom: break;
  }
  return miNone;
}

}  // namespace

TForm* CreateMessageDialog(const String& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons) {
  std::vector<TMessageButton> buttons;
  int okIndex = -1, yesIndex = -1, cancelIndex = -1, noIndex = -1;
  // Walking the enumeration rather than the set fixes the order on screen and the indexes taken
  // below.
  for (int b = mbYes; b <= mbHelp; ++b) {
    if (!Buttons.Contains(static_cast<TMsgDlgBtn>(b))) continue;
    int index = static_cast<int>(buttons.size());
    if (b == mbOK) okIndex = index;
    if (b == mbYes) yesIndex = index;
    if (b == mbCancel) cancelIndex = index;
    if (b == mbNo) noIndex = index;
    buttons.push_back(DialogButtons[b]);
  }
  if (buttons.empty()) throw EInvalidOperation("A message dialog needs at least one button");
  // Yes, No and Cancel together give default 0 (Yes) and escape 2 (Cancel). Abort, Retry and
  // Ignore have none of the preferred buttons, so the first is the default and escapeIndex stays
  // -1: Escape presses nothing.
  int defaultIndex = okIndex >= 0 ? okIndex : yesIndex >= 0 ? yesIndex : 0;
  int escapeIndex = cancelIndex >= 0 ? cancelIndex : noIndex >= 0 ? noIndex : okIndex;
  auto* form = new TMessageForm(Application, Msg, TypeCaption(DlgType), TypeIcon(DlgType), buttons, defaultIndex,
                                escapeIndex);
  form->CenterOn(HWND());
  return form;
}

int MessageDlg(const String& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int /*HelpCtx: no help system*/) {
  // Tested before the form is built, so without anyone to answer even an empty button set returns
  // mrNone instead of raising.
  if (!DialogCanBeAnswered()) return mrNone;
  std::unique_ptr<TForm> form(CreateMessageDialog(Msg, DlgType, Buttons));
  return form->ShowModal();
}

void ShowMessage(const String& Msg) {
  if (!Application) throw EInvalidOperation("ShowMessage needs the application object");
  Application->MessageBox(Msg, Application->Title(), MB_OK);
}
