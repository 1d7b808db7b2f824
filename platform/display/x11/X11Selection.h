// The clipboard and the primary selection shared with other X clients, as owner (answering
// TARGETS, UTF8_STRING, TEXT, STRING and TIMESTAMP, with the INCR protocol for large texts) and
// as requester (UTF-8, else Latin-1 STRING, INCR too, within a deadline).
#pragma once

#include <cstdint>
#include <deque>
#include <vector>

#include "platform/display/x11/X11State.h"
#include "platform/user/Clipboard.h"

class TX11Selections final : public TSelectionBackend {
 public:
  // Makes the window that holds and receives selections and installs itself as the sharing of
  // the platform's clipboard; the destructor hands the clipboard's text to a clipboard manager
  // where one runs (so that it outlives the program) and removes it.
  explicit TX11Selections(TX11State& state);
  ~TX11Selections() override;
  TX11Selections(const TX11Selections&) = delete;
  TX11Selections& operator=(const TX11Selections&) = delete;

  // Answers the events of selections (requests, losing one, INCR steps); false for others.
  bool HandleEvent(const XEvent& e);

  void Own(TSelectionKind kind, const String& text) override;
  bool Request(TSelectionKind kind, String& text) override;

 private:
  struct TOutgoing {  // a large answer sent in pieces
    Window Requestor;
    Atom Property, Type;
    String Data;
    std::size_t Sent = 0;
  };
  Atom SelectionAtom(TSelectionKind kind) const { return kind == skClipboard ? FClipboard : XA_PRIMARY; }
  Time ServerTime();
  void HandToManager();
  void Answer(const XSelectionRequestEvent& req);
  // Puts the answer into the requestor's property; false for a target we do not offer.
  bool Store(const XSelectionRequestEvent& req, Atom property, TSelectionKind kind);
  bool SendNextPiece(const XPropertyEvent& e);
  // Waits for an event on our window that Match accepts, answering selection events and
  // repainting meanwhile; false at the deadline.
  template <class TMatch>
  bool WaitFor(XEvent& out, TMatch match);
  // Appends our property's bytes to data and deletes it; returns its type (None: unreadable).
  Atom TakeProperty(String& data);
  // The owner's text in that target; returns its type, None when there is no answer in time.
  Atom Convert(Atom selection, Atom target, String& data);
  Atom ReadIncrementally(String& data);

  TX11State& FState;
  Window FWindow = 0;
  Atom FClipboard, FUtf8, FTargets, FText, FIncr, FTimestamp, FProperty, FTimeProperty;
  String FHeld[2];
  bool FOwned[2] = {false, false};
  Time FOwnedSince[2] = {0, 0};
  std::vector<TOutgoing> FOutgoing;
  bool FLate = false;  // the last wait ended at the deadline: the owner does not answer
};
