// The pixel routines: the reference sets against values worked out by hand from the blend
// formulas, and every vector realisation against the reference, bit for bit.
#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <vector>

#include "pack/image/QelFxPixels.h"

namespace {

// Picks the reference realisation of a set, which the other tests use as the yardstick. The
// routines are members of the returned table, so a test can call them without touching the
// installed globals.
TQelFxPixelRoutines Ref(TQelFxPixelSet set) { return FxPixelRoutines(set, piReference); }

struct BlendCase {
  // Shown through SCOPED_TRACE, so a failing row names itself.
  const char* what;
  // One fore and back pair with the result expected from each set. The sets differ in rounding and
  // in alpha: for white a128 over opaque black both give 255*128 div 256 = 127 (0x7F) per colour,
  // but plain returns alpha 0xFF while packed blends it too, (128*128 + 255*128) div 256 = 191
  // (0xBF).
  TQelFxColor fore, back, plain, packed;
};

// Worked by hand: plain (F*a + B*(255-a)) div 256 with alpha 255 and exact 0/255 cases;
// packed (F*a + B*(256-a)) div 256 on all four bytes.
const BlendCase kBlendCases[] = {
    {"white a128 over opaque black", 0x80FFFFFF, 0xFF000000, 0xFF7F7F7F, 0xBF7F7F7F},
    {"white a128 over black a0", 0x80FFFFFF, 0x00000000, 0xFF7F7F7F, 0x407F7F7F},
    {"white a128 over opaque white", 0x80FFFFFF, 0xFFFFFFFF, 0xFFFEFEFE, 0xBFFFFFFF},
    {"mixed channels", 0x80C86432, 0xFF102030, 0xFF6B4130, 0xBF6C4231},
    {"alpha 1", 0x01FFFFFF, 0xFF000000, 0xFF000000, 0xFE000000},
    {"alpha 255 white over black", 0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF, 0xFFFEFEFE},
    {"alpha 0", 0x00FFFFFF, 0x12345678, 0x12345678, 0x12345678},
};

// Runs each row through both sets. The white over white row tells the weights apart: plain gives
// 255*(128+127) div 256 = 254, packed 255*(128+128) div 256 = 255.
TEST(FxPixelReference, BlendPixelMatchesHandValues) {
  for (const BlendCase& c : kBlendCases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Ref(psPlain).BlendPixel(c.fore, c.back), c.plain);
    EXPECT_EQ(Ref(psPacked).BlendPixel(c.fore, c.back), c.packed);
  }
}

// BlendLine is not just BlendPixel repeated in the packed set. There BlendPixel turns opaque white
// over black into 0xFFFEFEFE, while the line routine must copy an alpha 255 pixel exactly.
TEST(FxPixelReference, BlendLineKeepsAlphaZeroAndCopiesAlpha255InBothSets) {
  const std::vector<TQelFxColor> src = {0x00FFFFFF, 0xFFFFFFFF, 0x80C86432, 0xFF123456};
  for (TQelFxPixelSet set : {psPlain, psPacked}) {
    SCOPED_TRACE(set == psPlain ? "plain" : "packed");
    const TQelFxPixelRoutines r = Ref(set);
    std::vector<TQelFxColor> dst = {0x11223344, 0xFF000000, 0xFF102030, 0x00ABCDEF};
    r.BlendLine(src.data(), dst.data(), 4);
    EXPECT_EQ(dst[0], 0x11223344u);
    EXPECT_EQ(dst[1], 0xFFFFFFFFu);
    // Only the half-transparent pixel depends on the set. Its red is (200*128 + 16*127) div 256 =
    // 107 (0x6B) in plain and (200*128 + 16*128) div 256 = 108 (0x6C) in packed.
    EXPECT_EQ(dst[2], set == psPlain ? 0xFF6B4130u : 0xBF6C4231u);
    EXPECT_EQ(dst[3], 0xFF123456u);
  }
}

// The key is compared on the three colour bytes alone, so 7F007F is skipped with alpha 0x00, 0xFF
// or 0x33. Other pixels are copied with alpha forced to 255: 0x007F007E, one step off in blue,
// arrives as 0xFF7F007E.
TEST(FxPixelReference, KeyCopyLineSkipsKeyWhateverItsAlpha) {
  const std::vector<TQelFxColor> src = {0x007F007F, 0xFF7F007F, 0x337F007F, 0x007F007E, 0x80123456};
  std::vector<TQelFxColor> dst(5, 0x01020304);
  Ref(psPacked).KeyCopyLine(src.data(), dst.data(), 5);
  EXPECT_EQ(dst, (std::vector<TQelFxColor>{0x01020304, 0x01020304, 0x01020304, 0xFF7F007E, 0xFF123456}));
}

