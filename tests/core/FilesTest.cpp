#include "core/Files.h"

#include <gtest/gtest.h>

#include "core/Errors.h"
#include "core/TempDir.h"

namespace vyk {
namespace {

TEST(FilesTest, ListsMatchesInUpperCaseOrder) {
    test::TempDir dir;
    for (const char* name : {"b.lng", "A.lng", "_x.lng", "a_.LNG", "note.txt"})
        dir.Write(name, "");
    std::filesystem::create_directory(dir / "c.lng");
    EXPECT_EQ(ListFolder(dir.Path(), "*.lng", false),
              (std::vector<std::string>{"A.lng", "a_.LNG", "b.lng", "c.lng", "_x.lng"}));
    EXPECT_EQ(ListFolder(dir.Path(), "*.lng", true),
              (std::vector<std::string>{"A.lng", "a_.LNG", "b.lng", "_x.lng"}));
    EXPECT_EQ(ListFolder(dir.Path(), "?_*.lng", true), (std::vector<std::string>{"a_.LNG"}));
}

TEST(FilesTest, AtomicWriteReplacesTheWholeFile) {
    test::TempDir dir;
    dir.Write("f.txt", "old content that is longer");
    WriteFileAtomically(dir / "f.txt", "new");
    EXPECT_EQ(dir.Read("f.txt"), "new");
    EXPECT_EQ(ListFolder(dir.Path(), "*", false), std::vector<std::string>{"f.txt"});  // no temporary left
}

TEST(FilesTest, FailedWriteThrowsAndLeavesTheOldFileWhole) {
    test::TempDir dir;
    dir.Write("f.txt", "old");
    // A folder in the way of the rename makes the write fail after the temporary was written.
    std::filesystem::create_directory(dir / "busy");
    dir.Write("busy/inside", "x");
    EXPECT_THROW(WriteFileAtomically(dir / "busy", "new"), IoError);
    EXPECT_THROW(WriteFileAtomically(dir / "missing" / "f.txt", "new"), IoError);
    EXPECT_EQ(dir.Read("f.txt"), "old");
    EXPECT_EQ(ListFolder(dir.Path(), "*", false), (std::vector<std::string>{"busy", "f.txt"}));
    EXPECT_FALSE(CopyFileAtomically(dir / "nothing", dir / "f.txt"));
    EXPECT_EQ(dir.Read("f.txt"), "old");
}

}  // namespace
}  // namespace vyk
