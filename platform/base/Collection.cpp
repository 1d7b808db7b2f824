// TCollectionItem, TCollection and TOwnedCollection.
#include "platform/base/Collection.h"

#include <algorithm>

#include "platform/base/Exceptions.h"
#include "platform/base/Lists.h"

// Keeps items and their collection linked from both sides. Every joining or leaving goes through
// SetCollection, which calls InsertItem or RemoveItem; these two alone change the item's back
// pointer and tell the collection through Notify and Changed. Deleting an item is therefore enough
// to take it out of the list, and the loops that empty a collection rely on that. Update calls are
// held back while FUpdateCount is above zero.
SK_CLASS_IMPL(TCollectionItem)
SK_CLASS_IMPL(TCollection)
SK_CLASS_IMPL(TOwnedCollection)

// ---- TCollectionItem ----

TCollectionItem::TCollectionItem(TCollection* Collection) { SetCollection(Collection); }

TCollectionItem::~TCollectionItem() { SetCollection(nullptr); }

void TCollectionItem::SetCollection(TCollection* Value) {
  if (Value == FCollection) return;
  // RemoveItem clears FCollection and InsertItem sets it, so the item is in at most one list at a
  // time.
  if (FCollection) FCollection->RemoveItem(this);
  if (Value) Value->InsertItem(this);
}

int TCollectionItem::Index() const {
  if (!FCollection) return -1;
  const auto& items = FCollection->FItems;
  return static_cast<int>(std::find(items.begin(), items.end(), this) - items.begin());
}

void TCollectionItem::SetIndex(int Value) {
  int current = Index();
  if (current < 0 || current == Value) return;
  auto& items = FCollection->FItems;
  // The item itself is counted, so the last valid index is the size minus one.
  if (Value < 0 || Value >= static_cast<int>(items.size())) TList::Error("List index out of bounds (%d)", Value);
  MoveEntry(items, current, Value);
  Changed(true);
}

String TCollectionItem::DisplayName() const { return ClassName(); }

void TCollectionItem::SetDisplayName(const String&) { Changed(false); }

TPersistent* TCollectionItem::GetOwner() { return FCollection; }

String TCollectionItem::GetNamePath() {
  if (!FCollection) return ClassName();
  return Format("%s[%d]", FCollection->GetNamePath(), Index());
}

void TCollectionItem::Changed(bool AllItems) {
  if (FCollection && FCollection->FUpdateCount == 0) FCollection->Update(AllItems ? nullptr : this);
}

// ---- TCollection ----

TCollection::TCollection(TCollectionItemClass ItemClass) : FItemClass(ItemClass) {}

TCollection::~TCollection() {
  // Items leave one by one; with the update open nobody hears of each departure.
  ++FUpdateCount;
  while (!FItems.empty()) delete FItems.back();
}

TCollectionItem* TCollection::Add() {
  if (!FItemClass) throw EInvalidOperation("Collection has no item class");
  TObject* object = FItemClass->Create(this);
  auto* item = dynamic_cast<TCollectionItem*>(object);
  // The factory can make any class; an object that is not an item never joined the list, so it is
  // freed here.
  if (!item) {
    delete object;
    throw EInvalidOperation(Format("%s is not a collection item class", FItemClass->Name));
  }
  return item;
}

TCollectionItem* TCollection::Insert(int Index) {
  if (Index < 0 || Index > Count()) TList::Error("List index out of bounds (%d)", Index);
  // Add puts the item at the end and SetIndex moves it. With three items, Insert(1) creates it at
  // 3 and then moves it to 1, while Insert(3) needs no move.
  TCollectionItem* item = Add();
  item->SetIndex(Index);
  return item;
}

void TCollection::Delete(int Index) {
  TCollectionItem* item = Items(Index);
  // Sent while the item is still complete and listed; its destructor then causes a cnExtracting as
  // well.
  Notify(item, cnDeleting);
  delete item;
}

void TCollection::Clear() {
  if (FItems.empty()) return;
  BeginUpdate();
  while (!FItems.empty()) delete FItems.back();
  EndUpdate();
}

TCollectionItem* TCollection::Items(int Index) const {
  if (Index < 0 || Index >= Count()) TList::Error("List index out of bounds (%d)", Index);
  return FItems[Index];
}

void TCollection::SetItems(int Index, TCollectionItem* Value) { Items(Index)->Assign(Value); }

TCollectionItem* TCollection::FindItemID(int ID) const {
  for (TCollectionItem* item : FItems) {
    if (item->FID == ID) return item;
  }
  return nullptr;
}

void TCollection::BeginUpdate() { ++FUpdateCount; }

void TCollection::EndUpdate() {
  if (FUpdateCount == 0) return;
  if (--FUpdateCount == 0) Changed();
}

void TCollection::Changed() {
  if (FUpdateCount == 0) Update(nullptr);
}

void TCollection::Assign(TPersistent* Source) {
  auto* source = dynamic_cast<TCollection*>(Source);
  if (!source) {
    inherited::Assign(Source);
    return;
  }
  if (source == this) return;
  BeginUpdate();
  try {
    Clear();
    // Each copy is a new item of this collection's own item class and gets a fresh ID, as FNextID
    // is not reset by Clear.
    for (TCollectionItem* item : source->FItems) Add()->Assign(item);
  } catch (...) {
    EndUpdate();
    // The bracket is closed before the exception goes on, or later changes would stay unreported.
    throw;
  }
  EndUpdate();
}

String TCollection::GetNamePath() {
  TPersistent* owner = GetOwner();
  if (!owner || FPropName.empty()) return ClassName();
  String ownerPath = owner->GetNamePath();
  // An owner path "Form1.Grid" and the property "Columns" give "Form1.Grid.Columns", and the item
  // at index 2 adds "[2]" to that.
  return ownerPath.empty() ? ClassName() : ownerPath + "." + FPropName;
}

void TCollection::InsertItem(TCollectionItem* Item) {
  FItems.push_back(Item);
  Item->FCollection = this;
  Item->FID = FNextID++;
  Notify(Item, cnAdded);
  Changed();
}

void TCollection::RemoveItem(TCollectionItem* Item) {
  // The item is still in the list here, so a Notify override can ask for its Index.
  Notify(Item, cnExtracting);
  std::erase(FItems, Item);
  Item->FCollection = nullptr;
  Changed();
}
