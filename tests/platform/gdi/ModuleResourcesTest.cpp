// Data-file modules through LoadLibraryEx, the resource calls, and the resource stream.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/gdi/Modules.h"
#include "platform/gdi/ResourceStream.h"
#include "tests/platform/base/TempDir.h"
#include "tests/platform/kernel/ModuleFixtures.h"

using namespace fixture;

namespace {

// Writes a small module with two bitmap resources into a temporary directory for each test, then
// loads it as a data file. The tests look resources up by name or number, read their bytes through
// the Win32 calls or TResourceStream, and free the module to see what stays valid. Resource
// handles go stale with the module, while an open stream can still be read.
class ModuleResources : public TempDirTest {
 protected:
  void SetUp() override {
    TempDirTest::SetUp();
    Path = PathOf("pictures.dll");
    Bytes pe = MakePe({{Ord(2), Str(u"Logo"), 0x409, {10, 20, 30}}, {Ord(2), Ord(5), 0, {1}}});
    // The temporary stream closes at the end of this statement, so the file is complete before a
    // test loads it.
    std::ofstream(Path, std::ios::binary)
        .write(reinterpret_cast<const char*>(pe.data()), std::streamsize(pe.size()));
  }
  std::string Path;
};

TEST_F(ModuleResources, FindLoadLockAndFree) {
  HMODULE m = LoadLibraryEx(Path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  ASSERT_TRUE(m);
  EXPECT_FALSE(LoadLibrary(Path.c_str()));  // only as a data file

  HRSRC logo = FindResource(m, "logo", RT_BITMAP);
  ASSERT_TRUE(logo);
  // RT_BITMAP is type 2, and names ignore case, so both lookups must yield the same handle.
  EXPECT_EQ(logo, FindResource(m, "LOGO", MAKEINTRESOURCE(2)));
  EXPECT_EQ(3u, SizeofResource(m, logo));
  HGLOBAL data = LoadResource(m, logo);
  ASSERT_TRUE(data);
  const BYTE* bytes = static_cast<const BYTE*>(LockResource(data));
  ASSERT_NE(nullptr, bytes);
  EXPECT_EQ(30, bytes[2]);
  // For FreeResource a result of FALSE means success.
  EXPECT_FALSE(FreeResource(data));

  HRSRC five = FindResource(m, MAKEINTRESOURCE(5), RT_BITMAP);
  EXPECT_TRUE(five);
  // A string of "#" and digits is the same as the numeric name.
  EXPECT_EQ(five, FindResource(m, "#5", RT_BITMAP));
  EXPECT_FALSE(FindResource(m, "logo", MAKEINTRESOURCE(3)));
  EXPECT_FALSE(FindResource(m, "other", RT_BITMAP));
  HMODULE builtIn = LoadLibrary("msimg32.dll");
  EXPECT_FALSE(FindResource(builtIn, "logo", RT_BITMAP));
  FreeLibrary(builtIn);

  EXPECT_TRUE(FreeLibrary(m));
  // The module was loaded once, so a second release has nothing left to free.
  EXPECT_FALSE(FreeLibrary(m));
  EXPECT_FALSE(LoadResource(m, logo));  // stale once the module is gone
  EXPECT_EQ(nullptr, LockResource(data));
  EXPECT_EQ(0u, SizeofResource(m, logo));
  EXPECT_FALSE(FindResource(m, "logo", RT_BITMAP));
}

TEST_F(ModuleResources, UnreadableFilesDoNotLoad) {
  EXPECT_FALSE(LoadLibraryEx(PathOf("none.dll").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
  std::ofstream(PathOf("junk.dll")) << "not a module";
  EXPECT_FALSE(LoadLibraryEx(PathOf("junk.dll").c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE));
}

TEST_F(ModuleResources, ResourceStreamReadsInPlaceAndOutlivesTheModule) {
  HMODULE m = LoadLibraryEx(Path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  TResourceStream s(m, "Logo", RT_BITMAP);
  FreeLibrary(m);
  EXPECT_EQ(3, s.Size());
  BYTE buf[8] = {};
  EXPECT_EQ(2, s.Read(buf, 2));
  // Three bytes in all: after two are read, a request for five gets the one that remains.
  EXPECT_EQ(1, s.Read(buf + 2, 5));
  EXPECT_EQ(0, s.Read(buf, 1));
  EXPECT_EQ(30, buf[2]);
  EXPECT_EQ(1, s.Seek(-2, soEnd));
  // The position is 1 here, and 1 - 10 would be negative, so it stops at 0.
  EXPECT_EQ(0, s.Seek(-10, soCurrent));
  // Adding the size 3 would overflow, so the position saturates at the largest value.
  EXPECT_EQ(INT64_MAX, s.Seek(INT64_MAX, soEnd));
  EXPECT_EQ(0, s.Read(buf, 1));
  EXPECT_THROW(s.Write(buf, 1), EWriteError);
  EXPECT_THROW(s.ReadBuffer(buf, 1), EReadError);
}

TEST_F(ModuleResources, ResourceStreamNotFound) {
  HMODULE m = LoadLibraryEx(Path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE);
  // Runs the callable and returns the text of the exception, so that each failing constructor fits
  // into one comparison.
  auto message = [](auto&& open) {
    try {
      open();
    } catch (const EResNotFound& e) {
      return e.Message();
    }
    return std::string("no error");
  };
  EXPECT_EQ("Resource Missing not found", message([&] { TResourceStream(m, "Missing", RT_BITMAP); }));
  EXPECT_EQ("Resource 9 not found", message([&] { TResourceStream(m, WORD(9), RT_BITMAP); }));
  EXPECT_EQ("Resource Logo not found", message([&] { TResourceStream(m, "Logo", MAKEINTRESOURCE(3)); }));
  FreeLibrary(m);
  // The freed handle gives the same error as a name that isn't there.
  EXPECT_EQ("Resource Logo not found", message([&] { TResourceStream(m, "Logo", RT_BITMAP); }));
  TResourceStream five(m = LoadLibraryEx(Path.c_str(), nullptr, LOAD_LIBRARY_AS_DATAFILE), WORD(5), RT_BITMAP);
  EXPECT_EQ(1, five.Size());
  FreeLibrary(m);
}

}  // namespace
