// TQelFxImageList: an ordered collection of pictures, and the change links through which the
// controls that show them learn of a changed picture.
#pragma once

#include <memory>
#include <vector>

#include "pack/components/QelFxBase.h"
#include "platform/base/Collection.h"
#include "platform/base/Events.h"

class TPicture;
class TQelFxImageList;

class TQelFxChangeLink : public TObject {
 public:
  TQelFxChangeLink() = default;
  // Unregisters itself from its list.
  ~TQelFxChangeLink() override;
  TQelFxImageList* Sender() const { return FSender; }
  void SetSender(TQelFxImageList* Value) { FSender = Value; }
  const TNotifyEvent& OnChange() const { return FOnChange; }
  void SetOnChange(const TNotifyEvent& Value) { FOnChange = Value; }
  // Raises OnChange with the image list as sender.
  virtual void Change();

 private:
  TQelFxImageList* FSender = nullptr;
  TNotifyEvent FOnChange;
};

class TQelFxImageItem : public TCollectionItem {
  SK_CLASS(TQelFxImageItem, TCollectionItem)
 public:
  explicit TQelFxImageItem(TCollection* Collection);
  ~TQelFxImageItem() override;
  // From another item: its picture; anything else raises the assignment error.
  void Assign(TPersistent* Source) override;

  TPicture* Picture() const { return FPicture.get(); }
  void SetPicture(TPicture* Value);
  int Tag() const { return FTag; }
  void SetTag(int Value) { FTag = Value; }
  int GetIndex() const { return Index(); }
  void SetItemIndex(int Value) { SetIndex(Value); }

 private:
  void ItemPictureChanged(TObject* Sender);

  std::unique_ptr<TPicture> FPicture;
  int FTag = 0;
};

class TQelFxImageCollection : public TCollection {
  SK_CLASS(TQelFxImageCollection, TCollection)
 public:
  explicit TQelFxImageCollection(TQelFxImageList* ImageList);
  TQelFxImageItem* Add() { return static_cast<TQelFxImageItem*>(TCollection::Add()); }
  TQelFxImageItem* Items(int Index) const { return static_cast<TQelFxImageItem*>(TCollection::Items(Index)); }
  TQelFxImageList* ImageList() const { return FImageList; }

 protected:
  TPersistent* GetOwner() override;

 private:
  TQelFxImageList* FImageList;
};

class TQelFxImageList : public TQelFxComponent {
  SK_CLASS(TQelFxImageList, TQelFxComponent)
 public:
  explicit TQelFxImageList(TComponent* AOwner);
  // Detaches every registered link, last first.
  ~TQelFxImageList() override;

  TQelFxImageCollection* Images() const { return FImages.get(); }
  bool IsValidItem(int Index) const { return Index >= 0 && Index < FImages->Count(); }
  void RegisterChanges(TQelFxChangeLink* aValue);
  void UnRegisterChanges(TQelFxChangeLink* aValue);
  // What an item's picture change calls.
  void ItemPictureChanged();

 protected:
  // Tells every registered link, unless loading or being destroyed; OnChange is not raised.
  void DoChange() override;

 private:
  std::unique_ptr<TQelFxImageCollection> FImages;
  std::vector<TQelFxChangeLink*> FClients;
};
