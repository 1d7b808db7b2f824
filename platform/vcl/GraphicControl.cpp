// TControlCanvas, and the two controls that paint on one: TGraphicControl (no window of its
// own; painted by its parent) and TCustomControl (a window with a canvas).
#include "platform/base/ClassRegistry.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/Painting.h"
#include "platform/vcl/Controls.h"

SK_CLASS_IMPL(TControlCanvas)
SK_CLASS_IMPL(TGraphicControl)
SK_CLASS_IMPL(TCustomControl)

TControlCanvas::~TControlCanvas() { FreeHandle(); }

void TControlCanvas::SetControl(TControl* Value) {
  if (FControl == Value) return;
  FreeHandle();
  FControl = Value;
}

void TControlCanvas::CreateHandle() {
  if (!FControl) return;
  auto* win = dynamic_cast<TWinControl*>(FControl);
  TWinControl* host = win ? win : FControl->Parent();
  if (!host) return;
  FWindow = host->Handle();
  HDC dc = GetDC(FWindow);
  if (!dc) return;
  if (!win) {
    // A graphic control draws on its part of the parent's client area.
    OffsetViewportOrgEx(dc, FControl->Left(), FControl->Top(), nullptr);
    IntersectClipRect(dc, 0, 0, FControl->Width(), FControl->Height());
  }
  FOwnsDC = true;
  SetHandle(dc);
}

void TControlCanvas::FreeHandle() {
  if (!FOwnsDC) return;
  HDC dc = HandleAllocated() ? Handle() : HDC();
  SetHandle(HDC());
  FOwnsDC = false;
  if (dc) ReleaseDC(FWindow, dc);
}

TGraphicControl::TGraphicControl(TComponent* AOwner)
    : TControl(AOwner), FCanvas(std::make_unique<TControlCanvas>(this)) {}

TGraphicControl::~TGraphicControl() { FCanvas->FreeHandle(); }

void TGraphicControl::Dispatch(TMessage& Message) {
  if (Message.Msg != WM_PAINT) return inherited::Dispatch(Message);
  // Painted only by the parent, which passes its DC already moved to this control.
  if (HDC dc = HDC(static_cast<std::uint32_t>(Message.WParam))) PaintOnCanvas(*FCanvas, dc, [this] { Paint(); });
  Message.Result = 0;
}

TCustomControl::TCustomControl(TComponent* AOwner)
    : TWinControl(AOwner), FCanvas(std::make_unique<TControlCanvas>(this)) {}

TCustomControl::~TCustomControl() { FCanvas->FreeHandle(); }

void TCustomControl::PaintWindow(HDC DC) { PaintOnCanvas(*FCanvas, DC, [this] { Paint(); }); }

[[maybe_unused]] static const bool Registered =
    (RegisterClasses({TGraphicControl::StaticClass(), TCustomControl::StaticClass()}), true);
