// Event types shared by the component library: a plain notification with its sender.
#pragma once

#include "platform/base/EventType.h"

class TObject;

// Assign a lambda (or an object and member function); fire with `if (ev) ev(sender)`.
// Events compare equal when bound to the same thing, and remember the published method a
// form file bound them to.
using TNotifyEvent = TEvent<void(TObject*)>;