TEST(FxPixelReference, AlphaAndKeyRoutinesTouchOnlyWhatTheySay) {
  const TQelFxPixelRoutines r = Ref(psPlain);
  std::vector<TQelFxColor> d = {0xFF7F007F, 0x107F007F, 0xFF7F0080, 0x00000000};
  r.ClearKeyAlpha(d.data(), 4, 0xAB7F007F);  // the key's alpha is not compared
  EXPECT_EQ(d, (std::vector<TQelFxColor>{0x007F007F, 0x007F007F, 0xFF7F0080, 0x00000000}));
  // A count of 3 on four pixels, so the last one shows a write past the run. The colour bytes must
  // survive.
  r.SetAlphaLine(d.data(), 3, 0x5A);
  EXPECT_EQ(d, (std::vector<TQelFxColor>{0x5A7F007F, 0x5A7F007F, 0x5A7F0080, 0x00000000}));
  // Starts at the second pixel, so both neighbours of the run are checked.
  r.FillLine(d.data() + 1, 2, 0xCAFEBABE);
  EXPECT_EQ(d, (std::vector<TQelFxColor>{0x5A7F007F, 0xCAFEBABE, 0xCAFEBABE, 0x00000000}));
}

// A count of zero or below must end each line routine before it touches memory, so callers may
// pass a clipped width that has gone negative.
TEST(FxPixelReference, NonPositiveCountsDoNothing) {
  const TQelFxPixelRoutines r = Ref(psPacked);
  std::vector<TQelFxColor> d(4, 0x7F7F7F7F);
  // Opaque and not the key colour, so one pixel blended or copied by mistake would show in d.
  const std::vector<TQelFxColor> s(4, 0xFF000000);
  for (int n : {0, -1, -100}) {
    r.BlendLine(s.data(), d.data(), n);
    r.KeyCopyLine(s.data(), d.data(), n);
    r.MoveLine(s.data(), d.data(), n);
    r.FillLine(d.data(), n, 0);
    r.SetAlphaLine(d.data(), n, 0);
    // This key equals the colour bytes of every pixel in d, so a pixel handled by mistake would
    // lose its alpha.
    r.ClearKeyAlpha(d.data(), n, 0x7F7F7F);
  }
  EXPECT_EQ(d, std::vector<TQelFxColor>(4, 0x7F7F7F7F));
}

// The two runs may share memory, and the result must be as if the source had been read in full
// first.
TEST(FxPixelReference, MoveLineHandlesOverlapBothWays) {
  std::vector<TQelFxColor> d = {1, 2, 3, 4, 5, 6};
  const TQelFxPixelRoutines r = Ref(psPlain);
  // A simple first-to-last copy would read back what it had just written and fill the row with 1.
  r.MoveLine(d.data(), d.data() + 1, 5);  // shift right, as drawing a bitmap onto itself at x+1
  EXPECT_EQ(d, (std::vector<TQelFxColor>{1, 1, 2, 3, 4, 5}));
  // The opposite direction, where a last-to-first copy would spoil the source. Pixels 2 to 5 land
  // on 0 to 3 and the last two keep their values.
  r.MoveLine(d.data() + 2, d.data(), 4);
  EXPECT_EQ(d, (std::vector<TQelFxColor>{2, 3, 4, 5, 4, 5}));
  r.MoveLine(d.data(), d.data(), 6);
  EXPECT_EQ(d, (std::vector<TQelFxColor>{2, 3, 4, 5, 4, 5}));
}

