// TStringList: entries in a vector, optionally kept sorted, with change notification.
#include <algorithm>
#include <numeric>

#include "platform/base/Exceptions.h"
#include "platform/base/Lists.h"
#include "platform/base/StringList.h"
#include "platform/base/StrUtils.h"

// Keeps strings with their objects in one vector and announces changes to it. Modifying calls
// check their arguments first, then call Changing, alter the vector and call Changed, so a
// rejected call fires no event. While FSorted is set, binary search depends on the vector staying
// in CompareStrings order; calls that would place a string at a chosen index are refused, and
// adding finds the place itself.
SK_CLASS_IMPL(TStringList)

TStringList::~TStringList() {
  // Emptied first, so that a list change made by an object's destructor fires no event.
  FOnChange = nullptr;
  FOnChanging = nullptr;
  if (FOwnsObjects) {
    for (auto& item : FList) delete item.FObject;
  }
}

void TStringList::CheckIndex(int Index) const {
  if (Index < 0 || Index >= Count()) Error("List index out of bounds (%d)", Index);
}

void TStringList::CheckUnsorted() const {
  if (FSorted) throw EListError("Operation not allowed on sorted list");
}

void TStringList::Changing() {
  if (UpdateCount() == 0 && FOnChanging) FOnChanging(this);
}

void TStringList::Changed() {
  if (UpdateCount() == 0 && FOnChange) FOnChange(this);
}

void TStringList::SetUpdateState(bool Updating) {
  // BeginUpdate calls this while the counter is still 0 and EndUpdate once it is back to 0, so
  // both events pass the UpdateCount test.
  if (Updating) {
    Changing();
  } else {
    Changed();
  }
}

int TStringList::CompareStrings(const String& S1, const String& S2) const {
  return FCaseSensitive ? CompareStr(S1, S2) : CompareText(S1, S2);
}

String TStringList::Get(int Index) const {
  CheckIndex(Index);
  return FList[Index].FString;
}

void TStringList::Put(int Index, const String& S) {
  CheckUnsorted();
  CheckIndex(Index);
  Changing();
  FList[Index].FString = S;
  Changed();
}

TObject* TStringList::GetObject(int Index) const {
  CheckIndex(Index);
  return FList[Index].FObject;
}

void TStringList::PutObject(int Index, TObject* AObject) {
  // Allowed on a sorted list, as objects play no part in the order.
  CheckIndex(Index);
  Changing();
  FList[Index].FObject = AObject;
  Changed();
}

int TStringList::Add(const String& S) { return AddObject(S, nullptr); }

int TStringList::AddObject(const String& S, TObject* AObject) {
  int index = Count();
  // Find sets index even when it fails: in a, b, b, d it gives 3 for c. For b it gives 1, which
  // dupAccept moves on to 3.
  if (FSorted && Find(S, index)) {
    switch (FDuplicates) {
      case dupIgnore: return index;
      case dupError: throw EListError("String list does not allow duplicates");
      case dupAccept:
        // After the equal entries, so that they stay in the order they came.
        while (index < Count() && CompareStrings(FList[index].FString, S) == 0) ++index;
        break;
    }
  }
  InsertItem(index, S, AObject);
  return index;
}

void TStringList::Insert(int Index, const String& S) { InsertObject(Index, S, nullptr); }

void TStringList::InsertObject(int Index, const String& S, TObject* AObject) {
  CheckUnsorted();
  // Count() itself is valid here and appends.
  if (Index < 0 || Index > Count()) Error("List index out of bounds (%d)", Index);
  InsertItem(Index, S, AObject);
}

void TStringList::InsertItem(int Index, const String& S, TObject* AObject) {
  Changing();
  FList.insert(FList.begin() + Index, TStringItem{S, AObject});
  Changed();
}

void TStringList::Delete(int Index) {
  CheckIndex(Index);
  Changing();
  TObject* object = FList[Index].FObject;
  // The entry leaves the list before its object is freed, so a destructor that looks at the list
  // no longer finds it.
  FList.erase(FList.begin() + Index);
  if (FOwnsObjects) delete object;
  Changed();
}

void TStringList::Clear() {
  if (FList.empty()) return;
  Changing();
  std::vector<TStringItem> old;
  // Swapped out first, so the list is already empty while the owned objects are freed.
  old.swap(FList);
  if (FOwnsObjects) {
    for (auto& item : old) delete item.FObject;
  }
  Changed();
}

void TStringList::Exchange(int Index1, int Index2) {
  CheckUnsorted();
  CheckIndex(Index1);
  CheckIndex(Index2);
  Changing();
  std::swap(FList[Index1], FList[Index2]);
  Changed();
}

void TStringList::Move(int CurIndex, int NewIndex) {
  CheckUnsorted();
  CheckIndex(CurIndex);
  CheckIndex(NewIndex);
  if (CurIndex == NewIndex) return;
  Changing();
  MoveEntry(FList, CurIndex, NewIndex);
  Changed();
}

int TStringList::IndexOf(const String& S) const {
  int index = 0;
  if (FSorted) return Find(S, index) ? index : -1;
  for (const auto& item : FList) {
    if (CompareStrings(item.FString, S) == 0) return index;
    ++index;
  }
  return -1;
}

bool TStringList::Find(const String& S, int& Index) const {
  auto it = std::lower_bound(FList.begin(), FList.end(), S, [this](const TStringItem& item, const String& s) {
    return CompareStrings(item.FString, s) < 0;
  });
  Index = static_cast<int>(it - FList.begin());
  return it != FList.end() && CompareStrings(it->FString, S) == 0;
}

void TStringList::SortItems(const TStringListSortCompare& Compare) {
  if (Count() < 2) return;
  Changing();
  // Indexes are sorted rather than entries, since Compare reads FList by index and needs it
  // unchanged meanwhile. For c, a, b the order becomes 1, 2, 0, and the entries are then moved out
  // in that order.
  std::vector<int> order(FList.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return Compare(this, a, b) < 0; });
  std::vector<TStringItem> sorted;
  sorted.reserve(FList.size());
  for (int i : order) sorted.push_back(std::move(FList[i]));
  FList.swap(sorted);
  Changed();
}

void TStringList::Sort() { CustomSort(&TStringList::CompareEntries); }

void TStringList::CustomSort(const TStringListSortCompare& Compare) {
  if (!FSorted) SortItems(Compare);
}

int TStringList::CompareEntries(TStringList* List, int Index1, int Index2) {
  return List->CompareStrings(List->FList[Index1].FString, List->FList[Index2].FString);
}

void TStringList::SetSorted(bool Value) {
  if (Value == FSorted) return;
  // CustomSort does nothing once FSorted is set, so the flag must follow the sort.
  if (Value) Sort();
  FSorted = Value;
}

void TStringList::SetCaseSensitive(bool Value) {
  if (Value == FCaseSensitive) return;
  FCaseSensitive = Value;
  // SortItems is called directly because CustomSort skips a sorted list; without the new order
  // Find would search by a rule the entries do not follow.
  if (FSorted) SortItems(&TStringList::CompareEntries);
}
