// TComponent: ownership, names, notifications and free notifications.
#include "platform/base/Component.h"

#include <algorithm>

#include "platform/base/Exceptions.h"
#include "platform/base/Ident.h"
#include "platform/base/StrUtils.h"
#include "platform/base/Publisher.h"

// Maintains a tree of components in which an owner deletes what it owns. The ordered list
// FComponents, the lower-case name index FNamed and each child's FOwner change together in Insert
// and Remove; InsertComponent and RemoveComponent wrap these with the name check, the owner's
// published field and the notifications. Components with different owners can link through
// FreeNotification, so that each hears of the other's destruction. The destructor announces itself
// to those links first, then deletes its children, then leaves its owner.
SK_PUBLISH(TComponent) {
  p.String("Name", &T::Name, &T::SetName).Stored(false);  // written in the object line
  p.Int("Tag", &T::Tag, &T::SetTag, 0);
}

namespace {
void Erase(std::vector<TComponent*>& list, TComponent* c) {
  auto it = std::find(list.begin(), list.end(), c);
  if (it != list.end()) list.erase(it);
}
}  // namespace

TComponent::TComponent(TComponent* AOwner) {
  if (AOwner) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
  Destroying();
  // Both sides of a free-notification link are dropped before the other side is told, so an
  // override of Notification that does not call the base cannot loop.
  std::vector<TComponent*> notifies;
  notifies.swap(FFreeNotifies);
  for (TComponent* other : notifies) Erase(other->FFreeNotifies, this);
  for (auto it = notifies.rbegin(); it != notifies.rend(); ++it) (*it)->Notification(this, opRemove);
  DestroyComponents();
  if (FOwner) FOwner->RemoveComponent(this);
}

TComponent* TComponent::Components(int Index) const {
  if (Index < 0 || Index >= ComponentCount()) {
    throw EListError(Format("List index out of bounds (%d)", Index));
  }
  return FComponents[static_cast<size_t>(Index)];
}

int TComponent::ComponentIndex() const {
  if (!FOwner) return -1;
  auto& list = FOwner->FComponents;
  return static_cast<int>(std::find(list.begin(), list.end(), this) - list.begin());
}

void TComponent::SetComponentIndex(int Value) {
  if (!FOwner) return;
  auto& list = FOwner->FComponents;
  int count = static_cast<int>(list.size());
  Value = std::clamp(Value, 0, count - 1);
  int current = ComponentIndex();
  if (current == Value) return;
  // Value is the final position, counted after the erase: moving A to 2 in A B C D leaves B C D,
  // then gives B C A D. The clamp keeps it within the shortened list or at its end.
  list.erase(list.begin() + current);
  list.insert(list.begin() + Value, this);
}

void TComponent::InsertComponent(TComponent* AComponent) {
  if (!AComponent || AComponent->FOwner == this) return;
  // Checked before anything changes, so on a name clash the component stays with its old owner.
  ValidateRename(AComponent, "", AComponent->FName);
  if (AComponent->FOwner) AComponent->FOwner->RemoveComponent(AComponent);
  Insert(AComponent);
  AComponent->SetReference(true);
  if (FComponentState.Contains(csDesigning)) AComponent->SetDesigning(true);
  Notification(AComponent, opInsert);
}

void TComponent::RemoveComponent(TComponent* AComponent) {
  if (!AComponent || AComponent->FOwner != this) return;
  // The order matters: the component is still listed while others are told, and SetReference needs
  // its FOwner, which Remove clears.
  Notification(AComponent, opRemove);
  AComponent->SetReference(false);
  Remove(AComponent);
}

void TComponent::Insert(TComponent* AComponent) {
  FComponents.push_back(AComponent);
  AComponent->FOwner = this;
  IndexName(AComponent, true);
}

void TComponent::Remove(TComponent* AComponent) {
  IndexName(AComponent, false);
  Erase(FComponents, AComponent);
  AComponent->FOwner = nullptr;
}

void TComponent::IndexName(TComponent* AComponent, bool Add) {
  if (AComponent->FName.empty()) return;
  String key = LowerCase(AComponent->FName);
  if (Add) {
    FNamed.emplace(std::move(key), AComponent);
    return;
  }
  auto it = FNamed.find(key);
  // The entry is removed only if it belongs to this component, as emplace leaves an existing entry
  // for the same name in place.
  if (it != FNamed.end() && it->second == AComponent) FNamed.erase(it);
}

