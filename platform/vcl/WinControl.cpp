// TWinControl: construction, published properties, the child lists, tab order, bounds,
// visibility and enabling as the window follows them, and loading.
#include <algorithm>

#include "platform/base/ClassRegistry.h"
#include "platform/base/Exceptions.h"
#include "platform/base/Publisher.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/Forms.h"

// Keeps a control's children in two lists: FControls holds all of them, the last one topmost, and
// FTabList holds the windowed ones in tab order. InsertControl and RemoveControl keep both lists
// and the child's FParent in step, then realign. Bounds, visibility and enabling are passed on to
// the window once it exists; until then the fields alone carry them. Tab orders read from a form
// file are set aside and applied in Loaded, when the siblings are there.
SK_PUBLISH(TWinControl) {
  p.Int("BorderWidth", &T::BorderWidth, &T::SetBorderWidth, 0);
  p.Bool("DoubleBuffered", &T::DoubleBuffered, &T::SetDoubleBuffered, false);
  p.Bool("ParentBackground", &T::ParentBackground, &T::SetParentBackground, false);
  p.Int("TabOrder", &T::TabOrder, &T::SetTabOrder).Stored(&T::IsTabOrderStored);
  p.Bool("TabStop", &T::TabStop, &T::SetTabStop, false);
  p.Event("OnEnter", &T::OnEnter, &T::SetOnEnter);
  p.Event("OnExit", &T::OnExit, &T::SetOnExit);
  p.Event("OnKeyDown", &T::OnKeyDown, &T::SetOnKeyDown);
  p.Event("OnKeyPress", &T::OnKeyPress, &T::SetOnKeyPress);
  p.Event("OnKeyUp", &T::OnKeyUp, &T::SetOnKeyUp);
}

TWinControl::TWinControl(TComponent* AOwner) : TControl(AOwner), FBrush(std::make_unique<TBrush>()) {
  FBrush->SetColor(FColor);
}

TWinControl::~TWinControl() {
  Destroying();
  SetParent(nullptr);
  // Child controls go with their parent, whoever owns them.
  while (!FControls.empty()) {
    // Removed before it is deleted, so the child's destructor no longer finds this parent. Reading
    // the list anew each round also copes with a child that takes siblings along.
    TControl* c = FControls.back();
    RemoveControl(c);
    delete c;
  }
  DestroyHandle();
}

bool TWinControl::IsTabOrderStored() const { return FParent != nullptr; }

TControl* TWinControl::Controls(int Index) const {
  if (Index < 0 || Index >= ControlCount()) throw EListError(Format("List index out of bounds (%d)", Index));
  return FControls[static_cast<size_t>(Index)];
}

bool TWinControl::ContainsControl(TControl* Control) const {
  for (; Control; Control = Control->Parent())
    if (Control == this) return true;
  return false;
}

void TWinControl::InsertControl(TControl* AControl) {
  // A control that is already a child is left alone, so neither list gets duplicates.
  if (!AControl || AControl->FParent == this) return;
  if (AControl == this) throw EInvalidOperation("A control cannot have itself as its parent");
  // A cycle of parents would make walks up the parent chain, such as ContainsControl, endless.
  if (auto* win = dynamic_cast<TWinControl*>(AControl); win && win->ContainsControl(this))
    throw EInvalidOperation("A control cannot have one of its own children as its parent");
  // The old parent also destroys the child's window, so that a new one can be created under this
  // parent.
  if (AControl->FParent) AControl->FParent->RemoveControl(AControl);
  AControl->FParent = this;
  FControls.push_back(AControl);
  auto* win = dynamic_cast<TWinControl*>(AControl);
  if (win) FTabList.push_back(win);
  // A child still being read is left out, as its own properties are yet to arrive.
  if (!AControl->ComponentState().Contains(csReading)) {
    AControl->Perform(CM_PARENTCOLORCHANGED);
    AControl->Perform(CM_PARENTFONTCHANGED);
    AControl->UpdateAnchorRules();
  }
  if (win && HandleAllocated() && !ComponentState().Contains(csDestroying)) win->HandleNeeded();
  AControl->Invalidate();
  Realign();
}

