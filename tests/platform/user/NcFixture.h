// What the non-client and input tests share: a headless screen, a 32-bit memory DC, and
// pumping the queue the way an application's loop does.
#pragma once

#include <gtest/gtest.h>

#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/gdi/Gdi.h"
#include "platform/kernel/Clock.h"
#include "tests/platform/user/TestWindows.h"

namespace test_user {

// A top-down 32-bit bitmap selected into a memory DC.
class TMemDC {
 public:
  TMemDC(int width, int height) : FDc(CreateCompatibleDC(0)) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    FBmp = CreateDIBSection(FDc, &info, DIB_RGB_COLORS, &bits, HANDLE(), 0);
    FOld = SelectObject(FDc, FBmp);
  }
  ~TMemDC() {
    SelectObject(FDc, FOld);
    DeleteObject(FBmp);
    DeleteDC(FDc);
  }
  TMemDC(const TMemDC&) = delete;
  TMemDC& operator=(const TMemDC&) = delete;
  HDC Dc() const { return FDc; }

 private:
  HDC FDc;
  HBITMAP FBmp;
  HGDIOBJ FOld;
};

// Dispatches everything queued (translating key presses) until the queue is empty.
inline void Pump() {
  MSG msg;
  while (PeekMessage(&msg, HWND(), 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessage(&msg);
  }
}

// One look at the queue, as an idle loop takes: what was drawn reaches the screen.
inline void Present() {
  MSG msg;
  PeekMessage(&msg, HWND(), 0, 0, PM_NOREMOVE);
}

class NcTest : public ::testing::Test {
 protected:
  void SetUp() override { SetVirtualClock(true); }
  void TearDown() override {
    ResetWindows();
    SetVirtualClock(false);
  }
  THeadlessDisplay Display{640, 480};
};

}  // namespace test_user
