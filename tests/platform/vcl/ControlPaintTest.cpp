// Painting: WM_ERASEBKGND and WM_PAINT with a foreign DC paint a control and its graphic
// children, clipped, at their places, into that DC only; PaintTo adds the windowed children;
// the screen shows the same; and a screenshot of a small form.
#include <filesystem>

#include "ControlFixture.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/MessageQueue.h"
#include "platform/vcl/Bitmap.h"

namespace test_controls {
namespace {

using ControlPaint = ControlTest;

COLORREF At(TBitmap& b, int x, int y) { return b.Canvas()->Pixels(x, y); }

TEST_F(ControlPaint, ForeignDCGetsTheControlAndItsGraphicChildrenOnly) {
  TTestForm* form;
  Application->CreateForm(form);
  form->Show();
  Application->ProcessMessages();
  TRect area = form->BoundsRect();
  std::vector<COLORREF> before = ScreenPixels(area);
  int shapePaints = form->Shape1->Paints;

  TBitmap bmp(200, 150, pf32bit);
  bmp.Canvas()->Brush()->SetColor(clWhite);
  bmp.Canvas()->FillRect(Rect(0, 0, 200, 150));
  HDC dc = bmp.Canvas()->Handle();
  // Panel1 at (5, 7) of the bitmap, as a capture places a child.
  SetViewportOrgEx(dc, 5, 7, nullptr);
  SendMessage(form->Panel1->Handle(), WM_ERASEBKGND, WPARAM(dc.Value), 0);
  SendMessage(form->Panel1->Handle(), WM_PAINT, WPARAM(dc.Value), 0);
  SetViewportOrgEx(dc, 0, 0, nullptr);

  EXPECT_EQ(At(bmp, 4, 6), ColorToRGB(clWhite));      // outside the panel
  EXPECT_EQ(At(bmp, 5, 7), ColorToRGB(clBlack));      // its frame from Paint
  EXPECT_EQ(At(bmp, 5 + 5, 7 + 5), ColorToRGB(clRed));  // its background
  // Shape1 at (10, 20) 30 x 40 in the panel, its oversized fill clipped to it.
  EXPECT_EQ(At(bmp, 5 + 10, 7 + 20), ColorToRGB(clLime));
  EXPECT_EQ(At(bmp, 5 + 39, 7 + 59), ColorToRGB(clLime));
  EXPECT_EQ(At(bmp, 5 + 9, 7 + 20), ColorToRGB(clRed));
  EXPECT_EQ(At(bmp, 5 + 40, 7 + 59), ColorToRGB(clRed));
  EXPECT_EQ(At(bmp, 5 + 10, 7 + 60), ColorToRGB(clRed));
  // The windowed child Inner is not painted by its parent: the capture visits it itself.
  EXPECT_EQ(At(bmp, 5 + 70, 7 + 20), ColorToRGB(clRed));
  EXPECT_EQ(form->Shape1->Paints, shapePaints + 1);

  Application->ProcessMessages();
  EXPECT_EQ(ScreenPixels(area), before);  // the screen was not touched
}

TEST_F(ControlPaint, PaintToAddsWindowedChildrenAndMatchesTheScreen) {
  TTestForm* form;
  Application->CreateForm(form);
  form->Show();
  Application->ProcessMessages();

  TBitmap bmp(120, 100, pf32bit);
  form->Panel1->PaintTo(bmp.Canvas()->Handle(), 0, 0);
  EXPECT_EQ(At(bmp, 70, 20), ColorToRGB(clBlue));  // Inner at (60, 10)
  EXPECT_EQ(At(bmp, 60, 10), ColorToRGB(clBlack));  // Inner's own frame
  EXPECT_EQ(At(bmp, 20, 30), ColorToRGB(clLime));

  // The same pixels are on the screen at the panel's place.
  TPoint origin = form->Panel1->ClientOrigin();
  for (TPoint p : {TPoint{70, 20}, TPoint{20, 30}, TPoint{5, 5}, TPoint{0, 0}, TPoint{119, 99}})
    EXPECT_EQ(Display->ScreenPixel(origin.X + p.X, origin.Y + p.Y), At(bmp, p.X, p.Y)) << p.X << "," << p.Y;
}

TEST_F(ControlPaint, ChangesRepaintOnTheScreen) {
  TTestForm* form;
  Application->CreateForm(form);
  form->Show();
  Application->ProcessMessages();
  TPoint p = form->Shape1->ClientToScreen({5, 5});
  EXPECT_EQ(Display->ScreenPixel(p.X, p.Y), ColorToRGB(clLime));
  form->Shape1->SetColor(clYellow);
  Application->ProcessMessages();
  EXPECT_EQ(Display->ScreenPixel(p.X, p.Y), ColorToRGB(clYellow));
  form->Shape1->Hide();
  Application->ProcessMessages();
  EXPECT_EQ(Display->ScreenPixel(p.X, p.Y), ColorToRGB(clRed));
  form->Panel1->SetColor(clNavy);
  Application->ProcessMessages();
  EXPECT_EQ(Display->ScreenPixel(p.X, p.Y), ColorToRGB(clNavy));
}

TEST_F(ControlPaint, ScreenshotOfASmallForm) {
  TTestForm* form;
  Application->CreateForm(form);
  form->Show();
  Application->ProcessMessages();
  std::filesystem::path file = std::filesystem::current_path() / "controls-form.png";
  TRect area = form->BoundsRect();
  InflateRect(area, 10, 10);
  Display->SaveScreenshot(file.string(), area);
  EXPECT_TRUE(std::filesystem::file_size(file) > 100);
}

}  // namespace
}  // namespace test_controls
