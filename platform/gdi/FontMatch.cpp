// Face matching through fontconfig.
#include "platform/gdi/FontMatch.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <memory>

#include "platform/base/Exceptions.h"

namespace {

String Lower(String s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
  return s;
}

// Classic dialog and caption faces have no free metric-compatible twin here; a narrow sans
// keeps the layout of forms designed for them closest. Verdana's own design lives on in DejaVu.
const char* const* Substitutes(const String& face) {
  static const char* const kNarrowSans[] = {"Liberation Sans", "Arimo", "sans-serif", nullptr};
  static const char* const kWideSans[] = {"DejaVu Sans", "sans-serif", nullptr};
  static const char* const kDefault[] = {"sans-serif", nullptr};
  const String name = Lower(face);
  for (const char* n : {"ms sans serif", "ms shell dlg", "ms shell dlg 2", "segoe ui", "tahoma",
                        "arial", "system"})
    if (name == n) return kNarrowSans;
  if (name == "verdana") return kWideSans;
  if (name.empty()) return kDefault;
  return nullptr;
}

int FcWeight(int weight) {
  if (weight <= 0) weight = 400;
  return FcWeightFromOpenType(std::clamp(weight, 1, 1000));
}

struct TPatternDeleter {
  void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using TPattern = std::unique_ptr<FcPattern, TPatternDeleter>;

FcConfig* Config() {
  static FcConfig* config = [] {
    if (!FcInit()) throw EOutOfResources("Cannot initialise the font configuration.");
    return FcConfigGetCurrent();
  }();
  return config;
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__)
#define SK_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SK_LEAK_CHECKED 1
#endif
#endif

#if defined(SK_LEAK_CHECKED)
// fontconfig loses a few bytes while parsing its configuration files, once per process; every
// program that matches a font would otherwise fail its leak check for it.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif

TFontFile MatchFontFile(const String& face, int weight, bool italic) {
  FcConfig* config = Config();
  TPattern pattern(FcPatternCreate());
  if (!pattern) throw EOutOfMemory("Out of memory while matching a font.");
  if (const char* const* subs = Substitutes(face)) {
    for (; *subs; ++subs)
      FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(*subs));
  } else {
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(face.c_str()));
  }
  FcPatternAddInteger(pattern.get(), FC_WEIGHT, FcWeight(weight));
  FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
  FcPatternAddBool(pattern.get(), FC_SCALABLE, FcTrue);
  FcConfigSubstitute(config, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());

  FcResult result = FcResultNoMatch;
  TPattern match(FcFontMatch(config, pattern.get(), &result));
  FcChar8* file = nullptr;
  if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
    throw EOutOfResources(Format("No installed font can stand in for \"%s\".", face.c_str()));

  TFontFile out;
  out.Path = reinterpret_cast<const char*>(file);
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &out.Index);
  FcChar8* family = nullptr;
  if (FcPatternGetString(match.get(), FC_FAMILY, 0, &family) == FcResultMatch)
    out.Family = reinterpret_cast<const char*>(family);
  int gotWeight = FC_WEIGHT_REGULAR;
  int gotSlant = FC_SLANT_ROMAN;
  FcPatternGetInteger(match.get(), FC_WEIGHT, 0, &gotWeight);
  FcPatternGetInteger(match.get(), FC_SLANT, 0, &gotSlant);
  // fontconfig's own synthesis rules may already have marked the match: they ask for
  // emboldening or a shear and report the style as asked.
  FcBool embolden = FcFalse;
  FcPatternGetBool(match.get(), FC_EMBOLDEN, 0, &embolden);
  FcMatrix* shear = nullptr;
  const bool sheared = FcPatternGetMatrix(match.get(), FC_MATRIX, 0, &shear) == FcResultMatch &&
                       shear && shear->xy != 0;
  out.SynthBold = weight >= 600 && (gotWeight < FC_WEIGHT_DEMIBOLD || embolden);
  out.SynthItalic = italic && (gotSlant == FC_SLANT_ROMAN || sheared);
  return out;
}
