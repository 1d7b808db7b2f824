// What reaches the X server, seen from outside over a second connection. Needs an X server;
// when DISPLAY is unset it starts an Xvfb of 3840 x 2160. One line per case:
// present:<W>x<H> <ms per presented frame> <ms memcpy of the window's bytes> <ratio>
//   A panel filling a borderless form is redrawn whole each frame (a BitBlt of one of two
//   pictures onto its window DC, not timed); timed is the presentation: from the message
//   loop's look until the second connection reads the new picture at the window's first and
//   last pixel. After each frame a memcpy copies W*H*4 bytes from a buffer that was just
//   filled, as the window's surface was just drawn: both warm. Medians of kFrames frames.
// cadence:<W>x<H>:<effect> <median ms between shown frames> <p90 ms> <frames shown>
//   A 2 s transition from black to white on a panel filling the form, run by the animation
//   component on the real clock. A watcher thread reads 16 rows spread over the window with
//   the server grabbed (so they are one picture) every 2 ms; a frame shown is a change of those
//   rows. A change less than 4 ms after the previous one belongs to the same frame (a frame
//   put as several rectangles).
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "pack/components/QelFxAnimation.h"
#include "pack/designer/QelFxPackUnits.h"
#include "platform/display/select/DisplaySelect.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/Painting.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "tools/screen-watch/PrivateXServer.h"
#include "tools/screen-watch/ScreenWatch.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kFrames = 30, kWarmUpFrames = 3;
constexpr int kSizes[][2] = {{800, 600}, {1920, 1080}, {3840, 2160}};
constexpr const char* kEffects[] = {"Fade", "Pixel", "Plasma"};

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

double Percentile90(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[std::min(v.size() - 1, (v.size() * 9 + 9) / 10 - 1)];
}

void Pump(int ms) {
  const auto start = Clock::now();
  do {
    Application->ProcessMessages();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  } while (MsSince(start) < ms);
}

// A borderless form at the screen's top left, filled by a black panel.
struct TPanelForm {
  TPanelForm(int width, int height) : Form(std::make_unique<TForm>(nullptr)), Panel(new TPanel(Form.get())) {
    Form->SetBorderStyle(bsNone);
    Form->SetPosition(poDesigned);
    Form->SetBounds(0, 0, width, height);
    Panel->SetParent(Form.get());
    Panel->SetBevelOuter(bvNone);
    Panel->SetParentBackground(false);
    Panel->SetAlign(alClient);
    Panel->SetColor(clBlack);
    Form->Show();
    Pump(200);
  }
  std::unique_ptr<TForm> Form;
  TPanel* Panel;  // owned by the form
};

// A pattern, or its inverse: every pixel differs between the two pictures.
std::unique_ptr<TBitmap> Picture(int width, int height, bool inverse) {
  auto picture = std::make_unique<TBitmap>(width, height, pf32bit);
  for (int y = 0; y < height; ++y) {
    auto* row = static_cast<std::uint32_t*>(picture->ScanLine(y));
    for (int x = 0; x < width; ++x) {
      const std::uint32_t value = std::uint32_t(x * 7 + y * 3) & 0xFF;
      row[x] = (value * 0x010203u + std::uint32_t(y << 8)) & 0xFFFFFFu;
      if (inverse) row[x] ^= 0xFFFFFFu;
    }
  }
  return picture;
}

std::uint32_t PixelOf(TBitmap& picture, int x, int y) {
  return static_cast<std::uint32_t*>(picture.ScanLine(y))[x] & 0xFFFFFFu;
}

// Waits until the screen shows the picture at the window's first and last pixel.
bool Shown(TScreenWatch& watch, TBitmap& picture, const TRect& window) {
  const std::uint32_t first = PixelOf(picture, 0, 0);
  const std::uint32_t last = PixelOf(picture, window.Width() - 1, window.Height() - 1);
  const auto start = Clock::now();
  std::vector<std::uint32_t> seen;
  do {
    seen.clear();
    watch.Read(Bounds(window.Left, window.Top, 1, 1), seen);
    watch.Read(Bounds(window.Right - 1, window.Bottom - 1, 1, 1), seen);
    if (seen[0] == first && seen[1] == last) return true;
  } while (MsSince(start) < 2000);
  return false;
}