void TWinControl::RemoveControl(TControl* AControl) {
  auto it = std::find(FControls.begin(), FControls.end(), AControl);
  if (it == FControls.end()) return;
  // The form is told while the child is still linked to its parent.
  if (TCustomForm* form = ParentForm()) form->ControlRemoving(AControl);
  AControl->Invalidate();
  auto* win = dynamic_cast<TWinControl*>(AControl);
  if (win) win->DestroyHandle();
  // Searched again instead of using the earlier iterator, because the calls above can run code
  // that changes FControls.
  FControls.erase(std::find(FControls.begin(), FControls.end(), AControl));
  if (win) FTabList.erase(std::find(FTabList.begin(), FTabList.end(), win));
  AControl->FParent = nullptr;
  Realign();
}

TControl* TWinControl::ControlAtPos(const TPoint& Pos, bool AllowDisabled, bool AllowWinControls) {
  auto hit = [&](TControl* c) {
    if (!c->Visible() || !(c->Enabled() || AllowDisabled) || !c->BoundsRect().Contains(Pos)) return false;
    // The point is passed in the child's own coordinates: (50, 30) becomes (10, 10) for a child at
    // (40, 20). The child may still decline it.
    return c->Perform(CM_HITTEST, 0, MAKELPARAM(Pos.X - c->Left(), Pos.Y - c->Top())) != 0;
  };
  // Windows lie above the graphic controls that their parent paints.
  if (AllowWinControls) {
    for (auto it = FControls.rbegin(); it != FControls.rend(); ++it)
      if ((*it)->Is<TWinControl>() && hit(*it)) return *it;
  }
  for (auto it = FControls.rbegin(); it != FControls.rend(); ++it)
    if (!(*it)->Is<TWinControl>() && hit(*it)) return *it;
  return nullptr;
}

