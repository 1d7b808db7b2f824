// The dialog tests' fixture: the headless screen, a dialog hook that hands each dialog shown to
// the test's next step, a watchdog that ends a dialog nobody answered, and input helpers.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "ControlFixture.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/Timer.h"

namespace test_dialogs {

using TStep = std::function<void(TCustomForm* Dialog)>;

class DialogTest : public test_controls::ControlTest {
 protected:
  void SetUp() override;
  void TearDown() override;
  // The dialogs shown from now on get these steps in order, one each (a dialog shown from
  // within a step gets the next one).
  void Answer(std::vector<TStep> Steps);
  // Input for the focus window, handled before returning.
  void Press(WORD Key);
  void Type(const String& Text);
  // Closes the dialog as its frame's close button does.
  void CloseByFrame(TCustomForm* Dialog);
  // How many steps ran.
  size_t StepsRun() const { return FNext; }

 private:
  std::vector<TStep> FSteps;
  size_t FNext = 0;
  std::unique_ptr<TTimer> FWatchdog;
};

}  // namespace test_dialogs
