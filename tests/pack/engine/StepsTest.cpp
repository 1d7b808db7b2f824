// The per-frame steps against plain reference versions written here: the one-pass frame of
// the fade and bitmap steps bit for bit, mask scaling, rotations, tiles, the key colour, the
// offset-map step and the two manual effects.
#include "tests/pack/engine/EngineFixture.h"

#include <array>
#include <cstring>
#include <vector>

#include "pack/engine/QelFxSteps.h"
#include "pack/engine/QelFxWorkers.h"
#include "pack/image/QelFxBitmap.h"
#include "platform/base/MathUtils.h"
#include "platform/base/Random.h"
#include "platform/display/headless/HeadlessDisplay.h"
#include "platform/gdi/Gdi.h"
#include "platform/user/Painting.h"
#include "platform/vcl/Bitmap.h"
#include "platform/vcl/Canvas.h"
#include "platform/vcl/Forms.h"

namespace {

void RandomPixels(TQelFxBitmap& b, int w, int h, bool withKey) {
  b.SetSize(w, h);
  for (int i = 0; i < w * h; ++i) {
    TQelFxColor c = Random(0xFFFFFFFFu);
    if (withKey && Random(7) == 0) c = (c & 0xFF000000u) | FxKeyColor;
    b.Bits()[i] = c;
  }
}

// Reference of the mask scaling: every pixel of the rectangle asks for its own cell.
void ReferenceMaskToAlpha(TQelFxBitmap& b, int left, int top, int width, int height, const BYTE* mask, int mw,
                          int mh) {
  for (int y = std::max(top, 0); y < std::min(top + height, b.Height()); ++y) {
    const int fy = MulDiv(mh * (std::max(top, 0) - top), 65535, height) + (y - std::max(top, 0)) * (mh * 65536 / height);
    for (int x = std::max(left, 0); x < std::min(left + width, b.Width()); ++x) {
      const int fx = MulDiv(mw * (std::max(left, 0) - left), 65535, width) + (x - std::max(left, 0)) * (mw * 65536 / width);
      TQelFxColor& p = b.Bits()[y * b.Width() + x];
      p = (p & 0xFFFFFF) | (TQelFxColor(mask[(fy >> 16) * mw + (fx >> 16)]) << 24);
    }
  }
}

// Reference frame of the fade and bitmap steps: copy, tiles, key colour, blend, one by one.
void ReferenceFrame(TQelFxBitmap& work, TQelFxBitmap& source, TQelFxBitmap& dest, const std::vector<BYTE>& mask,
                    int w, int h, int res, int tiles) {
  source.Draw(&work, 0, 0);
  for (int tx = 0; tx < tiles; ++tx)
    for (int ty = 0; ty < tiles; ++ty) ReferenceMaskToAlpha(dest, tx * res * w, ty * res * h, res * w, res * h, mask.data(), w, h);
  for (int i = 0; i < dest.Width() * dest.Height(); ++i)
    if ((dest.Bits()[i] & 0xFFFFFF) == FxKeyColor) dest.Bits()[i] &= 0xFFFFFF;
  // Drawing with the alpha-blend flag blends with the line routine.
  for (int i = 0; i < dest.Width() * dest.Height(); ++i) FxBlendLine(&dest.Bits()[i], &work.Bits()[i], 1);
}

std::vector<BYTE> gLastMask;
void CapturingPlasma(BYTE* mask, int w, int h, BYTE p) {
  FxPlasma(mask, w, h, p);
  gLastMask.assign(mask, mask + w * h);
}

// A map where cell (x, y) takes its source from (x + 1, y) with opacity 128, on the top row.
void ShiftTopRow(TQelFxSlideCell* cells, int w, int, BYTE) {
  for (int x = 0; x + 1 < w; ++x) cells[x] = {128, static_cast<std::int16_t>(x + 1), 0};
}

// A map of random records drawn from a generator that each test run seeds alike: opacities of
// 0, 255 and between, sources inside, beside and far off the grid.
std::uint32_t gMapSeed = 1;
void RandomMap(TQelFxSlideCell* cells, int w, int h, BYTE) {
  auto next = [] { return gMapSeed = gMapSeed * 1103515245u + 12345u, gMapSeed >> 8; };
  for (int i = 0; i < w * h; ++i) {
    const std::uint32_t kind = next() % 4;
    const WORD alpha = static_cast<WORD>(kind == 0 ? 0 : kind == 1 ? 255 : next() % 256);
    const bool far = next() % 16 == 0;
    cells[i] = {static_cast<WORD>(alpha | (next() % 256) << 8),
                static_cast<std::int16_t>(far ? 30000 : static_cast<int>(next() % (w + 6)) - 3),
                static_cast<std::int16_t>(static_cast<int>(next() % (h + 6)) - 3)};
  }
}

class Steps : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    RegisterFxProc("CapturingPlasma", pkFade, FxProcAddress(&CapturingPlasma));
    RegisterFxProc("ShiftTopRow", pkSlide, FxProcAddress(&ShiftTopRow));
    RegisterFxProc("RandomMap", pkSlide, FxProcAddress(&RandomMap));
    FxEffectNames->Add("[ FADE ] - CapturingPlasma");
    FxEffectNames->Add("[ SLIDE ] - ShiftTopRow");
    FxEffectNames->Add("[ SLIDE ] - RandomMap");
    FOldThreads = FxWorkerThreads();
  }
  void TearDown() override {
    SetFxOnePassCompose(true);
    SetFxWorkerThreads(FOldThreads);
    EngineTest::TearDown();
  }
  // One tick of a fresh transition at the given time into it.
  int StartAt(TQelFxBitmap& source, TQelFxBitmap& dest, TQelFxAnimationRec& anim, float elapsed) {
    const int slot = StartFxEffect(nullptr, 0, 0, &source, &dest, &anim);
    EXPECT_TRUE(IsFxEffectRunning(slot));
    FxSlots[slot].Elapsed = elapsed;
    return slot;
  }
  int FOldThreads = 1;
};

}  // namespace

