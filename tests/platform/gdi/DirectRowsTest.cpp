// GetDirectRows: the rows it gives are exactly the pixels a same-size copy writes, and it
// refuses every area that such a copy would not write whole.
#include "tests/platform/gdi/GdiFixture.h"

#include "platform/gdi/GdiDirectRows.h"

// Prepares two identical surfaces per case, writes the picture into one through the rows from
// GetDirectRows and into the other with BitBlt, then compares their whole memory. Cases marked as
// not direct end once the refusal is confirmed.
TEST(DirectRows, AreThePixelsASameSizeCopyWrites) {
  struct Case {
    const char* name;
    int bpp;
    bool bottomUp;
    // The area is in logical coordinates. The far outside case uses x = 1 << 29, which at 4 bytes
    // per pixel is an offset of 2^31, too large for an int.
    int x, y, w, h;
    // In the origins case, logical (0, 0) maps to device (0 + 4 + 2, 0 - 1 + 3) = (6, 2), so the
    // 6x5 area still fits in 16x12.
    TPoint windowOrg, viewportOrg;
    bool clip;     // a clip rectangle of (2, 2)-(12, 10)
    bool exclude;  // a hole at (5, 5)-(6, 6)
    bool direct;
  } cases[] = {
      {"top-down", 32, false, 3, 2, 6, 5, {0, 0}, {0, 0}, false, false, true},
      {"bottom-up", 32, true, 3, 2, 6, 5, {0, 0}, {0, 0}, false, false, true},
      {"whole surface", 32, true, 0, 0, 16, 12, {0, 0}, {0, 0}, false, false, true},
      {"origins", 32, false, 0, 0, 6, 5, {-4, 1}, {2, 3}, false, false, true},
      {"inside the clip", 32, false, 2, 2, 10, 8, {0, 0}, {0, 0}, true, false, true},
      {"across the clip", 32, false, 1, 2, 10, 8, {0, 0}, {0, 0}, true, false, false},
      {"around a hole", 32, false, 3, 3, 6, 5, {0, 0}, {0, 0}, false, true, false},
      {"past the right edge", 32, false, 12, 0, 6, 5, {0, 0}, {0, 0}, false, false, false},
      {"above the top", 32, false, 0, -1, 6, 5, {0, 0}, {0, 0}, false, false, false},
      {"far outside", 32, false, 1 << 29, 0, 6, 5, {0, 0}, {0, 0}, false, false, false},
      {"24-bit", 24, false, 3, 2, 6, 5, {0, 0}, {0, 0}, false, false, false},
      {"empty", 32, false, 3, 2, 0, 5, {0, 0}, {0, 0}, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The empty case has width 0, which a DIB section cannot have, so the picture gets at least
    // one column.
    TDibDC picture(std::max(c.w, 1), c.h);
    for (int y = 0; y < c.h; ++y)
      for (int x = 0; x < c.w; ++x) picture.At(x, y) = 0x01000000u * DWORD(x + 1) + DWORD(y * 977 + 5);
    TDibDC direct(16, 12, c.bpp, c.bottomUp), copied(16, 12, c.bpp, c.bottomUp);
    for (TDibDC* d : {&direct, &copied}) {
      // A known non-zero background makes stray writes outside the area show up in the final
      // comparison.
      std::memset(d->Bits, 0x5A, std::size_t(d->Stride) * 12);
      SetWindowOrgEx(d->DC, c.windowOrg.X, c.windowOrg.Y, nullptr);
      SetViewportOrgEx(d->DC, c.viewportOrg.X, c.viewportOrg.Y, nullptr);
      // IntersectClipRect takes logical coordinates, so the window origin is added to cancel its
      // later subtraction.
      if (c.clip) IntersectClipRect(d->DC, 2 + c.windowOrg.X, 2 + c.windowOrg.Y, 12 + c.windowOrg.X, 10 + c.windowOrg.Y);
      if (c.exclude) ExcludeClipRect(d->DC, 5, 5, 6, 6);
    }
    TDirectRows rows;
    ASSERT_EQ(c.direct, GetDirectRows(direct.DC, c.x, c.y, c.w, c.h, rows));
    if (!c.direct) continue;
    EXPECT_EQ(c.w, rows.Width);
    EXPECT_EQ(c.h, rows.Height);
    for (int y = 0; y < c.h; ++y) std::memcpy(rows.Row(y), &picture.At(0, y), 4u * c.w);
    BitBlt(copied.DC, c.x, c.y, c.w, c.h, picture.DC, 0, 0, SRCCOPY);
    EXPECT_EQ(0, std::memcmp(direct.Bits, copied.Bits, std::size_t(direct.Stride) * 12));
  }
}
