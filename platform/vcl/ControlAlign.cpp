// Alignment: aligned children take the edges of the parent's client rectangle in the order
// top, bottom, left, right, client; controls of one kind keep their order by position.
// Anchored children keep their distances to the edges they are anchored to.
#include <algorithm>

#include "platform/vcl/Controls.h"

void TWinControl::Realign() {
  if (FAlignLevel > 0 || ComponentState().Contains(csLoading) || ComponentState().Contains(csDestroying)) {
    FControlState.Include(csAlignmentNeeded);
    return;
  }
  FControlState.Exclude(csAlignmentNeeded);
  bool any = std::any_of(FControls.begin(), FControls.end(),
                         [](TControl* c) { return c->Align() != alNone || c->IsAnchored(); });
  ++FAlignLevel;
  try {
    // AlignControls runs also without aligned children: a scrolling control measures its
    // children's extent there.
    TRect r = ClientRect();
    if (any) AdjustClientRect(r);
    AlignControls(nullptr, r);
  } catch (...) {
    --FAlignLevel;
    throw;
  }
  --FAlignLevel;
}

void TWinControl::EnableAlign() {
  if (--FAlignLevel == 0 && FControlState.Contains(csAlignmentNeeded)) Realign();
}

namespace {

// Where a control of that alignment sits along the axis it is stacked on; the first of the
// sorted list goes to the outside.
int StackKey(TControl* c, TAlign align) {
  switch (align) {
    case alTop: return c->Top();
    case alBottom: return -(c->Top() + c->Height());
    case alLeft: return c->Left();
    case alRight: return -(c->Left() + c->Width());
    default: return 0;
  }
}

}  // namespace

void TWinControl::AlignControls(TControl*, TRect& Rect) {
  // Anchored controls measure from the whole client area, before the aligned ones take it.
  TSize client{Rect.Width(), Rect.Height()};
  for (TControl* c : FControls) {
    if (!c->IsAnchored() || c->ComponentState().Contains(csLoading)) continue;  // no rules yet
    c->FAnchoring = true;
    try {
      c->SetBoundsRect(c->AnchoredBounds(client));
    } catch (...) {
      c->FAnchoring = false;
      throw;
    }
    c->FAnchoring = false;
  }
  for (TAlign align : {alTop, alBottom, alLeft, alRight, alClient}) {
    std::vector<TControl*> list;
    for (TControl* c : FControls)
      if (c->Align() == align && c->Visible()) list.push_back(c);
    std::stable_sort(list.begin(), list.end(),
                     [align](TControl* a, TControl* b) { return StackKey(a, align) < StackKey(b, align); });
    for (TControl* c : list) {
      int w = std::max(Rect.Width(), 0), h = std::max(Rect.Height(), 0);
      switch (align) {
        case alTop:
          c->SetBounds(Rect.Left, Rect.Top, w, c->Height());
          Rect.Top += c->Height();
          break;
        case alBottom:
          c->SetBounds(Rect.Left, Rect.Bottom - c->Height(), w, c->Height());
          Rect.Bottom -= c->Height();
          break;
        case alLeft:
          c->SetBounds(Rect.Left, Rect.Top, c->Width(), h);
          Rect.Left += c->Width();
          break;
        case alRight:
          c->SetBounds(Rect.Right - c->Width(), Rect.Top, c->Width(), h);
          Rect.Right -= c->Width();
          break;
        default:
          c->SetBounds(Rect.Left, Rect.Top, w, h);
          break;
      }
    }
  }
}