TEST_F(Steps, OnePassFrameEqualsTheReferenceBitForBit) {
  struct Case {
    int w, h, res, tiles;
    TQelFxRotation rotation;
    int liveTiles;  // the tile count changed after the start: fewer tiles leave pixels uncovered
  } cases[] = {{37, 23, 1, 1, krNone, 1}, {64, 40, 3, 2, krRotate90, 2}, {50, 31, 2, 3, krRotate180, 3},
               {1, 1, 1, 1, krRotate270, 1}, {45, 45, 10, 20, krNone, 20}, {60, 33, 1, 3, krNone, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " res " << c.res << " tiles " << c.tiles);
    TQelFxAnimationRec anim(nullptr);
    anim.SetEffect("[ FADE ] - CapturingPlasma");
    anim.SetResolution(c.res);
    anim.SetTileCount(c.tiles);
    anim.SetRotation(c.rotation);
    TQelFxBitmap source, dest;
    RandomPixels(source, c.w, c.h, false);
    RandomPixels(dest, c.w, c.h, true);
    TQelFxBitmap refSource, refDest, refWork;
    refSource.Assign(&source);
    refDest.Assign(&dest);
    refWork.SetSize(c.w, c.h);
    const int slot = StartAt(source, dest, anim, 180.01f);  // 50 percent at the next tick
    anim.SetTileCount(c.liveTiles);
    ProcessFxSlot(slot);
    TQelFxSlot& s = FxSlots[slot];
    ReferenceFrame(refWork, refSource, refDest, std::vector<BYTE>(s.Mask.get(), s.Mask.get() + s.BufferSize),
                   s.MaskWidth, s.MaskHeight, c.res, c.liveTiles);
    EXPECT_EQ(0, std::memcmp(refWork.Bits(), s.WorkImage->Bits(), 4u * c.w * c.h));
    EXPECT_EQ(0, std::memcmp(refDest.Bits(), dest.Bits(), 4u * c.w * c.h));
    EXPECT_TRUE(dest.AlphaBlend());
    StopFxEffect(slot);
  }
}

