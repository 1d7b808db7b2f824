// Parsing and range checks of shimmer-render's command line.
#include "tools/shimmer-render/RenderOptions.h"

#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

// Turns the argument vector into a TRenderOptions, or stops at the first problem with an
// ERenderError that carries the message for the user. ParseRenderOptions walks the arguments once
// from left to right, and the small parsers above it convert and range-check a single value each.
// Rules that involve several options are checked only after that walk, so the order of options on
// the command line does not matter to them. Help leaves the walk at once, and the two list
// requests skip the cross-checks because they need no pictures.
const char* const RenderUsage =
    "usage: shimmer-render OLD NEW -e EFFECT [-t MS] [-r RESOLUTION] [-n TILES]\n"
    "         [--rotation 0|90|180|270] [--mask FILE] [--seed N]\n"
    "         [--easing NAME | --bezier X1,Y1,X2,Y2] [--softness N] [--invert] [--reverse]\n"
    "         (--at PERCENT -o FILE.png | [-o DIR | --raw -] [--sheet FILE.png] [--apng FILE.png])\n"
    "       shimmer-render --list | --list-easings\n"
    "  -o DIR            every frame as DIR/frame-0001.png onward, 20 ms apart\n"
    "  --at PERCENT      the one frame at that percent\n"
    "  --raw -           raw BGRA frames on standard output\n"
    "  --sheet FILE.png  the frames at 0, 20, 40, 60, 80 and 100 percent side by side\n"
    "  --apng FILE.png   an animated PNG: the old picture, every frame, the new picture held\n"
    "  --seed N          seeds the random selection (0 to 4294967295, default 0)\n"
    "  --easing NAME     the progress curve (default linear; --list-easings shows the names)\n"
    "  --bezier X1,Y1,X2,Y2  a cubic Bezier progress curve: X in 0..1, Y in -5..5\n"
    "  --softness N      the bitmap animation's ramp widened by N percent of the grey range\n"
    "  --invert          the bitmap animation shows dark grey levels first\n"
    "  --reverse         the motion runs backwards, still from OLD to NEW\n";

namespace {

// Both bounds are inclusive, and option serves only to name the culprit in the message. strtol
// allows leading blanks and a sign, so "+5" passes as 5, while "5x" fails because end stops at the
// x.
int ParseInt(const String& option, const String& text, int low, int high) {
  char* end = nullptr;
  // strtol sets errno on overflow but does not clear it on success, so a value left by an earlier
  // call would look like an overflow here.
  errno = 0;
  const long value = std::strtol(text.c_str(), &end, 10);
  // Empty text needs its own test: strtol returns 0 for it with end already on the terminator,
  // which otherwise reads as a valid zero.
  if (text.empty() || *end != '\0' || errno == ERANGE) {
    throw ERenderError(option + " needs a whole number, not '" + text + "'");
  }
  if (value < low || value > high) {
    throw ERenderError(option + " must lie between " + std::to_string(low) + " and " + std::to_string(high) +
                       ", not " + text);
  }
  return static_cast<int>(value);
}

std::uint32_t ParseSeed(const String& text) {
  errno = 0;
  // strtoull accepts a minus sign and wraps the result, so with 64 bits "-18446744073709551615"
  // would come out as seed 1. Allowing digits only shuts out signs and blanks before the
  // conversion.
  const bool digitsOnly = !text.empty() && text.find_first_not_of("0123456789") == String::npos;
  const unsigned long long value = digitsOnly ? std::strtoull(text.c_str(), nullptr, 10) : 0;
  if (!digitsOnly || errno == ERANGE || value > 0xFFFFFFFFull) {
    throw ERenderError("--seed needs a whole number from 0 to 4294967295, not '" + text + "'");
  }
  return static_cast<std::uint32_t>(value);
}

// "BackOut", "keBackOut" or "back-out", in any letter case.
TQelFxEasing ParseEasing(const String& text) {
  String name;
  for (char c : text) {
    if (c != '-') name += c;
  }
  // Only a starting value: it is never returned unless a lookup has succeeded.
  TQelFxEasing easing = keLinear;
  if (FindFxEasing(name, easing) || FindFxEasing("ke" + name, easing)) return easing;
  throw ERenderError("unknown easing '" + text + "' (--list-easings shows the names)");
}

TQelFxBezierPoints ParseBezier(const String& text) {
  double v[4];
  const char* p = text.c_str();
  for (int i = 0; i < 4; ++i) {
    char* end = nullptr;
    errno = 0;
    v[i] = std::strtod(p, &end);
    const char expected = i < 3 ? ',' : '\0';
    // end == p means no number was read, as in "0.2,,0.5,1". strtod also accepts "inf" and "nan";
    // a NaN must be stopped here because every comparison in the range checks below would be false
    // for it.
    if (end == p || *end != expected || errno == ERANGE || !std::isfinite(v[i])) {
      throw ERenderError("--bezier needs four numbers X1,Y1,X2,Y2, not '" + text + "'");
    }
    // Steps over the comma. After the fourth number this points past the terminator, but the loop
    // ends before p is read again.
    p = end + 1;
  }
  // With both X values in 0..1 the curve's x never runs backwards, so each point in time has a
  // single progress value.
  if (v[0] < 0 || v[0] > 1 || v[2] < 0 || v[2] > 1) throw ERenderError("--bezier: X1 and X2 must lie between 0 and 1");
  if (std::fabs(v[1]) > 5 || std::fabs(v[3]) > 5) throw ERenderError("--bezier: Y1 and Y2 must lie between -5 and 5");
  return {v[0], v[1], v[2], v[3]};
}

}  // namespace

