// shimmer-render's animated PNGs, contact sheets and random seed, checked against the frames
// it writes one by one, and its answers to a wrong command line.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <regex>

#include "tests/tools/ApngRead.h"
#include "tests/tools/RenderedFiles.h"

namespace {

namespace fs = std::filesystem;

// Renders the same transition in more than one way and compares the results pixel by pixel. Single
// frames, written as a numbered series or with --at, serve as the reference for the animated PNG,
// the contact sheet, the random choice and the easings. The remaining tests read the program's
// text output and exit code, and count directory entries to show that a refused run wrote nothing.
// Frame has to build the same names as the program, numbered from 1.
std::string Frame(const fs::path& dir, int n) {
  char name[32];
  std::snprintf(name, sizeof name, "frame-%04d.png", n);
  return (dir / name).string();
}

// Counts every entry, whatever its name or kind, so 0 means the directory is empty and a frames
// folder must hold nothing but frames.
int FrameFiles(const fs::path& dir) {
  return static_cast<int>(std::count_if(fs::directory_iterator(dir), {}, [](const auto&) { return true; }));
}

TEST_F(RenderTest, TheAnimatedPngShowsTheOldPictureThenEveryFrameOfTheRun) {
  // A true flag demands at least one such frame in the run; false means the property is not
  // checked, not that it must be absent.
  struct TCase {
    const char* Arguments;
    bool SomeFrameOnlyAPart, SomeFrameOver;
  } cases[] = {
      {"-e '[ FADE ] - SlideDown'", true, false},  // a hard edge: only the rows it passes change
      {"-e Pixel", false, true},                   // scattered cells: the rest stays see-through
      {"-e Push", false, false},                   // a manual effect
      {"-e Interlace -n 2", false, false},         // a cell map, in tiles
      {"-e Bitmap --mask '" SHIMMER_DEMO_PICTURES "/animation.bmp' --rotation 90", false, false},
  };
  // The frame at 0 percent is the old picture as the program itself writes it, which makes it the
  // reference for the animation's first frame.
  ASSERT_EQ(0, Render("-e Fade --at 0 -o " + Quoted(File("old.png"))).ExitCode);
  const TRgbaPicture old = ReadPngRgba(File("old.png"));
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Arguments);
    const fs::path frames = FDir / "frames";
    // The folder is shared by all cases, and files left from the case before would be counted as
    // frames of this one.
    fs::remove_all(frames);
    const TToolResult r = Render(std::string(c.Arguments) + " -o " + Quoted(frames.string()) + " --apng " +
                                 Quoted(File("run.png")));
    ASSERT_EQ(0, r.ExitCode) << r.Output;
    TApng apng;
    ASSERT_NO_THROW(apng = ReadApng(File("run.png")));
    const int count = FrameFiles(frames);
    // One more than the files, for the old picture in front. The exact count also means that no
    // frame of these runs was merged into its neighbour.
    ASSERT_EQ(count + 1, static_cast<int>(apng.Frames.size()));
    EXPECT_EQ(0, apng.Plays);
    EXPECT_EQ(old.Pixels, apng.Frames[0].Canvas);
    EXPECT_EQ(500, apng.Frames[0].DelayMs);
    bool part = false, over = false;
    for (int i = 1; i <= count; ++i) {
      const TApngFrame& f = apng.Frames[static_cast<std::size_t>(i)];
      // Canvas is the whole picture after the frame has been applied, so it must equal the written
      // file even where the frame stores only a part. File i belongs to animation frame i because
      // index 0 is the old picture.
      ASSERT_EQ(ReadPngRgba(Frame(frames, i)).Pixels, f.Canvas) << "frame " << i;
      // Frames last 20 ms, but the last one stays for a second.
      EXPECT_EQ(i < count ? 20 : 1000, f.DelayMs) << "frame " << i;
      part |= f.Width * f.Height < apng.Width * apng.Height;
      over |= f.Over;
    }
    if (c.SomeFrameOnlyAPart) {
      EXPECT_TRUE(part);
    }
    if (c.SomeFrameOver) {
      EXPECT_TRUE(over);
    }
  }
}

