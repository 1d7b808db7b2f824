// The headless display backend.
#include "platform/display/headless/HeadlessDisplay.h"

#include <cstring>

#include "platform/base/Exceptions.h"
#include "platform/display/Compose.h"
#include "platform/display/PngWrite.h"
#include "platform/gdi/SysMetrics.h"
#include "platform/user/Input.h"
#include "platform/user/WindowSurfaces.h"

THeadlessDisplay::THeadlessDisplay(int width, int height) {
  SetSize(width, height);
  InstallDisplayBackend(this);
}

THeadlessDisplay::~THeadlessDisplay() {
  if (DisplayBackend() == this) InstallDisplayBackend(nullptr);
}

void THeadlessDisplay::Allocate(TSurface& s, std::vector<BYTE>& storage, int width, int height) {
  storage.assign(std::size_t(width) * std::size_t(height) * 4, 0);
  s.Bits = storage.data();
  s.Width = width;
  s.Height = height;
  s.Stride = width * 4;
}

void THeadlessDisplay::SetSize(int width, int height) {
  if (width <= 0 || height <= 0 || width > 16384 || height > 16384)
    throw EInvalidOperation("Screen size out of range");
  if (DisplayBackend() == this) sk_user::CloseScreenDCs();  // their surface goes
  Allocate(FScreen, FScreenBits, width, height);
  Allocate(FDesktop, FDesktopBits, width, height);
  PaintDesktop();
  if (DisplayBackend() == this) ::SetScreenSize(width, height);
}

void THeadlessDisplay::SetDesktopGradient(COLORREF top, COLORREF bottom) {
  FTop = top;
  FBottom = bottom;
  PaintDesktop();
}

void THeadlessDisplay::PaintDesktop() {
  auto channel = [](COLORREF c, int shift) { return int((c >> shift) & 0xFF); };
  int span = std::max(FDesktop.Height - 1, 1);
  for (int y = 0; y < FDesktop.Height; ++y) {
    BYTE px[4];
    for (int i = 0; i < 3; ++i) {  // B, G, R from the colour's 16, 8, 0 bit places
      int shift = 16 - 8 * i;
      px[i] = BYTE(channel(FTop, shift) + (channel(FBottom, shift) - channel(FTop, shift)) * y / span);
    }
    px[3] = 0xFF;
    BYTE* row = FDesktop.Row(y);
    for (int x = 0; x < FDesktop.Width; ++x) std::memcpy(row + x * 4, px, 4);
  }
}

TSurface* THeadlessDisplay::Screen() {
  std::memcpy(FScreen.Bits, FDesktop.Bits, FDesktopBits.size());
  ComposeScreen(FScreen);
  return &FScreen;
}

COLORREF THeadlessDisplay::ScreenPixel(int x, int y) {
  TSurface* s = Screen();
  if (x < 0 || y < 0 || x >= s->Width || y >= s->Height) return CLR_INVALID;
  return SurfaceValueToColor(*s, SurfaceRead(*s, x, y) & 0xFFFFFF);
}

void THeadlessDisplay::SaveScreenshot(const String& path) {
  SaveScreenshot(path, FScreen.Bounds());
}

void THeadlessDisplay::SaveScreenshot(const String& path, const TRect& rect) {
  WritePngFile(*Screen(), rect, path);
}

void THeadlessDisplay::MouseMove(int x, int y) { FEvents.push_back({WM_MOUSEMOVE, {x, y}}); }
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
    TEvent e = FEvents.front();
    FEvents.pop_front();
    if (e.Msg == WM_KEYDOWN || e.Msg == WM_KEYUP || e.Msg == WM_CHAR)
      InjectKeyInput(e.Msg, e.Key);
    else
      InjectMouseInput(e.Msg, e.At, e.Wheel);
  }
}

bool THeadlessDisplay::Wait(std::int64_t) { return !FEvents.empty(); }
