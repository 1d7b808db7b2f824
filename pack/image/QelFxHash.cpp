// TIntegerHash and TFasterHashedStringList.
#include "pack/image/QelFxHash.h"

#include <bit>

// Finds the list entry that spells a given number through a chained hash filled on demand. A list
// change only marks the index stale; the next lookup empties and refills it before searching.
SK_CLASS_IMPL(TFasterHashedStringList)

TIntegerHash::TIntegerHash(int Size) : Buckets(Size > 0 ? std::size_t(Size) : 1, nullptr) {}

TIntegerHash::~TIntegerHash() { Clear(); }

std::size_t TIntegerHash::BucketOf(std::uint32_t Key) const {
  // Golden-ratio multiply, then a rotation so that handles sharing their low bits still spread.
  const std::uint32_t h = 0x9E3779B9u * (Key + 1u);
  return std::rotr(h, 15) % Buckets.size();
}

void TIntegerHash::Add(std::uint32_t Key, std::int32_t Value) {
  PHashItem& head = Buckets[BucketOf(Key)];
  // The initialiser reads the old head before the assignment replaces it, so the new item links to
  // the rest of the chain.
  head = new THashItem{head, Key, Value};
}

std::int32_t TIntegerHash::ValueOf(std::uint32_t Key) const {
  for (PHashItem item = Buckets[BucketOf(Key)]; item; item = item->Next) {
    if (item->Key == Key) return item->Value;
  }
  return -1;
}

void TIntegerHash::Clear() {
  for (PHashItem& head : Buckets) {
    while (head) {
      // Saved first, because the item is gone after the delete; each head ends null, ready for
      // refilling.
      PHashItem next = head->Next;
      delete head;
      head = next;
    }
  }
}

TFasterHashedStringList::~TFasterHashedStringList() = default;

void TFasterHashedStringList::Changed() {
  TStringList::Changed();
  FValueHashValid = false;
}

int TFasterHashedStringList::IndexOfDC(std::uint32_t DC) {
  if (!FValueHashValid) {
    if (!FValueHash) {
      FValueHash = std::make_unique<TIntegerHash>(256);
    } else {
      FValueHash->Clear();
    }
    for (int i = 0; i < Count(); ++i) {
      // No validation: the entries are written by the registry itself.
      std::uint32_t number = 0;
      // "305" runs through 3, 30, 305. Of two entries with the same number, the later index is
      // found.
      for (unsigned char c : Get(i)) number = number * 10u + (std::uint32_t(c) - 48u);
      FValueHash->Add(number, i);
    }
    FValueHashValid = true;
  }
  return FValueHash->ValueOf(DC);
}