TEST_F(Steps, DrawingPathMatchesOnePassPath) {
  TQelFxAnimationRec anim(nullptr);
  anim.SetEffect("[ FADE ] - CircleFadeOut");
  anim.SetResolution(2);
  anim.SetTileCount(2);
  TQelFxBitmap source, destA, destB;
  RandomPixels(source, 41, 29, false);
  RandomPixels(destA, 41, 29, true);
  destB.Assign(&destA);
  std::vector<TQelFxColor> frames[2];
  int i = 0;
  for (TQelFxBitmap* dest : {&destA, &destB}) {
    SetFxOnePassCompose(i == 0);
    const int slot = StartAt(source, *dest, anim, 160.01f);
    ProcessFxSlot(slot);
    frames[i].assign(FxSlots[slot].WorkImage->Bits(), FxSlots[slot].WorkImage->Bits() + 41 * 29);
    StopFxEffect(slot);
    ++i;
  }
  EXPECT_EQ(frames[0], frames[1]);
  EXPECT_EQ(0, std::memcmp(destA.Bits(), destB.Bits(), 4u * 41 * 29));
}

TEST_F(Steps, WorkerThreadsGiveTheFramesOfOneThread) {
  // Frames large enough to be cut into bands, against one thread and the drawing path.
  struct Case {
    const char* effect;
    int res, tiles;
    TQelFxRotation rotation;
  } cases[] = {{"[ FADE ] - CircleFadeOut", 1, 1, krNone},
               {"[ FADE ] - CircleFadeOut", 2, 3, krRotate90},
               {FxBitmapEffectName, 1, 1, krRotate270}};
  const int w = 1024, h = 520;
  TQelFxBitmap source, dest;
  RandomPixels(source, w, h, false);
  RandomPixels(dest, w, h, true);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.effect << " res " << c.res << " tiles " << c.tiles);
    TQelFxAnimationRec anim(nullptr);
    anim.SetEffect(c.effect);
    anim.SetResolution(c.res);
    anim.SetTileCount(c.tiles);
    anim.SetRotation(c.rotation);
    anim.Bitmap()->SetSize(37, 23);
    for (int i = 0; i < 37 * 23; ++i) anim.Bitmap()->Canvas()->SetPixels(i % 37, i / 37, static_cast<TColor>(Random(0x1000000)));
    std::vector<TQelFxColor> frames[3], news[3];
    const int threads[3] = {1, 4, 4};
    for (int way = 0; way < 3; ++way) {
      SetFxWorkerThreads(threads[way]);
      SetFxOnePassCompose(way < 2);
      TQelFxBitmap d;
      d.Assign(&dest);
      const int slot = StartAt(source, d, anim, 240.01f);
      ProcessFxSlot(slot);
      frames[way].assign(FxSlots[slot].WorkImage->Bits(), FxSlots[slot].WorkImage->Bits() + w * h);
      news[way].assign(d.Bits(), d.Bits() + w * h);
      StopFxEffect(slot);
    }
    EXPECT_TRUE(frames[0] == frames[1]);
    EXPECT_TRUE(frames[0] == frames[2]);
    EXPECT_TRUE(news[0] == news[1]);
    EXPECT_TRUE(news[0] == news[2]);
  }
}

