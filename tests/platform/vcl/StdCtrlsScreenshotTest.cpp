// A screenshot of the standard controls' form, for looking at; the capture of each windowed
// control matches what the screen shows of it.
#include <filesystem>

#include "StdButtonsFixture.h"

namespace test_stdbuttons {
namespace {

using StdCtrlsScreenshot = StdButtonsTest;

TEST_F(StdCtrlsScreenshot, CapturesMatchTheScreen) {
  Form->Label2->SetEnabled(true);
  ShowForm();
  Form->Button3->SetFocus();
  Application->ProcessMessages();
  std::filesystem::path file = std::filesystem::current_path() / "stdbuttons-form.png";
  Display->SaveScreenshot(file.string(), Form->BoundsRect());
  EXPECT_GT(std::filesystem::file_size(file), 100u);

  for (TWinControl* c : std::vector<TWinControl*>{Form->OkButton, Form->Button3, Form->CheckBox1, Form->CheckBox2,
                                                  Form->Radio1, Form->Radio2}) {
    auto bmp = Capture(c);
    TPoint origin = c->ClientOrigin();
    int differing = 0;
    for (int y = 0; y < c->Height(); ++y)
      for (int x = 0; x < c->Width(); ++x)
        if (Display->ScreenPixel(origin.X + x, origin.Y + y) != ColorToRGB(bmp->Canvas()->Pixels(x, y))) ++differing;
    EXPECT_EQ(differing, 0) << c->Name();
  }
}

}  // namespace
}  // namespace test_stdbuttons
