// Scaling a form to another density: its place and client size, its controls' edges and the
// fonts that are not taken from a parent, with alignment held until everything has moved.
#include <vector>

#include "platform/base/MathUtils.h"
#include "platform/vcl/Forms.h"

namespace {

struct TScaledControl {
  TControl* Control;
  TRect Bounds;  // before scaling
};

// The controls inside `parent`, parents before their children, with their bounds as they are.
void Collect(TWinControl* parent, std::vector<TScaledControl>& out) {
  for (int i = 0; i < parent->ControlCount(); ++i) {
    TControl* c = parent->Controls(i);
    out.push_back({c, c->BoundsRect()});
    if (auto* win = dynamic_cast<TWinControl*>(c)) Collect(win, out);
  }
}

void ScaleFont(TControl* c, int M, int D) {
  if (c->ParentFont()) return;  // it follows its parent's
  TFont* font = c->Font();
  font->SetHeight(MulDiv(font->Height(), M, D));
  font->SetPixelsPerInch(MulDiv(font->PixelsPerInch(), M, D));
}

}  // namespace

void TCustomForm::ScaleBy(int M, int D) {
  if (M <= 0 || D <= 0 || M == D) return;
  std::vector<TScaledControl> controls;
  Collect(this, controls);
  // Parents first, and no alignment or anchoring until the end: a child's new bounds are taken
  // against its parent's new size, so its anchors keep the scaled distances.
  DisableAlign();
  for (auto& [c, bounds] : controls)
    if (auto* win = dynamic_cast<TWinControl*>(c)) win->DisableAlign();
  int clientWidth = ClientWidth(), clientHeight = ClientHeight();
  if (!FParent) SetBounds(MulDiv(Left(), M, D), MulDiv(Top(), M, D), Width(), Height());
  SetClientWidth(MulDiv(clientWidth, M, D));
  SetClientHeight(MulDiv(clientHeight, M, D));
  SetBorderWidth(MulDiv(BorderWidth(), M, D));
  FTextHeight = MulDiv(FTextHeight, M, D);
  ScaleFont(this, M, D);
  for (auto& [c, bounds] : controls) {
    int left = MulDiv(bounds.Left, M, D), top = MulDiv(bounds.Top, M, D);
    c->SetBounds(left, top, MulDiv(bounds.Right, M, D) - left, MulDiv(bounds.Bottom, M, D) - top);
    if (auto* win = dynamic_cast<TWinControl*>(c)) win->SetBorderWidth(MulDiv(win->BorderWidth(), M, D));
    ScaleFont(c, M, D);
  }
  for (auto& [c, bounds] : controls)
    if (auto* win = dynamic_cast<TWinControl*>(c)) win->EnableAlign();
  EnableAlign();
}
