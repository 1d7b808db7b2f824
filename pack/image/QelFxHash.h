// The hash structures behind the device-context registry: TIntegerHash (chained, 32-bit keys)
// and TFasterHashedStringList (a string list indexed by the numbers its entries spell).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/base/StringList.h"

struct THashItem;
using PHashItem = THashItem*;
struct THashItem {
  PHashItem Next;
  std::uint32_t Key;
  std::int32_t Value;
};

class TIntegerHash {
 public:
  explicit TIntegerHash(int Size);
  ~TIntegerHash();
  TIntegerHash(const TIntegerHash&) = delete;
  TIntegerHash& operator=(const TIntegerHash&) = delete;

  // Puts a new item at the head of its chain; an existing key is not looked for, so the
  // latest addition is found first.
  void Add(std::uint32_t Key, std::int32_t Value);
  // The first matching item's value, or -1.
  std::int32_t ValueOf(std::uint32_t Key) const;
  void Clear();

 private:
  std::size_t BucketOf(std::uint32_t Key) const;

  std::vector<PHashItem> Buckets;
};

class TFasterHashedStringList : public TStringList {
  SK_CLASS(TFasterHashedStringList, TStringList)
 public:
  TFasterHashedStringList() = default;
  ~TFasterHashedStringList() override;

  // List index of the entry whose text spells DC in decimal, or -1. The index is rebuilt on
  // the first call after any change of the list.
  int IndexOfDC(std::uint32_t DC);

 protected:
  void Changed() override;

 private:
  std::unique_ptr<TIntegerHash> FValueHash;
  bool FValueHashValid = false;
};
