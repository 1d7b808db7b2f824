// The control geometry routines: client offset, client rectangle in control coordinates and
// outer bounds, for graphic controls, borderless and framed windows.
#include <gtest/gtest.h>

#include <memory>

#include "foundation/QelControlGeometry.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/StdEdits.h"
#include "tests/foundation/QelAppFixture.h"

namespace {

using QelControlGeometryTest = QelAppTest;

TEST_F(QelControlGeometryTest, GraphicAndBorderlessControlsHaveNoOffset) {
  std::unique_ptr<TForm> form(new TForm(nullptr));
  auto* panel = new TPanel(form.get());
  panel->SetParent(form.get());
  panel->SetBevelOuter(bvNone);
  panel->SetBounds(10, 20, 100, 50);
  auto* label = new TLabel(form.get());
  label->SetParent(panel);
  label->SetBounds(5, 6, 30, 10);
  form->Show();
  EXPECT_EQ(GetClientOffset(panel), (TPoint{0, 0}));
  EXPECT_EQ(GetClientOffset(label), (TPoint{0, 0}));
  // Bounds are left, top, right and bottom: 5 + 30 = 35 and 6 + 10 = 16, relative to the panel
  // that holds the label.
  EXPECT_EQ(GetControlBounds(label), (TRect{5, 6, 35, 16}));
  EXPECT_EQ(GetControlBounds(panel), (TRect{10, 20, 110, 70}));
  // With no offset the client rectangle starts at the control's own corner and has its full size,
  // whatever its position in the parent.
  EXPECT_EQ(GetClientRectInWindow(panel), (TRect{0, 0, 100, 50}));
}

TEST_F(QelControlGeometryTest, AFormsClientAreaLiesInsideItsFrameBelowTheCaption) {
  std::unique_ptr<TForm> form(new TForm(nullptr));
  form->SetBounds(40, 30, 300, 200);
  form->Show();
  const TPoint offset = GetClientOffset(form.get());
  EXPECT_GT(offset.X, 0);
  // X is the left frame alone, while Y is the top frame and the caption together, so Y must be the
  // larger.
  EXPECT_GT(offset.Y, offset.X);  // the caption adds to the top frame
  const TRect client = GetClientRectInWindow(form.get());
  // The client size is laid out from the offset, giving a rectangle in window coordinates. It must
  // not reach past the outer size checked next.
  EXPECT_EQ(client, (TRect{offset.X, offset.Y, offset.X + form->ClientWidth(), offset.Y + form->ClientHeight()}));
  EXPECT_LE(client.Right, form->Width());
  EXPECT_LE(client.Bottom, form->Height());
  // Outer bounds ignore the frame: 40 + 300 = 340 and 30 + 200 = 230.
  EXPECT_EQ(GetControlBounds(form.get()), (TRect{40, 30, 340, 230}));
}

TEST_F(QelControlGeometryTest, AChildsBorderIsMeasuredInItsParentsClientCoordinates) {
  std::unique_ptr<TForm> form(new TForm(nullptr));
  form->SetBounds(40, 30, 300, 200);
  auto* memo = new TMemo(form.get());
  memo->SetParent(form.get());
  memo->SetBounds(12, 8, 120, 80);
  form->Show();
  const TPoint offset = GetClientOffset(memo);
  EXPECT_GT(offset.X, 0);
  EXPECT_EQ(offset.X, offset.Y);  // the same border all round, no caption
  EXPECT_EQ(GetClientRectInWindow(memo).Left, offset.X);
  // The bounds stay as set, 12 + 120 = 132 and 8 + 80 = 88, so neither the memo's border nor the
  // form's caption is added.
  EXPECT_EQ(GetControlBounds(memo), (TRect{12, 8, 132, 88}));
}

}  // namespace
