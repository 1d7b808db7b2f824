// TList, a growable list of untyped pointers with change notification, and TObjectList,
// which can own (and free) the objects it holds.
#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "platform/base/Object.h"

// Moves v[from] to index to, shifting the entries between; both indexes must be valid.
template <class Vector>
void MoveEntry(Vector& v, int from, int to) {
  auto cur = v.begin() + from;
  auto dst = v.begin() + to;
  if (from < to) {
    std::rotate(cur, cur + 1, dst + 1);
  } else if (to < from) {
    std::rotate(dst, cur, cur + 1);
  }
}

enum TListNotification { lnAdded, lnExtracted, lnDeleted };

// Negative when Item1 goes before Item2, 0 when equal, positive otherwise.
using TListSortCompare = std::function<int(void* Item1, void* Item2)>;

class TList : public TObject {
  SK_CLASS(TList, TObject)
 public:
  TList() = default;
  // Announces nothing: a derived list that owns its items calls Clear in its own destructor,
  // since the base destructor no longer reaches its Notify.
  ~TList() override = default;

  int Add(void* Item);
  void Insert(int Index, void* Item);
  void Delete(int Index);
  // Index the item had, or -1 when it is not in the list.
  int Remove(void* Item);
  // Removes the item without lnDeleted (its owner keeps it); returns it, or null.
  void* Extract(void* Item);
  int IndexOf(void* Item) const;

  void* Items(int Index) const;
  void SetItems(int Index, void* Item);
  void* First() const { return Items(0); }
  void* Last() const { return Items(Count() - 1); }

  int Count() const { return static_cast<int>(FList.size()); }
  // Growing adds null entries; shrinking deletes the entries past the new end.
  void SetCount(int NewCount);
  int Capacity() const { return static_cast<int>(FList.capacity()); }
  void SetCapacity(int NewCapacity);

  virtual void Clear();
  void Exchange(int Index1, int Index2);
  void Move(int CurIndex, int NewIndex);
  // Stable: equal items keep their order.
  void Sort(const TListSortCompare& Compare);
  // Removes the null entries.
  void Pack();

  // "List index out of bounds (%d)" and its siblings, as EListError.
  [[noreturn]] static void Error(const char* Msg, int Data);

 protected:
  virtual void Notify(void*, TListNotification) {}
  void CheckIndex(int Index) const;

 private:
  std::vector<void*> FList;
};

// A list of objects; with OwnsObjects (the default) deleting or clearing frees them.
class TObjectList : public TList {
  SK_CLASS(TObjectList, TList)
 public:
  explicit TObjectList(bool OwnsObjects = true) : FOwnsObjects(OwnsObjects) {}
  // Keeps a pointer from turning into the bool above (class references create by pointer).
  template <class T>
  TObjectList(T*) = delete;
  ~TObjectList() override;

  int Add(TObject* Item) { return TList::Add(Item); }
  void Insert(int Index, TObject* Item) { TList::Insert(Index, Item); }
  int Remove(TObject* Item) { return TList::Remove(Item); }
  TObject* Extract(TObject* Item) { return static_cast<TObject*>(TList::Extract(Item)); }
  int IndexOf(TObject* Item) const { return TList::IndexOf(Item); }
  TObject* Items(int Index) const { return static_cast<TObject*>(TList::Items(Index)); }
  void SetItems(int Index, TObject* Item) { TList::SetItems(Index, Item); }
  TObject* First() const { return Items(0); }
  TObject* Last() const { return Items(Count() - 1); }

  bool OwnsObjects() const { return FOwnsObjects; }
  void SetOwnsObjects(bool Value) { FOwnsObjects = Value; }

 protected:
  void Notify(void* Ptr, TListNotification Action) override;

 private:
  bool FOwnsObjects;
};
