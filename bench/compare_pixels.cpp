// Side-by-side timing of the pixel routines and the effect bitmap's draws against their peers
// on one 1920 x 1080 picture: blends and draws against pixman's OVER, the scaled copy against
// pixman's nearest-neighbour SRC, copies against memcpy, fills and alpha writes against memset.
// Prints "<case> <ours ns/pixel> <peer ns/pixel> <ours/peer>" per case; which realisation ran
// goes to stderr. Options: --reps N (default 60). New cases are rows of the case table.
#include <pixman.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "pack/image/QelFxBitmap.h"
#include "pack/image/QelFxPixels.h"

namespace {

constexpr int kWidth = 1920;
constexpr int kHeight = 1080;
constexpr int kPixels = kWidth * kHeight;
constexpr std::size_t kBytes = static_cast<std::size_t>(kPixels) * sizeof(TQelFxColor);

struct TCase {
  std::string Name;
  std::function<void()> Reset;  // untimed, before every timed run of either side
  std::function<void()> Ours;
  std::function<void()> Peer;
};

// A picture of mixed alphas: a quarter see-through, a quarter opaque, the rest partial.
std::vector<TQelFxColor> MixedAlphaPicture(unsigned seed) {
  std::mt19937 rng(seed);
  std::vector<TQelFxColor> p(kPixels);
  for (TQelFxColor& c : p) {
    const TQelFxColor colour = rng() & 0x00FFFFFF;
    switch (rng() % 4) {
      case 0: c = colour; break;
      case 1: c = colour | 0xFF000000; break;
      default: c = colour | ((1 + rng() % 254) << 24); break;
    }
  }
  return p;
}

// An opaque picture where about one pixel in ten has the key colour.
std::vector<TQelFxColor> KeyedPicture(unsigned seed) {
  std::mt19937 rng(seed);
  std::vector<TQelFxColor> p(kPixels);
  for (TQelFxColor& c : p) c = (rng() % 10 == 0) ? (0xFF000000 | FxKeyColor) : (rng() | 0xFF000000);
  return p;
}

double Seconds(const std::function<void()>& f) {
  const auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Best of Reps timed runs per side, the sides alternating so that both see the same caches
// and clock; one untimed run of each first.
void RunCase(const TCase& c, int reps) {
  const auto reset = [&] { if (c.Reset) c.Reset(); };
  reset(), c.Ours(), reset(), c.Peer();
  double ours = 1e30, peer = 1e30;
  for (int i = 0; i < reps; ++i) {
    reset();
    ours = std::min(ours, Seconds(c.Ours));
    reset();
    peer = std::min(peer, Seconds(c.Peer));
  }
  const double oursNs = ours * 1e9 / kPixels, peerNs = peer * 1e9 / kPixels;
  std::printf("%s %.4f %.4f %.3f\n", c.Name.c_str(), oursNs, peerNs, oursNs / peerNs);
  std::fflush(stdout);
}

const char* ImplName(TQelFxPixelImpl impl) {
  switch (impl) {
    case piAvx2: return "avx2";
    case piSse2: return "sse2";
    default: return "reference";
  }
}

// An effect bitmap of w x h holding the top-left part of a full-size picture.
std::unique_ptr<TQelFxBitmap> FxPicture(const std::vector<TQelFxColor>& picture, int w, int h) {
  auto b = std::make_unique<TQelFxBitmap>();
  b->SetSize(w, h);
  for (int y = 0; y < h; ++y) std::memcpy(b->GetScanLine(y), picture.data() + y * kWidth, std::size_t(w) * 4);
  return b;
}

// TQelFxBitmap::Draw onto another effect bitmap in its three modes. pixman works on
// premultiplied pixels, which changes none of its costs.
void RunDrawCases(const std::vector<TQelFxColor>& source, const std::vector<TQelFxColor>& background,
                  const std::vector<TQelFxColor>& keyed, int reps) {
  InitFxImageUnit();
  auto target = FxPicture(background, kWidth, kHeight);
  auto half = FxPicture(source, kWidth / 2, kHeight / 2);
  auto blend = FxPicture(source, kWidth, kHeight);
  blend->SetAlphaBlend(true);
  auto key = FxPicture(keyed, kWidth, kHeight);
  key->SetTransparent(true);
  // pixman's keyed peer: the key pixels see-through, all others opaque.
  std::vector<TQelFxColor> keyAlpha = keyed;
  for (TQelFxColor& c : keyAlpha) c = (c & 0xFFFFFF) == FxKeyColor ? 0 : c;

  std::vector<TQelFxColor> peerDst = background;
  pixman_image_t* pDst = pixman_image_create_bits(PIXMAN_a8r8g8b8, kWidth, kHeight, peerDst.data(), kWidth * 4);
  pixman_image_t* pHalf = pixman_image_create_bits(PIXMAN_a8r8g8b8, kWidth / 2, kHeight / 2, half->Bits(), kWidth * 2);
  pixman_image_t* pBlend = pixman_image_create_bits(PIXMAN_a8r8g8b8, kWidth, kHeight, blend->Bits(), kWidth * 4);
  pixman_image_t* pKey = pixman_image_create_bits(PIXMAN_a8r8g8b8, kWidth, kHeight, keyAlpha.data(), kWidth * 4);
  pixman_transform_t scale;
  pixman_transform_init_scale(&scale, pixman_double_to_fixed(0.5), pixman_double_to_fixed(0.5));
  pixman_image_set_transform(pHalf, &scale);
  pixman_image_set_filter(pHalf, PIXMAN_FILTER_NEAREST, nullptr, 0);

  const auto reset = [&] {
    std::memcpy(target->Bits(), background.data(), kBytes);
    std::memcpy(peerDst.data(), background.data(), kBytes);
  };
  const auto composite = [&](pixman_op_t op, pixman_image_t* src) {
    return [=] { pixman_image_composite32(op, src, nullptr, pDst, 0, 0, 0, 0, 0, 0, kWidth, kHeight); };
  };
  const TRect whole = Rect(0, 0, kWidth, kHeight);
  const std::vector<TCase> cases = {
      {"draw_copy_scaled", reset, [&] { half->Draw(target.get(), whole); }, composite(PIXMAN_OP_SRC, pHalf)},
      {"draw_blend", reset, [&] { blend->Draw(target.get(), 0, 0); }, composite(PIXMAN_OP_OVER, pBlend)},
      {"draw_keyed", reset, [&] { key->Draw(target.get(), 0, 0); }, composite(PIXMAN_OP_OVER, pKey)},
  };
  for (const TCase& c : cases) RunCase(c, reps);
  for (pixman_image_t* i : {pDst, pHalf, pBlend, pKey}) pixman_image_unref(i);
}

}  // namespace

int main(int argc, char** argv) {
  int reps = 60;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--reps") == 0 && i + 1 < argc) {
      reps = std::max(1, std::atoi(argv[++i]));
    } else {
      std::fprintf(stderr, "usage: %s [--reps N]\n", argv[0]);
      return 2;
    }
  }
  const TQelFxPixelImpl impl = FxBestPixelImpl();
  std::fprintf(stderr, "compare_pixels: %d x %d, %s routines, best of %d\n", kWidth, kHeight, ImplName(impl), reps);

  const std::vector<TQelFxColor> source = MixedAlphaPicture(1);
  const std::vector<TQelFxColor> background = MixedAlphaPicture(2);
  const std::vector<TQelFxColor> keyed = KeyedPicture(3);
  // Both sides write the same destination, so each finds the caches as the other left them.
  std::vector<TQelFxColor> src = source, dst = background;

  pixman_image_t* pSrc = pixman_image_create_bits(PIXMAN_a8r8g8b8, kWidth, kHeight, src.data(), kWidth * 4);
  pixman_image_t* pDst = pixman_image_create_bits(PIXMAN_a8r8g8b8, kWidth, kHeight, dst.data(), kWidth * 4);

  const auto blendCase = [&](const char* name, TQelFxPixelSet set) {
    const TQelFxPixelRoutines routines = FxPixelRoutines(set, impl);
    return TCase{name,
                 [&] { std::memcpy(dst.data(), background.data(), kBytes); },
                 [&dst, &src, routines] {
                   for (int y = 0; y < kHeight; ++y) {
                     routines.BlendLine(src.data() + y * kWidth, dst.data() + y * kWidth, kWidth);
                   }
                 },
                 [&] { pixman_image_composite32(PIXMAN_OP_OVER, pSrc, nullptr, pDst, 0, 0, 0, 0, 0, 0, kWidth, kHeight); }};
  };
  const TQelFxPixelRoutines packed = FxPixelRoutines(psPacked, impl);
  const auto memsetPeer = [&] { std::memset(dst.data(), 0x5A, kBytes); };

  const std::vector<TCase> cases = {
      blendCase("blend_line_packed", psPacked),
      blendCase("blend_line_plain", psPlain),
      {"move_line", nullptr, [&] { packed.MoveLine(src.data(), dst.data(), kPixels); },
       [&] { std::memcpy(dst.data(), src.data(), kBytes); }},
      {"set_alpha", nullptr, [&] { packed.SetAlphaLine(dst.data(), kPixels, 0x80); }, memsetPeer},
      {"clear_key_alpha", [&] { std::memcpy(dst.data(), keyed.data(), kBytes); },
       [&] { packed.ClearKeyAlpha(dst.data(), kPixels, FxKeyColor); }, memsetPeer},
      {"fill_line", nullptr, [&] { packed.FillLine(dst.data(), kPixels, 0x80FF8040); }, memsetPeer},
  };
  for (const TCase& c : cases) RunCase(c, reps);
  RunDrawCases(source, background, keyed, reps);

  pixman_image_unref(pSrc);
  pixman_image_unref(pDst);
  return 0;
}
