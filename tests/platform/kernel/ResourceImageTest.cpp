// Reading resource tables from PE images and .res files built in memory, and the breakages a
// hostile file can carry.
#include <gtest/gtest.h>

#include <functional>

#include "platform/kernel/ResourceImage.h"
#include "tests/platform/kernel/ModuleFixtures.h"

using namespace fixture;

namespace {

// Three resources cover the kinds of key: ordinal type with text name, two ordinals, and two texts
// with empty data. The PE builder writes one root entry per resource without merging, so type 2
// appears twice there and a lookup of name 7 has to get past the first one.
std::vector<TResource> Sample() {
  return {{Ord(2), Str(u"Picture"), 0x409, {1, 2, 3, 4, 5}},
          {Ord(2), Ord(7), 0x407, {9}},
          {Str(u"Custom"), Str(u"\u00e9t\u00e9"), 0, {}}};
}

using Maker = std::function<Bytes(const std::vector<TResource>&)>;

// The parameter is the builder, so each test body runs once on a PE image and once on a .res file
// made from the same resources.
class BothFormats : public ::testing::TestWithParam<Maker> {};

TEST_P(BothFormats, FindsEntriesByOrdinalAndCaseInsensitiveName) {
  TResourceImage image(GetParam()(Sample()));
  ASSERT_EQ(3u, image.Entries().size());

  // The file stores "Picture", so this match depends on folding case on both sides of the
  // comparison.
  const TResourceEntry* picture =
      image.Find(TResourceId::FromOrdinal(2), TResourceId::FromText("PICTURE"));
  ASSERT_NE(nullptr, picture);
  EXPECT_EQ(0x409, picture->Language);
  ASSERT_EQ(5u, picture->Size);
  EXPECT_EQ(Bytes({1, 2, 3, 4, 5}), Bytes(image.Data(*picture), image.Data(*picture) + 5));
  // Comparing pointers shows that both spellings reach the very same entry, not merely an equal
  // one.
  EXPECT_EQ(picture, image.Find(TResourceId::FromOrdinal(2), TResourceId::FromText("picture")));

  // FromText turns "#7" into ordinal 7, so it finds the entry stored by number.
  const TResourceEntry* seven = image.Find(TResourceId::FromOrdinal(2), TResourceId::FromText("#7"));
  ASSERT_NE(nullptr, seven);
  EXPECT_EQ(0x407, seven->Language);
  EXPECT_EQ(9, *image.Data(*seven));

  // Only ASCII letters fold; the other characters of a name must match as they are.
  const TResourceEntry* custom =
      image.Find(TResourceId::FromText("custom"), TResourceId::FromText("\xc3\xa9T\xc3\xa9"));
  // A resource with no data still has an entry: Find returns it with size 0, and null is kept for
  // keys that are absent.
  ASSERT_NE(nullptr, custom);
  EXPECT_EQ(0u, custom->Size);

  // Type and name must match together: PICTURE exists, but under type 2, not 3.
  EXPECT_EQ(nullptr, image.Find(TResourceId::FromOrdinal(3), TResourceId::FromText("PICTURE")));
  EXPECT_EQ(nullptr, image.Find(TResourceId::FromOrdinal(2), TResourceId::FromText("#8")));
}

TEST_P(BothFormats, EveryTruncationIsRefusedOrReadCleanly) {
  Bytes whole = GetParam()(Sample());
  for (std::size_t cut = 0; cut < whole.size(); ++cut) {
    Bytes part(whole.begin(), whole.begin() + std::ptrdiff_t(cut));
    try {
      TResourceImage image(part);
      // The image was given exactly cut bytes, so an entry ending beyond that would let Data hand
      // out a pointer past the buffer.
      for (const TResourceEntry& e : image.Entries()) ASSERT_LE(e.Offset + e.Size, cut);
    } catch (const EInvalidImage& e) {
      EXPECT_NE(std::string::npos, e.Message().find("Invalid module file: ")) << e.Message();
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Resources, BothFormats, ::testing::Values(Maker(MakePe), Maker(MakeRes)));

// The range for "#" numbers is 1 to 65535. Anything else stays a text name with Ordinal 0, which
// is why "#0" cannot be an ordinal: it would look the same as a name.
TEST(ResourceId, HashNumbersAreOrdinalsOnlyInRange) {
  EXPECT_EQ(123, TResourceId::FromText("#123").Ordinal);
  EXPECT_EQ(65535, TResourceId::FromText("#65535").Ordinal);
  for (const char* text : {"#0", "#65536", "#12A", "#", "123"}) {
    TResourceId id = TResourceId::FromText(text);
    EXPECT_EQ(0, id.Ordinal) << text;
    EXPECT_EQ(text, id.Name) << text;
  }
  EXPECT_EQ("#12", TResourceId::FromOrdinal(12).Text());
  // Text gives back the folded form, so the original spelling is not kept.
  EXPECT_EQ("ABC", TResourceId::FromText("aBc").Text());
}

// One way to damage a good file: Apply edits the bytes in place, and Message is a fragment that
// the resulting error must contain, so a refusal for some other reason does not pass.
struct TBreakage {
  const char* What;
  std::function<void(Bytes&)> Apply;
  const char* Message;
};

// Takes the bytes by value, so each breakage starts from the intact file and damages do not add
// up.
void ExpectRefused(Bytes bytes, const TBreakage& b) {
  b.Apply(bytes);
  try {
    TResourceImage image(bytes);
    ADD_FAILURE() << b.What << ": read without error";
  } catch (const EInvalidImage& e) {
    EXPECT_NE(std::string::npos, e.Message().find(b.Message)) << b.What << ": " << e.Message();
  }
}

// The single resource's tree: root at 0, type directory at 24, name directory at 48, data
// entry at 72 (section-relative).
TEST(PeResources, BrokenStructuresRaiseClearErrors) {
  // The entry offsets skip the 16-byte directory header; in each entry the id is at +0 and the
  // target at +4. The data entry holds the RVA at +0 and the size at +4.
  const std::size_t root = SectionAt, typeEntry = SectionAt + 16, nameEntry = SectionAt + 24 + 16,
                    langEntry = SectionAt + 48 + 16, data = SectionAt + 72;
  // In a target field the top bit marks a subdirectory and the rest is an offset in the section.
  // So 0x80000000 | 24 in the name entry points back at the type directory that contains it, while
  // a plain 72 at the root claims data where a directory belongs. PeHeaderAt + 24 + 96 + 16 is the
  // resource slot of the data directories: 24 bytes of signature and COFF header, 96 of optional
  // header, two slots of 8.
  const TBreakage cases[] = {
      {"PE header offset past the end", [](Bytes& b) { Put32(b, 0x3C, 0x7FFFFFF0); }, "the PE header lies outside"},
      {"no signature", [](Bytes& b) { b[PeHeaderAt] = 'X'; }, "no PE signature"},
      {"too many sections", [](Bytes& b) { Put16(b, PeHeaderAt + 6, 0xFFFF); }, "too many sections"},
      {"section table past the end", [](Bytes& b) { Put16(b, PeHeaderAt + 20, 0xFFF0); }, "outside the file"},
      {"unknown optional header", [](Bytes& b) { Put16(b, PeHeaderAt + 24, 0x999); }, "optional header kind"},
      {"resource RVA outside the sections", [](Bytes& b) { Put32(b, PeHeaderAt + 24 + 96 + 16, 0x9000); }, "outside the sections"},
      {"section data past the end", [](Bytes& b) { Put32(b, SectionTableAt + 20, 0x10000); }, "outside the file"},
      {"name directory loops to the root", [&](Bytes& b) { Put32(b, nameEntry + 4, 0x80000000u); }, "refers back to itself"},
      {"name entry points at its own directory", [&](Bytes& b) { Put32(b, nameEntry + 4, 0x80000000u | 24); }, "refers back to itself"},
      {"directory at the language level", [&](Bytes& b) { Put32(b, langEntry + 4, 0x80000000u | 72); }, "wrong depth"},
      {"data at the type level", [&](Bytes& b) { Put32(b, root + 16 + 4, 72); }, "wrong depth"},
      {"entry count past the section", [&](Bytes& b) { Put16(b, root + 12, 0xFFFF); }, "a resource directory lies outside"},
      {"name string past the end", [&](Bytes& b) { Put32(b, typeEntry, 0xFFFFFFF0u); }, "a resource name lies outside"},
      {"data RVA outside the sections", [&](Bytes& b) { Put32(b, data, 0x70000000); }, "resource data lies outside the sections"},
      {"data size past its section", [&](Bytes& b) { Put32(b, data + 4, 0xFFFFFFFFu); }, "resource data lies outside the sections"},
  };
  // One resource keeps the offsets above valid: with n = 1 the directories come out at 24 and 48
  // and the data entry at 72. A second resource would move them.
  Bytes good = MakePe({{Ord(2), Str(u"A"), 0x409, {1, 2, 3}}});
  // The undamaged file has to load first, otherwise the refusals below would prove nothing.
  ASSERT_NO_THROW(TResourceImage{good});
  for (const TBreakage& b : cases) ExpectRefused(good, b);
}

TEST(PeResources, NoResourceDirectoryMeansNoEntries) {
  Bytes pe = MakePe({{Ord(2), Ord(1), 0, {1}}});
  // Zeroes only the RVA of the resource slot. That means the module has no resources, which is a
  // valid file with an empty entry list, unlike the bad RVA 0x9000 above.
  Put32(pe, PeHeaderAt + 24 + 96 + 16, 0);
  EXPECT_TRUE(TResourceImage(pe).Entries().empty());
}

TEST(ResFileResources, BrokenRecordsRaiseClearErrors) {
  // The sample's second record starts at 32; its header holds two ordinals.
  const TBreakage cases[] = {
      {"header smaller than its fields", [](Bytes& b) { Put32(b, 36, 16); }, "too small"},
      {"header past the end", [](Bytes& b) { Put32(b, 36, 0x10000); }, "a resource header lies outside"},
      {"data past the end", [](Bytes& b) { Put32(b, 32, 0xFFFFFFF0u); }, "resource data lies outside"},
      {"name without its end", [](Bytes& b) {
         // Bytes 40 to 63 are the rest of the 32-byte header that starts at 32. Filling them with
         // letters overwrites the ordinal markers and leaves no zero unit, so the type reads as
         // text that never ends inside the header.
         for (std::size_t i = 40; i < 64; i += 2) Put16(b, i, 'A');
       }, "runs past its header"},
  };
  Bytes good = MakeRes({{Ord(2), Ord(1), 0, {1, 2, 3}}});
  ASSERT_NO_THROW(TResourceImage{good});
  for (const TBreakage& b : cases) ExpectRefused(good, b);
}

TEST(ResourceImage, RefusesOtherFiles) {
  // No bytes at all, too few for any header, and 64 zeros, which are long enough for a first .res
  // record but have 0 where its header size of 32 belongs.
  for (Bytes bytes : {Bytes{}, Bytes{'B', 'M', 0, 0}, Bytes(64, 0)}) {
    EXPECT_THROW(TResourceImage{bytes}, EInvalidImage);
  }
}

}  // namespace

namespace {

// Every type entry made to share one long name: the reader stops before copying it for each.
TEST(PeResources, NamesSharedWithoutEndAreRefused) {
  // The name takes 60000 bytes in a file of about 82 KB. Copied for each of the 301 entries it
  // would need about 18 MB.
  std::vector<TResource> many = {{Str(std::u16string(30000, u'N')), Ord(1), 0, {}}};
  for (int i = 0; i < 300; ++i) many.push_back({Ord(std::uint16_t(100 + i)), Ord(1), 0, {}});
  Bytes pe = MakePe(many);
  // With the long name used once the file is valid, so the refusal below comes from the sharing
  // alone.
  ASSERT_EQ(many.size(), TResourceImage(pe).Entries().size());
  const std::size_t rootEntries = SectionAt + 16;
  // Reads the first root entry's id back as a little-endian value: the text flag plus the name's
  // offset in the section.
  std::uint32_t longName = std::uint32_t(pe[rootEntries]) | (pe[rootEntries + 1] << 8) |
                           (pe[rootEntries + 2] << 16) | (std::uint32_t(pe[rootEntries + 3]) << 24);
  // Starts at 1 because entry 0 already holds the long name.
  for (std::size_t i = 1; i < many.size(); ++i) Put32(pe, rootEntries + 8 * i, longName);
  try {
    TResourceImage image(pe);
    ADD_FAILURE() << "read " << image.Entries().size() << " entries";
  } catch (const EInvalidImage& e) {
    EXPECT_NE(std::string::npos, e.Message().find("take more room than the file")) << e.Message();
  }
}

}  // namespace
