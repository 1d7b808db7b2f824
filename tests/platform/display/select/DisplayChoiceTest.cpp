// Choosing the display: what SHIMMER_DISPLAY and DISPLAY ask for, the choices refused with a
// clear message, and the two programs started with a refused choice.
#include <gtest/gtest.h>

#include <string>

#include "platform/base/Exceptions.h"
#include "platform/display/select/DisplaySelect.h"
#include "tests/tools/ToolRun.h"

namespace {

TEST(DisplayChoice, VariablesPickTheBackend) {
  // A null pointer stands for an unset variable and "" for one set to nothing; the choice treats
  // both alike. A forced name wins over DISPLAY.
  struct {
    const char* Forced;
    const char* Display;
    TDisplayChoice Chosen;
  } cases[] = {
      {nullptr, nullptr, dcHeadless}, {nullptr, "", dcHeadless},     {nullptr, ":0", dcX11},
      {"", ":0", dcX11},              {"headless", ":0", dcHeadless}, {"headless", nullptr, dcHeadless},
      {"x11", ":0", dcX11},
  };
  for (const auto& c : cases) {
    // A null pointer cannot be streamed as text, so the failure message prints "-" for it.
    EXPECT_EQ(ChooseDisplay(c.Forced, c.Display), c.Chosen)
        << (c.Forced ? c.Forced : "-") << " " << (c.Display ? c.Display : "-");
  }
}

// The names are case-sensitive: "X11" is refused as unknown, while "x11" is known and fails only
// for want of DISPLAY.
TEST(DisplayChoice, RefusedChoicesSayWhy) {
  struct {
    const char* Forced;
    const char* Display;
    const char* Message;
  } cases[] = {
      {"vga", ":0", "SHIMMER_DISPLAY='vga' names no display backend (x11 or headless)"},
      {"X11", nullptr, "SHIMMER_DISPLAY='X11' names no display backend (x11 or headless)"},
      {"x11", nullptr, "SHIMMER_DISPLAY=x11 needs an X server, but DISPLAY is not set"},
      {"x11", "", "SHIMMER_DISPLAY=x11 needs an X server, but DISPLAY is not set"},
  };
  for (const auto& c : cases) {
    try {
      ChooseDisplay(c.Forced, c.Display);
      // Reached only if nothing was thrown.
      ADD_FAILURE() << "accepted " << c.Forced;
    } catch (const EInvalidOperation& e) {
      EXPECT_EQ(e.Message(), c.Message);
    }
  }
}

// Each program, started with a display it cannot have, prints one line and ends with status 1.
TEST(DisplayChoice, ProgramsRefuseADisplayTheyCannotHaveInOneLine) {
  const std::string unreachable =
      "Cannot open the X display :99999 (SHIMMER_DISPLAY=headless runs without an X server)";
  // env -u removes a variable inherited from the caller, so that the test's own surroundings do
  // not decide the outcome.
  struct {
    const char* Environment;
    std::string Message;
  } cases[] = {
      {"env -u SHIMMER_DISPLAY DISPLAY=:99999", unreachable},
      {"env SHIMMER_DISPLAY=x11 DISPLAY=:99999", unreachable},
      {"env -u DISPLAY SHIMMER_DISPLAY=x11", "SHIMMER_DISPLAY=x11 needs an X server, but DISPLAY is not set"},
      {"env SHIMMER_DISPLAY=vga", "SHIMMER_DISPLAY='vga' names no display backend (x11 or headless)"},
  };
  for (const char* program : {SHIMMER_SHOWCASE, SHIMMER_RUNTIME_EXAMPLES}) {
    // Keeps what follows the last slash. Without a slash, npos + 1 wraps to 0 and the whole string
    // stays.
    const std::string name = std::string(program).substr(std::string(program).rfind('/') + 1);
    for (const auto& c : cases) {
      // A program that starts after all is ended after 20 seconds with timeout's own status 124,
      // which fails the check for 1 instead of hanging the test.
      const TToolResult run = RunTool("timeout 20 " + std::string(c.Environment) + " " + Quoted(program));
      EXPECT_EQ(run.ExitCode, 1) << name << " under " << c.Environment;
      // Compares the whole output, so one extra line fails too.
      EXPECT_EQ(run.Output, name + ": " + c.Message + "\n") << c.Environment;
    }
  }
}

}  // namespace