TComponent* TComponent::FindComponent(const String& AName) const {
  if (AName.empty()) return nullptr;
  auto it = FNamed.find(LowerCase(AName));
  return it != FNamed.end() ? it->second : nullptr;
}

void TComponent::DestroyComponents() {
  while (!FComponents.empty()) {
    TComponent* last = FComponents.back();
    // Unlinking first clears the child's FOwner, so its destructor does not call back into
    // RemoveComponent, and the loop ends even though the child is deleted afterwards.
    Remove(last);
    delete last;
  }
}

void TComponent::SetName(const String& NewName) {
  if (FName == NewName) return;
  if (!NewName.empty() && !IsValidIdent(NewName)) {
    throw EComponentError(Format("'%s' is not a valid component name", NewName));
  }
  if (FOwner) {
    FOwner->ValidateRename(this, FName, NewName);
  } else {
    ValidateRename(nullptr, FName, NewName);
  }
  // The field and the index entry are both found by FName, so the old ones must be cleared before
  // the name changes and the new ones set after it.
  SetReference(false);
  if (FOwner) FOwner->IndexName(this, false);
  FName = NewName;
  if (FOwner) FOwner->IndexName(this, true);
  SetReference(true);
}

void TComponent::ValidateRename(TComponent* AComponent, const String& CurName, const String& NewName) {
  // A change of letter case only, such as "Button1" to "button1", must pass here: the lookup below
  // ignores case and would find the component itself.
  if (AComponent && AComponent->FOwner == this && SameText(CurName, NewName)) return;
  if (!NewName.empty() && FindComponent(NewName)) {
    throw EComponentError(Format("A component named %s already exists", NewName));
  }
}

void TComponent::SetReference(bool Enable) {
  if (!FOwner || FName.empty()) return;
  const TFieldInfo* field = FindPublishedField(FOwner->ClassType(), FName);
  if (!field) return;
  if (!Enable) {
    field->Set(FOwner, nullptr);
  } else if (InheritsFrom(field->FieldClass)) {
    field->Set(FOwner, this);
  }
}

void TComponent::SetDesigning(bool Value) {
  if (Value) {
    FComponentState.Include(csDesigning);
  } else {
    FComponentState.Exclude(csDesigning);
  }
  for (TComponent* c : FComponents) c->SetDesigning(Value);
}

void TComponent::FreeNotification(TComponent* AComponent) {
  if (!AComponent || AComponent == this) return;
  if (FOwner && AComponent->FOwner == FOwner) return;  // siblings hear of it anyway
  if (std::find(FFreeNotifies.begin(), FFreeNotifies.end(), AComponent) == FFreeNotifies.end()) {
    // The link is stored on both sides, so whichever component dies first can find the other and
    // remove itself from its list.
    FFreeNotifies.push_back(AComponent);
    AComponent->FFreeNotifies.push_back(this);
  }
  FComponentState.Include(csFreeNotification);
}

void TComponent::RemoveFreeNotification(TComponent* AComponent) {
  if (!AComponent) return;
  Erase(FFreeNotifies, AComponent);
  Erase(AComponent->FFreeNotifies, this);
  if (FFreeNotifies.empty()) FComponentState.Exclude(csFreeNotification);
}

void TComponent::Notification(TComponent* AComponent, TOperation Operation) {
  if (Operation == opRemove && AComponent) RemoveFreeNotification(AComponent);
  // While a form text is read the owned components are being read too and have nothing to
  // link a newcomer to; passing each insertion on would make reading quadratic in their number.
  if (Operation == opInsert && FComponentState.Contains(csReading)) return;
  // Last to first; a component told of the change may add or remove components, so the
  // index is held within the list as it is now.
  for (int i = ComponentCount() - 1; i >= 0; --i) {
    // If five components shrink to two during the call at index 4, the next index 3 is pulled back
    // to 1; an emptied list gives -1 and ends the loop.
    if (i >= ComponentCount()) i = ComponentCount() - 1;
    if (i < 0) break;
    FComponents[static_cast<size_t>(i)]->Notification(AComponent, Operation);
  }
}

void TComponent::Loaded() { FComponentState.Exclude(csLoading); }

void TComponent::Destroying() {
  // The flag is set before the children are visited, and a subtree already marked is not walked
  // again when its own destructors run.
  if (FComponentState.Contains(csDestroying)) return;
  FComponentState.Include(csDestroying);
  for (TComponent* c : FComponents) c->Destroying();
}

void TComponent::GetChildren(TGetChildProc, TComponent*) {}
