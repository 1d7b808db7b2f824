// TComponent: owner and owned components, names, state flags, notifications and the hooks
// that form streaming uses (Loaded, GetChildren, parent component).
#pragma once

#include <cstdint>
#include <functional>
#include <unordered_map>
#include <vector>

#include "platform/base/Persistent.h"
#include "platform/base/SmallSet.h"

enum TComponentStateFlag {
  csLoading,
  csReading,
  csWriting,
  csDestroying,
  csDesigning,
  csAncestor,
  csUpdating,
  csFixups,
  csFreeNotification,
};
using TComponentState = TSet<TComponentStateFlag>;

enum TOperation { opInsert, opRemove };

class TComponent;
using TGetChildProc = std::function<void(TComponent*)>;

namespace sk_detail {
struct ComponentStreaming;
}

class TComponent : public TPersistent {
  SK_CLASS(TComponent, TPersistent)
 public:
  explicit TComponent(TComponent* AOwner);
  ~TComponent() override;

  TComponent* Owner() const { return FOwner; }
  int ComponentCount() const { return static_cast<int>(FComponents.size()); }
  // Raises EListError "List index out of bounds (%d)".
  TComponent* Components(int Index) const;
  // Position in the owner's list, -1 without owner.
  int ComponentIndex() const;
  void SetComponentIndex(int Value);
  void InsertComponent(TComponent* AComponent);
  void RemoveComponent(TComponent* AComponent);
  // Owned component of that name (letter case ignored), or null.
  TComponent* FindComponent(const String& AName) const;
  void DestroyComponents();

  const String& Name() const { return FName; }
  // Raises EComponentError for a name that is not an identifier or already used by a
  // sibling.
  virtual void SetName(const String& NewName);
  std::intptr_t Tag() const { return FTag; }
  void SetTag(std::intptr_t Value) { FTag = Value; }

  TComponentState ComponentState() const { return FComponentState; }
  void SetDesigning(bool Value);

  // Asks to be told (Notification with opRemove) when AComponent is destroyed, also when it
  // sits outside this component's owner.
  void FreeNotification(TComponent* AComponent);
  void RemoveFreeNotification(TComponent* AComponent);

  // Called after the whole form text was read; clears csLoading.
  virtual void Loaded();
  // Marks this component and its owned components as being destroyed.
  void Destroying();
  // Lists the components streamed nested inside this one (default: none).
  virtual void GetChildren(TGetChildProc Proc, TComponent* Root);
  virtual TComponent* GetParentComponent() const { return nullptr; }
  virtual void SetParentComponent(TComponent*) {}
  virtual bool HasParent() const { return false; }

  String GetNamePath() override { return FName; }
  TPersistent* GetOwner() override { return FOwner; }

  virtual void Updating() { FComponentState.Include(csUpdating); }
  virtual void Updated() { FComponentState.Exclude(csUpdating); }

 protected:
  // Told when AComponent joins or leaves the owner tree or is destroyed; the default passes
  // it on to the owned components.
  virtual void Notification(TComponent* AComponent, TOperation Operation);
  virtual void ValidateRename(TComponent* AComponent, const String& CurName, const String& NewName);
  void IncludeState(TComponentStateFlag Flag) { FComponentState.Include(Flag); }
  void ExcludeState(TComponentStateFlag Flag) { FComponentState.Exclude(Flag); }

 private:
  friend struct sk_detail::ComponentStreaming;

  void Insert(TComponent* AComponent);
  void Remove(TComponent* AComponent);
  // Adds AComponent's name to the name index, or takes it out.
  void IndexName(TComponent* AComponent, bool Add);
  // Points the owner's published field of this component's name at it (or clears it).
  void SetReference(bool Enable);

  TComponent* FOwner = nullptr;
  std::vector<TComponent*> FComponents;
  // The named owned components by lower-case name (names are unique within an owner), so that
  // finding a name and checking a new one take the same time however many there are.
  std::unordered_map<String, TComponent*> FNamed;
  std::vector<TComponent*> FFreeNotifies;
  String FName;
  std::intptr_t FTag = 0;
  TComponentState FComponentState;
};

namespace sk_detail {
// The state changes that only the form reader and writer make.
struct ComponentStreaming {
  static void Include(TComponent* c, TComponentStateFlag f) { c->FComponentState.Include(f); }
  static void Exclude(TComponent* c, TComponentStateFlag f) { c->FComponentState.Exclude(f); }
};
}  // namespace sk_detail
