// The headless display backend.
#include "platform/display/headless/HeadlessDisplay.h"

#include <algorithm>
#include <cstring>

#include "platform/base/Exceptions.h"
#include "platform/base/OutOfMemory.h"
#include "platform/display/Compose.h"
#include "platform/display/PngWrite.h"
#include "platform/gdi/SysMetrics.h"
#include "platform/user/Input.h"
#include "platform/user/WindowSurfaces.h"

// Keeps a virtual screen in layers: a painted desktop, one picture per shown top-level window in
// FShown, and FScreen, which Shown builds from them on demand. Surface changes only gather in a
// window's Dirty region until Present copies them into its picture. Code that alters a picture,
// the desktop or the window order must set FScreenStale, or Shown hands out the old screen. Input
// calls queue events that Pump injects later in the same order. The screen is sized before the
// display installs itself, so its surfaces exist by the time it can be called.
THeadlessDisplay::THeadlessDisplay(int width, int height) {
  SetSize(width, height);
  InstallDisplayBackend(this);
}

THeadlessDisplay::~THeadlessDisplay() {
  // Another display may have been installed since, and that one must stay.
  if (DisplayBackend() == this) InstallDisplayBackend(nullptr);
}

// The surface points into storage, so storage must outlive it and change size only through here.
// Rows are packed at four bytes per pixel.
void THeadlessDisplay::Allocate(TSurface& s, std::vector<BYTE>& storage, int width, int height) {
  AllocateOrRaise("Out of memory", [&] { storage.assign(std::size_t(width) * std::size_t(height) * 4, 0); });
  s.Bits = storage.data();
  s.Width = width;
  s.Height = height;
  s.Stride = width * 4;
}

void THeadlessDisplay::SetSize(int width, int height) {
  // Checked before anything changes, so a refused size leaves the old screen in place.
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384)
    throw EInvalidOperation("Screen size out of range");
  if (DisplayBackend() == this) sk_user::CloseScreenDCs();  // their surface goes
  Allocate(FScreen, FScreenBits, width, height);
  Allocate(FDesktop, FDesktopBits, width, height);
  PaintDesktop();
  FScreenStale = true;
  if (DisplayBackend() == this) ::SetScreenSize(width, height);
}

void THeadlessDisplay::SetPixelsPerInch(int ppi) {
  if (ppi < 48 || ppi > 480) throw EInvalidOperation("Screen density out of range");
  FPixelsPerInch = ppi;
  if (DisplayBackend() == this) SetScreenPixelsPerInch(ppi);
}

void THeadlessDisplay::SetDesktopGradient(COLORREF top, COLORREF bottom) {
  FTop = top;
  FBottom = bottom;
  PaintDesktop();
}

void THeadlessDisplay::PaintDesktop() {
  auto channel = [](COLORREF c, int shift) { return int((c >> shift) & 0xFF); };
  // Keeps the divisor above zero for a screen one row high.
  int span = std::max(FDesktop.Height - 1, 1);
  for (int y = 0; y < FDesktop.Height; ++y) {
    BYTE px[4];
    for (int i = 0; i < 3; ++i) {  // B, G, R from the colour's 16, 8, 0 bit places
      int shift = 16 - 8 * i;
      // With green going from 64 to 16 on 800 rows, row 400 gets 64 + (-48 * 400 / 799) = 40. The
      // last row gets exactly FBottom.
      px[i] = BYTE(channel(FTop, shift) + (channel(FBottom, shift) - channel(FTop, shift)) * y / span);
    }
    px[3] = 0xFF;
    BYTE* row = FDesktop.Row(y);
    for (int x = 0; x < FDesktop.Width; ++x) std::memcpy(row + x * 4, px, 4);
  }
  FScreenStale = true;
}

void THeadlessDisplay::Init() {
  // Windows shown before the backend came.
  for (HWND h : sk_user::TopLevelWindows())
    if (TWindow* w = sk_user::FindWindowObject(h); w && (w->Style & WS_VISIBLE)) Show(h);
}

void THeadlessDisplay::Show(HWND hwnd) {
  TWindow* w = sk_user::FindWindowObject(hwnd);
  if (!w) return;
  TShown& shown = FShown[hwnd];
  int width = std::max(w->Rect.Width(), 1), height = std::max(w->Rect.Height(), 1);
  // A window of unchanged size keeps its picture, so a plain move needs no new drawing. A new size
  // starts from a zeroed picture that is wholly dirty until the next Present.
  if (shown.Pixels.Width != width || shown.Pixels.Height != height) {
    Allocate(shown.Pixels, shown.Storage, width, height);
    shown.Dirty.SetRect(shown.Pixels.Bounds());
  }
  FScreenStale = true;
}

void THeadlessDisplay::WindowChanged(HWND hwnd, TWindowChange change) {
  switch (change) {
    case wcCreated: return;
    case wcShown: Show(hwnd); break;
    case wcMoved:
      // Show would create an entry, so a move of a window not yet shown must not reach it.
      if (FShown.count(hwnd)) Show(hwnd);
      break;
    case wcDestroyed: FShown.erase(hwnd); break;
    // A hidden window keeps its entry; Shown passes over it by its style bit.
    case wcHidden:
    case wcZOrder:
    case wcRegion: break;
  }
  FScreenStale = true;
}

