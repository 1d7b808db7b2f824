// Client offset, client rectangle in control coordinates and outer bounds of a control.
#include "foundation/QelControlGeometry.h"

#include "platform/vcl/Controls.h"

TPoint GetClientOffset(TControl* Control) {
  auto* win = dynamic_cast<TWinControl*>(Control);
  if (!win) return TPoint{0, 0};
  const TPoint client = win->ClientOrigin();
  TPoint corner{win->Left(), win->Top()};
  // A top-level window's position is already in screen coordinates.
  if (win->Parent()) corner = win->Parent()->ClientToScreen(corner);
  return TPoint{client.X - corner.X, client.Y - corner.Y};
}

TRect GetClientRectInWindow(TControl* Control) {
  const TPoint offset = GetClientOffset(Control);
  TRect r = Control->ClientRect();
  r.Left += offset.X;
  r.Right += offset.X;
  r.Top += offset.Y;
  r.Bottom += offset.Y;
  return r;
}

TRect GetControlBounds(TControl* Control) {
  return TRect{Control->Left(), Control->Top(), Control->Left() + Control->Width(), Control->Top() + Control->Height()};
}
