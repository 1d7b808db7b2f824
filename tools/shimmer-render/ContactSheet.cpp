// Lays the frames out on a light ground with thin dark borders and writes the labels with GDI text.
#include "tools/shimmer-render/ContactSheet.h"

#include <algorithm>
#include <string>

#include "platform/gdi/Gdi.h"
#include "platform/gdi/GdiText.h"

namespace {

// Draws a sheet with room for one frame per entry of SheetPercents. The constructor sizes and
// clears the picture and writes the title; Place then fills one position at a time, in any order,
// and FrameRect gives both steps of Place the same geometry.
constexpr int kMargin = 8, kGap = 8, kTitleHeight = 26, kLabelHeight = 20;
constexpr TQelFxColor kGround = 0xFFF2F2F2, kBorder = 0xFF606060;
constexpr COLORREF kTextColour = 0x202020;  // 0x00BBGGRR

}  // namespace

TContactSheet::TContactSheet(const String& Title, int FrameWidth, int FrameHeight)
    : FFrameWidth(FrameWidth), FFrameHeight(FrameHeight) {
  const int count = static_cast<int>(SheetPercents.size());
  // For 100 x 80 frames this gives 16 + 600 + 40 = 656 by 26 + 80 + 20 + 4 = 130 pixels.
  FSheet.SetSize(2 * kMargin + count * FrameWidth + (count - 1) * kGap,
                 kTitleHeight + FrameHeight + kLabelHeight + kMargin / 2);
  FSheet.Clear(kGround);
  Text(Title, TRect{kMargin, 0, FSheet.Width() - kMargin, kTitleHeight}, 15, FW_BOLD, DT_LEFT);
}

TRect TContactSheet::FrameRect(int Index) const {
  const int left = kMargin + Index * (FFrameWidth + kGap);
  return TRect{left, kTitleHeight, left + FFrameWidth, kTitleHeight + FFrameHeight};
}

void TContactSheet::Place(int Index, const TQelFxBitmap& Frame) {
  const TRect r = FrameRect(Index);
  // Filled one pixel larger on each side; the frame copied over it leaves just the border visible.
  // The frame must be at least as large as the constructor was told.
  FSheet.FillRect(TRect{r.Left - 1, r.Top - 1, r.Right + 1, r.Bottom + 1}, kBorder);
  for (int y = 0; y < FFrameHeight; ++y) {
    std::copy_n(Frame.GetScanLine(y), FFrameWidth, FSheet.GetScanLine(r.Top + y) + r.Left);
  }
  Text(std::to_string(SheetPercents[static_cast<std::size_t>(Index)]) + " %",
       TRect{r.Left, r.Bottom + 1, r.Right, r.Bottom + kLabelHeight}, 12, FW_NORMAL, DT_CENTER);
}

void TContactSheet::Text(const String& Line, TRect Box, int Height, LONG Weight, UINT Format) {
  LOGFONT lf;
  // A negative height asks GDI for the character height rather than the cell height.
  lf.lfHeight = -Height;
  lf.lfWeight = Weight;
  SetLogFontFace(lf, "DejaVu Sans");
  const HFONT font = CreateFontIndirect(&lf);
  const HGDIOBJ old = SelectObject(FSheet.DC(), font);
  SetBkMode(FSheet.DC(), TRANSPARENT);
  SetTextColor(FSheet.DC(), kTextColour);
  RECT r = Box;
  DrawText(FSheet.DC(), Line, -1, &r, Format | DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
  // The font must be out of the DC before it is deleted.
  SelectObject(FSheet.DC(), old);
  DeleteObject(font);
}
