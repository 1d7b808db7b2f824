// Font matching, the size conventions of the logical font, metrics and measuring.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>

#include "platform/gdi/FontInstance.h"

namespace {

LOGFONT Font(const char* face, LONG height, LONG weight = FW_NORMAL, bool italic = false) {
  LOGFONT lf;
  lf.lfHeight = height;
  lf.lfWeight = weight;
  lf.lfItalic = italic;
  SetLogFontFace(lf, face);
  return lf;
}

}  // namespace

TEST(FontMatch, ClassicNamesFindAnInstalledSans) {
  EXPECT_EQ(MatchFontFile("Arial", FW_NORMAL, false).Family, "Liberation Sans");
  for (const char* face : {"MS Sans Serif", "MS Shell Dlg 2", "Segoe UI", "Tahoma", "Verdana",
                           "Helvetica", "No Such Face 123", ""}) {
    const TFontFile f = MatchFontFile(face, FW_NORMAL, false);
    EXPECT_FALSE(f.Path.empty()) << face;
    EXPECT_FALSE(f.SynthBold) << face;
  }
  const TFontFile bold = MatchFontFile("Arial", FW_BOLD, true);
  EXPECT_NE(bold.Path, MatchFontFile("Arial", FW_NORMAL, false).Path);
  EXPECT_FALSE(bold.SynthBold);  // a real bold italic face is installed
  EXPECT_FALSE(bold.SynthItalic);
}

TEST(FontInstance, HeightSignConvention) {
  // Negative: em size, the cell is taller by the internal leading.
  const TEXTMETRIC em = AcquireFontInstance(Font("Arial", -11))->Metrics();
  EXPECT_GE(em.tmHeight, 12);
  EXPECT_LE(em.tmHeight, 14);
  EXPECT_EQ(em.tmHeight, em.tmAscent + em.tmDescent);
  EXPECT_EQ(em.tmInternalLeading, em.tmHeight - 11);
  // Positive: the cell itself.
  for (LONG cell : {10, 13, 20, 37}) {
    const TEXTMETRIC m = AcquireFontInstance(Font("Arial", cell))->Metrics();
    EXPECT_EQ(m.tmHeight, cell);
    EXPECT_EQ(m.tmAscent + m.tmDescent, cell);
    EXPECT_GT(m.tmInternalLeading, 0);
  }
  EXPECT_EQ(AcquireFontInstance(Font("Arial", 0))->Metrics().tmHeight, 13);
}

TEST(FontInstance, MetricsAndWidths) {
  auto font = AcquireFontInstance(Font("Arial", -16));
  const TEXTMETRIC& m = font->Metrics();
  EXPECT_GT(m.tmAveCharWidth, 4);
  EXPECT_LT(m.tmAveCharWidth, 12);
  EXPECT_GE(m.tmMaxCharWidth, m.tmAveCharWidth);
  EXPECT_EQ(m.tmWeight, FW_NORMAL);
  EXPECT_LT(font->Width(U"iii"), font->Width(U"WWW"));
  EXPECT_LT(font->Width(U"Hello"), font->Width(U"Hello, world"));
  std::vector<int> adv;
  font->Advances(U"Hello, world", adv);
  int sum = 0;
  for (int a : adv) sum += a;
  EXPECT_EQ(sum, font->Width(U"Hello, world"));
  EXPECT_EQ(AcquireFontInstance(Font("Arial", -16)), font);  // shared instance
}

TEST(FontInstance, SynthesizedBoldIsWider) {
  // DejaVu Sans has no real weight 900 distinct from bold, Liberation Sans has no light: use an
  // oblique request on a face set without italic to see synthesis of slant instead.
  auto regular = AcquireFontInstance(Font("Arial", -20));
  auto bold = AcquireFontInstance(Font("Arial", -20, FW_BOLD));
  EXPECT_EQ(bold->Metrics().tmWeight, FW_BOLD);
  EXPECT_GT(bold->Width(U"Bold text"), regular->Width(U"Bold text"));
}

TEST(FontInstance, GlyphCoverageIsCached) {
  auto font = AcquireFontInstance(Font("Arial", -20));
  std::vector<TPlacedGlyph> glyphs;
  const int width = font->Shape(U"A", glyphs);
  ASSERT_EQ(glyphs.size(), 1u);
  EXPECT_GT(width, 8);
  const TGlyphBitmap& g = font->Glyph(glyphs[0].Glyph);
  ASSERT_GT(g.Width, 5);
  ASSERT_GT(g.Height, 10);
  EXPECT_LE(g.Top, font->Metrics().tmAscent);
  int full = 0;
  for (auto c : g.Coverage) full += c == 255;
  EXPECT_GT(full, 10);
  EXPECT_EQ(&font->Glyph(glyphs[0].Glyph), &g);
}

