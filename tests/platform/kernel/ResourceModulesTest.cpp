// The table of data-file modules: loading from files, ids, freeing and file errors.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/kernel/ResourceModules.h"
#include "tests/platform/base/TempDir.h"
#include "tests/platform/kernel/ModuleFixtures.h"

using namespace fixture;

namespace {

class ResourceModules : public TempDirTest {
 protected:
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before its path is handed to the loader.
  std::string Write(const std::string& name, const Bytes& bytes) {
    std::ofstream(PathOf(name), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return PathOf(name);
  }
};

TEST_F(ResourceModules, LoadFindFree) {
  std::string path = Write("a.dll", MakePe({{Ord(2), Str(u"X"), 0, {7, 8}}}));
  // Loading one path twice gives two independent ids, so freeing the first must leave the second
  // in place.
  std::uint32_t a = LoadResourceModule(path), b = LoadResourceModule(path);
  EXPECT_NE(a, b);
  EXPECT_TRUE(a & ResourceModuleIdBit);
  // Holds the image across the free below; the last read of its data depends on this reference.
  auto image = ResourceModuleImage(a);
  ASSERT_NE(nullptr, image);
  ASSERT_NE(nullptr, image->Find(TResourceId::FromOrdinal(2), TResourceId::FromText("x")));

  EXPECT_TRUE(FreeResourceModule(a));
  // An id is good for one free; a second one reports false.
  EXPECT_FALSE(FreeResourceModule(a));
  EXPECT_FALSE(IsResourceModule(a));
  EXPECT_EQ(nullptr, ResourceModuleImage(a));
  EXPECT_TRUE(IsResourceModule(b));
  // A holder keeps the resources readable after the module is freed.
  EXPECT_EQ(8, image->Data(image->Entries()[0])[1]);
  EXPECT_TRUE(FreeResourceModule(b));
  EXPECT_FALSE(FreeResourceModule(0));
}

TEST_F(ResourceModules, FileErrors) {
  try {
    LoadResourceModule(PathOf("missing.dll"));
    ADD_FAILURE() << "a missing file loaded";
  } catch (const EFOpenError& e) {
    // The message has to name the full path that failed.
    EXPECT_NE(std::string::npos, e.Message().find("Cannot open file \"" + PathOf("missing.dll") + "\"."));
  }
  // This file opens, so the error comes from its contents and has a different type from a missing
  // file's.
  EXPECT_THROW(LoadResourceModule(Write("text.dll", {'h', 'e', 'l', 'l', 'o'})), EInvalidImage);
}

}  // namespace