// A canvas on a 32-bit section of its own, top-down or bottom-up, filled with a pattern.
struct TSectionCanvas {
  TSectionCanvas(int w, int h, bool topDown) : W(w), H(h) {
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = w;
    info.bmiHeader.biHeight = topDown ? -h : h;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    Section = CreateDIBSection(0, &info, DIB_RGB_COLORS, &bits, 0, 0);
    Bits = static_cast<TQelFxColor*>(bits);
    for (int i = 0; i < w * h; ++i) Bits[i] = 0x11000000u + static_cast<TQelFxColor>(i);
    DC = CreateCompatibleDC(0);
    Old = SelectObject(DC, Section);
    Canvas.SetHandle(DC);
  }
  ~TSectionCanvas() {
    Canvas.SetHandle(0);
    SelectObject(DC, Old);
    DeleteDC(DC);
    DeleteObject(Section);
  }
  std::vector<TQelFxColor> Pixels() const { return {Bits, Bits + W * H}; }
  int W, H;
  HBITMAP Section;
  HGDIOBJ Old;
  HDC DC;
  TQelFxColor* Bits;
  TCanvas Canvas;
};

TEST_F(Steps, FrameWrittenStraightOntoTheCanvasEqualsTheDrawnFrame) {
  // The one-pass frame skips the work picture only where drawing it would copy its rows
  // unchanged; everywhere else the work picture is drawn as before.
  struct Case {
    const char* name;
    bool topDown;
    int x, y;
    int orgX, orgY;  // the canvas's window origin
    bool clip;       // a clip rectangle cutting into the frame
    bool direct;     // the frame goes straight onto the canvas
  } cases[] = {
      {"top-down inside", true, 3, 4, 0, 0, false, true},
      {"bottom-up inside", false, 5, 2, 0, 0, false, true},
      {"window origin", true, 0, 0, -6, -3, false, true},
      {"partly outside", true, 30, 0, 0, 0, false, false},
      {"clipped", true, 1, 1, 0, 0, true, false},
  };
  TQelFxAnimationRec anim(nullptr);
  anim.SetEffect("[ FADE ] - CircleFadeOut");
  anim.SetTileCount(2);
  TQelFxBitmap source, dest;
  RandomPixels(source, 41, 29, false);
  RandomPixels(dest, 41, 29, true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<TQelFxColor> shown[2];
    bool direct[2];
    for (int pass = 0; pass < 2; ++pass) {
      SetFxOnePassCompose(pass == 0);
      TQelFxBitmap d;
      d.Assign(&dest);
      TSectionCanvas target(50, 40, c.topDown);
      SetWindowOrgEx(target.DC, c.orgX, c.orgY, nullptr);
      if (c.clip) IntersectClipRect(target.DC, 0, 0, 20, 20);
      const int slot = StartFxEffect(&target.Canvas, c.x, c.y, &source, &d, &anim);
      FxSlots[slot].Elapsed = 160.01f;
      ProcessFxSlot(slot);
      direct[pass] = FxSlots[slot].FrameOnCanvas;
      shown[pass] = target.Pixels();
      StopFxEffect(slot);
    }
    EXPECT_EQ(c.direct, direct[0]);
    EXPECT_FALSE(direct[1]);
    EXPECT_EQ(shown[1], shown[0]);
  }

  // A canvas on the new picture itself: its rows are what the frame is made from.
  SetFxOnePassCompose(true);
  TQelFxBitmap d;
  d.Assign(&dest);
  TCanvas onDest;
  onDest.SetHandle(d.DC());
  const int slot = StartFxEffect(&onDest, 0, 0, &source, &d, &anim);
  FxSlots[slot].Elapsed = 160.01f;
  ProcessFxSlot(slot);
  EXPECT_FALSE(FxSlots[slot].FrameOnCanvas);
  EXPECT_EQ(0, std::memcmp(FxSlots[slot].WorkImage->Bits(), d.Bits(), 4u * 41 * 29));
  StopFxEffect(slot);
  onDest.SetHandle(0);
}

