// The Items of a list box: a string list over the list box's own entries, changed in place
// and kept in order when the list box is Sorted.
#pragma once

#include <algorithm>

#include "platform/base/StrUtils.h"
#include "platform/vcl/StdLists.h"

// Presents the list box's own entries as a string list, so there is no second copy of the texts to
// keep in step. Edits go straight into FEntries, and Insert and Delete shift FItemIndex so that it
// stays on the same entry. Public edits finish with Changed, which calls ItemsChanged at once, or
// leaves it to SetUpdateState when an update block is open. In a sorted list Place chooses each
// position, which works only while the entries are already in CompareText order.
class TListBoxStrings : public TStrings {
 public:
  explicit TListBoxStrings(TCustomListBox* List) : FList(List) {}

  int Count() const override { return FList->Count(); }
  String Get(int Index) const override { return Entry(Index).Text; }
  void Put(int Index, const String& S) override {
    if (FList->FSorted) {
      // A new text may belong elsewhere: take the entry out and add it again.
      TCustomListBox::TListEntry e = Entry(Index);
      e.Text = S;
      // Must be read before Delete, which sets FItemIndex to -1 when its own entry goes. The
      // copied entry keeps its object and marks through the move.
      bool wasSelected = FList->FItemIndex == Index;
      Delete(Index);
      int at = Place(S);
      Insert(at, e);
      if (wasSelected) FList->FItemIndex = at;
      Changed();
      return;
    }
    Entry(Index).Text = S;
    Changed();
  }
  TObject* GetObject(int Index) const override { return Entry(Index).Object; }
  void PutObject(int Index, TObject* AObject) override { Entry(Index).Object = AObject; }
  int Add(const String& S) override { return AddObject(S, nullptr); }
  int AddObject(const String& S, TObject* AObject) override {
    int at = FList->FSorted ? Place(S) : Count();
    TCustomListBox::TListEntry e;
    e.Text = S;
    e.Object = AObject;
    Insert(at, e);
    Changed();
    return at;
  }
  void Insert(int Index, const String& S) override {
    // In a sorted list the position follows from the text, so a caller may not choose it.
    if (FList->FSorted) Error("Operation not allowed on sorted list", 0);
    if (Index < 0 || Index > Count()) Error("List index out of bounds (%d)", Index);
    TCustomListBox::TListEntry e;
    e.Text = S;
    Insert(Index, e);
    Changed();
  }
  void Delete(int Index) override {
    // Called only for its range check, before the erase.
    Entry(Index);
    FList->FEntries.erase(FList->FEntries.begin() + Index);
    int& sel = FList->FItemIndex;
    if (sel == Index) sel = -1;
    else if (sel > Index) --sel;
    Changed();
  }
  void Clear() override {
    FList->FEntries.clear();
    FList->FItemIndex = -1;
    Changed();
  }
  void Resort() {
    // A stable sort keeps entries whose texts compare equal in their former order.
    std::stable_sort(FList->FEntries.begin(), FList->FEntries.end(),
                     [](const auto& a, const auto& b) { return CompareText(a.Text, b.Text) < 0; });
    Changed();
  }

 protected:
  void SetUpdateState(bool Updating) override {
    if (!Updating) FList->ItemsChanged();
  }

 private:
  TCustomListBox::TListEntry& Entry(int Index) const {
    if (Index < 0 || Index >= Count()) Error("List index out of bounds (%d)", Index);
    return FList->FEntries[Index];
  }
  int Place(const String& S) const {
    // Finds the place after equal texts: adding "b" to "a", "b", "c" gives 2.
    auto it = std::upper_bound(FList->FEntries.begin(), FList->FEntries.end(), S,
                               [](const String& s, const auto& e) { return CompareText(s, e.Text) < 0; });
    return static_cast<int>(it - FList->FEntries.begin());
  }
  void Insert(int Index, const TCustomListBox::TListEntry& e) {
    FList->FEntries.insert(FList->FEntries.begin() + Index, e);
    // Inserting at or before the current item moves it down by one; -1 stays, as Index is never
    // below 0 here.
    if (FList->FItemIndex >= Index) ++FList->FItemIndex;
  }
  void Changed() {
    if (UpdateCount() == 0) FList->ItemsChanged();
  }

  TCustomListBox* FList;
};
