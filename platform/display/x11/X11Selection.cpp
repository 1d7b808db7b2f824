// Selections between X clients: taking ownership with a server time, answering requests
// (large ones in INCR pieces), and asking the owner for its text without waiting forever.
#include "platform/display/x11/X11Selection.h"

#include <poll.h>

#include <algorithm>
#include <climits>

#include "platform/kernel/Clock.h"

namespace {

// Answers above this size go in INCR pieces of this size.
constexpr std::size_t kPiece = 64 * 1024;
// How long another client may take to answer one step of a request.
constexpr std::int64_t kDeadlineNs = 2'000'000'000;

}  // namespace

// The window is never mapped: it only serves as an address for selection events, which the server
// delivers without a mask. PropertyChangeMask is still needed, because ServerTime and
// ReadIncrementally both wait for PropertyNotify on it.
TX11Selections::TX11Selections(TX11State& state) : FState(state) {
  Display* dpy = FState.Dpy;
  XSetWindowAttributes attrs{};
  attrs.event_mask = PropertyChangeMask;
  FWindow = XCreateWindow(dpy, FState.Root, -10, -10, 1, 1, 0, 0, InputOnly, CopyFromParent, CWEventMask, &attrs);
  FClipboard = XInternAtom(dpy, "CLIPBOARD", False);
  FUtf8 = XInternAtom(dpy, "UTF8_STRING", False);
  FTargets = XInternAtom(dpy, "TARGETS", False);
  FText = XInternAtom(dpy, "TEXT", False);
  FIncr = XInternAtom(dpy, "INCR", False);
  FTimestamp = XInternAtom(dpy, "TIMESTAMP", False);
  FProperty = XInternAtom(dpy, "SHIMMER_SELECTION", False);
  FTimeProperty = XInternAtom(dpy, "SHIMMER_TIME", False);
  SetSelectionBackend(this);
}

TX11Selections::~TX11Selections() {
  // Goes first: while it waits, the manager's requests are answered from FHeld and through
  // FWindow, so both must still be alive.
  HandToManager();
  SetSelectionBackend(nullptr);
  XDestroyWindow(FState.Dpy, FWindow);
}

void TX11Selections::HandToManager() {
  Display* dpy = FState.Dpy;
  Atom manager = XInternAtom(dpy, "CLIPBOARD_MANAGER", False);
  // FOwned may lag behind a SelectionClear still in the queue, so the server is asked too. Without
  // a running manager there is nobody to wait for.
  if (!FOwned[skClipboard] || XGetSelectionOwner(dpy, FClipboard) != FWindow ||
      XGetSelectionOwner(dpy, manager) == None)
    return;
  // The manager asks us for the text (answered while waiting) and then says it has it.
  XConvertSelection(dpy, manager, XInternAtom(dpy, "SAVE_TARGETS", False), None, FWindow, FOwnedSince[skClipboard]);
  XEvent e;
  // The result is ignored: a refusal ends the wait as well as a success, and a silent manager
  // delays the destructor by about two seconds.
  WaitFor(e, [&](const XEvent& ev) { return ev.type == SelectionNotify && ev.xselection.selection == manager; });
}

Time TX11Selections::ServerTime() {
  // An empty append to our own property: its PropertyNotify carries the server's time.
  XChangeProperty(FState.Dpy, FWindow, FTimeProperty, XA_STRING, 8, PropModeAppend, nullptr, 0);
  XEvent e;
  auto isOurs = [](Display*, XEvent* ev, XPointer arg) -> Bool {
    auto* self = reinterpret_cast<TX11Selections*>(arg);
    return ev->type == PropertyNotify && ev->xproperty.window == self->FWindow &&
           ev->xproperty.atom == self->FTimeProperty;
  };
  // Blocks without a deadline, since the server itself produces this event. XIfEvent leaves the
  // events that do not match in the queue.
  XIfEvent(FState.Dpy, &e, isOurs, reinterpret_cast<XPointer>(this));
  return e.xproperty.time;
}

void TX11Selections::Own(TSelectionKind kind, const String& text) {
  FHeld[kind] = text;
  if (text.empty() && kind == skPrimary) return;  // nothing selected: the last one stays
  // A real server time rather than CurrentTime, because Answer compares requests with it and
  // TIMESTAMP reports it.
  FOwnedSince[kind] = ServerTime();
  XSetSelectionOwner(FState.Dpy, SelectionAtom(kind), FWindow, FOwnedSince[kind]);
  // The server silently ignores a claim older than the selection's last change, so only reading
  // the owner back tells whether it took effect.
  FOwned[kind] = XGetSelectionOwner(FState.Dpy, SelectionAtom(kind)) == FWindow;
}