TEST_F(Steps, FrameWrittenStraightIntoAWindowIsPresented) {
  // A window's DC: the frame goes straight into the window's surface only where all of it is
  // visible, and either way the screen shows the same frame after the next presentation.
  struct Case {
    const char* name;
    int x, y;
    bool clip;  // a clip rectangle cutting into the frame
    bool hole;  // the DC's visible region has a hole inside the frame
    bool direct;
  } cases[] = {
      {"inside", 3, 4, false, false, true},
      {"partly outside the client", 30, 0, false, false, false},
      {"clipped", 1, 1, true, false, false},
      {"around a hole", 1, 1, false, true, false},
  };
  THeadlessDisplay display(120, 100);
  TForm form(nullptr);
  form.SetBorderStyle(bsNone);
  form.SetBounds(10, 20, 60, 50);
  form.Show();
  Application->ProcessMessages();
  TSectionCanvas background(60, 50, true), surface(60, 50, true);
  TQelFxAnimationRec anim(nullptr);
  anim.SetEffect("[ FADE ] - CircleFadeOut");
  anim.SetTileCount(2);
  TQelFxBitmap source, dest;
  RandomPixels(source, 41, 29, false);
  RandomPixels(dest, 41, 29, true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<TQelFxColor> shown[2], held[2];
    bool direct[2];
    for (int pass = 0; pass < 2; ++pass) {
      SetFxOnePassCompose(pass == 0);
      TQelFxBitmap d;
      d.Assign(&dest);
      const HRGN hole = CreateRectRgn(20, 10, 22, 12);
      const HDC dc = c.hole ? GetDCEx(form.Handle(), hole, DCX_EXCLUDERGN) : GetDC(form.Handle());
      BitBlt(dc, 0, 0, 60, 50, background.DC, 0, 0, SRCCOPY);
      Application->ProcessMessages();
      if (c.clip) IntersectClipRect(dc, 0, 0, 20, 20);
      TCanvas canvas;
      canvas.SetHandle(dc);
      const int slot = StartFxEffect(&canvas, c.x, c.y, &source, &d, &anim);
      FxSlots[slot].Elapsed = 160.01f;
      ProcessFxSlot(slot);
      direct[pass] = FxSlots[slot].FrameOnCanvas;
      StopFxEffect(slot);
      Application->ProcessMessages();
      for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 60; ++x) shown[pass].push_back(display.ScreenPixel(10 + x, 20 + y));
      BitBlt(surface.DC, 0, 0, 60, 50, dc, 0, 0, SRCCOPY);
      held[pass] = surface.Pixels();
      canvas.SetHandle(0);
      ReleaseDC(form.Handle(), dc);
      DeleteObject(hole);
    }
    EXPECT_EQ(c.direct, direct[0]);
    EXPECT_FALSE(direct[1]);
    EXPECT_EQ(held[1], held[0]);
    EXPECT_EQ(shown[1], shown[0]);
    EXPECT_NE(background.Pixels(), held[0]);  // the frame did land
  }
}

TEST_F(Steps, MaskScalingClipsAndSteps) {
  // A 2 x 2 mask over a 4 x 4 rectangle half outside the bitmap on the left and top.
  const BYTE mask[] = {10, 20, 30, 40};
  TQelFxBitmap b, ref;
  RandomPixels(b, 5, 5, false);
  ref.Assign(&b);
  ApplyMaskToAlpha(&b, -2, -1, 4, 4, mask, 2, 2);
  ReferenceMaskToAlpha(ref, -2, -1, 4, 4, mask, 2, 2);
  EXPECT_EQ(0, std::memcmp(ref.Bits(), b.Bits(), 4 * 25));
  // The start fraction is scaled by 65535, so column 0 still reads mask column 0.
  EXPECT_EQ(10u, b.GetPixel(0, 0) >> 24);
  EXPECT_EQ(40u, b.GetPixel(1, 2) >> 24);
  EXPECT_EQ(ref.GetPixel(2, 0), b.GetPixel(2, 0));  // outside the rectangle: untouched
  // Nothing for empty sizes or a rectangle off the bitmap.
  for (auto [l, t, w, h] : {std::array{0, 0, 0, 4}, std::array{9, 0, 4, 4}, std::array{0, -4, 4, 4}}) {
    ApplyMaskToAlpha(&b, l, t, w, h, mask, 2, 2);
  }
  ApplyMaskToAlpha(&b, 0, 0, 4, 4, mask, 0, 2);
  EXPECT_EQ(0, std::memcmp(ref.Bits(), b.Bits(), 4 * 25));
}

