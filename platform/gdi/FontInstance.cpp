// Opening a matched face at the logical font's size, its classic metrics, and HarfBuzz shaping.
#include "platform/gdi/FontInstance.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H
#include <hb-ft.h>
#include <hb.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>
#include <tuple>

#include "platform/base/Exceptions.h"
#include "platform/gdi/FontLibrary.h"

struct TFontInstance::TShaped {
  unsigned Count = 0;
  hb_glyph_info_t* Info = nullptr;
  hb_glyph_position_t* Pos = nullptr;
};

namespace {

constexpr int kDefaultCellHeight = 13;
constexpr LONG kMaxPixels = 2048;
constexpr std::size_t kKeptInstances = 64;
constexpr std::int64_t kMaxRunWidth = 1 << 28;  // far beyond any surface

struct TVerticalDesign {
  double Ascent = 0;   // font units, above the baseline
  double Descent = 0;  // font units, below the baseline
  double LineGap = 0;  // extra leading the designer asked for beyond the cell
};

TVerticalDesign VerticalDesign(FT_Face face) {
  TVerticalDesign d;
  auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(face, FT_SFNT_OS2));
  if (os2 && os2->version != 0xFFFF && os2->usWinAscent + os2->usWinDescent > 0) {
    d.Ascent = os2->usWinAscent;
    d.Descent = os2->usWinDescent;
  } else {
    d.Ascent = face->ascender;
    d.Descent = -face->descender;
  }
  d.LineGap = std::max(0.0, face->height - (d.Ascent + d.Descent));
  if (d.Ascent + d.Descent <= 0) {  // a broken font: fall back to the em square
    d.Ascent = face->units_per_EM * 0.8;
    d.Descent = face->units_per_EM * 0.2;
  }
  return d;
}

