// TQelApplication's instance check (a named 16-byte shared memory that the first copy of a
// program fills) and the data channel through which a later copy sends data to the first,
// read by the message loop as the data arrives.
#include <algorithm>
#include <cstring>

#include "foundation/QelClass.h"
#include "foundation/QelUnicodeCase.h"
#include "platform/base/FileUtils.h"
#include "platform/kernel/Clock.h"
#include "platform/kernel/CopyDataChannel.h"
#include "platform/kernel/LastError.h"
#include "platform/user/FileWatch.h"
#include "platform/user/MessageQueue.h"
#include "platform/user/Timers.h"
#include "platform/user/UtilityWindows.h"
#include "platform/vcl/Application.h"

namespace {
constexpr DWORD kMappingSize = 16;
// The monitor window hears that a sender's data (or a new sender) waits, and checks every
// so often for senders that stalled.
constexpr UINT kChannelReadable = WM_USER + 1;
constexpr UINT kStallCheckMs = 250;
constexpr UINT_PTR kStallTimerId = 1;

std::uint32_t ReadEntry(const std::uint8_t* view, int offset) {
  std::uint32_t v;
  std::memcpy(&v, view + offset, sizeof v);
  return v;
}
void WriteEntry(std::uint8_t* view, int offset, std::uint32_t v) { std::memcpy(view + offset, &v, sizeof v); }
}  // namespace

// Copies of one program meet on one channel; another program of the same file name does not.
String TQelApplication::ChannelKey() const {
  return (Application ? Application->ExeName() : String()) + '\n' + FInstanceName;
}

void TQelApplication::CheckInstance(const String& MappingName) {
  if (MappingName.empty()) {
    const String exe = Application ? Application->ExeName() : String();
    FInstanceName = ExtractFileName(UpperCaseUnicode(exe));
  } else {
    FInstanceName = MappingName;
  }
  if (FInstanceName.empty()) return;
  FMHandle = CreateFileMapping(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, kMappingSize,
                               FInstanceName.c_str());
  if (!FMHandle) return;
  const bool existed = GetLastError() == ERROR_ALREADY_EXISTS;
  auto* view = static_cast<std::uint8_t*>(MapViewOfFile(FMHandle, FILE_MAP_ALL_ACCESS, 0, 0, kMappingSize));
  if (!view) return;
  if (existed) {
    FIsPrevRunning = true;
    FPreviouseAppWin = HWND(ReadEntry(view, 4));
    FPrevMonWnd = HWND(ReadEntry(view, 12));
  } else {
    FIsPrevRunning = false;
    FMonWnd = AllocateHWnd([this](TMessage& m) { MonitorWndProc(m); });
    const auto deliver = [this](std::uint32_t data, const std::vector<std::uint8_t>& bytes) {
      COPYDATASTRUCT cds;
      cds.dwData = data;
      cds.cbData = static_cast<DWORD>(bytes.size());
      cds.lpData = bytes.data();
      SendMessage(FMonWnd, WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&cds));
    };
    const auto watch = [this](int fd, bool on) {
      if (on) WatchFileDescriptor(fd, FMonWnd, kChannelReadable);
      else UnwatchFileDescriptor(fd);
    };
    try {
      FChannel = std::make_unique<TCopyDataServer>(ChannelKey(), deliver, watch);
    } catch (const EOSError&) {
      // Without the channel this copy is still the first; a later copy's send says why it
      // cannot reach it.
    }
    WriteEntry(view, 0, 0);  // no module instance handle on this system
    WriteEntry(view, 4, Application ? Application->Handle().Value : 0);
    WriteEntry(view, 8, 0);  // no main form exists yet during start-up
    WriteEntry(view, 12, FMonWnd.Value);
  }
  UnmapViewOfFile(view);
}

void TQelApplication::MonitorWndProc(TMessage& Message) {
  if (Message.Msg == kChannelReadable && FChannel) {
    const bool waiting = FChannel->HasPendingSenders();
    FChannel->OnReadable(static_cast<int>(Message.WParam));
    // Armed once: re-arming on every piece would let a trickling sender put the check off.
    if (!waiting && FChannel && FChannel->HasPendingSenders()) SetTimer(FMonWnd, kStallTimerId, kStallCheckMs, nullptr);
    return;
  }
  if (Message.Msg == WM_TIMER && Message.WParam == kStallTimerId && FChannel) {
    if (!FChannel->DropStalled(GetTickCount64())) KillTimer(FMonWnd, kStallTimerId);
    return;
  }
  if (Message.Msg == WM_COPYDATA && Message.LParam) {
    const auto* cds = reinterpret_cast<const COPYDATASTRUCT*>(Message.LParam);
    // Handlers may unregister themselves: call copies, last registered first.
    std::vector<TQelOnReceiveData> handlers;
    for (const auto& item : FDataReceivers) handlers.push_back(item->Handler);
    for (auto it = handlers.rbegin(); it != handlers.rend(); ++it) {
      (*it)(this, cds->lpData, static_cast<std::int32_t>(cds->cbData));
    }
  }
  Message.Result = DefWindowProc(FMonWnd, Message.Msg, Message.WParam, Message.LParam);
}

void TQelApplication::SendDataToPrevApp(const void* AData, std::int32_t ASize) {
  if (!FIsPrevRunning) throw EInvalidOperation("No previous app instance running.");
  if (ASize < 0 || (ASize > 0 && !AData)) throw EInvalidArgument("Invalid data for the previous app instance");
  // A record over the channel's limit and a folder that is not private raise their own reasons.
  if (!SendCopyData(ChannelKey(), 0, AData, static_cast<std::uint32_t>(ASize))) {
    throw EOSError("The previous app instance did not take the data.");
  }
}

void TQelApplication::RegisterDataReceiver(const TQelOnReceiveData& AReceiver) {
  const bool known = std::any_of(FDataReceivers.begin(), FDataReceivers.end(),
                                 [&](const auto& item) { return item->Handler == AReceiver; });
  if (!known) FDataReceivers.push_back(std::make_unique<TDataReceiverItem>(TDataReceiverItem{AReceiver}));
}

void TQelApplication::UnregisterDataReceiver(const TQelOnReceiveData& AReceiver) {
  std::erase_if(FDataReceivers, [&](const auto& item) { return item->Handler == AReceiver; });
}
