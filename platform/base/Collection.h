// TCollection and TCollectionItem: an owned, ordered list of items of one class, with item
// IDs, moves by index, update brackets and change hooks; TOwnedCollection names its owner.
#pragma once

#include <vector>

#include "platform/base/Persistent.h"

class TCollection;

// The class of a collection's items: a TCollectionItem subclass constructible from
// TCollection* (SK_CLASS gives it the factory).
using TCollectionItemClass = TClass;

enum TCollectionNotification { cnAdded, cnExtracting, cnDeleting };

class TCollectionItem : public TPersistent {
  SK_CLASS(TCollectionItem, TPersistent)
 public:
  // Joins Collection (when not null) at its end. The collection's Notify and Update see the
  // item while only this base part is built.
  explicit TCollectionItem(TCollection* Collection);
  // Leaves the collection.
  ~TCollectionItem() override;

  TCollection* Collection() const { return FCollection; }
  // Moves the item to another collection (or out of any, with null; it is then unowned).
  void SetCollection(TCollection* Value);
  // Unique in its collection, never reused: the collection counts up from 0.
  int ID() const { return FID; }
  int Index() const;
  // Moves the item to Value; EListError "List index out of bounds (%d)" when out of range.
  virtual void SetIndex(int Value);
  // The class name unless a subclass has a better one.
  virtual String DisplayName() const;
  virtual void SetDisplayName(const String& Value);

  TPersistent* GetOwner() override;
  // "<collection's name path>[<index>]", or the class name outside a collection.
  String GetNamePath() override;

 protected:
  // Reports a change of this item (AllItems: of the whole collection) to the collection's
  // Update, unless the collection is inside BeginUpdate.
  void Changed(bool AllItems);

 private:
  friend class TCollection;
  TCollection* FCollection = nullptr;
  int FID = 0;
};

class TCollection : public TPersistent {
  SK_CLASS(TCollection, TPersistent)
 public:
  explicit TCollection(TCollectionItemClass ItemClass);
  // Frees the items.
  ~TCollection() override;

  // Creates an item of ItemClass (through its class reference) at the end / at Index.
  TCollectionItem* Add();
  TCollectionItem* Insert(int Index);
  // Frees the item at Index (Notify cnDeleting first).
  void Delete(int Index);
  void Clear();

  int Count() const { return static_cast<int>(FItems.size()); }
  // Out of range: EListError "List index out of bounds (%d)".
  TCollectionItem* Items(int Index) const;
  // Assigns Value to the item at Index (the item stays, its contents change).
  void SetItems(int Index, TCollectionItem* Value);
  TCollectionItem* FindItemID(int ID) const;
  TCollectionItemClass ItemClass() const { return FItemClass; }

  // While an update is open Update is not called; the final EndUpdate calls Update(null).
  void BeginUpdate();
  virtual void EndUpdate();
  int UpdateCount() const { return FUpdateCount; }

  // Replaces the items with copies of Source's items, made through the items' Assign.
  void Assign(TPersistent* Source) override;
  TPersistent* Owner() { return GetOwner(); }
  // The owner's name path + "." + PropName when both are known, else the class name.
  String GetNamePath() override;
  // The owner's property that holds this collection; the streaming layer sets it.
  const String& PropName() const { return FPropName; }
  void SetPropName(const String& Value) { FPropName = Value; }

 protected:
  // Item is the changed item, or null when the whole collection changed.
  virtual void Update(TCollectionItem*) {}
  virtual void Notify(TCollectionItem*, TCollectionNotification) {}
  // Update(null) unless inside BeginUpdate.
  void Changed();

 private:
  friend class TCollectionItem;
  void InsertItem(TCollectionItem* Item);
  void RemoveItem(TCollectionItem* Item);

  TCollectionItemClass FItemClass;
  std::vector<TCollectionItem*> FItems;
  int FNextID = 0;
  int FUpdateCount = 0;
  String FPropName;
};

// A collection with an owner, which is its owner in the streaming sense.
class TOwnedCollection : public TCollection {
  SK_CLASS(TOwnedCollection, TCollection)
 public:
  TOwnedCollection(TPersistent* AOwner, TCollectionItemClass ItemClass)
      : TCollection(ItemClass), FOwner(AOwner) {}
  TPersistent* GetOwner() override { return FOwner; }

 private:
  TPersistent* FOwner;
};
