/*
 * Checks the splitting and changing of file names, which is done on the text alone, and then the
 * calls that create, find and delete real files and directories. The first part runs from a table
 * without touching the disk; the second works below the temporary directory of its fixture.
 */
#include "platform/base/Exceptions.h"
#include "platform/base/FileUtils.h"
#include "platform/base/Streams.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "TempDir.h"

TEST(FileUtils, FileNamesSplitAtTheLastDelimiterAndDot) {
  struct Case {
    const char* name;
    const char* path;
    const char* dir;
    const char* file;
    const char* ext;
  };
  // A dot in a directory name starts no extension, a leading dot does, and the root directory
  // keeps its slash where other directories lose theirs.
  const Case cases[] = {
      {"/a/b/c.txt", "/a/b/", "/a/b", "c.txt", ".txt"},
      {"c.tar.gz", "", "", "c.tar.gz", ".gz"},
      {"/a.d/file", "/a.d/", "/a.d", "file", ""},
      {"/top", "/", "/", "top", ""},
      {"dir/", "dir/", "dir", "", ""},
      {"x/.hidden", "x/", "x", ".hidden", ".hidden"},
      {"", "", "", "", ""},
  };
  for (const auto& tc : cases) {
    EXPECT_EQ(tc.path, ExtractFilePath(tc.name)) << tc.name;
    EXPECT_EQ(tc.dir, ExtractFileDir(tc.name)) << tc.name;
    EXPECT_EQ(tc.file, ExtractFileName(tc.name)) << tc.name;
    EXPECT_EQ(tc.ext, ExtractFileExt(tc.name)) << tc.name;
  }
  EXPECT_EQ("/a/b/c.bmp", ChangeFileExt("/a/b/c.txt", ".bmp"));
  EXPECT_EQ("/a.d/file.ini", ChangeFileExt("/a.d/file", ".ini"));
  // Only the last extension is replaced, and an empty one removes it together with its dot.
  EXPECT_EQ("x.tar", ChangeFileExt("x.tar.gz", ""));
  EXPECT_EQ("/a/", IncludeTrailingPathDelimiter("/a"));
  EXPECT_EQ("/a/", IncludeTrailingPathDelimiter("/a/"));
  EXPECT_EQ("/a", ExcludeTrailingPathDelimiter("/a/"));
  EXPECT_EQ("/a", ExcludeTrailingPathDelimiter("/a"));
}

class FileUtilsTest : public TempDirTest {};

TEST_F(FileUtilsTest, FilesAndDirectoriesAreToldApartCreatedAndDeleted) {
  String nested = PathOf("one/two/three");
  EXPECT_FALSE(DirectoryExists(nested));
  // The missing parents are created too, and a trailing slash is accepted.
  EXPECT_TRUE(ForceDirectories(nested + "/"));
  EXPECT_TRUE(DirectoryExists(nested));
  EXPECT_TRUE(ForceDirectories(nested));  // already there
  EXPECT_FALSE(FileExists(nested));

  String file = nested + "/f.txt";
  { TFileStream f(file, fmCreate); }
  EXPECT_TRUE(FileExists(file));
  EXPECT_FALSE(DirectoryExists(file));
  EXPECT_FALSE(ForceDirectories(file + "/below"));  // a file is in the way
  EXPECT_TRUE(DeleteFile(file));
  EXPECT_FALSE(FileExists(file));
  // Deleting a missing file is reported by the result, not by an exception.
  EXPECT_FALSE(DeleteFile(file));
  // An empty path throws, unlike a blocked one, which returned false above.
  EXPECT_THROW(ForceDirectories(""), EInOutError);
  EXPECT_EQ(std::filesystem::current_path().string(), GetCurrentDir());
}
