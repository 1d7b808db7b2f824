// The hook through which a display backend feeds input into the message queue and lets the
// queue wait on its own event stream (a socket, a test's injected events).
#pragma once

#include <cstdint>

#include "platform/user/UserTypes.h"

class TEventSource {
 public:
  virtual ~TEventSource() = default;
  // Moves the backend's pending events into the queue (PostInputMessage); never blocks.
  virtual void Pump() = 0;
  // Blocks until an event may be pending or timeoutNs passed (negative: no limit). Returns
  // false when it cannot wait at all, so the queue knows nothing will come from it.
  virtual bool Wait(std::int64_t timeoutNs) = 0;
  // The descriptor Wait waits on, so the queue can wait on it beside watched descriptors;
  // -1 for a source without one.
  virtual int Descriptor() const { return -1; }
};

// Installs the backend's source (not owned; null removes it).
void SetEventSource(TEventSource* source);
// Queues an input message: after posted messages, before timer ticks.
void PostInputMessage(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam);