// The stride is counted in pixels, and the rectangle is relative to the first pixel passed in.
// Rect(1, 1, 3, 3) therefore covers x 1 and 2 in rows 1 and 2, which are indexes 6, 7, 11 and 12
// at stride 5.
TEST(FxPixelReference, BlocksCoverLeftTopInclusiveRightBottomExclusive) {
  const TQelFxPixelRoutines r = Ref(psPlain);
  const int stride = 5;
  std::vector<TQelFxColor> bits(stride * 4, 0x00000000);
  r.FillBlock(bits.data(), stride, Rect(1, 1, 3, 3), 0x11111111);
  // Overlaps the filled block at (2, 1) only. That pixel goes from 0x11111111 to 0xFF111111, which
  // shows that the colour bytes stay.
  r.SetAlphaBlock(bits.data(), stride, Rect(2, 0, 5, 2), 0xFF);
  r.FillBlock(bits.data(), stride, Rect(3, 3, 1, 4), 0x22222222);  // inverted: nothing
  r.SetAlphaBlock(bits.data(), stride, Rect(0, 3, 5, 3), 0xFF);     // no height: nothing
  const std::vector<TQelFxColor> expected = {
      0, 0, 0xFF000000, 0xFF000000, 0xFF000000,
      0, 0x11111111, 0xFF111111, 0xFF000000, 0xFF000000,
      0, 0x11111111, 0x11111111, 0, 0,
      0, 0, 0, 0, 0};
  EXPECT_EQ(bits, expected);
}

// Random pixels with many alpha 0, alpha 255 and key-coloured values, so that every branch
// and every mixed vector runs.
TQelFxColor RandomPixel(std::mt19937& rng) {
  const TQelFxColor v = rng();
  // Three of eight outcomes are special: alpha 0, alpha 255, and the key colour under a random
  // alpha. The rest stay fully random.
  switch (rng() % 8) {
    case 0: return v & 0x00FFFFFF;
    case 1: return v | 0xFF000000;
    case 2: return (v & 0xFF000000) | FxKeyColor;
    default: return v;
  }
}

// The vector realisations this processor can run. The list may be empty, and callers skip their
// test then. Asking first matters because running AVX2 code on a processor without it faults.
std::vector<TQelFxPixelImpl> VectorImpls() {
  std::vector<TQelFxPixelImpl> impls;
  for (TQelFxPixelImpl impl : {piSse2, piAvx2}) {
    if (FxPixelImplAvailable(impl)) impls.push_back(impl);
  }
  return impls;
}

// Runs one routine on equal copies of random buffers with the reference and a vector
// realisation, for every count 0..67 and start offsets that break vector alignment; the whole
// buffers must agree, so writes past the run show up too.
template <typename Call>
void CompareWithReference(const char* name, Call call) {
  // The fixed seed makes a failing combination come back on the next run.
  std::mt19937 rng(12345);
  // Spare pixels around the run. With offsets up to 7, a buffer of n + 18 leaves at least 11
  // pixels behind the run to catch overruns.
  const int kPad = 9;
  for (TQelFxPixelImpl impl : VectorImpls()) {
    for (TQelFxPixelSet set : {psPlain, psPacked}) {
      const TQelFxPixelRoutines ref = Ref(set);
      const TQelFxPixelRoutines vec = FxPixelRoutines(set, impl);
      // Eight pixels fill an AVX2 register and four an SSE2 one, so counts up to 67 give several
      // whole vectors with every possible remainder, and also runs too short for one vector.
      for (int n = 0; n <= 67; ++n) {
        for (int offset = 0; offset < 8; ++offset) {
          std::vector<TQelFxColor> src(n + 2 * kPad), dst(n + 2 * kPad);
          for (auto& p : src) p = RandomPixel(rng);
          for (auto& p : dst) p = RandomPixel(rng);
          // Both sides start from the same destination, since the blending and keyed routines
          // leave or mix in what is already there.
          std::vector<TQelFxColor> expected = dst, actual = dst;
          const TQelFxColor value = RandomPixel(rng);
          call(ref, src.data() + offset, expected.data() + offset, n, value);
          call(vec, src.data() + offset, actual.data() + offset, n, value);
          // A mismatch leaves this helper only, so the calling test still goes on to its next
          // routine.
          ASSERT_EQ(actual, expected) << name << " impl " << impl << " set " << set << " n " << n
                                      << " offset " << offset;
        }
      }
    }
  }
}

