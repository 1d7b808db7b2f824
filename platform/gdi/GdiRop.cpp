// Ternary raster operations over rows: the common codes as fixed loops, every other code
// through the general evaluator.
#include "platform/gdi/GdiBlit.h"

namespace {

// Making the code a template argument gives each common operation its own loop with a constant
// code, which the compiler can simplify if it inlines EvalRop3.
template <BYTE Code>
void FixedRow(const DWORD* p, const DWORD* s, const DWORD* d, DWORD* r, int n, DWORD mask) {
  // Inputs at i are read before r[i] is written, so r may be the very same row as an input, but
  // not one shifted forward over it.
  for (int i = 0; i < n; ++i) r[i] = EvalRop3(Code, p[i], s[i], d[i]) & mask;
}

}  // namespace

// The code is chosen once per row rather than per pixel. The default loop computes the same
// expression, so adding or removing a case changes speed, not results.
void EvalRopRow(BYTE code, const DWORD* p, const DWORD* s, const DWORD* d, DWORD* r, int n, DWORD mask) {
  switch (code) {
    case 0x00: FixedRow<0x00>(p, s, d, r, n, mask); break;
    case 0x11: FixedRow<0x11>(p, s, d, r, n, mask); break;
    case 0x33: FixedRow<0x33>(p, s, d, r, n, mask); break;
    case 0x44: FixedRow<0x44>(p, s, d, r, n, mask); break;
    case 0x55: FixedRow<0x55>(p, s, d, r, n, mask); break;
    case 0x5A: FixedRow<0x5A>(p, s, d, r, n, mask); break;
    case 0x66: FixedRow<0x66>(p, s, d, r, n, mask); break;
    case 0x88: FixedRow<0x88>(p, s, d, r, n, mask); break;
    case 0xBB: FixedRow<0xBB>(p, s, d, r, n, mask); break;
    case 0xC0: FixedRow<0xC0>(p, s, d, r, n, mask); break;
    case 0xCC: FixedRow<0xCC>(p, s, d, r, n, mask); break;
    case 0xEE: FixedRow<0xEE>(p, s, d, r, n, mask); break;
    case 0xF0: FixedRow<0xF0>(p, s, d, r, n, mask); break;
    case 0xFB: FixedRow<0xFB>(p, s, d, r, n, mask); break;
    case 0xFF: FixedRow<0xFF>(p, s, d, r, n, mask); break;
    default:
      for (int i = 0; i < n; ++i) r[i] = EvalRop3(code, p[i], s[i], d[i]) & mask;
      break;
  }
}

// Returns whether the extent was negative, that is, mirrored. Position 10 with extent -4 becomes
// position 7 with extent 4, covering pixels 7 to 10.
bool NormalizeExtent(int& pos, int& extent) {
  if (extent >= 0) {
    pos = ClampCoord(pos);
    extent = ClampCoord(extent);
    return false;
  }
  // A negative extent covers the pixels from pos back to pos + extent + 1.
  pos = ClampCoord(std::int64_t(pos) + extent + 1);
  // Negating in 64 bits matters for the most negative int, whose opposite doesn't fit in an int.
  extent = ClampCoord(-std::int64_t(extent));
  return true;
}
