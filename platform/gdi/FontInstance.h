// A realized font: one FreeType face at one pixel size with its classic text metrics, HarfBuzz
// shaping, and a cache of rendered glyph coverage. Instances are shared per logical font.
#pragma once

#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/gdi/FontMatch.h"
#include "platform/gdi/FontTypes.h"

struct FT_FaceRec_;
struct hb_font_t;
struct hb_buffer_t;

// Grey coverage (0 = none, 255 = full) of one glyph, placed relative to the pen on the baseline.
struct TGlyphBitmap {
  int Left = 0;  // from the pen to the first column
  int Top = 0;   // from the baseline up to the first row
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Coverage;
};

// One glyph of a shaped run, positioned in whole pixels from the run's origin on the baseline.
struct TPlacedGlyph {
  unsigned Glyph = 0;
  int X = 0;
  int Y = 0;             // downwards
  unsigned Cluster = 0;  // index of the first code point the glyph shows
};

struct TFontLines {
  int UnderlineOffset = 1;  // below the baseline, downwards
  int UnderlineThickness = 1;
  int StrikeOffset = -3;  // above the baseline, so negative
  int StrikeThickness = 1;
};

class TFontInstance {
 public:
  explicit TFontInstance(const LOGFONT& lf);  // throws EOutOfResources for an unusable face
  ~TFontInstance();
  TFontInstance(const TFontInstance&) = delete;
  TFontInstance& operator=(const TFontInstance&) = delete;

  const TEXTMETRIC& Metrics() const { return FMetrics; }
  const TFontLines& Lines() const { return FLines; }

  // Advance in pixels of every code point; a cluster's advance sits on its first code point, so
  // the width of any cluster-aligned slice is the sum of its entries.
  void Advances(std::u32string_view text, std::vector<int>& out) const;
  // Total advance of the run in pixels.
  int Width(std::u32string_view text) const;
  // The glyphs of the run and its total advance.
  int Shape(std::u32string_view text, std::vector<TPlacedGlyph>& out) const;
  // The coverage of a glyph, rendered on first use.
  const TGlyphBitmap& Glyph(unsigned glyph);

 private:
  struct TShaped;
  void RunShaper(std::u32string_view text, TShaped& shaped) const;
  LONG WeightedAverageWidth() const;

  TFontFile FFile;
  FT_FaceRec_* FFace = nullptr;
  hb_font_t* FHbFont = nullptr;
  mutable hb_buffer_t* FBuffer = nullptr;  // reused by every shaping call
  int FBoldStrength = 0;  // 26.6 pixels added to every outline and advance
  bool FMono = false;
  TEXTMETRIC FMetrics;
  TFontLines FLines;
  std::unordered_map<unsigned, TGlyphBitmap> FGlyphs;
};

// The shared instance for a logical font (underline and strike-out do not change it).
std::shared_ptr<TFontInstance> AcquireFontInstance(const LOGFONT& lf);