TEST_F(Steps, QuarterTurnSwapsTheGridAndRevealsFromTheLeft) {
  // R is 3 wide and 2 high (the grid of a 2 x 3 mask turned); its top row is revealed.
  const BYTE r[] = {1, 2, 3, 0, 0, 0};
  BYTE m[6];
  RotateFxMask(r, m, 2, 3, krRotate90);
  EXPECT_EQ((std::vector<BYTE>{3, 0, 2, 0, 1, 0}), std::vector<BYTE>(m, m + 6));
  RotateFxMask(r, m, 2, 3, krRotate270);
  EXPECT_EQ((std::vector<BYTE>{0, 1, 0, 2, 0, 3}), std::vector<BYTE>(m, m + 6));
  RotateFxMask(r, m, 3, 2, krRotate180);
  EXPECT_EQ((std::vector<BYTE>{0, 0, 0, 3, 2, 1}), std::vector<BYTE>(m, m + 6));
  const BYTE g[] = {1, 2, 3, 4, 5, 6};  // a 3 x 2 map read with the turns
  EXPECT_EQ(5, FxGreyCell(g, 2, 3, 1, 1, krRotate90));
  EXPECT_EQ(6, FxGreyCell(g, 3, 2, 0, 0, krRotate180));
  EXPECT_EQ(4, FxGreyCell(g, 2, 3, 1, 2, krRotate270));

  // End to end: SlideDown with a quarter turn shows the new picture on the left first.
  TQelFxAnimationRec anim(nullptr);
  anim.SetEffect("[ FADE ] - SlideDown");
  anim.SetRotation(krRotate90);
  TQelFxBitmap source, dest;
  source.SetSize(20, 10);
  source.Clear(0xFF000000);
  dest.SetSize(20, 10);
  dest.Clear(0xFFFFFFFF);
  const int slot = StartAt(source, dest, anim, 100.01f);
  ProcessFxSlot(slot);
  EXPECT_EQ(0xFFFFFFFFu, FxSlots[slot].WorkImage->GetPixel(0, 5));
  EXPECT_EQ(0xFF000000u, FxSlots[slot].WorkImage->GetPixel(19, 5));
}

TEST_F(Steps, TilesRepeatTheMaskAndKeyColourShowsTheOldPicture) {
  TQelFxAnimationRec anim(nullptr);
  anim.SetEffect("[ FADE ] - CircleSlideOut");
  anim.SetTileCount(2);
  TQelFxBitmap source, dest;
  source.SetSize(40, 40);
  source.Clear(0xFF000000);
  dest.SetSize(40, 40);
  dest.Clear(0xFFFFFFFF);
  dest.SetPixel(10, 10, 0xFF7F007F);
  const int slot = StartAt(source, dest, anim, 180.01f);
  ProcessFxSlot(slot);
  const TQelFxBitmap* work = FxSlots[slot].WorkImage.get();
  // The grid is 21 x 21 cells, so tiles start every 21 pixels.
  for (int y = 0; y < 19; ++y)
    for (int x = 0; x < 19; ++x)
      if (x != 10 || y != 10) {
        EXPECT_EQ(work->GetPixel(x, y), work->GetPixel(x + 21, y + 21)) << x << "," << y;
      }
  EXPECT_EQ(0xFFFFFFFFu, work->GetPixel(10, 10 + 1));
  EXPECT_EQ(0xFF000000u, work->GetPixel(10, 10));
  // At the last frame too.
  FxSlots[slot].Elapsed = 400;
  ProcessFxSlot(slot);
  EXPECT_FALSE(IsFxEffectRunning(slot));
  EXPECT_EQ(0x00FFFFFFu & 0x7F007Fu, dest.GetPixel(10, 10) & 0xFFFFFFu);
  EXPECT_EQ(0u, dest.GetPixel(10, 10) >> 24);
  EXPECT_EQ(255u, dest.GetPixel(11, 10) >> 24);
}

