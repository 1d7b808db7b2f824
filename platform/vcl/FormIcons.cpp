// A form's icon for the world outside the program: every size of the form's (or else the
// application's) icon handed to its window as ARGB pictures.
#include <map>

#include "platform/user/WindowIcons.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Forms.h"

namespace {

// One picture per size, the deepest where a file holds several of the same size.
std::vector<TWindowIconImage> IconImages(const TIcon& icon) {
  std::map<std::pair<int, int>, const TIconEntry*> bySize;
  for (const TIconEntry& entry : icon.Entries()) {
    const TIconEntry*& best = bySize[{entry.Image.Width, entry.Image.Height}];
    if (!best || entry.BitCount > best->BitCount) best = &entry;
  }
  std::vector<TWindowIconImage> images;
  for (const auto& [size, entry] : bySize) images.push_back({size.first, size.second, entry->Image.ToBgra()});
  return images;
}

}  // namespace

void TCustomForm::CreateWnd() {
  inherited::CreateWnd();
  UpdateWindowIcons();
}

void TCustomForm::UpdateWindowIcons() {
  if (!HandleAllocated() || FParent) return;
  const TIcon* icon = FIcon.get();
  if (icon->Empty() && Application) icon = Application->Icon();
  SetWindowIcons(Handle(), IconImages(*icon));
}