void PresentCase(TScreenWatch& watch, int width, int height) {
  const TPanelForm form(width, height);
  std::unique_ptr<TBitmap> pictures[2] = {Picture(width, height, false), Picture(width, height, true)};
  const TRect window = Bounds(0, 0, width, height);
  const std::size_t bytes = std::size_t(width) * std::size_t(height) * 4;
  std::vector<std::uint8_t> source(bytes), target(bytes, 1);
  // Each frame is presented and then copied, so that both see the same state of the machine.
  std::vector<double> present, copy;
  for (int frame = 0; frame < kWarmUpFrames + kFrames; ++frame) {
    TBitmap& picture = *pictures[frame % 2];
    const HDC dc = GetDC(form.Panel->Handle());
    BitBlt(dc, 0, 0, width, height, picture.Canvas()->Handle(), 0, 0, SRCCOPY);
    ReleaseDC(form.Panel->Handle(), dc);
    auto start = Clock::now();
    Application->ProcessMessages();
    if (!Shown(watch, picture, window)) {
      std::printf("present:%dx%d - - -  (a frame did not reach the screen in 2 s)\n", width, height);
      return;
    }
    if (frame >= kWarmUpFrames) present.push_back(MsSince(start));
    std::memcpy(source.data(), picture.ScanLine(0), bytes);
    start = Clock::now();
    std::memcpy(target.data(), source.data(), bytes);
    if (frame >= kWarmUpFrames) copy.push_back(MsSince(start));
  }
  const double ms = Median(present), copyMs = Median(copy);
  std::printf("present:%dx%d %.2f %.2f %.2f\n", width, height, ms, copyMs, ms / copyMs);
  std::fflush(stdout);
}

// The times at which the rows of the window changed, seen from a thread of its own.
class TFrameWatcher {
 public:
  explicit TFrameWatcher(const TRect& window) : FThread([this, window] { Run(window); }) {}
  std::vector<Clock::time_point> Stop() {
    FStop = true;
    FThread.join();
    return FChanges;
  }

 private:
  void Run(const TRect& window) {
    TScreenWatch watch;
    std::vector<TRect> rows;
    for (int i = 0; i < 16; ++i)
      rows.push_back(Bounds(window.Left, window.Top + (2 * i + 1) * window.Height() / 32, window.Width(), 1));
    std::vector<std::uint32_t> last, now;
    watch.ReadTogether(rows, last);
    while (!FStop) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      now.clear();
      watch.ReadTogether(rows, now);
      if (now == last) continue;
      const auto at = Clock::now();
      if (FChanges.empty() || at - FChanges.back() >= std::chrono::milliseconds(4)) FChanges.push_back(at);
      last.swap(now);
    }
  }

  std::atomic<bool> FStop{false};
  std::vector<Clock::time_point> FChanges;
  std::thread FThread;
};

void CadenceCase(int width, int height, const char* effect) {
  const TPanelForm form(width, height);
  TQelFxAnimation animation(nullptr);
  animation.SetEffect(String("[ FADE ] - ") + effect);
  animation.SetTime(2000);
  TFrameWatcher watcher(Bounds(0, 0, width, height));
  Pump(100);
  animation.FreezeControlClient(form.Panel, form.Panel->ClientRect(), nullptr);
  form.Panel->SetColor(clWhite);
  animation.Execute();
  animation.Restore();
  Pump(200);
  const std::vector<Clock::time_point> frames = watcher.Stop();
  std::vector<double> gaps;
  for (std::size_t i = 1; i < frames.size(); ++i)
    gaps.push_back(std::chrono::duration<double, std::milli>(frames[i] - frames[i - 1]).count());
  if (gaps.empty())
    std::printf("cadence:%dx%d:%s - - %zu\n", width, height, effect, frames.size());
  else
    std::printf("cadence:%dx%d:%s %.1f %.1f %zu\n", width, height, effect, Median(gaps), Percentile90(gaps),
                frames.size());
  std::fflush(stdout);
}

}  // namespace

int main() {
  TScreenWatch::AllowThreads();
  try {
    std::optional<TPrivateXServer> server;
    if (!std::getenv("DISPLAY")) server.emplace(3840, 2160);
    TScreenWatch watch;
    const TSize screen = watch.ScreenSize();
    const auto display = InstallDefaultDisplay();
    InitApplication();
    {
      const TQelFxPackUnits pack;
      for (const auto& size : kSizes) {
        if (size[0] > screen.cx || size[1] > screen.cy) {
          std::printf("# %dx%d skipped: the screen is %dx%d\n", size[0], size[1], screen.cx, screen.cy);
          continue;
        }
        PresentCase(watch, size[0], size[1]);
        for (const char* effect : kEffects) CadenceCase(size[0], size[1], effect);
      }
    }
    DoneApplication();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "present_frames: %s\n", e.what());
    return 1;
  }
  return 0;
}
