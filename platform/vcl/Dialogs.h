// Standard dialogs built from our own controls: message boxes (MessageBox, MessageDlg,
// ShowMessage), the exception dialog, and the open-file and open-picture dialogs.
#pragma once

#include <functional>
#include <memory>

#include "platform/base/Exceptions.h"
#include "platform/base/StringList.h"
#include "platform/vcl/Forms.h"

// Message box types: the button set (low 4 bits), the icon and the default button.
constexpr UINT MB_OK = 0x0, MB_OKCANCEL = 0x1, MB_ABORTRETRYIGNORE = 0x2, MB_YESNOCANCEL = 0x3, MB_YESNO = 0x4,
               MB_RETRYCANCEL = 0x5, MB_TYPEMASK = 0xF;
constexpr UINT MB_ICONHAND = 0x10, MB_ICONERROR = MB_ICONHAND, MB_ICONQUESTION = 0x20, MB_ICONEXCLAMATION = 0x30,
               MB_ICONWARNING = MB_ICONEXCLAMATION, MB_ICONASTERISK = 0x40, MB_ICONINFORMATION = MB_ICONASTERISK,
               MB_ICONMASK = 0xF0;
constexpr UINT MB_DEFBUTTON1 = 0x000, MB_DEFBUTTON2 = 0x100, MB_DEFBUTTON3 = 0x200, MB_DEFMASK = 0xF00;
// What MessageBox returns: the button pressed (0 when no box could be shown).
constexpr int IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7;

// A modal message box centred on Owner (or on the screen when Owner is null). Enter presses the
// default button, Escape the Cancel (or No, or a lone OK) button, and the frame's close button
// Cancel (or a lone OK; it does nothing in a Yes/No or Abort/Retry/Ignore box).
// Raises EInvalidOperation for an unknown button set. Without a display backend and without a
// dialog hook nobody could answer: returns 0 at once.
int MessageBox(HWND Owner, const String& Text, const String& Caption, UINT Type);

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };
enum TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll, mbHelp };
using TMsgDlgButtons = TSet<TMsgDlgBtn>;

// The message dialog as a form (owned by the application), not yet shown: callers may change
// it, then ShowModal and free it. The first of OK/Yes is the default button; Cancel, else No,
// else OK answers Escape. The caption names the type ("Warning" ...; mtCustom: the title).
TForm* CreateMessageDialog(const String& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons);
// Shows the message dialog and returns the modal result of the button pressed (mrYes ...);
// mrNone at once when nobody could answer (see DialogCanBeAnswered).
int MessageDlg(const String& Msg, TMsgDlgType DlgType, TMsgDlgButtons Buttons, int HelpCtx = 0);
// An OK box with the application's title.
void ShowMessage(const String& Msg);

// The default exception dialog: an error box with the exception's message (made a sentence)
// and the application's title. Without a display backend or dialog hook it writes
// "<title>: <message>" to standard error instead, so that nothing waits for an answer.
void ShowExceptionDialog(Exception& E);

// Called with every dialog of this unit once its modal loop runs (and before any input is
// handled): how tests and scripted runs answer dialogs, by injected input or by setting the
// dialog's ModalResult. Null (the default) removes the hook.
using TDialogHook = std::function<void(TCustomForm* Dialog)>;
void SetDialogHook(TDialogHook Hook);
bool DialogHookSet();
// Whether a dialog shown now could be answered: a display backend or a hook is installed.
bool DialogCanBeAnswered();

enum TOpenOption {
  ofReadOnly, ofOverwritePrompt, ofHideReadOnly, ofNoChangeDir, ofShowHelp, ofNoValidate, ofAllowMultiSelect,
  ofExtensionDifferent, ofPathMustExist, ofFileMustExist, ofCreatePrompt, ofShareAware, ofNoReadOnlyReturn,
  ofNoTestFileCreate, ofNoNetworkButton, ofNoLongNames, ofOldStyleDialog, ofNoDereferenceLinks, ofEnableIncludeNotify,
  ofEnableSizing, ofDontAddToRecent, ofForceShowHidden
};
using TOpenOptions = TSet<TOpenOption>;

class TOpenDialogForm;

// The open-file dialog: Execute shows a folder browser (folders first, then the files that the
// chosen filter matches) and returns true with FileName/Files set when the user accepts a file.
// The process's current folder is never changed (ofNoChangeDir is always in effect).
class TOpenDialog : public TComponent {
  SK_CLASS(TOpenDialog, TComponent)
 public:
  explicit TOpenDialog(TComponent* AOwner);
  ~TOpenDialog() override;

  // Appended (after a dot) to an accepted name that has no extension.
  const String& DefaultExt() const { return FDefaultExt; }
  void SetDefaultExt(const String& Value);
  // The accepted file (full path); before Execute, a name or path to start from.
  const String& FileName() const { return FFileName; }
  void SetFileName(const String& Value) { FFileName = Value; }
  // "Description|mask;mask|Description|mask ..."; FilterIndex counts the pairs from 1.
  const String& Filter() const { return FFilter; }
  void SetFilter(const String& Value) { FFilter = Value; }
  int FilterIndex() const { return FFilterIndex; }
  void SetFilterIndex(int Value) { FFilterIndex = Value; }
  const String& InitialDir() const { return FInitialDir; }
  void SetInitialDir(const String& Value) { FInitialDir = Value; }
  // The dialog's caption; empty: "Open".
  const String& Title() const { return FTitle; }
  void SetTitle(const String& Value) { FTitle = Value; }
  TOpenOptions Options() const { return FOptions; }
  void SetOptions(TOpenOptions Value) { FOptions = Value; }
  // The accepted files (one unless ofAllowMultiSelect), full paths.
  TStrings* Files() const { return FFiles.get(); }

  // Shows the dialog modally; false on Cancel, Escape or closing it (and at once when nobody
  // could answer).
  virtual bool Execute();

  const TNotifyEvent& OnShow() const { return FOnShow; }
  void SetOnShow(const TNotifyEvent& Value) { FOnShow = Value; }
  const TNotifyEvent& OnClose() const { return FOnClose; }
  void SetOnClose(const TNotifyEvent& Value) { FOnClose = Value; }
  // Asked before a file is accepted; CanClose = false keeps the dialog open.
  const TCloseQueryEvent& OnCanClose() const { return FOnCanClose; }
  void SetOnCanClose(const TCloseQueryEvent& Value) { FOnCanClose = Value; }

 protected:
  friend class TOpenDialogForm;
  // Makes the dialog's form; the picture dialog adds its preview.
  virtual std::unique_ptr<TOpenDialogForm> CreateDialogForm();
  // Whether OnCanClose lets the dialog accept the current FileName/Files.
  bool CanClose();

 private:
  String FDefaultExt, FFileName, FFilter, FInitialDir, FTitle;
  int FFilterIndex = 1;
  TOpenOptions FOptions{ofHideReadOnly, ofEnableSizing};
  std::unique_ptr<TStringList> FFiles;
  TNotifyEvent FOnShow, FOnClose;
  TCloseQueryEvent FOnCanClose;
};

// The open dialog for pictures: the filter of TPicture's registered formats unless one is set,
// and a preview of the selected picture beside the list.
class TOpenPictureDialog : public TOpenDialog {
  SK_CLASS(TOpenPictureDialog, TOpenDialog)
 public:
  explicit TOpenPictureDialog(TComponent* AOwner);

 protected:
  std::unique_ptr<TOpenDialogForm> CreateDialogForm() override;
};

// Registers the dialog components' classes for form files (called by the unit itself).
bool RegisterDialogs();
