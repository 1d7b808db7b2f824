// The application object's loop, exception routing and identity.
#include "platform/vcl/Application.h"

#include "platform/kernel/Clock.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/StandardClasses.h"

#include <filesystem>
#include <iostream>

#include "platform/user/MessageQueue.h"
#include "platform/user/UtilityWindows.h"
#include "platform/user/Windows.h"
#include "platform/vcl/Forms.h"

SK_CLASS_IMPL(TApplication)

TApplication* Application = nullptr;

TApplication::TApplication(TComponent* AOwner)
    : TComponent(AOwner), FIcon(std::make_unique<TIcon>()), FErrorStream(&std::cerr) {
  FHandle = AllocateHWnd([this](TMessage& m) { WndProc(m); });
  FIcon->OnChange = [](TObject*) {
    for (int i = 0; Screen && i < Screen->FormCount(); ++i) Screen->Forms(i)->UpdateWindowIcons();
  };
  // The default title is the program's name without its extension, as a user sees it.
  SetTitle(std::filesystem::path(ExeName()).stem().string());
}

TApplication::~TApplication() {
  // The forms go while the application is still whole: their destructors ask for it.
  DestroyComponents();
  DeallocateHWnd(FHandle);
}

void TApplication::WndProc(TMessage& Message) {
  Message.Result = DefWindowProc(FHandle, Message.Msg, Message.WParam, Message.LParam);
}

bool TApplication::ProcessMessage() {
  MSG msg;
  if (!PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) return false;
  if (msg.message == WM_QUIT) {
    FTerminated = true;
    return true;
  }
  try {
    bool handled = false;
    if (FOnMessage) FOnMessage(msg, handled);
    if (!handled) {
      TranslateMessage(&msg);
      DispatchMessage(&msg);
    }
  } catch (...) {
    HandleException(this);
  }
  return true;
}

void TApplication::ProcessMessages() {
  while (ProcessMessage()) {
  }
}

void TApplication::Idle() {
  bool done = true;
  try {
    UpdateMouseControl();
    if (FOnIdle) FOnIdle(this, done);
  } catch (...) {
    HandleException(this);
  }
  // Outside the protection on purpose: a wait that can never end is a fault of the program
  // and leaves the loop with its exception instead of repeating it for ever.
  if (done) WaitMessage();
}

void TApplication::HandleMessage() {
  if (!ProcessMessage()) Idle();
}

void TApplication::Run() {
  ShowMainForm();
  while (!FTerminated) HandleMessage();
}

void TApplication::Terminate() { PostQuitMessage(0); }

void TApplication::HandleException(TObject* Sender) {
  if (!std::current_exception()) return;
  auto report = [&](Exception& e) {
    try {
      if (FOnException)
        FOnException(Sender, e);
      else
        ShowException(e);
    } catch (Exception& again) {  // a failing handler is shown, not thrown back into the loop
      ShowException(again);
    } catch (std::exception& again) {
      Exception wrapped(again.what());
      ShowException(wrapped);
    }
  };
  try {
    throw;
  } catch (EAbort&) {
  } catch (Exception& e) {
    report(e);
  } catch (std::exception& e) {
    Exception wrapped(e.what());
    report(wrapped);
  } catch (...) {
    Exception wrapped("Unknown exception");
    report(wrapped);
  }
}

void TApplication::ShowException(Exception& E) {
  // A dialog only where somebody can answer it: on a screen in real time, or through a hook.
  if (DialogHookSet() || (DialogCanBeAnswered() && !IsVirtualClock())) {
    ShowExceptionDialog(E);
    return;
  }
  String text = E.Message();
  // Shown as a sentence, as the message box did.
  if (!text.empty() && static_cast<unsigned char>(text.back()) > '.') text += '.';
  *FErrorStream << FTitle << ": " << text << std::endl;
}

void TApplication::SetErrorStream(std::ostream* Stream) { FErrorStream = Stream ? Stream : &std::cerr; }

void TApplication::SetTitle(const String& Value) {
  FTitle = Value;
  SetWindowText(FHandle, FTitle.c_str());
}

String TApplication::ExeName() const {
  std::error_code error;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
  return error ? String() : exe.string();
}

TApplication* InitApplication() {
  if (Application) throw EInvalidOperation("The application object exists already");
  RegisterStandardClasses();
  Screen = new TScreen(nullptr);
  Application = new TApplication(nullptr);
  return Application;
}

void DoneApplication() {
  delete Application;
  Application = nullptr;
  delete Screen;
  Screen = nullptr;
}
