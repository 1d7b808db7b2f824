// The windowed-control painter: a border edge by window style, then the control's own erase
// and paint messages with the canvas's device context.
#include "pack/capture/QelFxGrabClass.h"

#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiFrames.h"
#include "platform/user/Windows.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Forms.h"

namespace {

// Holds the canvas lock and the device context's saved state until the end, also on failure.
class TPaintState {
 public:
  explicit TPaintState(TCanvas* Canvas) : FCanvas(Canvas) {
    // The lock is taken before the handle is fetched and given up only after the state is
    // restored, so the device context stays the same in between.
    FCanvas->Lock();
    FDC = FCanvas->Handle();
    FSaved = SaveDC(FDC);
  }
  ~TPaintState() {
    RestoreDC(FDC, FSaved);
    FCanvas->Unlock();
  }
  TPaintState(const TPaintState&) = delete;
  TPaintState& operator=(const TPaintState&) = delete;
  HDC DC() const { return FDC; }

 private:
  TCanvas* FCanvas;
  HDC FDC;
  int FSaved;
};

void WindowStyles(TControl* Control, LONG& Style, LONG& ExStyle) {
  // A control without a window keeps both styles at 0 and therefore gets no edge.
  Style = ExStyle = 0;
  if (auto* win = dynamic_cast<TWinControl*>(Control)) {
    Style = GetWindowLong(win->Handle(), GWL_STYLE);
    ExStyle = GetWindowLong(win->Handle(), GWL_EXSTYLE);
  }
}

}  // namespace

TQelFxGrabberControlClass TQelFxWControlGrabber::GetGrabberClassType() { return TWinControl::StaticClass(); }

void FxPaintInsideEdge(TBitmap* ABitmap, int X, int Y, TControl* AControl, const std::function<void(HDC)>& Paint) {
  TPaintState state(ABitmap->Canvas());
  const HDC dc = state.DC();
  // The control paints from its own (0, 0), so the origin alone places it. The clipping region
  // selected by the caller is in device units and does not move along.
  SetViewportOrgEx(dc, X, Y, nullptr);
  LONG style, exStyle;
  WindowStyles(AControl, style, exStyle);
  UINT edge = 0, flags = 0;
  // The client edge wins when both styles are set; a plain border is drawn for controls other than
  // forms.
  if (exStyle & WS_EX_CLIENTEDGE) {
    edge = EDGE_SUNKEN;
    flags = BF_RECT | BF_ADJUST;
  } else if (!AControl->Is<TCustomForm>() && (style & WS_BORDER)) {
    edge = BDR_OUTER;
    flags = BF_RECT | BF_ADJUST | BF_MONO;
  }
  if (edge) {
    RECT r{0, 0, AControl->Width(), AControl->Height()};
    DrawEdge(dc, &r, edge, flags);
    // BF_ADJUST has shrunk r to the inside of the edge. A 100 by 60 control at (10, 10) with a
    // sunken edge of 2 pixels leaves r at (2, 2, 98, 58): the origin moves to (12, 12) and
    // clipping to 96 by 56, measured from that new origin.
    OffsetViewportOrgEx(dc, r.Left, r.Top, nullptr);
    IntersectClipRect(dc, 0, 0, r.Width(), r.Height());
  }
  Paint(dc);
}

bool FxHasBorder(HWND Window) {
  return (GetWindowLong(Window, GWL_STYLE) & WS_BORDER) || (GetWindowLong(Window, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
}

void TQelFxWControlGrabber::GrabToBitmap(TBitmap* ABitmap, int X, int Y, TControl* AControl, const TRect&) {
  FxPaintInsideEdge(ABitmap, X, Y, AControl, [AControl](HDC dc) {
    // Erasing has to come first, or it would wipe out what was painted. The device context in
    // wParam makes a VCL control paint there instead of on its window.
    AControl->Perform(WM_ERASEBKGND, WPARAM(dc.Value), 0);
    AControl->Perform(WM_PAINT, WPARAM(dc.Value), 0);
  });
}