int RoundPx(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

TFontInstance::TFontInstance(const LOGFONT& lf)
    : FFile(MatchFontFile(LogFontFace(lf), lf.lfWeight, lf.lfItalic != 0)) {
  FT_Library lib = FontLibrary();
  if (FT_New_Face(lib, FFile.Path.c_str(), FFile.Index, &FFace) != 0 || !FT_IS_SCALABLE(FFace)) {
    if (FFace) FT_Done_Face(FFace);
    FFace = nullptr;
    throw EOutOfResources(Format("Cannot open the font file %s.", FFile.Path.c_str()));
  }
  const TVerticalDesign design = VerticalDesign(FFace);
  const double upem = FFace->units_per_EM;
  // Sizes beyond any screen are clamped, so that a wild height cannot ask for giant glyphs.
  const LONG height = lf.lfHeight == 0 ? kDefaultCellHeight
                                       : std::clamp<LONG>(lf.lfHeight, -kMaxPixels, kMaxPixels);
  // A negative height is the em size; a positive one is the whole cell, leading included.
  const double em = height < 0 ? -height : height * upem / (design.Ascent + design.Descent);
  FT_Set_Char_Size(FFace, 0, std::max<FT_F26Dot6>(64, std::lround(em * 64)), 72, 72);
  const double scale = em / upem;

  FMetrics.tmAscent = RoundPx(design.Ascent * scale);
  FMetrics.tmHeight = height > 0 ? height
                                 : static_cast<LONG>(std::ceil((design.Ascent + design.Descent) *
                                                               scale - 1e-6));
  FMetrics.tmDescent = FMetrics.tmHeight - FMetrics.tmAscent;
  FMetrics.tmInternalLeading = std::max<LONG>(0, FMetrics.tmHeight - RoundPx(em));
  FMetrics.tmExternalLeading = RoundPx(design.LineGap * scale);
  auto* os2 = static_cast<TT_OS2*>(FT_Get_Sfnt_Table(FFace, FT_SFNT_OS2));
  FMetrics.tmWeight = FFile.SynthBold ? FW_BOLD : (lf.lfWeight <= 0 ? FW_NORMAL : lf.lfWeight);
  FMetrics.tmItalic = lf.lfItalic ? 1 : 0;
  FMetrics.tmUnderlined = lf.lfUnderline ? 1 : 0;
  FMetrics.tmStruckOut = lf.lfStrikeOut ? 1 : 0;
  FMetrics.tmCharSet = lf.lfCharSet;
  FMetrics.tmPitchAndFamily = FT_IS_FIXED_WIDTH(FFace) ? FF_MODERN : (FF_SWISS | VARIABLE_PITCH);
  FMono = lf.lfQuality == NONANTIALIASED_QUALITY;
  if (FFile.SynthBold) FBoldStrength = std::max(64, static_cast<int>(std::lround(em * 64 / 24)) & ~63);

  FHbFont = hb_ft_font_create_referenced(FFace);
  hb_ft_font_set_load_flags(FHbFont, FT_LOAD_DEFAULT | FT_LOAD_NO_BITMAP);
  FBuffer = hb_buffer_create();

  FMetrics.tmAveCharWidth = os2 && os2->version != 0xFFFF && os2->version < 3 && os2->xAvgCharWidth > 0
                                ? RoundPx(os2->xAvgCharWidth * scale)
                                : WeightedAverageWidth();
  FMetrics.tmMaxCharWidth =
      static_cast<LONG>(std::ceil(FFace->max_advance_width * scale)) + FBoldStrength / 64;
  FMetrics.tmOverhang = 0;

  const double thick = FFace->underline_thickness > 0 ? FFace->underline_thickness : upem / 14.0;
  FLines.UnderlineThickness = std::max(1, RoundPx(thick * scale));
  FLines.UnderlineOffset = std::clamp(RoundPx(-FFace->underline_position * scale), 1,
                                      std::max<int>(1, FMetrics.tmDescent - FLines.UnderlineThickness));
  const double strikePos = os2 && os2->version != 0xFFFF && os2->yStrikeoutPosition > 0
                               ? os2->yStrikeoutPosition
                               : design.Ascent * 0.3;
  const double strikeSize = os2 && os2->version != 0xFFFF && os2->yStrikeoutSize > 0
                                ? os2->yStrikeoutSize
                                : thick;
  FLines.StrikeThickness = std::max(1, RoundPx(strikeSize * scale));
  FLines.StrikeOffset = -std::max(1, RoundPx(strikePos * scale));
}

TFontInstance::~TFontInstance() {
  if (FBuffer) hb_buffer_destroy(FBuffer);
  if (FHbFont) hb_font_destroy(FHbFont);  // releases its reference on the face
  if (FFace) FT_Done_Face(FFace);
}

// The average of the table's older definition: lower-case letters and the space weighted by
// their frequency in English text (per thousand). Newer tables average over all glyphs, which
// comes out wider than the width dialogs were designed with.
LONG TFontInstance::WeightedAverageWidth() const {
  static const int kWeights[27] = {64, 14, 27, 35, 100, 20, 14, 42, 63, 3, 6, 35, 20, 56,
                                   56, 17, 4,  49, 56,  71, 31, 10, 18, 3, 18, 2, 166};
  std::vector<int> adv;
  Advances(U"abcdefghijklmnopqrstuvwxyz ", adv);
  long sum = 0;
  for (int i = 0; i < 27 && i < int(adv.size()); ++i) sum += long(kWeights[i]) * adv[i];
  return static_cast<LONG>((sum + 500) / 1000);
}

void TFontInstance::RunShaper(std::u32string_view text, TShaped& shaped) const {
  hb_buffer_clear_contents(FBuffer);
  hb_buffer_set_cluster_level(FBuffer, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS);
  hb_buffer_add_utf32(FBuffer, reinterpret_cast<const uint32_t*>(text.data()),
                      static_cast<int>(text.size()), 0, static_cast<int>(text.size()));
  hb_buffer_guess_segment_properties(FBuffer);
  // Classic text output neither kerns nor joins letters into ligatures: widths stay the sum of
  // the characters' advances, as forms laid out for it expect.
  static const hb_feature_t kClassic[] = {
      {HB_TAG('k', 'e', 'r', 'n'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
      {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
      {HB_TAG('c', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
  };
  hb_shape(FHbFont, FBuffer, kClassic, 3);
  shaped.Info = hb_buffer_get_glyph_infos(FBuffer, &shaped.Count);
  shaped.Pos = hb_buffer_get_glyph_positions(FBuffer, nullptr);
}

void TFontInstance::Advances(std::u32string_view text, std::vector<int>& out) const {
  out.assign(text.size(), 0);
  if (text.empty()) return;
  TShaped shaped;
  RunShaper(text, shaped);
  for (unsigned i = 0; i < shaped.Count; ++i) {
    const unsigned cluster = std::min<unsigned>(shaped.Info[i].cluster, text.size() - 1);
    out[cluster] += (shaped.Pos[i].x_advance + FBoldStrength + 32) >> 6;
  }
}

int TFontInstance::Width(std::u32string_view text) const {
  if (text.empty()) return 0;
  TShaped shaped;
  RunShaper(text, shaped);
  std::int64_t width = 0;
  for (unsigned i = 0; i < shaped.Count; ++i) width += (shaped.Pos[i].x_advance + FBoldStrength + 32) >> 6;
  return int(std::min<std::int64_t>(width, kMaxRunWidth));
}

int TFontInstance::Shape(std::u32string_view text, std::vector<TPlacedGlyph>& out) const {
  out.clear();
  if (text.empty()) return 0;
  TShaped shaped;
  RunShaper(text, shaped);
  out.reserve(shaped.Count);
  std::int64_t pen = 0;  // kept within the layer's coordinate range however long the run
  for (unsigned i = 0; i < shaped.Count; ++i) {
    out.push_back({shaped.Info[i].codepoint, int(pen) + ((shaped.Pos[i].x_offset + 32) >> 6),
                   -((shaped.Pos[i].y_offset + 32) >> 6), shaped.Info[i].cluster});
    pen = std::min<std::int64_t>(pen + ((shaped.Pos[i].x_advance + FBoldStrength + 32) >> 6), kMaxRunWidth);
  }
  return int(pen);
}

std::shared_ptr<TFontInstance> AcquireFontInstance(const LOGFONT& lf) {
  using TKey = std::tuple<LONG, LONG, bool, BYTE, String>;
  // Fonts are created and deleted often with the same look, so instances outlive their font
  // objects; once the cache grows past kKeptInstances, those no font object uses are dropped.
  static std::map<TKey, std::shared_ptr<TFontInstance>> instances;
  const LONG weight = lf.lfWeight <= 0 ? FW_NORMAL : lf.lfWeight;
  const BYTE quality = lf.lfQuality == NONANTIALIASED_QUALITY ? NONANTIALIASED_QUALITY : 0;
  TKey key{lf.lfHeight, weight, lf.lfItalic != 0, quality, LogFontFace(lf)};
  auto it = instances.find(key);
  if (it != instances.end()) return it->second;
  LOGFONT plain = lf;
  plain.lfWeight = weight;
  plain.lfUnderline = plain.lfStrikeOut = 0;
  auto instance = std::make_shared<TFontInstance>(plain);
  if (instances.size() >= kKeptInstances)
    std::erase_if(instances, [](const auto& entry) { return entry.second.use_count() == 1; });
  instances.emplace(std::move(key), instance);
  return instance;
}
