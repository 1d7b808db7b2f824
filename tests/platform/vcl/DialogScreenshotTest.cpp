// Screenshots of the dialogs on the headless screen, for looking at; each must show its
// controls (not only the desktop) where the dialog is.
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "DialogFixture.h"
#include "platform/vcl/MessageForm.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/OpenDialogForm.h"
#include "platform/vcl/StdCtrls.h"

namespace test_dialogs {
namespace {

using DialogScreenshot = DialogTest;

// Saves the dialog's part of the screen and checks that it is not the desktop.
void Shoot(THeadlessDisplay& display, TCustomForm* dialog, const char* name) {
  // Pending paint messages must be handled first, or the picture could show the screen before the
  // dialog was drawn.
  Application->ProcessMessages();
  std::filesystem::path file = std::filesystem::current_path() / name;
  display.SaveScreenshot(file.string(), dialog->BoundsRect());
  EXPECT_GT(std::filesystem::file_size(file), 100u);
  // Takes a point in the middle of the width, 4 pixels above the client area's bottom edge: a
  // client area of 300 x 120 gives (150, 116). It is turned into screen coordinates because the
  // display is read there, and it must lie on bare dialog face, clear of controls.
  TPoint mid = dialog->ClientToScreen({dialog->ClientWidth() / 2, dialog->ClientHeight() - 4});
  EXPECT_EQ(display.ScreenPixel(mid.X, mid.Y), ColorToRGB(clBtnFace)) << name;
}

TEST_F(DialogScreenshot, MessageBoxes) {
  // The steps answer the dialogs in the order they open: the first takes the MessageBox, the
  // second the MessageDlg. Both have a Cancel button, so Escape closes them.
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

TEST_F(DialogScreenshot, OpenDialogs) {
  namespace fs = std::filesystem;
  // The process id keeps runs at the same time out of each other's folder; what an earlier run
  // left under the same name is removed first.
  fs::path dir = fs::temp_directory_path() / ("sk-shot-" + std::to_string(::getpid()));
  fs::remove_all(dir);
  for (const char* folder : {"Backgrounds", "Effects", "Transitions"}) fs::create_directories(dir / folder);
  for (const char* name : {"readme.txt", "notes.txt", "a rather long file name for the list.txt", "data.bin"})
    std::ofstream(dir / name) << "x";
  TBitmap picture(48, 32, pf24bit);
  picture.Canvas()->Brush()->SetColor(clTeal);
  picture.Canvas()->FillRect(Rect(0, 0, 48, 32));
  picture.Canvas()->Brush()->SetColor(clYellow);
  picture.Canvas()->Ellipse(8, 4, 40, 28);
  picture.SaveToFile((dir / "sun.bmp").string());

  TOpenDialog open(nullptr);
  open.SetFilter("Text (*.txt)|*.txt|All (*.*)|*.*");
  open.SetInitialDir(dir.string());
  Answer({[&](TCustomForm* d) {
    auto* form = static_cast<TOpenDialogForm*>(d);
    form->FileList()->SetFocus();
    form->FileList()->SetItemIndex(4);
    Shoot(*Display, d, "dialog-open.png");
    Press(VK_ESCAPE);
  }});
  open.Execute();

  // No filter is set here, so the dialog's own picture filter has to leave out the text files and
  // data.bin.
  TOpenPictureDialog pictures(nullptr);
  pictures.SetInitialDir(dir.string());
  String size;
  Answer({[&](TCustomForm* d) {
    auto* form = static_cast<TOpenDialogForm*>(d);
    form->FileList()->SetFocus();
    Press(VK_END);  // sun.bmp, the only picture
    // Read while the dialog is open and compared after Execute has returned; "48 x 32" is the size
    // of the bitmap saved above.
    size = form->PreviewLabel()->Caption();
    EXPECT_NE(form->PreviewImage()->Picture()->Graphic(), nullptr);
    Shoot(*Display, d, "dialog-open-picture.png");
    Press(VK_ESCAPE);
  }});
  pictures.Execute();
  EXPECT_EQ(size, "48 x 32");
  fs::remove_all(dir);
}

}  // namespace
}  // namespace test_dialogs
