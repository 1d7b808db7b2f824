// The classic look of the tab controls: the raised frame of the page, the raised tabs with
// cut corners, the selected tab grown (two pixels at 96 dots per inch) and open towards the
// page, captions with their accelerators, images, the greyed look when disabled, the focus
// rectangle and the scroll arrows of a row too wide for the control.
#include "platform/base/MathUtils.h"
#include "platform/gdi/Gdi.h"
#include "platform/gdi/SysMetrics.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/ImgList.h"

namespace {

void Fill(TCanvas* canvas, TColor color, const TRect& r) {
  canvas->Brush()->SetColor(color);
  canvas->FillRect(r);
}

int AtScreenDensity(int pixels) { return MulDiv(pixels, ScreenPixelsPerInch(), 96); }

}  // namespace

int TCustomTabControl::TabPadding() { return AtScreenDensity(6); }
int TCustomTabControl::ImageGap() { return AtScreenDensity(3); }
int TCustomTabControl::SelectedGrowth() { return AtScreenDensity(2); }

void TCustomTabControl::PaintFrame(TCanvas* Canvas, const TRect& R) {
  // White top and left; shadow inside a dark shadow on the right and bottom.
  Fill(Canvas, clBtnHighlight, Rect(R.Left, R.Top, R.Right - 1, R.Top + 1));
  Fill(Canvas, clBtnHighlight, Rect(R.Left, R.Top, R.Left + 1, R.Bottom - 1));
  Fill(Canvas, cl3DDkShadow, Rect(R.Right - 1, R.Top, R.Right, R.Bottom));
  Fill(Canvas, cl3DDkShadow, Rect(R.Left, R.Bottom - 1, R.Right, R.Bottom));
  Fill(Canvas, clBtnShadow, Rect(R.Right - 2, R.Top + 1, R.Right - 1, R.Bottom - 1));
  Fill(Canvas, clBtnShadow, Rect(R.Left + 1, R.Bottom - 2, R.Right - 1, R.Bottom - 1));
}

void TCustomTabControl::PaintTab(TCanvas* Canvas, int Index, TRect R, bool Selected) {
  int l = R.Left, t = R.Top, r = R.Right, b = R.Bottom;
  Fill(Canvas, clBtnFace, Rect(l + 1, t + 1, r - 2, b));
  // Highlight up the left side, one pixel cut off the corner, along the top.
  Fill(Canvas, clBtnHighlight, Rect(l, t + 2, l + 1, b));
  Fill(Canvas, clBtnHighlight, Rect(l + 1, t + 1, l + 2, t + 2));
  Fill(Canvas, clBtnHighlight, Rect(l + 2, t, r - 2, t + 1));
  // Shadow inside a dark shadow down the right side, the dark one cut off at the corner.
  Fill(Canvas, clBtnShadow, Rect(r - 2, t + 1, r - 1, b));
  Fill(Canvas, cl3DDkShadow, Rect(r - 1, t + 2, r, b));
  Fill(Canvas, cl3DDkShadow, Rect(r - 2, t + 1, r - 1, t + 2));

  // The content, raised with the selected tab.
  TRect content = Rect(l, Selected ? t : t + 1, r, Selected ? b - 2 : b);
  int x = l + TabPadding() + (Selected ? SelectedGrowth() : 0);
  if (FImages && GetImageIndex(Index) >= 0) {
    int y = content.Top + (content.Height() - FImages->Height()) / 2;
    FImages->Draw(Canvas, x, y, GetImageIndex(Index), Enabled());
    content.Left = x + FImages->Width() + ImageGap();
  } else {
    content.Left = x;
  }
  content.Right = r - TabPadding() - (Selected ? SelectedGrowth() : 0);
  Canvas->SetFont(Font());
  Canvas->Brush()->SetStyle(bsClear);
  TTextFormat format = {tfSingleLine, tfVerticalCenter, tfLeft};
  const String caption = Tabs()->Get(Index);
  if (Enabled()) {
    Canvas->TextRect(content, caption, format);
  } else {
    // Greyed as the classic look does: a highlight copy one pixel down and right, then the
    // shadow colour over it.
    TRect lower = content;
    OffsetRect(lower, 1, 1);
    Canvas->Font()->SetColor(clBtnHighlight);
    Canvas->TextRect(lower, caption, format);
    Canvas->Font()->SetColor(clBtnShadow);
    Canvas->TextRect(content, caption, format);
  }
  if (Selected && Focused()) {
    TRect focus = Rect(l + 3, t + 3, r - 3, b - 2);
    Canvas->Brush()->SetColor(clBtnFace);
    Canvas->Font()->SetColor(clBlack);
    Canvas->DrawFocusRect(focus);
  }
}

void TCustomTabControl::Paint() {
  TCanvas* canvas = Canvas();
  TRect client = ClientRect();
  TLayout layout = Layout();
  int frameTop = layout.Tabs.empty() ? 0 : layout.Tabs.front().Bottom;
  // The strip beside the tabs shows the control's colour; the tabs and the framed body are
  // button faces, as the platform's tab control paints them.
  Fill(canvas, Color(), Rect(client.Left, client.Top, client.Right, frameTop));
  Fill(canvas, clBtnFace, Rect(client.Left, frameTop, client.Right, client.Bottom));
  PaintFrame(canvas, Rect(client.Left, frameTop, client.Right, client.Bottom));
  // Tabs scrolled out of view are cut off at the arrows.
  HDC dc = canvas->Handle();
  int saved = SaveDC(dc);
  if (layout.Arrows) IntersectClipRect(dc, 0, 0, layout.ArrowsLeft, frameTop + 1);
  for (int i = 0; i < static_cast<int>(layout.Tabs.size()); ++i)
    if (i != TabIndex()) PaintTab(canvas, i, layout.Tabs[static_cast<size_t>(i)], false);
  if (TabIndex() >= 0 && TabIndex() < static_cast<int>(layout.Tabs.size())) {
    // Grown on three sides and one row into the frame, whose top line it covers.
    TRect r = layout.Tabs[static_cast<size_t>(TabIndex())];
    int g = SelectedGrowth();
    PaintTab(canvas, TabIndex(), Rect(r.Left - g, r.Top - g, r.Right + g, r.Bottom + 1), true);
  }
  RestoreDC(dc, saved);
  PaintArrows(canvas, layout);
}