TEST_F(Steps, BitmapAnimationOpensByGreyLevel) {
  TQelFxAnimationRec anim(nullptr);
  anim.SetEffect("[ BITMAP ] - Bitmap Animation");
  TBitmap grey(2, 1, pf32bit);
  grey.Canvas()->SetPixels(0, 0, 0x000000);
  grey.Canvas()->SetPixels(1, 0, 0xC8C8C8);
  anim.SetBitmap(&grey);
  TQelFxBitmap source, dest;
  source.SetSize(9, 4);
  dest.SetSize(9, 4);
  dest.Clear(0xFFFFFFFF);
  const int slot = StartAt(source, dest, anim, 180.01f);  // 50 percent: opacity = grey level
  ASSERT_EQ(nullptr, FxSlots[slot].Item);
  ProcessFxSlot(slot);
  EXPECT_EQ(0u, dest.GetPixel(0, 0) >> 24);
  EXPECT_EQ(200u, dest.GetPixel(8, 0) >> 24);
  EXPECT_EQ(0xFFFFFFFFu, dest.GetPixel(8, 0) | 0xFF000000u);
}

TEST_F(Steps, OffsetMapsShowSourceCellsWithTheirOpacity) {
  TQelFxAnimationRec anim(nullptr);
  anim.SetEffect("[ SLIDE ] - Corner");
  TQelFxBitmap source, dest;
  RandomPixels(source, 12, 8, false);
  RandomPixels(dest, 12, 8, false);
  for (int i = 0; i < 96; ++i) dest.Bits()[i] |= 0xFF000000u;
  TBitmap target(12, 8, pf32bit);
  const int slot = StartFxEffect(target.Canvas(), 0, 0, &source, &dest, &anim);
  FxSlots[slot].Elapsed = 380.01f;  // the last frame maps every cell to itself
  TQelFxBitmap before, shown;
  before.Assign(&dest);
  ProcessFxSlot(slot);
  shown.Assign(&target);
  EXPECT_EQ(0, std::memcmp(dest.Bits(), shown.Bits(), 4 * 96));
  EXPECT_EQ(0, std::memcmp(before.Bits(), dest.Bits(), 4 * 96));  // the new picture is only read

  TQelFxAnimationRec shift(nullptr);
  shift.SetEffect("[ SLIDE ] - ShiftTopRow");
  shift.SetResolution(2);
  const int s2 = StartAt(source, dest, shift, 100.01f);
  ProcessFxSlot(s2);
  const TQelFxBitmap* work = FxSlots[s2].WorkImage.get();
  // Cell (0, 0) covers pixels 0..2 and shows pixels 2..4 of the new picture half blended; the
  // next cell covers pixel 2 again with the same source, so that pixel is blended twice.
  const auto half = [&](int x) { return (dest.GetPixel(x, 1) & 0xFFFFFF) | 0x80000000u; };
  EXPECT_EQ(FxBlendPixel(half(2), source.GetPixel(0, 1)), work->GetPixel(0, 1));
  EXPECT_EQ(FxBlendPixel(half(3), source.GetPixel(1, 1)), work->GetPixel(1, 1));
  EXPECT_EQ(FxBlendPixel(half(4), FxBlendPixel(half(4), source.GetPixel(2, 1))), work->GetPixel(2, 1));
  EXPECT_EQ(source.GetPixel(5, 5), work->GetPixel(5, 5));  // cells with opacity 0 keep the old picture
}

