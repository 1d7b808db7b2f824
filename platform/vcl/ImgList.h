// TCustomImageList and TImageList: a list of equally sized images, each with a mask of its
// see-through pixels, drawn onto canvases normally or greyed (embossed) for disabled items.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/base/Component.h"
#include "platform/vcl/Bitmap.h"

class TCustomImageList : public TComponent {
  SK_CLASS(TCustomImageList, TComponent)
 public:
  explicit TCustomImageList(TComponent* AOwner);
  ~TCustomImageList() override;

  // Changing the size empties the list.
  int Width() const { return FWidth; }
  void SetWidth(int Value) { SetSize(Value, FHeight); }
  int Height() const { return FHeight; }
  void SetHeight(int Value) { SetSize(FWidth, Value); }
  int Count() const { return static_cast<int>(FImages.size()); }

  // Adds Image cut into as many images of Width as it is wide (at least one); the mask's
  // non-black pixels are see-through (no mask: every pixel shows). Returns the first new
  // index. EInvalidGraphic "Invalid image" for no image, "Invalid image size" for an empty one.
  int Add(TBitmap* Image, TBitmap* Mask);
  // As Add, with the pixels of MaskColor see-through; clDefault takes the colour of the
  // image's bottom-left pixel, clNone makes every pixel show.
  int AddMasked(TBitmap* Image, TColor MaskColor);
  // EInvalidOperation "Invalid ImageList Index" for an index out of range.
  void Delete(int Index);
  void Clear();

  // Draws image Index with its top-left corner at (X, Y); disabled images are drawn as their
  // dark pixels embossed in the button highlight and shadow colours. An index out of range
  // draws nothing.
  void Draw(TCanvas* Canvas, int X, int Y, int Index, bool Enabled = true);
  // Sizes Image to the list's images and draws image Index onto it (see-through pixels keep
  // what the bitmap held). EInvalidOperation for an index out of range.
  void GetBitmap(int Index, TBitmap* Image);

  // Raised after every change of the list's images.
  TNotifyEvent OnChange;

 private:
  // One image: its pixels and, row by row, the runs of pixels that show and of dark pixels.
  struct TEntry {
    std::unique_ptr<TBitmap> Image;
    std::vector<TRect> Shown;
    std::vector<TRect> Dark;
  };
  void SetSize(int AWidth, int AHeight);
  int AddEntries(TBitmap* Image, const std::function<bool(int, int)>& SeeThrough);
  void CheckIndex(int Index) const;
  void Changed();

  int FWidth = 16;
  int FHeight = 16;
  std::vector<TEntry> FImages;
};

class TImageList : public TCustomImageList {
  SK_CLASS(TImageList, TCustomImageList)
 public:
  using TCustomImageList::TCustomImageList;
};

// Registers TImageList for form files, once; every file that includes this header calls it.
bool RegisterImgList();
namespace {
[[maybe_unused]] const bool ImgListRegistered = RegisterImgList();
}
