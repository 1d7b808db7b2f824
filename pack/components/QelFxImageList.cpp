// The image list, its collection and items, and the change links.
#include "pack/components/QelFxImageList.h"

#include <algorithm>

#include "platform/base/Publisher.h"
#include "platform/vcl/Picture.h"

// Keeps an ordered collection of pictures and tells the controls using them when one changes. An
// item's change passes through its collection to the owning list, whose DoChange calls the
// registered links, and each link raises the handler its control installed. The list does not own
// the links: whichever side is destroyed first detaches itself from the other.
SK_PUBLISH(TQelFxImageItem) {
  p.Object("Picture", &T::Picture);
  p.Int("Index", &T::GetIndex, &T::SetItemIndex).Stored(false);
  p.Int("Tag", &T::Tag, &T::SetTag, 0);
}
SK_CLASS_IMPL(TQelFxImageCollection)
SK_PUBLISH(TQelFxImageList) { p.Object("Images", &T::Images); }

TQelFxChangeLink::~TQelFxChangeLink() {
  if (FSender) FSender->UnRegisterChanges(this);
}

void TQelFxChangeLink::Change() {
  if (FOnChange) FOnChange(FSender);
}

TQelFxImageItem::TQelFxImageItem(TCollection* Collection)
    : TCollectionItem(nullptr), FPicture(std::make_unique<TPicture>()) {
  FPicture->OnChange = [this](TObject* sender) { ItemPictureChanged(sender); };
  // Joins the collection only once the picture exists, as its change reaches the list.
  SetCollection(Collection);
}

TQelFxImageItem::~TQelFxImageItem() {
  // Sent while FPicture still exists, since a notified control may read the picture of this very
  // item.
  ItemPictureChanged(this);
  FPicture->OnChange = nullptr;
}

void TQelFxImageItem::Assign(TPersistent* Source) {
  if (auto* item = dynamic_cast<TQelFxImageItem*>(Source)) {
    FPicture->Assign(item->Picture());
    return;
  }
  TCollectionItem::Assign(Source);
}

void TQelFxImageItem::SetPicture(TPicture* Value) { FPicture->Assign(Value); }

void TQelFxImageItem::ItemPictureChanged(TObject*) {
  // Before the item has joined a collection the cast yields null, so a change made that early goes
  // nowhere.
  if (auto* images = dynamic_cast<TQelFxImageCollection*>(Collection())) images->ImageList()->ItemPictureChanged();
}

TQelFxImageCollection::TQelFxImageCollection(TQelFxImageList* ImageList)
    : TCollection(TQelFxImageItem::StaticClass()), FImageList(ImageList) {}

TPersistent* TQelFxImageCollection::GetOwner() { return FImageList; }

TQelFxImageList::TQelFxImageList(TComponent* AOwner)
    : TQelFxComponent(AOwner), FImages(std::make_unique<TQelFxImageCollection>(this)) {}

TQelFxImageList::~TQelFxImageList() {
  while (!FClients.empty()) UnRegisterChanges(FClients.back());
  // The items' last change notices find no link left.
  FImages.reset();
}

void TQelFxImageList::RegisterChanges(TQelFxChangeLink* aValue) {
  if (!aValue) return;
  // A link remembers one sender only, so it should leave its old list before joining another, as
  // TQelFxImage::SetImages does.
  aValue->SetSender(this);
  FClients.push_back(aValue);
}

void TQelFxImageList::UnRegisterChanges(TQelFxChangeLink* aValue) {
  const auto it = std::find(FClients.begin(), FClients.end(), aValue);
  // A link that is not registered here is left untouched, which keeps the sender of one that
  // belongs to another list.
  if (it == FClients.end()) return;
  aValue->SetSender(nullptr);
  FClients.erase(it);
}

void TQelFxImageList::ItemPictureChanged() { DoChange(); }

void TQelFxImageList::DoChange() {
  if (ComponentState().Contains(csLoading) || ComponentState().Contains(csDestroying)) return;
  // The loop runs over a copy because a handler may register or unregister links and so alter
  // FClients; a link added meanwhile hears only later changes.
  const std::vector<TQelFxChangeLink*> clients = FClients;
  for (TQelFxChangeLink* link : clients) link->Change();
}
