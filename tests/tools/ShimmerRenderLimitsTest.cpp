// shimmer-render on pictures it must refuse or cannot hold: a message and exit status 2,
// never a signal.
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/base/Streams.h"
#include "platform/vcl/BmpCodec.h"
#include "tests/platform/vcl/CodecFixtures.h"
#include "tests/tools/RenderedFiles.h"

namespace {

// Gives shimmer-render pictures it has to turn down and checks how it ends. One test passes files
// that Corpus finds below the folder named by SHIMMER_TEST_DATA, or below the current directory
// when that is unset; the other writes a large bitmap itself and caps the program's memory. Both
// demand exit code 2 exactly, so a run ended by a signal fails as well, and print the program's
// output with a failed check.
std::string Corpus(const std::string& name) {
  const char* data = std::getenv("SHIMMER_TEST_DATA");
  return std::string(data ? data : ".") + "/../../fuzz/corpus/" + name;
}

TEST_F(RenderTest, PicturesThatDeclareMoreThanTheirDataHoldsAreBadInput) {
  for (const char* name : {"PngReader/hostile-1bit-16384.png", "BmpReader/hostile-rle8-16384.bmp",
                           "JpegReader/hostile-stretched-16384.jpg", "IcoReader/hostile-png-16384.ico"}) {
    const TToolResult r = RunTool(Quoted(SHIMMER_RENDER_PROGRAM) + " " + Quoted(Corpus(name)) + " " +
                                  Quoted(DemoPicture("image-2.jpg")) + " -e Fade --at 50 -o " +
                                  Quoted(File("out.png")));
    EXPECT_EQ(r.ExitCode, 2) << name << ": " << r.Output;
    EXPECT_NE(r.Output.find("is too large for its"), std::string::npos) << name << ": " << r.Output;
  }
}

TEST_F(RenderTest, APictureBeyondTheMemoryLimitIsAMessageAndStatusTwo) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "AddressSanitizer ends the program itself when an allocation fails";
#endif
  // 6000x6000 at 8 bits: 36 MB of file, 144 MB for each 32-bit copy the renderer makes.
  const std::vector<std::uint8_t> bmp = WriteBmp(codec_fixtures::Pattern(6000, 6000, 8));
  {
    // The block ends the stream's life here, so the file is complete before the program opens it.
    TFileStream out(File("big.bmp"), fmCreate);
    out.WriteBuffer(bmp.data(), std::int64_t(bmp.size()));
  }
  // The limits are in kilobytes of address space and hold only for the shell that RunTool starts,
  // not for the test. About 205 MB has room for the file and at most one 144 MB copy, about 410 MB
  // for at most two, so the allocation fails at different stages.
  for (const char* limitKb : {"200000", "400000"}) {
    const TToolResult r = RunTool(std::string("ulimit -v ") + limitKb + "; " + Quoted(SHIMMER_RENDER_PROGRAM) +
                                  " " + Quoted(File("big.bmp")) + " " + Quoted(DemoPicture("image-2.jpg")) +
                                  " -e Fade --at 50 -o " + Quoted(File("out.png")));
    EXPECT_EQ(r.ExitCode, 2) << limitKb << ": " << r.Output;
    // Which message appears depends on the allocation that fails first, so one of the three is
    // enough.
    EXPECT_TRUE(r.Output.find("Out of memory") != std::string::npos ||
                r.Output.find("Out of system resources") != std::string::npos ||
                r.Output.find("Can't allocate the DIB handle") != std::string::npos)
        << limitKb << ": " << r.Output;
  }
}

}  // namespace