TRenderOptions ParseRenderOptions(int argc, char** argv) {
  TRenderOptions o;
  std::vector<String> files;
  // These record that an option was given, which the value alone cannot tell: an explicit
  // "--easing linear" equals the default.
  bool rawSeen = false, easingSeen = false, bezierSeen = false;
  for (int i = 1; i < argc; ++i) {
    const String arg = argv[i];
    // Takes the next argument whatever it looks like and moves i past it, so "--seed -5" hands
    // "-5" to ParseSeed instead of treating it as an option. A repeated option simply overwrites
    // the earlier value.
    auto value = [&]() -> String {
      if (i + 1 >= argc) throw ERenderError(arg + " needs a value");
      return argv[++i];
    };
    if (arg == "--help" || arg == "-h") {
      o.Help = true;
      return o;
    } else if (arg == "--list") {
      o.List = true;
    } else if (arg == "--list-easings") {
      o.ListEasings = true;
    } else if (arg == "--easing") {
      easingSeen = true;
      o.Easing = ParseEasing(value());
    } else if (arg == "--bezier") {
      bezierSeen = true;
      o.Bezier = ParseBezier(value());
    } else if (arg == "--softness") {
      o.Softness = ParseInt(arg, value(), 0, 100);
    } else if (arg == "--invert") {
      o.Invert = true;
    } else if (arg == "--reverse") {
      o.Reverse = true;
    } else if (arg == "-e") {
      o.Effect = value();
    } else if (arg == "-t") {
      o.Time = ParseInt(arg, value(), 50, 9000);
    } else if (arg == "-r") {
      o.Resolution = ParseInt(arg, value(), 1, 10);
    } else if (arg == "-n") {
      o.TileCount = ParseInt(arg, value(), 1, 20);
    } else if (arg == "--rotation") {
      const String v = value();
      const int degrees = ParseInt(arg, v, 0, 270);
      // The range check lets 45 through, and the remainder refuses it. What is stored is quarter
      // turns: 270 becomes 3.
      if (degrees % 90 != 0) throw ERenderError("--rotation must be 0, 90, 180 or 270, not " + v);
      o.Rotation = degrees / 90;
    } else if (arg == "--mask") {
      o.MaskFile = value();
    } else if (arg == "--at") {
      o.AtPercent = ParseInt(arg, value(), 0, 100);
    } else if (arg == "--raw") {
      // The "-" has to be consumed as a value here; left in the list it would reach the branch for
      // unknown options.
      if (value() != "-") throw ERenderError("--raw writes to standard output only: use --raw -");
      rawSeen = true;
    } else if (arg == "--seed") {
      o.Seed = ParseSeed(value());
    } else if (arg == "--sheet") {
      o.SheetFile = value();
    } else if (arg == "--apng") {
      o.ApngFile = value();
    } else if (arg == "-o") {
      o.Output = value();
    } else if (!arg.empty() && arg[0] == '-') {
      throw ERenderError("unknown option " + arg);
    } else {
      files.push_back(arg);
    }
  }
  o.Raw = rawSeen;
  if (o.List || o.ListEasings) return o;
  if (bezierSeen) {
    // --easing may accompany --bezier only when it names the cubic Bezier itself. Given without
    // --bezier, that easing keeps the default control points.
    if (easingSeen && o.Easing != keCubicBezier) throw ERenderError("--bezier is an easing of its own: drop --easing");
    o.Easing = keCubicBezier;
  }
  if (files.size() != 2) throw ERenderError("expected two picture files, OLD and NEW");
  o.OldFile = files[0];
  o.NewFile = files[1];
  if (o.Effect.empty()) throw ERenderError("no effect given (-e EFFECT; --list shows the names)");
  // --sheet and --apng remain allowed beside --raw, since they go to files of their own.
  if (o.Raw && (!o.Output.empty() || o.AtPercent >= 0)) throw ERenderError("--raw - takes neither -o nor --at");
  // 0 is a valid percent, so "given" is tested as >= 0 against the default of -1.
  if (o.AtPercent >= 0 && (!o.SheetFile.empty() || !o.ApngFile.empty())) {
    throw ERenderError("--at writes one frame: it takes neither --sheet nor --apng");
  }
  if (o.AtPercent >= 0 && o.Output.empty()) throw ERenderError("--at PERCENT needs -o FILE.png");
  if (!o.Raw && o.Output.empty() && o.SheetFile.empty() && o.ApngFile.empty()) {
    throw ERenderError("no output given (-o DIR, --at PERCENT -o FILE.png, --raw -, --sheet FILE.png or --apng FILE.png)");
  }
  return o;
}