// Each lambda adapts one routine to the common call shape and ignores the arguments it does not
// need. The value argument serves as a colour, an alpha or a key.
TEST(FxPixelVector, EveryRoutineMatchesReferenceBitForBit) {
  if (VectorImpls().empty()) GTEST_SKIP() << "no vector realisation on this processor";
  using R = const TQelFxPixelRoutines&;
  using P = TQelFxColor*;
  CompareWithReference("BlendLine", [](R r, P s, P d, int n, TQelFxColor) { r.BlendLine(s, d, n); });
  CompareWithReference("KeyCopyLine", [](R r, P s, P d, int n, TQelFxColor) { r.KeyCopyLine(s, d, n); });
  CompareWithReference("MoveLine", [](R r, P s, P d, int n, TQelFxColor) { r.MoveLine(s, d, n); });
  CompareWithReference("FillLine", [](R r, P, P d, int n, TQelFxColor v) { r.FillLine(d, n, v); });
  CompareWithReference("SetAlphaLine",
                       [](R r, P, P d, int n, TQelFxColor v) { r.SetAlphaLine(d, n, static_cast<std::uint8_t>(v >> 24)); });
  CompareWithReference("ClearKeyAlpha", [](R r, P, P d, int n, TQelFxColor v) {
    // Odd values pass the usual key and even ones the run's first pixel, which gives at least one
    // match when the run is not empty. With n = 0 the read of d[0] still falls in the padding.
    r.ClearKeyAlpha(d, n, (v & 1) ? FxKeyColor : d[0]);  // also keys that occur in the run
  });
  CompareWithReference("FillBlock", [](R r, P, P d, int n, TQelFxColor v) {
    // Left 1 cancels the step back by one, so row r writes d[3r] and d[3r + 1] and leaves d[3r +
    // 2] for the comparison to check.
    r.FillBlock(d - 1, 3, Rect(1, 0, 3, n / 3), v);  // two of every three pixels of the run
  });
  CompareWithReference("SetAlphaBlock", [](R r, P, P d, int n, TQelFxColor v) {
    // Three of every four pixels get the alpha, in n / 4 rows. For n = 67 that is 16 rows, the
    // last write falling on d[62].
    r.SetAlphaBlock(d, 4, Rect(0, 0, 3, n / 4), static_cast<std::uint8_t>(v));
  });
  CompareWithReference("BlendPixel", [](R r, P s, P d, int n, TQelFxColor) {
    for (int i = 0; i < n; ++i) d[i] = r.BlendPixel(s[i], d[i]);
  });
}

// The masked row writes two rows, the picture's alpha and the frame, so it has a loop of its
// own: random rows and masks with many 0 and 255, every count 0..67 and unaligned starts, the
// frame both separate from the row under it and in place over it.
TEST(FxPixelVector, MaskBlendLineMatchesReferenceBitForBit) {
  if (VectorImpls().empty()) GTEST_SKIP() << "no vector realisation on this processor";
  std::mt19937 rng(777);
  const int kPad = 9;
  for (TQelFxPixelImpl impl : VectorImpls()) {
    for (TQelFxPixelSet set : {psPlain, psPacked}) {
      for (bool inPlace : {false, true}) {
        for (int n = 0; n <= 67; ++n) {
          for (int offset = 0; offset < 8; ++offset) {
            std::vector<TQelFxColor> picture(n + 2 * kPad), under(n + 2 * kPad), frame(n + 2 * kPad);
            std::vector<std::uint8_t> mask(n + 2 * kPad);
            for (auto& p : picture) p = RandomPixel(rng);
            for (auto& p : under) p = RandomPixel(rng);
            for (auto& p : frame) p = RandomPixel(rng);
            // About a third of the mask bytes are exactly 0 or 255, the values where a blend may
            // take a shortcut.
            for (auto& m : mask) m = static_cast<std::uint8_t>(rng() % 3 == 0 ? (rng() & 1) * 255 : rng());
            // Runs one realisation on its own copies. In place, the row under the picture is also
            // the output, so the result lands in u and o is not passed at all.
            auto run = [&](const TQelFxPixelRoutines& r, std::vector<TQelFxColor>& p, std::vector<TQelFxColor>& u,
                           std::vector<TQelFxColor>& o) {
              r.MaskBlendLine(p.data() + offset, mask.data() + offset, u.data() + offset,
                              (inPlace ? u : o).data() + offset, n);
            };
            auto p1 = picture, u1 = under, o1 = frame, p2 = picture, u2 = under, o2 = frame;
            run(Ref(set), p1, u1, o1);
            run(FxPixelRoutines(set, impl), p2, u2, o2);
            // The picture is compared too because the routine stores the masked alpha back into
            // it.
            ASSERT_EQ(p1, p2) << "impl " << impl << " set " << set << " n " << n << " offset " << offset;
            ASSERT_EQ(u1, u2) << "impl " << impl << " set " << set << " n " << n << " offset " << offset;
            ASSERT_EQ(o1, o2) << "impl " << impl << " set " << set << " n " << n << " offset " << offset;
          }
        }
      }
    }
  }
}

