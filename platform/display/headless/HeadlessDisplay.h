// The headless display: a virtual screen in memory with a desktop picture behind the windows,
// input injected by tests, and screenshots as PNG files. Like a real server it shows only what
// was presented: each shown window keeps the picture last put for it.
#pragma once

#include <deque>
#include <map>
#include <vector>

#include "platform/gdi/GdiRegion.h"
#include "platform/gdi/GdiSurface.h"
#include "platform/user/DisplayBackend.h"
#include "platform/user/Messages.h"

class THeadlessDisplay final : public TDisplayBackend, public TEventSource {
 public:
  // Installs itself as the display backend; the destructor removes it again.
  explicit THeadlessDisplay(int width = 1280, int height = 800);
  ~THeadlessDisplay() override;
  THeadlessDisplay(const THeadlessDisplay&) = delete;
  THeadlessDisplay& operator=(const THeadlessDisplay&) = delete;

  void SetSize(int width, int height);
  // The density the screen announces (96 unless told otherwise); forms made afterwards are
  // scaled to it.
  void SetPixelsPerInch(int ppi);
  // The desktop picture: a plain colour, or a vertical gradient from top to bottom.
  void SetDesktopColor(COLORREF color) { SetDesktopGradient(color, color); }
  void SetDesktopGradient(COLORREF top, COLORREF bottom);

  // The screen as presented, as a screenshot taken from outside would show it.
  COLORREF ScreenPixel(int x, int y);
  void SaveScreenshot(const String& path);
  void SaveScreenshot(const String& path, const TRect& rect);
  // What the windows' own surfaces hold at a screen point now, presented or not.
  COLORREF SurfacePixel(int x, int y);

  // Input as a user gives it; delivered as messages when the queue next looks.
  void MouseMove(int x, int y);
  void MouseDown(int x, int y, UINT button = WM_LBUTTONDOWN);
  void MouseUp(int x, int y, UINT button = WM_LBUTTONUP);
  void MouseWheel(int x, int y, int delta);
  void KeyDown(WPARAM vk);
  void KeyUp(WPARAM vk);
  void Char(WPARAM ch);

  // TDisplayBackend
  void Init() override;
  void WindowChanged(HWND topLevel, TWindowChange change) override;
  void SurfaceChanged(HWND topLevel, const TRect& rect) override;
  void Present() override;
  TSize ScreenSize() const override { return {FScreen.Width, FScreen.Height}; }
  int PixelsPerInch() const override { return FPixelsPerInch; }
  // Presents what is pending first, as reading a real screen waits for the server.
  TSurface* Screen() override;
  TEventSource* Events() override { return this; }
  // TEventSource: nothing arrives from outside, so waiting helps only while input is queued.
  void Pump() override;
  bool Wait(std::int64_t timeoutNs) override;

 private:
  struct TEvent {
    UINT Msg;
    TPoint At;
    WPARAM Key = 0;
    int Wheel = 0;
  };
  // The picture last presented for a shown top-level window.
  struct TShown {
    TSurface Pixels;
    std::vector<BYTE> Storage;
    TGdiRegion Dirty;  // still to be presented
  };
  static void Allocate(TSurface& s, std::vector<BYTE>& storage, int width, int height);
  void PaintDesktop();
  void Show(HWND hwnd);
  // The desktop with the presented pictures over it.
  TSurface& Shown();

  TSurface FScreen, FDesktop, FScratch;
  std::vector<BYTE> FScreenBits, FDesktopBits, FScratchBits;
  bool FScreenStale = true;
  std::map<HWND, TShown> FShown;
  COLORREF FTop = 0x804020, FBottom = 0x201008;
  int FPixelsPerInch = 96;
  std::deque<TEvent> FEvents;
};