bool TX11Selections::HandleEvent(const XEvent& e) {
  switch (e.type) {
    case SelectionRequest:
      if (e.xselectionrequest.owner != FWindow) return false;
      Answer(e.xselectionrequest);
      return true;
    case SelectionClear: {
      if (e.xselectionclear.window != FWindow) return false;
      TSelectionKind kind = e.xselectionclear.selection == FClipboard ? skClipboard : skPrimary;
      // The event may be stale: if we lost the selection and took it again before reading the
      // queue, the server names FWindow here and the new text must stay.
      if (XGetSelectionOwner(FState.Dpy, SelectionAtom(kind)) != FWindow) {
        FOwned[kind] = false;
        FHeld[kind].clear();
        SelectionTaken(kind);
      }
      return true;
    }
    // Changes to our own window count as handled even when no transfer matches, such as the echoes
    // of our own property writes.
    case PropertyNotify: return SendNextPiece(e.xproperty) || e.xproperty.window == FWindow;
    case DestroyNotify:
      return std::erase_if(FOutgoing, [&](const TOutgoing& o) { return o.Requestor == e.xdestroywindow.window; }) > 0;
    default: return false;
  }
}

bool TX11Selections::Store(const XSelectionRequestEvent& req, Atom property, TSelectionKind kind) {
  Display* dpy = FState.Dpy;
  if (req.target == FTargets) {
    Atom targets[] = {FTargets, FTimestamp, FUtf8, FText, XA_STRING};
    XChangeProperty(dpy, req.requestor, property, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(targets), int(std::size(targets)));
    return true;
  }
  if (req.target == FTimestamp) {
    // Xlib reads format 32 data as an array of long, even where long has 64 bits, so the value
    // needs a long of its own.
    long time = long(FOwnedSince[kind]);
    XChangeProperty(dpy, req.requestor, property, XA_INTEGER, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&time), 1);
    return true;
  }
  if (req.target != FUtf8 && req.target != FText && req.target != XA_STRING) return false;
  // TEXT leaves the choice of encoding to the owner and is answered as UTF8_STRING; only STRING is
  // converted to Latin-1.
  Atom type = req.target == XA_STRING ? XA_STRING : FUtf8;
  String data = type == XA_STRING ? Utf8ToLatin1(FHeld[kind]) : FHeld[kind];
  if (data.size() <= kPiece) {
    XChangeProperty(dpy, req.requestor, property, type, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(data.data()), int(data.size()));
    return true;
  }
  // The requestor deletes the property after each piece; the next one follows then. A
  // requestor that goes away midway ends its transfer.
  XSelectInput(dpy, req.requestor, PropertyChangeMask | StructureNotifyMask);
  // A repeated request for the same property replaces the unfinished transfer; otherwise
  // SendNextPiece would find the old entry first.
  std::erase_if(FOutgoing, [&](const TOutgoing& o) { return o.Requestor == req.requestor && o.Property == property; });
  long size = long(data.size());
  // Only the total size goes out now. The requestor's deletion of this property makes
  // SendNextPiece write the first piece.
  XChangeProperty(dpy, req.requestor, property, FIncr, 32, PropModeReplace, reinterpret_cast<unsigned char*>(&size), 1);
  FOutgoing.push_back({req.requestor, property, type, std::move(data)});
  return true;
}

void TX11Selections::Answer(const XSelectionRequestEvent& req) {
  // Clients from before the conventions name no property: the target names it then.
  Atom property = req.property == None ? req.target : req.property;
  TSelectionKind kind = req.selection == FClipboard ? skClipboard : skPrimary;
  // Needed because kind falls back to skPrimary for any other selection atom.
  bool known = req.selection == FClipboard || req.selection == XA_PRIMARY;
  // A request from before we took the selection was meant for an earlier owner. With ownership
  // since 5000, a request at 4990 is refused and one at 5000 is answered.
  bool ours = known && FOwned[kind] && (req.time == CurrentTime || req.time >= FOwnedSince[kind]);
  XEvent notify{};
  notify.xselection.type = SelectionNotify;
  notify.xselection.requestor = req.requestor;
  notify.xselection.selection = req.selection;
  notify.xselection.target = req.target;
  // Store writes the data before the notification is sent, since the requestor reads the property
  // as soon as it hears. None tells it that the request was refused.
  notify.xselection.property = ours && Store(req, property, kind) ? property : None;
  notify.xselection.time = req.time;
  XSendEvent(FState.Dpy, req.requestor, False, NoEventMask, &notify);
  XFlush(FState.Dpy);
}

bool TX11Selections::SendNextPiece(const XPropertyEvent& e) {
  // Our own writes to the requestor's property are reported here too, as new values; only a
  // deletion asks for more.
  if (e.state != PropertyDelete) return false;
  auto out = std::find_if(FOutgoing.begin(), FOutgoing.end(), [&](const TOutgoing& o) {
    return o.Requestor == e.window && o.Property == e.atom;
  });
  if (out == FOutgoing.end()) return false;
  // A text of 150000 bytes goes as 65536, 65536 and 18928 bytes, then as an empty piece.
  std::size_t size = std::min(kPiece, out->Data.size() - out->Sent);
  // The last piece is empty: it tells the requestor that the text is complete.
  XChangeProperty(FState.Dpy, out->Requestor, out->Property, out->Type, 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(out->Data.data() + out->Sent), int(size));
  out->Sent += size;
  if (size == 0) {
    XSelectInput(FState.Dpy, out->Requestor, NoEventMask);
    FOutgoing.erase(out);
  }
  XFlush(FState.Dpy);
  return true;
}

