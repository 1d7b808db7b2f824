/*
 * Checks that RunProgramMain passes the body's own status through, or turns what it throws into
 * one line on standard error, prefixed with the program name, and returns the given failure
 * status. A death test covers the case where unwinding is impossible.
 */
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "platform/base/Exceptions.h"
#include "platform/base/ProgramMain.h"

namespace {

TEST(ProgramMain, EveryExceptionBecomesAMessageAndTheFailureStatus) {
  struct TCase {
    std::function<int()> Body;
    const char* Line;
  };
  const TCase cases[] = {
      {[]() -> int { throw EInvalidGraphic("PNG image is not valid: no PNG signature"); },
       "render: PNG image is not valid: no PNG signature\n"},
      {[]() -> int { throw std::bad_alloc(); }, "render: Out of memory\n"},
      {[]() -> int { throw 7; }, "render: unknown failure\n"},
  };
  for (const TCase& c : cases) {
    // Capture starts anew for each row, so a row is compared with its own output alone.
    testing::internal::CaptureStderr();
    EXPECT_EQ(RunProgramMain("render", c.Body, 2), 2);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), c.Line);
  }
  EXPECT_EQ(RunProgramMain("render", [] { return 5; }, 2), 5);
}

// An exception thrown where it cannot unwind would end the program with an abort signal.
TEST(ProgramMainDeathTest, AnExceptionThatCannotUnwindExitsWithTheStatus) {
  struct TThrowsOnDestruction {
    // Destructors are noexcept by default, so noexcept(false) is needed to let this one throw.
    ~TThrowsOnDestruction() noexcept(false) { throw EOutOfMemory("Can't allocate the DIB handle"); }
  };
  auto body = []() noexcept {
    try {
      // Leaving the block with the first exception destroys this object, which throws again during
      // unwinding. That calls std::terminate, so the catch-all is never entered.
      TThrowsOnDestruction inner;
      throw std::runtime_error("first");
    } catch (...) {
    }
    return 0;
  };
  EXPECT_EXIT(RunProgramMain("render", body, 2), testing::ExitedWithCode(2),
              "render: Can't allocate the DIB handle");
}

}  // namespace
