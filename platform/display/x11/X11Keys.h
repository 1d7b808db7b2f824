// The virtual-key code of an X key symbol (the unshifted one), 0 for keys without one.
#pragma once

#include "platform/base/Types.h"

UINT VirtualKeyOfKeysym(unsigned long keysym);
