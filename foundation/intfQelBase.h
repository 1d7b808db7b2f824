// IQelComponent: the library's component interface, whose one operation tells which package of
// the library a component belongs to.
#pragma once

#include <cstdint>

// One byte per package of the library (41 packages; their names are not needed here).
using TQelPackageID = std::uint8_t;
constexpr TQelPackageID QelPackageCount = 41;

class IQelComponent {
 public:
  virtual TQelPackageID getQelPackage() const = 0;

 protected:
  ~IQelComponent() = default;
};
