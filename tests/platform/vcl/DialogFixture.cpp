// The dialog fixture's hook, watchdog and input helpers.
#include "DialogFixture.h"

#include "platform/user/MessageQueue.h"

namespace test_dialogs {

void DialogTest::SetUp() {
  ControlTest::SetUp();
  SetDialogHook([this](TCustomForm* dialog) {
    if (FNext < FSteps.size()) {
      TStep step = FSteps[FNext++];
      step(dialog);
    } else {
      ADD_FAILURE() << "unexpected dialog " << dialog->Caption();
      dialog->SetModalResult(mrCancel);
    }
  });
  // Under the virtual clock idle time jumps to the next tick: this one comes only when a dialog
  // waits for input that no step gave.
  FWatchdog = std::make_unique<TTimer>(nullptr);
  FWatchdog->SetInterval(600000);
  FWatchdog->SetOnTimer([](TObject*) {
    if (TCustomForm* form = Screen->ActiveForm(); form && form->FormState().Contains(fsModal)) {
      ADD_FAILURE() << "nobody answered " << form->Caption();
      form->SetModalResult(mrCancel);
    }
  });
}

void DialogTest::TearDown() {
  FWatchdog.reset();
  SetDialogHook(nullptr);
  ControlTest::TearDown();
}

void DialogTest::Answer(std::vector<TStep> Steps) {
  FSteps = std::move(Steps);
  FNext = 0;
}

void DialogTest::Press(WORD Key) {
  Display->KeyDown(Key);
  Display->KeyUp(Key);
  Application->ProcessMessages();
}

void DialogTest::Type(const String& Text) {
  for (char c : Text) Display->Char(static_cast<unsigned char>(c));
  Application->ProcessMessages();
}

void DialogTest::CloseByFrame(TCustomForm* Dialog) {
  PostMessage(Dialog->Handle(), WM_CLOSE, 0, 0);
  Application->ProcessMessages();
}

}  // namespace test_dialogs