template <class TMatch>
bool TX11Selections::WaitFor(XEvent& out, TMatch match) {
  Display* dpy = FState.Dpy;
  std::deque<XEvent> others;  // put back afterwards, in their order
  std::int64_t deadline = ClockNowNs() + kDeadlineNs;
  bool found = false;
  XFlush(dpy);
  while (!found) {
    while (!found && XPending(dpy)) {
      XEvent e;
      XNextEvent(dpy, &e);
      // The match is tried before HandleEvent, which would otherwise swallow the PropertyNotify
      // events that ReadIncrementally waits for.
      if (e.xany.window == FWindow && match(e)) {
        out = e;
        found = true;
      } else if (HandleEvent(e)) {
      } else if (e.type == Expose) {
        sk_x11::HandleEvent(FState, e);  // the windows keep their pictures meanwhile
      } else {
        others.push_back(e);
      }
    }
    std::int64_t left = deadline - ClockNowNs();
    if (found || left <= 0) break;
    pollfd pfd{ConnectionNumber(dpy), POLLIN, 0};
    // Rounded up, so that less than a millisecond left does not become a zero timeout and a busy
    // loop: 1.5 ms gives 2.
    poll(&pfd, 1, int(std::min<std::int64_t>(left / 1'000'000 + 1, INT_MAX)));
  }
  // XPutBackEvent pushes onto the head of the queue, so going backwards restores the order of
  // arrival.
  for (auto e = others.rbegin(); e != others.rend(); ++e) XPutBackEvent(dpy, &*e);
  FLate = !found;
  return found;
}

Atom TX11Selections::TakeProperty(String& data) {
  Atom type;
  int format;
  unsigned long count, after;
  unsigned char* bytes = nullptr;
  if (XGetWindowProperty(FState.Dpy, FWindow, FProperty, 0, LONG_MAX / 4, True, AnyPropertyType, &type, &format,
                         &count, &after, &bytes) != Success)
    return None;
  // An INCR announcement has format 32, so its size never ends up in the text.
  if (bytes && format == 8) data.append(reinterpret_cast<char*>(bytes), count);
  if (bytes) XFree(bytes);
  return type == FIncr || format == 8 ? type : None;
}

Atom TX11Selections::Convert(Atom selection, Atom target, String& data) {
  // Clears what an earlier, late answer may have left, so it cannot be taken for this one.
  XDeleteProperty(FState.Dpy, FWindow, FProperty);
  XConvertSelection(FState.Dpy, selection, target, FProperty, FWindow, CurrentTime);
  XEvent e;
  auto answered = [&](const XEvent& ev) { return ev.type == SelectionNotify && ev.xselection.selection == selection; };
  if (!WaitFor(e, answered) || e.xselection.property == None) return None;
  data.clear();
  // Reading also deletes the property, which for INCR is the signal for the owner to send the
  // first piece.
  Atom type = TakeProperty(data);
  return type == FIncr ? ReadIncrementally(data) : type;
}

Atom TX11Selections::ReadIncrementally(String& data) {
  // Each piece comes as a new value of the property once we deleted the last; an empty one ends.
  data.clear();
  Atom pieceType = None;
  auto newPiece = [&](const XEvent& ev) {
    return ev.type == PropertyNotify && ev.xproperty.atom == FProperty && ev.xproperty.state == PropertyNewValue;
  };
  for (;;) {
    XEvent e;
    // Each piece gets a fresh deadline, so a long transfer may take longer in total as long as it
    // keeps moving.
    if (!WaitFor(e, newPiece)) return None;
    std::size_t before = data.size();
    Atom type = TakeProperty(data);
    if (type == None) return None;
    // The closing piece carries no text, so the type comes from the pieces before it, or from
    // itself when the text is empty.
    if (data.size() == before) return pieceType == None ? type : pieceType;
    pieceType = type;
  }
}

bool TX11Selections::Request(TSelectionKind kind, String& text) {
  Atom selection = SelectionAtom(kind);
  Window owner = XGetSelectionOwner(FState.Dpy, selection);
  if (owner == None || owner == FWindow) return false;
  // UTF-8 where the owner has it, else Latin-1 (some owners answer a UTF-8 request so too).
  String data;
  Atom type = Convert(selection, FUtf8, data);
  // Tried only after a refusal or an unreadable answer; an owner that let the deadline pass would
  // just cost a second wait.
  if (type == None && !FLate) type = Convert(selection, XA_STRING, data);
  text = type == XA_STRING ? Latin1ToUtf8(data) : type == None ? String() : data;
  // True means that another client owns the selection, even when no text could be had from it and
  // text is empty.
  return true;
}