TEST_F(Steps, OffsetMapRowByRowEqualsCellByCell) {
  // Every pixel takes the writes of the cells and tiles that reach it in the same order, so
  // shared edges, overlapping tiles (many of them where the resolution grew after the start)
  // and blends come out the same, on one thread or several.
  struct Case {
    int w, h, dw, dh;  // old and new picture sizes
    int res, tiles;
    TQelFxRotation rotation;
    int liveRes, liveTiles;  // changed after the start
  } cases[] = {{37, 23, 37, 23, 1, 1, krNone, 1, 1},      {64, 40, 64, 40, 3, 2, krRotate90, 3, 2},
               {50, 31, 45, 35, 2, 3, krRotate180, 2, 3}, {29, 41, 29, 41, 1, 2, krRotate270, 1, 2},
               {60, 33, 60, 33, 2, 1, krNone, 4, 1},      {60, 33, 60, 33, 1, 3, krNone, 1, 2},
               {60, 33, 60, 33, 1, 3, krNone, 4, 3},      {1, 1, 1, 1, 1, 1, krNone, 1, 1},
               {40, 30, 40, 30, 2, 1, krRotate180, 1, 1},  {700, 400, 700, 400, 1, 1, krRotate90, 1, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.w << "x" << c.h << " res " << c.res << " tiles " << c.tiles << " rotation "
                                    << c.rotation);
    TQelFxAnimationRec anim(nullptr);
    anim.SetEffect("[ SLIDE ] - RandomMap");
    anim.SetResolution(c.res);
    anim.SetTileCount(c.tiles);
    anim.SetRotation(c.rotation);
    TQelFxBitmap source, dest;
    RandomPixels(source, c.w, c.h, false);
    RandomPixels(dest, c.dw, c.dh, false);
    for (int i = 0; i < c.dw * c.dh; i += 5) dest.Bits()[i] &= 0x00FFFFFFu;  // some see-through
    std::vector<TQelFxColor> frames[3];
    for (int way = 0; way < 3; ++way) {
      SetFxOnePassCompose(way > 0);
      SetFxWorkerThreads(way == 2 ? 4 : 1);
      gMapSeed = 7;
      const int slot = StartAt(source, dest, anim, 180.01f);
      anim.SetResolution(c.liveRes);
      anim.SetTileCount(c.liveTiles);
      ProcessFxSlot(slot);
      frames[way].assign(FxSlots[slot].WorkImage->Bits(), FxSlots[slot].WorkImage->Bits() + c.w * c.h);
      StopFxEffect(slot);
      anim.SetResolution(c.res);
      anim.SetTileCount(c.tiles);
    }
    EXPECT_TRUE(frames[0] == frames[1]);
    EXPECT_TRUE(frames[0] == frames[2]);
    if (c.w * c.h > 1) {
      EXPECT_NE(std::vector<TQelFxColor>(source.Bits(), source.Bits() + c.w * c.h), frames[0]);
    }
  }
}

TEST_F(Steps, SlideAndPushMoveWholePictures) {
  TQelFxBitmap work, image;
  RandomPixels(image, 200, 100, false);
  for (int i = 0; i < 200 * 100; ++i) image.Bits()[i] |= 0xFF000000u;
  TQelFxAnimationRec anim(nullptr);
  RandomPixels(work, 200, 100, false);
  TQelFxBitmap old;
  old.Assign(&work);
  FxSlide(&work, &image, &anim, 50);
  EXPECT_TRUE(image.AlphaBlend());
  EXPECT_EQ(image.GetPixel(100, 7), work.GetPixel(0, 7));
  EXPECT_EQ(image.GetPixel(199, 7), work.GetPixel(99, 7));
  EXPECT_EQ(old.GetPixel(100, 7), work.GetPixel(100, 7));

  // Push downwards (krRotate270) at 25 percent: old rows 0..74 move to 25..99, new rows 75..99
  // show at 0..24.
  work.Assign(&old);
  anim.SetRotation(krRotate270);
  FxPush(&work, &image, &anim, 25);
  for (int x : {0, 123, 199}) {
    EXPECT_EQ(old.GetPixel(x, 0), work.GetPixel(x, 25));
    EXPECT_EQ(old.GetPixel(x, 74), work.GetPixel(x, 99));
    EXPECT_EQ(image.GetPixel(x, 75), work.GetPixel(x, 0));
    EXPECT_EQ(image.GetPixel(x, 99), work.GetPixel(x, 24));
  }
}
