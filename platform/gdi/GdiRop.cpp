// Ternary raster operations: the common codes directly, every other code from its minterms.
#include "platform/gdi/GdiBlit.h"

DWORD EvalRop3(BYTE code, DWORD p, DWORD s, DWORD d) {
  switch (code) {
    case 0x00: return 0;
    case 0x11: return ~(s | d);      // NOTSRCERASE
    case 0x33: return ~s;            // NOTSRCCOPY
    case 0x44: return s & ~d;        // SRCERASE
    case 0x55: return ~d;            // DSTINVERT
    case 0x5A: return p ^ d;         // PATINVERT
    case 0x66: return s ^ d;         // SRCINVERT
    case 0x88: return s & d;         // SRCAND
    case 0xAA: return d;
    case 0xB8: return (s & d) | (~s & p);
    case 0xBB: return ~s | d;        // MERGEPAINT
    case 0xC0: return p & s;         // MERGECOPY
    case 0xCC: return s;             // SRCCOPY
    case 0xE2: return (s & p) | (~s & d);
    case 0xEE: return s | d;         // SRCPAINT
    case 0xF0: return p;             // PATCOPY
    case 0xFB: return p | ~s | d;    // PATPAINT
    case 0xFF: return ~DWORD(0);
    default: break;
  }
  // Bit m of the code is the result for pattern = m bit 2, source = m bit 1, dest = m bit 0.
  DWORD r = 0;
  for (int m = 0; m < 8; ++m)
    if ((code >> m) & 1) r |= ((m & 4) ? p : ~p) & ((m & 2) ? s : ~s) & ((m & 1) ? d : ~d);
  return r;
}

bool NormalizeExtent(int& pos, int& extent) {
  if (extent >= 0) return false;
  // A negative extent covers the pixels from pos back to pos + extent + 1.
  pos += extent + 1;
  extent = -extent;
  return true;
}