void THeadlessDisplay::SurfaceChanged(HWND hwnd, const TRect& rect) {
  auto it = FShown.find(hwnd);
  // A change to a window without an entry can be dropped, since Show marks the whole picture dirty
  // when it allocates one.
  if (it != FShown.end()) it->second.Dirty.Combine(it->second.Dirty, TGdiRegion(rect), RGN_OR);
}

void THeadlessDisplay::Present() {
  for (auto& [hwnd, shown] : FShown) {
    if (shown.Dirty.IsEmpty()) continue;
    // Dirty is relative to the window's outer corner, hence the origin as position.
    ComposeWindow(hwnd, shown.Pixels, {0, 0}, shown.Dirty);
    shown.Dirty.SetEmpty();
    FScreenStale = true;
  }
}

TSurface& THeadlessDisplay::Shown() {
  if (!FScreenStale) return FScreen;
  // One block copy is enough because SetSize gives both surfaces the same size and stride.
  std::memcpy(FScreen.Bits, FDesktop.Bits, FDesktopBits.size());
  TGdiRegion area(FScreen.Bounds());
  for (HWND h : sk_user::TopLevelWindows()) {  // the top window first
    TWindow* w = sk_user::FindWindowObject(h);
    auto it = FShown.find(h);
    if (!w || !(w->Style & WS_VISIBLE) || it == FShown.end()) continue;
    const TSurface& pixels = it->second.Pixels;
    TPoint at = w->Rect.TopLeft();
    TGdiRegion covered = area;
    // Clipping to the picture's size keeps CopyPiece within the pixels held. Taking the covered
    // part out of area leaves lower windows only the rest: with windows at 0 to 100 and 50 to 150,
    // the lower one supplies 100 to 150.
    ClipToWindow(covered, *w, at, {pixels.Width, pixels.Height});
    area.Subtract(covered);
    CopyPiece(pixels, at, FScreen, covered);
  }
  FScreenStale = false;
  return FScreen;
}

TSurface* THeadlessDisplay::Screen() {
  sk_user::PresentChanges();
  return &Shown();
}

// Unlike Screen, this presents nothing first, so pending changes do not show.
COLORREF THeadlessDisplay::ScreenPixel(int x, int y) {
  TSurface& s = Shown();
  if (x < 0 || y < 0 || x >= s.Width || y >= s.Height) return CLR_INVALID;
  return SurfaceValueToColor(s, SurfaceRead(s, x, y) & 0xFFFFFF);
}

COLORREF THeadlessDisplay::SurfacePixel(int x, int y) {
  if (x < 0 || y < 0 || x >= FDesktop.Width || y >= FDesktop.Height) return CLR_INVALID;
  if (FScratch.Width != FDesktop.Width || FScratch.Height != FDesktop.Height)
    Allocate(FScratch, FScratchBits, FDesktop.Width, FDesktop.Height);
  // ComposeScreen leaves uncovered pixels alone, so this one is reset to the desktop first; an
  // earlier call may have left a window's colour there.
  std::memcpy(FScratch.Row(y) + std::size_t(x) * 4, FDesktop.Row(y) + std::size_t(x) * 4, 4);
  ComposeScreen(FScratch, TGdiRegion(Bounds(x, y, 1, 1)));
  return SurfaceValueToColor(FScratch, SurfaceRead(FScratch, x, y) & 0xFFFFFF);
}

void THeadlessDisplay::SaveScreenshot(const String& path) {
  SaveScreenshot(path, FScreen.Bounds());
}

void THeadlessDisplay::SaveScreenshot(const String& path, const TRect& rect) {
  WritePngFile(Shown(), rect, path);
}

void THeadlessDisplay::MouseMove(int x, int y) { FEvents.push_back({WM_MOUSEMOVE, {x, y}}); }
// The button argument is the message itself, such as WM_LBUTTONDOWN.
void THeadlessDisplay::MouseDown(int x, int y, UINT button) { FEvents.push_back({button, {x, y}}); }
void THeadlessDisplay::MouseUp(int x, int y, UINT button) { FEvents.push_back({button, {x, y}}); }
void THeadlessDisplay::MouseWheel(int x, int y, int delta) {
  FEvents.push_back({WM_MOUSEWHEEL, {x, y}, 0, delta});
}
void THeadlessDisplay::KeyDown(WPARAM vk) { FEvents.push_back({WM_KEYDOWN, {}, vk}); }
void THeadlessDisplay::KeyUp(WPARAM vk) { FEvents.push_back({WM_KEYUP, {}, vk}); }
void THeadlessDisplay::Char(WPARAM ch) { FEvents.push_back({WM_CHAR, {}, ch}); }

void THeadlessDisplay::Pump() {
  while (!FEvents.empty()) {
    // Copied and removed before it is injected, so events queued meanwhile are delivered by this
    // same loop.
    TEvent e = FEvents.front();
    FEvents.pop_front();
    if (e.Msg == WM_KEYDOWN || e.Msg == WM_KEYUP || e.Msg == WM_CHAR)
      InjectKeyInput(e.Msg, e.Key);
    else
      InjectMouseInput(e.Msg, e.At, e.Wheel);
  }
}

// Returns at once whatever the timeout.
bool THeadlessDisplay::Wait(std::int64_t) { return !FEvents.empty(); }
