// The image list: images cut from bitmaps, their see-through pixels kept as runs so that
// drawing copies exactly the pixels that show, and the embossed look of disabled images.
#include <algorithm>

#include "platform/base/ClassRegistry.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Publisher.h"
#include "platform/gdi/Gdi.h"
#include "platform/vcl/ImgList.h"

// Stores equally sized images and draws them without a mask blit. Adding cuts the source into
// pieces and records, row by row, the runs of pixels that show and those that are also dark.
// Normal drawing copies the first set of runs, while disabled drawing fills the second set twice.
// Changes to the stored images end in one OnChange call.
SK_PUBLISH(TCustomImageList) {
  p.Int("Height", &T::Height, &T::SetHeight, 16);
  p.Int("Width", &T::Width, &T::SetWidth, 16);
}
SK_CLASS_IMPL(TImageList)

bool RegisterImgList() {
  // The local static makes the registration run on the first call only, however many files call
  // this.
  static const bool done = (RegisterClasses({TImageList::StaticClass()}), true);
  return done;
}

namespace {

// Appends the runs of consecutive pixels of row y for which test holds.
template <class Test>
void AddRuns(std::vector<TRect>& runs, int y, int width, Test test) {
  // Runs are half-open: if the test holds for x = 2, 3, 4 and 6, the rectangles span 2 to 5 and 6
  // to 7.
  for (int x = 0; x < width;) {
    if (!test(x)) {
      ++x;
      continue;
    }
    int start = x;
    while (x < width && test(x)) ++x;
    runs.push_back(Rect(start, y, x, y + 1));
  }
}

bool IsDark(COLORREF c) {
  // The weights add up to 100, so grey stays within 0 to 255. Pure red gives 76 and is dark; pure
  // yellow gives 226 and is not.
  int grey = (GetRValue(c) * 30 + GetGValue(c) * 59 + GetBValue(c) * 11) / 100;
  return grey < 0xC0;
}

}  // namespace

TCustomImageList::TCustomImageList(TComponent* AOwner) : TComponent(AOwner) {}

TCustomImageList::~TCustomImageList() = default;

void TCustomImageList::SetSize(int AWidth, int AHeight) {
  // A size of at least 1 keeps the division by FWidth in AddEntries valid.
  AWidth = std::max(AWidth, 1);
  AHeight = std::max(AHeight, 1);
  if (AWidth == FWidth && AHeight == FHeight) return;
  FWidth = AWidth;
  FHeight = AHeight;
  Clear();
}

void TCustomImageList::Changed() {
  if (OnChange) OnChange(this);
}

void TCustomImageList::CheckIndex(int Index) const {
  if (Index < 0 || Index >= Count()) throw EInvalidOperation("Invalid ImageList Index");
}

int TCustomImageList::AddEntries(TBitmap* Image, const std::function<bool(int, int)>& SeeThrough) {
  if (!Image) throw EInvalidGraphic("Invalid image");
  if (Image->Empty()) throw EInvalidGraphic("Invalid image size");
  int first = Count();
  // Leftover columns are dropped: a 40-pixel bitmap in a list of width 16 gives two images. A
  // 10-pixel one still gives one image, with its right part unused.
  int pieces = std::max(Image->Width() / FWidth, 1);
  TCanvas* source = Image->Canvas();
  for (int piece = 0; piece < pieces; ++piece) {
    TEntry entry;
    entry.Image = std::make_unique<TBitmap>(FWidth, FHeight, pf32bit);
    TCanvas* canvas = entry.Image->Canvas();
    canvas->Brush()->SetColor(clBlack);
    // Black fills whatever a smaller source does not cover; that area never enters the runs, so it
    // is never drawn.
    canvas->FillRect(Rect(0, 0, FWidth, FHeight));
    int left = piece * FWidth;
    int w = std::min(FWidth, Image->Width() - left), h = std::min(FHeight, Image->Height());
    BitBlt(canvas->Handle(), 0, 0, w, h, source->Handle(), left, 0, SRCCOPY);
    for (int y = 0; y < h; ++y) {
      // Runs are relative to the piece, while SeeThrough expects coordinates in the whole bitmap,
      // hence left + x.
      auto shows = [&](int x) { return x < w && !SeeThrough(left + x, y); };
      AddRuns(entry.Shown, y, w, shows);
      AddRuns(entry.Dark, y, w, [&](int x) { return shows(x) && IsDark(ColorToRGB(source->Pixels(left + x, y))); });
    }
    FImages.push_back(std::move(entry));
  }
  // One notification covers all the pieces of the bitmap.
  Changed();
  return first;
}

int TCustomImageList::Add(TBitmap* Image, TBitmap* Mask) {
  TCanvas* mask = Mask && !Mask->Empty() ? Mask->Canvas() : nullptr;
  int mw = mask ? Mask->Width() : 0, mh = mask ? Mask->Height() : 0;
  // Pixels beyond the edge of a smaller mask count as showing.
  return AddEntries(Image, [&](int x, int y) { return mask && x < mw && y < mh && ColorToRGB(mask->Pixels(x, y)) != 0; });
}

int TCustomImageList::AddMasked(TBitmap* Image, TColor MaskColor) {
  // The empty predicate is never called, because AddEntries raises its exception for a missing or
  // empty image first.
  if (!Image || Image->Empty()) return AddEntries(Image, nullptr);
  TCanvas* source = Image->Canvas();
  if (MaskColor == clDefault) MaskColor = source->Pixels(0, Image->Height() - 1);
  if (MaskColor == clNone) return AddEntries(Image, [](int, int) { return false; });
  // Both sides are compared as resolved RGB values, so a system colour can serve as the key.
  COLORREF key = ColorToRGB(MaskColor);
  return AddEntries(Image, [&](int x, int y) { return ColorToRGB(source->Pixels(x, y)) == key; });
}

void TCustomImageList::Delete(int Index) {
  CheckIndex(Index);
  FImages.erase(FImages.begin() + Index);
  Changed();
}

void TCustomImageList::Clear() {
  if (FImages.empty()) return;
  FImages.clear();
  Changed();
}

void TCustomImageList::Draw(TCanvas* Canvas, int X, int Y, int Index, bool Enabled) {
  if (Index < 0 || Index >= Count()) return;
  TEntry& entry = FImages[static_cast<size_t>(Index)];
  if (Enabled) {
    HDC dst = Canvas->Handle(), src = entry.Image->Canvas()->Handle();
    for (const TRect& r : entry.Shown) BitBlt(dst, X + r.Left, Y + r.Top, r.Width(), 1, src, r.Left, r.Top, SRCCOPY);
    return;
  }
  TBrush* brush = Canvas->Brush();
  TColor oldColor = brush->Color();
  TBrushStyle oldStyle = brush->Style();
  // The highlight goes down first, one pixel right and down, and the shadow then covers it at the
  // true position, leaving a light edge.
  for (auto [color, offset] : {std::pair{clBtnHighlight, 1}, std::pair{clBtnShadow, 0}}) {
    brush->SetColor(color);
    for (TRect r : entry.Dark) {
      OffsetRect(r, X + offset, Y + offset);
      Canvas->FillRect(r);
    }
  }
  brush->SetColor(oldColor);
  brush->SetStyle(oldStyle);
}

void TCustomImageList::GetBitmap(int Index, TBitmap* Image) {
  // Draw ignores a bad index, so the check is made here, before the bitmap is resized.
  CheckIndex(Index);
  Image->SetSize(FWidth, FHeight);
  Draw(Image->Canvas(), 0, 0, Index, true);
}