int TWinControl::TabOrder() const {
  if (FTabOrderRead >= 0) return FTabOrderRead;
  if (!FParent) return -1;
  auto& list = FParent->FTabList;
  return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void TWinControl::SetTabOrder(int Value) {
  if (ComponentState().Contains(csReading)) {
    // The siblings may not exist yet, so the position is only noted here for FixupTabList.
    FTabOrderRead = std::max(Value, 0);
    return;
  }
  if (!FParent) return;
  auto& list = FParent->FTabList;
  int count = static_cast<int>(list.size());
  // A negative or too large value means the end of the list.
  if (Value < 0 || Value >= count) Value = count - 1;
  list.erase(std::find(list.begin(), list.end(), this));
  // Value is the final position, counted after the removal: moving D to 1 in A, B, C, D gives A,
  // D, B, C.
  list.insert(list.begin() + Value, this);
}

void TWinControl::FixupTabList() {
  // Controls without a noted position go last, and the stable sort keeps ties in insertion order:
  // A with none, B with 1 and C with 0 become C, B, A.
  std::stable_sort(FTabList.begin(), FTabList.end(), [](TWinControl* a, TWinControl* b) {
    int ka = a->FTabOrderRead >= 0 ? a->FTabOrderRead : INT32_MAX;
    int kb = b->FTabOrderRead >= 0 ? b->FTabOrderRead : INT32_MAX;
    return ka < kb;
  });
  // From here on TabOrder reports the place in the list again.
  for (TWinControl* c : FTabList) c->FTabOrderRead = -1;
}

void TWinControl::GetTabOrderList(std::vector<TWinControl*>& List) {
  // Depth first: each control is followed by its own descendants, before its next sibling.
  for (TWinControl* c : FTabList) {
    List.push_back(c);
    c->GetTabOrderList(List);
  }
}

TWinControl* TWinControl::FindNextControl(TWinControl* CurControl, bool GoForward, bool CheckTabStop,
                                          bool CheckParent) {
  std::vector<TWinControl*> list;
  GetTabOrderList(list);
  int count = static_cast<int>(list.size());
  if (count == 0) return nullptr;
  int start = static_cast<int>(std::find(list.begin(), list.end(), CurControl) - list.begin());
  // If CurControl is not in the list, the search starts one step before the first candidate:
  // forward begins at index 0, backward at count - 1.
  if (start == count) start = GoForward ? count - 1 : 0;
  int i = start;
  do {
    // Wraps at both ends; with three controls, going back from 0 gives (0 + 3 - 1) % 3 = 2. Adding
    // count keeps the remainder from going negative.
    i = GoForward ? (i + 1) % count : (i + count - 1) % count;
    TWinControl* c = list[static_cast<size_t>(i)];
    // CheckParent limits the result to direct children, though the list holds all descendants. The
    // loop ends after one full round, with the start itself examined last.
    if (c != CurControl && c->CanFocus() && (!CheckTabStop || c->TabStop()) && (!CheckParent || c->FParent == this))
      return c;
  } while (i != start);
  return nullptr;
}

void TWinControl::SelectNext(TWinControl* CurControl, bool GoForward, bool CheckTabStop) {
  if (TWinControl* next = FindNextControl(CurControl, GoForward, CheckTabStop, false)) next->SetFocus();
}

void TWinControl::GetChildren(TGetChildProc Proc, TComponent* Root) {
  // Children that belong to another owner are skipped.
  for (TControl* c : FControls)
    if (c->Owner() == Root) Proc(c);
}

void TWinControl::Loaded() {
  inherited::Loaded();
  FixupTabList();
  Realign();
}

void TWinControl::Updating() {
  inherited::Updating();
  // Updated lifts this again, so the two calls must stay paired.
  DisableAlign();
}

void TWinControl::Updated() {
  inherited::Updated();
  EnableAlign();
}

void TWinControl::SetBorderWidth(int Value) {
  Value = std::clamp(Value, 0, MaxControlCoord);
  if (FBorderWidth == Value) return;
  FBorderWidth = Value;
  // Nothing moves or resizes; SWP_FRAMECHANGED makes the system recalculate the client area, from
  // which the border is taken.
  if (HandleAllocated()) SetWindowPos(FHandle, HWND(), 0, 0, 0, 0,
                                      SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
  Realign();
  Invalidate();
}

void TWinControl::SetParentBackground(bool Value) {
  if (ParentBackground() == Value) return;
  if (Value)
    FControlStyle.Include(csParentBackground);
  else
    FControlStyle.Exclude(csParentBackground);
  Invalidate();
}

void TWinControl::SetBounds(int ALeft, int ATop, int AWidth, int AHeight) {
  TRect r = ClampedBounds(ALeft, ATop, AWidth, AHeight);
  if (r == BoundsRect()) return;
  if (HandleAllocated()) {
    // The window reports the change back through WM_WINDOWPOSCHANGED, as far as a window may
    // have it (a window's pixels are capped).
    SetWindowPos(FHandle, HWND(), r.Left, r.Top, r.Width(), r.Height(), SWP_NOZORDER | SWP_NOACTIVATE);
  } else {
    // Compared before UpdateBoundsRect overwrites the old size.
    bool sizeChanged = r.Width() != FWidth || r.Height() != FHeight;
    UpdateBoundsRect(r);
    BoundsChanged(sizeChanged);
  }
  RequestAlign();
}

void TWinControl::BoundsChanged(bool SizeChanged) {
  if (SizeChanged) Realign();
  inherited::BoundsChanged(SizeChanged);
}

TRect TWinControl::ClientRect() {
  if (HandleAllocated()) {
    RECT r;
    GetClientRect(FHandle, &r);
    return r;
  }
  TRect r = Rect(0, 0, FWidth, FHeight);
  // Stands in for the window's client area: 100 by 50 with a border of 3 gives 94 by 44, and a
  // border wider than the control gives 0, not a negative size.
  return Rect(0, 0, std::max(r.Right - 2 * FBorderWidth, 0), std::max(r.Bottom - 2 * FBorderWidth, 0));
}

TPoint TWinControl::ClientOrigin() {
  if (HandleAllocated()) {
    POINT p{0, 0};
    ::ClientToScreen(FHandle, &p);
    return p;
  }
  TPoint p = inherited::ClientOrigin();
  return {p.X + FBorderWidth, p.Y + FBorderWidth};
}

void TWinControl::SetVisible(bool Value) {
  if (FVisible == Value) return;
  FVisible = Value;
  if (!ComponentState().Contains(csLoading)) {
    // Only a control without a parent creates its window on being shown; a child without a window
    // just keeps the flag.
    if (Value && !FParent) HandleNeeded();
    // A child is shown without activation, so the active window stays as it is.
    if (HandleAllocated()) ShowWindow(FHandle, Value ? (FParent ? SW_SHOWNOACTIVATE : SW_SHOW) : SW_HIDE);
  }
  Perform(CM_VISIBLECHANGED, Value);
}

void TWinControl::SetEnabled(bool Value) {
  if (Enabled() == Value) return;
  inherited::SetEnabled(Value);
  if (HandleAllocated()) EnableWindow(FHandle, Value);
}

// Registers the class during static initialisation; the variable exists only to run that call.
[[maybe_unused]] static const bool Registered = (RegisterClasses({TWinControl::StaticClass()}), true);