TEST_F(RenderTest, FramesThatChangeNothingLengthenTheFrameBefore) {
  // At 2 seconds a frame moves the edge by less than a row now and then.
  const TToolResult r = Render("-e '[ FADE ] - SlideDown' -t 2000 -o " + Quoted(File("frames")) + " --apng " +
                               Quoted(File("run.png")));
  ASSERT_EQ(0, r.ExitCode) << r.Output;
  const TApng apng = ReadApng(File("run.png"));
  const int count = FrameFiles(FDir / "frames");
  // Strictly fewer than the files plus the old picture, so at least one frame was merged.
  EXPECT_LT(static_cast<int>(apng.Frames.size()), count + 1);
  int total = 0;
  for (const TApngFrame& f : apng.Frames) total += f.DelayMs;
  // Merging must not shorten the run: the delay of a dropped frame goes to the one before. With
  // 100 files the sum is 500 + 20 * 99 + 1000 = 3480 ms.
  EXPECT_EQ(500 + 20 * (count - 1) + 1000, total);
  EXPECT_EQ(ReadPngRgba(Frame(FDir / "frames", count)).Pixels, apng.Frames.back().Canvas);
}

// Where the frame lies in the sheet, searched from the left edge given; -1 when it is not there.
int FindInSheet(const TRgbaPicture& sheet, const TRgbaPicture& frame, int fromX, int& top) {
  auto at = [](const TRgbaPicture& p, int x, int y) { return &p.Pixels[(std::size_t(y) * p.Width + x) * 4]; };
  // Rows are the outer loop, so the topmost match wins and the leftmost within its row. A frame
  // larger than the sheet gives no position to try.
  for (int y = 0; y + frame.Height <= sheet.Height; ++y) {
    for (int x = fromX; x + frame.Width <= sheet.Width; ++x) {
      bool same = true;
      for (int row = 0; row < frame.Height && same; ++row) {
        // All four channels have to agree, alpha included; the first row that differs ends the
        // comparison at this position.
        same = std::equal(at(frame, 0, row), at(frame, 0, row) + frame.Width * 4, at(sheet, x, y + row));
      }
      // top is written only on a match and keeps the caller's value otherwise.
      if (same) {
        top = y;
        return x;
      }
    }
  }
  return -1;
}

TEST_F(RenderTest, TheSheetShowsTheFramesAtEveryTwentyPercentFromLeftToRight) {
  ASSERT_EQ(0, Render("-e CircleSlideOut --sheet " + Quoted(File("sheet.png"))).ExitCode);
  const TRgbaPicture sheet = ReadPngRgba(File("sheet.png"));
  int left = 0, firstTop = -1;
  for (int percent = 0; percent <= 100; percent += 20) {
    SCOPED_TRACE(percent);
    const std::string at = File("at" + std::to_string(percent) + ".png");
    ASSERT_EQ(0, Render("-e CircleSlideOut --at " + std::to_string(percent) + " -o " + Quoted(at)).ExitCode);
    const TRgbaPicture frame = ReadPngRgba(at);
    int top = -1;
    // Searching from the right edge of the previous frame proves the order and keeps two frames
    // that look alike from matching the same place.
    const int x = FindInSheet(sheet, frame, left, top);
    ASSERT_GE(x, left);
    // The first frame sets the row on which the other five must lie.
    if (firstTop < 0) firstTop = top;
    EXPECT_EQ(firstTop, top);
    EXPECT_GT(top, 0) << "the name goes above the frames";
    left = x + frame.Width;
  }
  // Strictly less: some of the sheet remains to the right of the last frame.
  EXPECT_LT(left, sheet.Width);
}

