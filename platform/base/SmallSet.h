// TSet<E>: a set of up to 64 values of an enumeration, kept as a bit mask (the component
// state flags, set-valued published properties).
#pragma once

#include <cstdint>
#include <initializer_list>

template <class E>
class TSet {
 public:
  constexpr TSet() = default;
  constexpr TSet(std::initializer_list<E> values) {
    for (E v : values) Include(v);
  }
  static constexpr TSet FromMask(std::uint64_t mask) {
    TSet s;
    s.FMask = mask;
    return s;
  }

  constexpr bool Contains(E v) const { return (FMask & Bit(v)) != 0; }
  constexpr TSet& Include(E v) {
    FMask |= Bit(v);
    return *this;
  }
  constexpr TSet& Exclude(E v) {
    FMask &= ~Bit(v);
    return *this;
  }
  constexpr bool Empty() const { return FMask == 0; }
  constexpr std::uint64_t Mask() const { return FMask; }

  constexpr TSet operator+(TSet o) const { return FromMask(FMask | o.FMask); }
  constexpr TSet operator-(TSet o) const { return FromMask(FMask & ~o.FMask); }
  constexpr TSet operator*(TSet o) const { return FromMask(FMask & o.FMask); }
  friend constexpr bool operator==(TSet, TSet) = default;

 private:
  static constexpr std::uint64_t Bit(E v) { return std::uint64_t{1} << static_cast<unsigned>(v); }
  std::uint64_t FMask = 0;
};
