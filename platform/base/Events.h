// Event types shared by the component library: a plain notification with its sender.
#pragma once

#include <functional>

class TObject;

// Assign a lambda; fire with `if (ev) ev(sender)`.
using TNotifyEvent = std::function<void(TObject*)>;