TEST_F(RenderTest, TheSeedChoosesWhatTheRandomSelectionPicks) {
  // Returns the effect name the program reports for the seed, or an empty string when the line is
  // missing.
  auto pick = [&](const std::string& seed, const std::string& out) {
    const TToolResult r = Render("-e Random --seed " + seed + " --at 50 -o " + Quoted(File(out)));
    EXPECT_EQ(0, r.ExitCode) << r.Output;
    std::smatch m;
    EXPECT_TRUE(std::regex_search(r.Output, m, std::regex("seed " + seed + " picks (.*)\n"))) << r.Output;
    return m.size() > 1 ? m[1].str() : std::string();
  };
  const std::string first = pick("0", "a.png"), seven = pick("7", "b.png"), again = pick("7", "c.png");
  // Different seeds may well pick the same effect, so this check relies on 0 and 7 being a pair
  // that does not.
  EXPECT_NE(first, seven);
  EXPECT_EQ(seven, again);
  // Asking for the picked effect by name must give the same frame as the seeded run did. The name
  // is quoted because effect names can hold spaces and brackets.
  ASSERT_EQ(0, Render("-e " + Quoted(seven) + " --at 50 -o " + Quoted(File("named.png"))).ExitCode);
  EXPECT_EQ(ReadPngRgba(File("named.png")).Pixels, ReadPngRgba(File("b.png")).Pixels);
  // Without --seed the selection is seeded 0.
  const TToolResult unseeded = Render("-e Random --at 50 -o " + Quoted(File("d.png")));
  EXPECT_NE(std::string::npos, unseeded.Output.find("seed 0 picks " + first)) << unseeded.Output;
}

TEST_F(RenderTest, AWrongCommandLineIsNamedAndWritesNothing) {
  const std::string sheet = Quoted(File("sheet.png"));
  struct TCase {
    std::string Arguments, Message;
  } cases[] = {
      {"-e Fade --seed -1 --sheet " + sheet, "--seed needs a whole number from 0 to 4294967295, not '-1'"},
      {"-e Fade --seed 4294967296 --sheet " + sheet, "not '4294967296'"},
      {"-e Fade --seed 12x --sheet " + sheet, "not '12x'"},
      {"-e Fade --at 50 -o x.png --sheet " + sheet, "--at writes one frame: it takes neither --sheet nor --apng"},
      {"-e Fade --at 50 --apng " + sheet, "--at writes one frame"},
      {"-e Fade", "no output given"},
      {"-e Fade --sheet", "--sheet needs a value"},
      {"-e Nothing --sheet " + sheet, "unknown effect 'Nothing'"},
      {"-e Fade --easing wobble --sheet " + sheet, "unknown easing 'wobble' (--list-easings shows the names)"},
      {"-e Fade --bezier 1.5,0,0.5,1 --sheet " + sheet, "--bezier: X1 and X2 must lie between 0 and 1"},
      {"-e Fade --bezier 0.5,0,0.5,9 --sheet " + sheet, "--bezier: Y1 and Y2 must lie between -5 and 5"},
      {"-e Fade --bezier 0.5,0,0.5 --sheet " + sheet, "--bezier needs four numbers X1,Y1,X2,Y2, not '0.5,0,0.5'"},
      {"-e Fade --bezier 0.5,0,0.5,1x --sheet " + sheet, "not '0.5,0,0.5,1x'"},
      {"-e Fade --bezier 0,0,1,1 --easing BackIn --sheet " + sheet, "--bezier is an easing of its own"},
      {"-e Fade --softness 101 --sheet " + sheet, "--softness must lie between 0 and 100, not 101"},
  };
  // The directory must be empty after each case, so every case also starts from an empty one.
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Arguments);
    const TToolResult r = Render(c.Arguments);
    EXPECT_EQ(2, r.ExitCode);
    EXPECT_NE(std::string::npos, r.Output.find(c.Message)) << r.Output;
    EXPECT_EQ(0, FrameFiles(FDir));
  }
}

