// Form texts that ask for more than a window may have (the fuzz seeds of the control form
// target): they load headless, show and paint, and every window stays within 32767 pixels a
// side and kMaxWindowPixels in all, with border widths clamped to 32767.
#include <climits>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "ControlFixture.h"
#include "platform/base/FormReader.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/WindowLimits.h"
#include "platform/vcl/ExtCtrls.h"

namespace test_controls {
namespace {

using HostileForm = ControlTest;

String SeedText(const char* name) {
  const char* data = std::getenv("SHIMMER_TEST_DATA");
  EXPECT_NE(data, nullptr);
  std::ifstream in(std::filesystem::path(data ? data : ".") / "../../fuzz/corpus/ControlForm" / name);
  EXPECT_TRUE(in) << name;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Reads the seed into form, shows it, lets the loop paint it and paints it into a memory DC.
void LoadShowAndPaint(TForm& form, const char* seed) {
  ReadComponentFromText(SeedText(seed), &form);
  form.Show();
  Application->ProcessMessages();
  HDC dc = CreateCompatibleDC(HDC());
  HBITMAP bmp = CreateCompatibleBitmap(dc, 64, 64);
  HGDIOBJ old = SelectObject(dc, bmp);
  form.PaintTo(dc, 0, 0);
  SelectObject(dc, old);
  DeleteObject(bmp);
  DeleteDC(dc);
}

// Every window of the tree is within the limits and where its control says.
void ExpectWithinLimits(TWinControl* c) {
  SCOPED_TRACE(c->Name());
  ASSERT_TRUE(c->HandleAllocated());
  RECT r;
  ASSERT_TRUE(GetWindowRect(c->Handle(), &r));
  EXPECT_LE(r.Right - r.Left, kMaxWindowCoord);
  EXPECT_LE(r.Bottom - r.Top, kMaxWindowCoord);
  EXPECT_LE(std::int64_t{r.Right - r.Left} * (r.Bottom - r.Top), kMaxWindowPixels);
  EXPECT_EQ(c->Width(), r.Right - r.Left);
  EXPECT_EQ(c->Height(), r.Bottom - r.Top);
  EXPECT_LE(c->BorderWidth(), kMaxWindowCoord);
  for (int i = 0; i < c->ControlCount(); ++i)
    if (auto* win = dynamic_cast<TWinControl*>(c->Controls(i))) ExpectWithinLimits(win);
}

TEST_F(HostileForm, EverySeedLoadsShowsAndPaintsWithinTheWindowLimits) {
  for (const char* seed : {"huge-form.txt", "border-width-max.txt", "huge-children.txt", "huge-numbers.txt",
                           "zero-width-window.txt"}) {
    SCOPED_TRACE(seed);
    TForm form(nullptr);
    LoadShowAndPaint(form, seed);
    ExpectWithinLimits(&form);
  }
}

TEST_F(HostileForm, SizesPositionsAndBorderWidthsTakeTheClampedValues) {
  {
    TForm form(nullptr);  // 63 bytes that asked for a 4 GiB surface
    LoadShowAndPaint(form, "huge-form.txt");
    EXPECT_EQ(form.Width(), kMaxWindowCoord);
    EXPECT_EQ(form.Height(), kMaxWindowPixels / kMaxWindowCoord);
  }
  {
    TForm form(nullptr);
    LoadShowAndPaint(form, "border-width-max.txt");
    auto* panel = static_cast<TPanel*>(form.FindComponent("P"));
    EXPECT_EQ(panel->BorderWidth(), kMaxWindowCoord);
    EXPECT_EQ(panel->BevelWidth(), kMaxWindowCoord);
    auto* control = static_cast<TWinControl*>(form.FindComponent("C"));
    EXPECT_EQ(control->BorderWidth(), kMaxWindowCoord);
    EXPECT_EQ(control->ClientRect(), Rect(0, 0, 0, 0));
  }
  {
    TForm form(nullptr);
    LoadShowAndPaint(form, "huge-children.txt");
    EXPECT_EQ(form.BoundsRect().TopLeft(), (TPoint{-kMaxWindowCoord, kMaxWindowCoord}));
    auto* inner = static_cast<TControl*>(form.FindComponent("Inner"));
    EXPECT_EQ(inner->BoundsRect().TopLeft(), (TPoint{-kMaxWindowCoord, -kMaxWindowCoord}));
    EXPECT_EQ(inner->Width(), kMaxWindowCoord);
    EXPECT_EQ(inner->Height(), kMaxWindowPixels / kMaxWindowCoord);
  }
}

TEST_F(HostileForm, AWindowedControlResizedBeyondTheCapTakesItsWindowsSize) {
  TForm form(nullptr);
  form.Show();
  form.SetBounds(0, 0, INT_MAX, INT_MAX);
  EXPECT_EQ(form.Width(), kMaxWindowCoord);
  EXPECT_EQ(form.Height(), kMaxWindowPixels / kMaxWindowCoord);
  ExpectWithinLimits(&form);
}

}  // namespace
}  // namespace test_controls
