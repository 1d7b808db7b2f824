// Screenshots of the dialogs on the headless screen, for looking at; each must show its
// controls (not only the desktop) where the dialog is.
#include <filesystem>

#include "DialogFixture.h"
#include "platform/vcl/MessageForm.h"
#include "platform/vcl/OpenDialogForm.h"

namespace test_dialogs {
namespace {

using DialogScreenshot = DialogTest;

// Saves the dialog's part of the screen and checks that it is not the desktop.
void Shoot(THeadlessDisplay& display, TCustomForm* dialog, const char* name) {
  Application->ProcessMessages();
  std::filesystem::path file = std::filesystem::current_path() / name;
  display.SaveScreenshot(file.string(), dialog->BoundsRect());
  EXPECT_GT(std::filesystem::file_size(file), 100u);
  TPoint mid = dialog->ClientToScreen({dialog->ClientWidth() / 2, dialog->ClientHeight() - 4});
  EXPECT_EQ(display.ScreenPixel(mid.X, mid.Y), ColorToRGB(clBtnFace)) << name;
}

TEST_F(DialogScreenshot, MessageBoxes) {
  Answer({[&](TCustomForm* d) {
            Shoot(*Display, d, "dialog-messagebox-question.png");
            Press(VK_ESCAPE);
          },
          [&](TCustomForm* d) {
            Shoot(*Display, d, "dialog-messagedlg-warning.png");
            Press(VK_ESCAPE);
          }});
  MessageBox(HWND(), "The effect has changed since it was last saved. Do you want to save the changes before "
             "closing the designer?", "Effect designer", MB_YESNOCANCEL | MB_ICONQUESTION);
  MessageDlg("The picture is larger than the screen.", mtWarning, {mbOK, mbCancel, mbHelp});
  EXPECT_EQ(StepsRun(), 2u);
}

}  // namespace
}  // namespace test_dialogs