// Spells out the order the combined routine must keep: the mask replaces the picture's alpha, key
// pixels then lose theirs, and only then is the row blended.
TEST(FxPixelReference, MaskBlendLineIsMaskThenKeyThenBlend) {
  // The reference row against the three routines it stands for, in both sets.
  std::mt19937 rng(99);
  for (TQelFxPixelSet set : {psPlain, psPacked}) {
    const TQelFxPixelRoutines r = Ref(set);
    std::vector<TQelFxColor> picture(40), under(40), frame(40);
    std::vector<std::uint8_t> mask(40);
    for (auto& p : picture) p = RandomPixel(rng);
    for (auto& p : under) p = RandomPixel(rng);
    for (auto& m : mask) m = static_cast<std::uint8_t>(rng());
    // BlendLine blends into its destination, so the expected frame starts as a copy of the row
    // under it. The real frame starts zeroed, so pixels with alpha 0 must be carried over from
    // under as well.
    std::vector<TQelFxColor> wantPicture = picture, wantFrame = under;
    for (int i = 0; i < 40; ++i) wantPicture[i] = (wantPicture[i] & 0x00FFFFFFu) | (TQelFxColor(mask[i]) << 24);
    // Has to follow the mask step. The other way round, a mask byte of 255 would make a key pixel
    // opaque again.
    r.ClearKeyAlpha(wantPicture.data(), 40, FxKeyColor);
    r.BlendLine(wantPicture.data(), wantFrame.data(), 40);
    r.MaskBlendLine(picture.data(), mask.data(), under.data(), frame.data(), 40);
    EXPECT_EQ(wantPicture, picture) << set;
    EXPECT_EQ(wantFrame, frame) << set;
  }
}

// Sets or removes the SIMD switch for one scope, then puts back both the environment and the
// installed routines. The routines are process-wide, so other tests would otherwise run with this
// scope's choice.
class EnvGuard {
 public:
  explicit EnvGuard(const char* value) {
    // The value is copied because the setenv below may invalidate the pointer from getenv. FHad
    // tells a variable that was set but empty from one that was not set.
    if (const char* old = std::getenv("SHIMMER_NO_SIMD")) FOld = old, FHad = true;
    if (value) setenv("SHIMMER_NO_SIMD", value, 1); else unsetenv("SHIMMER_NO_SIMD");
  }
  ~EnvGuard() {
    if (FHad) setenv("SHIMMER_NO_SIMD", FOld.c_str(), 1); else unsetenv("SHIMMER_NO_SIMD");
    // Comes after the variable is restored, since the choice of realisation depends on it.
    InitFxPixelRoutines();
  }

 private:
  std::string FOld;
  bool FHad = false;
};

TEST(FxPixelStartUp, InstallsPackedSetAndHonoursTheSimdSwitch) {
  {
    // The guard must exist before the routines are set up, or the switch would come too late.
    EnvGuard env("1");
    InitFxPixelRoutines();
    ASSERT_TRUE(FxMMXActive);  // every x86-64 processor passes the MMX test
    EXPECT_EQ(FxBestPixelImpl(), piReference);
    // Compares function addresses, which proves that the reference itself is installed and not a
    // vector routine with equal results.
    EXPECT_EQ(FxBlendLine, Ref(psPacked).BlendLine);
    EXPECT_EQ(FxBlendPixel(0x80FFFFFF, 0xFF000000), 0xBF7F7F7Fu);
  }
  {
    EnvGuard env("0");
    InitFxPixelRoutines();
    // The value 0 leaves vector code on. SSE2 belongs to every x86-64 processor, so it is the
    // lowest choice here.
    EXPECT_EQ(FxBestPixelImpl(), FxPixelImplAvailable(piAvx2) ? piAvx2 : piSse2);
    EXPECT_NE(FxBlendLine, Ref(psPacked).BlendLine);
    FxEndPacked();
  }
}

TEST(FxPixelStartUp, InstallSwitchesSetAndFlag) {
  InstallFxPixelRoutines(Ref(psPlain), false);
  EXPECT_FALSE(FxMMXActive);
  // The plain result; the packed set would give 0xBFFFFFFF for the same pair.
  EXPECT_EQ(FxBlendPixel(0x80FFFFFF, 0xFFFFFFFF), 0xFFFEFEFEu);
  FxEndPacked();  // does nothing with the plain set
  // Puts the start-up choice back for the tests that follow.
  InitFxPixelRoutines();
}

}  // namespace
