// The data channel between two running copies of one program: a Unix-domain socket named
// after the instance check's shared memory, private to the user (peers checked to be the same
// user), carrying copy-data records. Window handles are per process, so this stands in for
// WM_COPYDATA sent to another program's window.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/base/Types.h"

// The socket's path for a channel name ($XDG_RUNTIME_DIR, or a private folder in /tmp); empty
// when no private folder can be had or the path would be too long.
String CopyDataChannelPath(const String& Name);

// The receiving end, held by the first instance.
class TCopyDataServer {
 public:
  // Raises EOSError when the socket cannot be made.
  explicit TCopyDataServer(const String& Name);
  ~TCopyDataServer();
  TCopyDataServer(const TCopyDataServer&) = delete;
  TCopyDataServer& operator=(const TCopyDataServer&) = delete;

  using TDeliver = std::function<void(std::uint32_t Data, const std::vector<std::uint8_t>& Bytes)>;
  // Takes every waiting record without blocking on new senders, hands each to Deliver, then
  // answers the sender (which waits for that answer, as a sent message waits for its result).
  // Returns the number of records delivered.
  int Poll(const TDeliver& Deliver);

 private:
  int FSocket = -1;
  String FPath;
};

// Sends one record and waits for the receiver to have handled it. False when no receiver of
// that name listens, it belongs to another user, or it does not answer within TimeoutMs.
bool SendCopyData(const String& Name, std::uint32_t Data, const void* Bytes, std::uint32_t Size,
                  int TimeoutMs = 5000);

// The largest record the channel carries.
constexpr std::uint32_t CopyDataMaxSize = 16u << 20;
