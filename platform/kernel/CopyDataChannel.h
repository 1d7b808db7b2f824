// The data channel between two running copies of one program: a Unix-domain socket in the
// user's private runtime folder, named by a hash of the program's path and instance name,
// carrying copy-data records between processes of the same user. Window handles are per
// process, so this stands in for WM_COPYDATA sent to another program's window.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/base/Types.h"

// The largest record the channel carries.
constexpr std::uint32_t CopyDataMaxSize = 16u << 20;
// How long a sender may take to deliver one whole record before it is dropped.
constexpr int CopyDataRecordDeadlineMs = 2000;

// The socket's path for a channel key (the program's path and instance name). Raises EOSError
// saying why when the user has no private folder for it (one that another user made, a link,
// a folder others may enter).
String CopyDataChannelPath(const String& Key);

// The receiving end, held by the first instance. It never waits: the owner watches its
// descriptors for readability and calls OnReadable, and calls DropStalled while senders are
// pending.
class TCopyDataServer {
 public:
  using TDeliver = std::function<void(std::uint32_t Data, const std::vector<std::uint8_t>& Bytes)>;
  // Starts (true) or stops (false) watching a descriptor for readability.
  using TWatch = std::function<void(int Fd, bool On)>;

  // Raises EOSError when the socket cannot be made, also when a live copy answers on it.
  TCopyDataServer(const String& Key, TDeliver Deliver, TWatch Watch);
  ~TCopyDataServer();
  TCopyDataServer(const TCopyDataServer&) = delete;
  TCopyDataServer& operator=(const TCopyDataServer&) = delete;

  // Accepts new senders (on the listening descriptor) or takes what a sender has sent so far;
  // a complete record is delivered and then answered (its sender waits for that, as a sent
  // message waits for its result). A descriptor it does not know is ignored.
  void OnReadable(int Fd);
  // Drops senders whose record has not arrived within CopyDataRecordDeadlineMs of their
  // connecting; NowMs on the message-loop clock. True while senders remain pending.
  bool DropStalled(std::uint64_t NowMs);
  bool HasPendingSenders() const;
  const String& Path() const { return FPath; }

 private:
  struct TSender;
  void Accept();
  void Drop(int Fd);
  int FSocket = -1;
  String FPath;
  TDeliver FDeliver;
  TWatch FWatch;
  std::vector<std::unique_ptr<TSender>> FSenders;
};

// Sends one record and waits for the receiver to have handled it. False when no receiver of
// that key listens or it does not answer within TimeoutMs. Raises EInvalidArgument for a
// record over CopyDataMaxSize and EOSError when there is no private folder (see above).
bool SendCopyData(const String& Key, std::uint32_t Data, const void* Bytes, std::uint32_t Size,
                  int TimeoutMs = 5000);
