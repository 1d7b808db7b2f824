// A second connection to the X server that looks at the screen from outside the program under
// test, as a user would: the pixels the root window shows, and the top-level windows mapped.
// Shared by the screen recorder, the presentation benchmark and the start-up timing.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/base/Types.h"

class TScreenWatch {
 public:
  // Connects to $DISPLAY; throws std::runtime_error when it cannot.
  TScreenWatch();
  ~TScreenWatch();
  TScreenWatch(const TScreenWatch&) = delete;
  TScreenWatch& operator=(const TScreenWatch&) = delete;

  // Call first in a program whose threads each talk to the server over their own connection.
  static void AllowThreads();

  TSize ScreenSize() const;
  // Appends the pixels of rect (cut to the screen) row after row, 0x00RRGGBB each.
  void Read(const TRect& rect, std::vector<std::uint32_t>& pixels);
  // Reads the rectangles with the server grabbed, so that no other client draws between them:
  // together they are one picture.
  void ReadTogether(const std::vector<TRect>& rects, std::vector<std::uint32_t>& pixels);

  // Fills the desktop with one colour (0x00RRGGBB, on a 24-bit TrueColor screen).
  void PaintDesktop(std::uint32_t rgb);
  // Reports the top-level windows mapped from now on; call before the program starts.
  void WatchMaps();
  // Where the next top-level window mapped within timeoutMs is, if one is.
  std::optional<TRect> NextMapped(int timeoutMs);

 private:
  struct TState;
  std::unique_ptr<TState> F;
};