TEST_F(RenderTest, EasingAndReverseChangeWhichFrameAPercentShows) {
  auto at = [&](const std::string& arguments, const std::string& out) {
    const TToolResult r = Render("-e CircleSlideOut " + arguments + " -o " + Quoted(File(out)));
    EXPECT_EQ(0, r.ExitCode) << r.Output;
    return ReadPngRgba(File(out)).Pixels;
  };
  // Quadratic in reaches a quarter at half the time; a straight Bezier curve is linear.
  EXPECT_EQ(at("--at 25", "linear25.png"), at("--easing quadratic-in --at 50", "eased50.png"));
  // Both control points lie on the diagonal from 0,0 to 1,1, which makes the curve a straight
  // line.
  EXPECT_EQ(at("--at 40", "linear40.png"), at("--bezier 0.3,0.3,0.7,0.7 --at 40", "bezier40.png"));
  EXPECT_NE(at("--at 50", "linear50.png"), at("--easing keBackOut --at 50", "back50.png"));
  // Backwards, 30 percent shows the effect at 70 percent from the new picture to the old one.
  const std::string exchanged = File("exchanged.png");
  // Render fixes the order of the two pictures, so the exchanged run builds its own command line.
  const TToolResult r = RunTool(Quoted(SHIMMER_RENDER_PROGRAM) + " " + Quoted(DemoPicture("image-2.jpg")) + " " +
                                Quoted(DemoPicture("image-1.jpg")) + " -e CircleSlideOut --at 70 -o " + Quoted(exchanged));
  ASSERT_EQ(0, r.ExitCode) << r.Output;
  EXPECT_EQ(ReadPngRgba(exchanged).Pixels, at("--reverse --at 30", "reverse30.png"));
}

TEST_F(RenderTest, ListEasingsNamesEveryCurve) {
  const TToolResult r = RunTool(Quoted(SHIMMER_RENDER_PROGRAM) + " --list-easings");
  EXPECT_EQ(0, r.ExitCode);
  // Position 0 means the output begins with these names, with no heading before them.
  EXPECT_EQ(0u, r.Output.find("keLinear\nkeQuadraticIn\n")) << r.Output;
  EXPECT_NE(std::string::npos, r.Output.find("\nkeElasticInOut\n"));
  // One line for each curve, so a new easing changes this number.
  EXPECT_EQ(23, std::count(r.Output.begin(), r.Output.end(), '\n'));
}

TEST_F(RenderTest, AFileThatCannotBeMadeIsNamedAndLeavesNoPart) {
  for (const char* option : {"--sheet", "--apng"}) {
    SCOPED_TRACE(option);
    // The folder "missing" does not exist, and the count of 0 below shows that the program does
    // not create it either.
    const std::string target = File("missing/out.png");
    const TToolResult r = Render(std::string("-e Fade ") + option + " " + Quoted(target));
    EXPECT_EQ(2, r.ExitCode);
    EXPECT_NE(std::string::npos, r.Output.find("cannot write " + target)) << r.Output;
    EXPECT_EQ(0, FrameFiles(FDir));
  }
}

TEST_F(RenderTest, HelpListsTheNewOptionsAndTheDefaultSeed) {
  const TToolResult r = RunTool(Quoted(SHIMMER_RENDER_PROGRAM) + " --help");
  EXPECT_EQ(0, r.ExitCode);
  // "default 0" is the promise that the unseeded run in the random selection test checks.
  for (const char* text : {"--sheet FILE.png", "--apng FILE.png", "--seed N", "default 0", "--easing NAME",
                           "--bezier X1,Y1,X2,Y2", "--softness N", "--invert", "--reverse", "--list-easings"}) {
    EXPECT_NE(std::string::npos, r.Output.find(text)) << text;
  }
}

}  // namespace
