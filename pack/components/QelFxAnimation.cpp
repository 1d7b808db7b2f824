// TQelFxAnimation as a component (pictures, events, name, parent list, class information)
// and TQelFxAnimationList.
#include "pack/components/QelFxAnimation.h"

#include "pack/engine/QelFxDriver.h"
#include "pack/image/QelFxBitmap.h"
#include "platform/base/Publisher.h"

// Keeps the links between an animation, its list and its pictures in step. The source and
// destination pointers own nothing; the frozen image and the capture are owned, and a property
// pointing at one of them is cleared before it is freed. List and parent link change together in
// Add and Remove, and an animation removes itself when destroyed, which is what lets the list's
// destructor loop come to an end.
SK_PUBLISH(TQelFxAnimation) {
  p.Event("OnFinish", &T::OnFinish, &T::SetOnFinish);
  p.Event("OnStart", &T::OnStart, &T::SetOnStart);
}

TQelFxAnimation::TQelFxAnimation(TComponent* AOwner) : TQelFxAnimationRec(AOwner) {}

TQelFxAnimation::~TQelFxAnimation() {
  *FAlive = false;
  if (FParent) FParent->Remove(this);
  Restore();
  FreeOwnedImages();  // those of the stray state
}

void TQelFxAnimation::Assign(TPersistent* Source) { TQelFxAnimationRec::Assign(Source); }

void TQelFxAnimation::SetName(const String& NewName) {
  TQelFxAnimationRec::SetName(NewName);
  if (FOnInternalChange) FOnInternalChange(this);
}

void TQelFxAnimation::SetDestImage(TQelFxBitmap* Value) {
  FDestImage = Value;
  if (Value) Value->SetAlpha(255);
}

void TQelFxAnimation::SetSourceImage(TQelFxBitmap* Value) {
  FSourceImage = Value;
  if (Value) Value->SetAlpha(255);
}

bool TQelFxAnimation::OwnsPicture(const TQelFxBitmap* Picture) const {
  // Without the null test, a null Picture would match an empty owner and count as owned.
  return Picture && (Picture == FFrozenImage.get() || Picture == FCapture.get());
}

void TQelFxAnimation::FreeOwnedImages() {
  if (!FFrozenImage && !FCapture) return;
  StopFxEffectsOf(this);  // a transition still playing them ends with them
  // Both properties are checked before the resets, because OwnsPicture compares against the
  // pointers that the resets empty.
  if (OwnsPicture(FSourceImage)) FSourceImage = nullptr;
  if (OwnsPicture(FDestImage)) FDestImage = nullptr;
  FFrozenImage.reset();
  FCapture.reset();
}

void TQelFxAnimation::FreezeEnded() {
  FreeOwnedImages();
  FFreezeCanvas = nullptr;
  FFreezedControl = nullptr;
}

TComponent* TQelFxAnimation::GetParentComponent() const { return FParent; }

void TQelFxAnimation::SetParentComponent(TComponent* Value) {
  // Remove also clears FParent, so a Value that is no animation list leaves the animation without
  // a parent.
  if (FParent) FParent->Remove(this);
  if (auto* list = dynamic_cast<TQelFxAnimationList*>(Value)) list->Add(this);
}

SK_CLASS_IMPL(TQelFxAnimationList)

TQelFxAnimationList::TQelFxAnimationList(TComponent* AOwner)
    : TQelFxComponent(AOwner), FAnimationList(std::make_unique<TList>()) {}

TQelFxAnimationList::~TQelFxAnimationList() {
  // Each animation takes itself out of the list while it is destroyed.
  while (Count() > 0) delete Items(Count() - 1);
}

TQelFxAnimation* TQelFxAnimationList::Items(int Index) const {
  return static_cast<TQelFxAnimation*>(FAnimationList->Items(Index));
}

// Item must not be in another list at this point, as that list is not told; SetParentComponent
// takes it out first.
void TQelFxAnimationList::Add(TQelFxAnimation* Item) {
  Item->FParent = this;
  FAnimationList->Add(Item);
}

// Only unlinks the animation, which lives on without a parent.
void TQelFxAnimationList::Remove(TQelFxAnimation* Item) {
  Item->FParent = nullptr;
  FAnimationList->Remove(Item);
}

void TQelFxAnimationList::GetChildren(TGetChildProc Proc, TComponent* Root) {
  // Reports the animations in list order; as Add appends, adding them in that order again gives
  // the same list.
  for (int i = 0; i < Count(); ++i) Proc(Items(i));
  TQelFxComponent::GetChildren(Proc, Root);
}