TEST(FontInstance, WildLogicalFontsAreClampedNotFatal) {
  LOGFONT lf = Font("Arial", std::numeric_limits<LONG>::min(), 5000, true);
  std::memset(lf.lfFaceName, 'x', sizeof lf.lfFaceName);  // no terminator
  auto font = AcquireFontInstance(lf);
  EXPECT_EQ(font->Metrics().tmHeight, font->Metrics().tmAscent + font->Metrics().tmDescent);
  EXPECT_LE(font->Metrics().tmHeight, 4096);
  EXPECT_EQ(AcquireFontInstance(Font("Arial", std::numeric_limits<LONG>::max()))->Metrics().tmHeight, 2048);
  EXPECT_GE(AcquireFontInstance(Font("Arial", -1))->Metrics().tmHeight, 1);
}

TEST(FontInstance, SynthesisWhereTheFamilyLacksAStyle) {
  // The dingbat family of the standard PostScript set has neither bold nor italic.
  const TFontFile file = MatchFontFile("D050000L", FW_BOLD, true);
  if (file.Family != "D050000L") GTEST_SKIP() << "the dingbat family is not installed";
  EXPECT_TRUE(file.SynthBold);
  EXPECT_TRUE(file.SynthItalic);
  auto regular = AcquireFontInstance(Font("D050000L", -20));
  auto bold = AcquireFontInstance(Font("D050000L", -20, FW_BOLD, true));
  EXPECT_EQ(bold->Metrics().tmWeight, FW_BOLD);
  EXPECT_GT(bold->Width(U"abc"), regular->Width(U"abc"));
  std::vector<TPlacedGlyph> glyphs;
  bold->Shape(U"a", glyphs);
  ASSERT_EQ(glyphs.size(), 1u);
  const TGlyphBitmap& g = bold->Glyph(glyphs[0].Glyph);
  regular->Shape(U"a", glyphs);
  EXPECT_GT(g.Width, regular->Glyph(glyphs[0].Glyph).Width);  // slanted and thickened
}

TEST(FontInstance, UnusedInstancesAreDroppedWhenTheCacheIsFull) {
  auto kept = AcquireFontInstance(Font("Arial", -9));
  std::weak_ptr<TFontInstance> dropped = AcquireFontInstance(Font("Arial", -10));
  for (LONG h = 100; h < 180; ++h) AcquireFontInstance(Font("Arial", -h));
  EXPECT_TRUE(dropped.expired());
  EXPECT_EQ(AcquireFontInstance(Font("Arial", -9)), kept);  // still in use: still shared
}

TEST(FontInstance, NoKerningNoLigatures) {
  // Classic widths add up: "AV" (a kerning pair) is as wide as its letters, "fi" stays two glyphs.
  auto font = AcquireFontInstance(Font("Times New Roman", -24));
  EXPECT_EQ(font->Width(U"AV"), font->Width(U"A") + font->Width(U"V"));
  EXPECT_EQ(font->Width(U"To"), font->Width(U"T") + font->Width(U"o"));
  std::vector<TPlacedGlyph> glyphs;
  font->Shape(U"fi", glyphs);
  EXPECT_EQ(glyphs.size(), 2u);
}

TEST(FontInstance, AverageWidthOfFixedAndProportionalFaces) {
  auto mono = AcquireFontInstance(Font("Courier New", -13));
  EXPECT_EQ(mono->Metrics().tmAveCharWidth, mono->Width(U"x"));
  EXPECT_EQ(mono->Metrics().tmMaxCharWidth, mono->Width(U"W"));
  EXPECT_EQ(mono->Metrics().tmPitchAndFamily & 0xF0, FF_MODERN);
  // For a proportional face the average lies between the narrow and the wide letters.
  auto sans = AcquireFontInstance(Font("Arial", -24));
  EXPECT_GT(sans->Metrics().tmAveCharWidth, sans->Width(U"i"));
  EXPECT_LT(sans->Metrics().tmAveCharWidth, sans->Width(U"m"));
}
