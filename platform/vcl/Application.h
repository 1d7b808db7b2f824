// TApplication: the program's message loop (ProcessMessages, HandleMessage, Run), its hidden
// window, title and path, and the routing of exceptions that escape message handlers.
#pragma once

#include <iosfwd>
#include <memory>

#include "platform/base/Component.h"
#include "platform/base/EventType.h"
#include "platform/base/Events.h"
#include "platform/base/Exceptions.h"
#include "platform/user/Messages.h"
#include "platform/vcl/Icon.h"

class TForm;

using TExceptionEvent = TEvent<void(TObject* Sender, Exception& E)>;
using TIdleEvent = TEvent<void(TObject* Sender, bool& Done)>;
using TMessageEvent = TEvent<void(MSG& Msg, bool& Handled)>;

class TApplication : public TComponent {
  SK_CLASS(TApplication, TComponent)

 public:
  explicit TApplication(TComponent* AOwner);
  ~TApplication() override;

  // Handles every pending message, due timers included, then returns.
  void ProcessMessages();
  // Handles one message; when there is none, runs the idle event and waits for one. A loop
  // that blocks until timer ticks end it (`while (running) Application->HandleMessage();`)
  // thus sleeps between ticks, and under the virtual clock jumps from tick to tick. A loop of
  // bare ProcessMessages calls never waits: under the virtual clock it must step time itself.
  void HandleMessage();
  // Shows the main form, then handles messages until Terminate or a WM_QUIT (closing the
  // main form terminates).
  void Run();
  // Asks the loop to end: posts WM_QUIT, which sets Terminated when it is retrieved.
  void Terminate();
  bool Terminated() const { return FTerminated; }

  // To be called from a catch block: EAbort is dropped, OnException gets the exception when
  // assigned, otherwise ShowException. Other exceptions (std:: ones and unknown) are wrapped.
  void HandleException(TObject* Sender);
  // An error box with the message where somebody can answer it (a screen in real time, or a
  // dialog hook); otherwise the title and message go to the error stream.
  void ShowException(Exception& E);
  // A message box over the active form (the MB_ flags of Dialogs.h; 0 is MB_OK); returns the
  // pressed button's ID. Defined with the message box in MessageBox.cpp.
  int MessageBox(const String& Text, const String& Caption, UINT Flags = 0);

  HWND Handle() const { return FHandle; }
  const String& Title() const { return FTitle; }
  void SetTitle(const String& Value);
  // The icon of every form that has none of its own (task bars and docks show it).
  TIcon* Icon() const { return FIcon.get(); }
  void SetIcon(TIcon* Value) { FIcon->Assign(Value); }
  // The program's file, from the process's own link.
  String ExeName() const;
  // Creates a form of that class (a TForm subclass) owned by the application; the first
  // becomes the main form. Raises EInvalidOperation for a class that is not a form.
  TForm* CreateForm(TClass FormClass);
  template <class T>
  void CreateForm(T*& Reference) {
    Reference = static_cast<T*>(CreateForm(T::StaticClass()));
  }
  // A form of FormClass (T or a class derived from it) into a reference of type T.
  template <class T>
  void CreateForm(TClass FormClass, T*& Reference) {
    if (FormClass && !FormClass->InheritsFrom(T::StaticClass()))
      throw EInvalidOperation(Format("%s is not a %s", FormClass->Name, T::StaticClass()->Name));
    Reference = static_cast<T*>(CreateForm(FormClass));
  }
  TForm* MainForm() const { return FMainForm; }
  void SetMainForm(TForm* Value) { FMainForm = Value; }

  const TExceptionEvent& OnException() const { return FOnException; }
  void SetOnException(const TExceptionEvent& Value) { FOnException = Value; }
  const TIdleEvent& OnIdle() const { return FOnIdle; }
  void SetOnIdle(const TIdleEvent& Value) { FOnIdle = Value; }
  const TMessageEvent& OnMessage() const { return FOnMessage; }
  void SetOnMessage(const TMessageEvent& Value) { FOnMessage = Value; }

  // Where ShowException writes (standard error by default).
  void SetErrorStream(std::ostream* Stream);

 private:
  bool ProcessMessage();
  void Idle();
  void WndProc(TMessage& Message);
  void ShowMainForm();

  HWND FHandle;
  String FTitle;
  std::unique_ptr<TIcon> FIcon;
  TForm* FMainForm = nullptr;
  bool FTerminated = false;
  TExceptionEvent FOnException;
  TIdleEvent FOnIdle;
  TMessageEvent FOnMessage;
  std::ostream* FErrorStream;
};

// The one application object: created by InitApplication at start-up (with the screen
// object), freed by DoneApplication at shutdown; null outside that time.
extern TApplication* Application;
// Creates the application object; raises EInvalidOperation when it exists already.
TApplication* InitApplication();
void DoneApplication();
