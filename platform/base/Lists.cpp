// TList and TObjectList.
#include "platform/base/Lists.h"

#include <algorithm>

#include "platform/base/Exceptions.h"

// Implements a pointer list that reports changes through the virtual Notify, and an object list
// that uses these reports to free its objects. Adding, deleting, extracting and replacing change
// the vector first and notify afterwards, so an override sees the list in its new state. Null
// entries are not announced, and reordering announces nothing.
SK_CLASS_IMPL(TList)
SK_CLASS_IMPL(TObjectList)

void TList::Error(const char* Msg, int Data) { throw EListError(Format(Msg, Data)); }

void TList::CheckIndex(int Index) const {
  if (Index < 0 || Index >= Count()) Error("List index out of bounds (%d)", Index);
}

int TList::Add(void* Item) {
  FList.push_back(Item);
  if (Item) Notify(Item, lnAdded);
  return Count() - 1;
}

void TList::Insert(int Index, void* Item) {
  // Index may equal Count, which appends.
  if (Index < 0 || Index > Count()) Error("List index out of bounds (%d)", Index);
  FList.insert(FList.begin() + Index, Item);
  if (Item) Notify(Item, lnAdded);
}

void TList::Delete(int Index) {
  CheckIndex(Index);
  // Kept because the entry is gone by the time of the notification, which may free the object.
  void* item = FList[Index];
  FList.erase(FList.begin() + Index);
  if (item) Notify(item, lnDeleted);
}

int TList::Remove(void* Item) {
  int index = IndexOf(Item);
  if (index >= 0) Delete(index);
  return index;
}

void* TList::Extract(void* Item) {
  int index = IndexOf(Item);
  if (index < 0) return nullptr;
  FList.erase(FList.begin() + index);
  // TObjectList frees only on lnDeleted, so an extracted object survives.
  if (Item) Notify(Item, lnExtracted);
  return Item;
}

int TList::IndexOf(void* Item) const {
  auto it = std::find(FList.begin(), FList.end(), Item);
  return it == FList.end() ? -1 : static_cast<int>(it - FList.begin());
}

void* TList::Items(int Index) const {
  CheckIndex(Index);
  return FList[Index];
}

void TList::SetItems(int Index, void* Item) {
  CheckIndex(Index);
  void* old = FList[Index];
  // Storing the same pointer again must do nothing: an owning list would otherwise free the object
  // it is about to keep.
  if (old == Item) return;
  FList[Index] = Item;
  if (old) Notify(old, lnDeleted);
  if (Item) Notify(Item, lnAdded);
}

void TList::SetCount(int NewCount) {
  if (NewCount < 0) Error("List count out of bounds (%d)", NewCount);
  // Deleting from the end, one by one, so that every entry is notified.
  while (Count() > NewCount) Delete(Count() - 1);
  FList.resize(NewCount, nullptr);
}

void TList::SetCapacity(int NewCapacity) {
  if (NewCapacity < Count()) Error("List capacity out of bounds (%d)", NewCapacity);
  if (NewCapacity > Capacity()) {
    FList.reserve(NewCapacity);
  } else {
    // Reserving never shrinks a vector, so the entries move to a new one with the smaller
    // capacity.
    std::vector<void*> shrunk;
    shrunk.reserve(NewCapacity);
    shrunk.assign(FList.begin(), FList.end());
    FList.swap(shrunk);
  }
}

void TList::Clear() {
  // The entries go first, since SetCapacity refuses a capacity below the count.
  SetCount(0);
  SetCapacity(0);
}

void TList::Exchange(int Index1, int Index2) {
  CheckIndex(Index1);
  CheckIndex(Index2);
  std::swap(FList[Index1], FList[Index2]);
}

void TList::Move(int CurIndex, int NewIndex) {
  if (CurIndex == NewIndex) return;
  CheckIndex(CurIndex);
  CheckIndex(NewIndex);
  MoveEntry(FList, CurIndex, NewIndex);
}

void TList::Sort(const TListSortCompare& Compare) {
  std::stable_sort(FList.begin(), FList.end(),
                   [&](void* a, void* b) { return Compare(a, b) < 0; });
}

// No notification is due, as null entries were never announced.
void TList::Pack() { std::erase(FList, nullptr); }

TObjectList::~TObjectList() { Clear(); }

void TObjectList::Notify(void* Ptr, TListNotification Action) {
  TList::Notify(Ptr, Action);
  // The cast needs a pointer stored as TObject*, which the typed Add, Insert and SetItems of this
  // class pass on.
  if (FOwnsObjects && Action == lnDeleted) delete static_cast<TObject*>(Ptr);
}
