/*
 * Checks listing a folder, reading a file whole, and replacing or copying one atomically. A write
 * goes to a temporary beside the target, which is then renamed over it, so the target holds either
 * the old content or the new. The tests therefore look at the folder listing as well as the
 * content: a temporary left behind would appear there. A missing source is an ordinary result,
 * while one that exists but cannot be read throws IoError.
 */
#include "core/Files.h"

#include <gtest/gtest.h>

#include "core/Errors.h"
#include "core/TempDir.h"

namespace vyk::core {
namespace {

TEST(FilesTest, ListsMatchesInUpperCaseOrder) {
    test::TempDir dir;
    for (const char* name : {"b.lng", "A.lng", "_x.lng", "a_.LNG", "note.txt"})
        dir.Write(name, "");
    std::filesystem::create_directory(dir / "c.lng");
    // Names compare as if in upper case, where "_" comes after "Z": "_x.lng" is last, though in
    // lower case it would be first. "." comes before "_", so "A.lng" precedes "a_.LNG". The last
    // argument, when true, leaves out folders such as "c.lng".
    EXPECT_EQ(ListFolder(dir.Path(), "*.lng", false),
              (std::vector<std::string>{"A.lng", "a_.LNG", "b.lng", "c.lng", "_x.lng"}));
    EXPECT_EQ(ListFolder(dir.Path(), "*.lng", true),
              (std::vector<std::string>{"A.lng", "a_.LNG", "b.lng", "_x.lng"}));
    // "?" takes exactly one character and "*" may take none, so "a_.LNG" matches; "_x.lng" does
    // not, as its second character is no "_".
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
    // A missing source gives false and must not empty or remove the target.
    EXPECT_FALSE(CopyFileAtomically(dir / "nothing", dir / "f.txt"));
    EXPECT_EQ(dir.Read("f.txt"), "old");
}

TEST(FilesTest, OnlyAMissingFileReadsAsNothing) {
    test::TempDir dir;
    EXPECT_EQ(ReadFileBytes(dir / "missing"), std::nullopt);
    std::filesystem::create_directory(dir / "folder");
    // This file opens, but reading at its start fails because address 0 of the process is not
    // mapped. That gives a read error after a successful open.
    std::filesystem::create_symlink("/proc/self/mem", dir / "io-error");
    for (const char* name : {"folder", "io-error"}) {
        try {
            ReadFileBytes(dir / name);
            ADD_FAILURE() << name;
        } catch (const IoError& error) {
            EXPECT_NE(std::string(error.what()).find((dir / name).string()), std::string::npos)
                << error.what();
        }
    }
    EXPECT_THROW(CopyFileAtomically(dir / "folder", dir / "copy"), IoError);
    EXPECT_FALSE(std::filesystem::exists(dir / "copy"));
}

TEST(FilesTest, WriteGoesThroughASymbolicLinkAndKeepsPermissions) {
    test::TempDir dir;
    std::filesystem::create_directory(dir / "real");
    dir.Write("real/f.ini", "old");
    // 0640 differs from the 0600 or 0644 a new file commonly gets, so the test fails if the
    // permissions of the old file are not carried over.
    std::filesystem::permissions(dir / "real/f.ini", std::filesystem::perms(0640));
    // The target is relative and counts from the folder of the link, not from the working
    // directory. Renaming onto the link itself would replace the link and leave real/f.ini old.
    std::filesystem::create_symlink("real/f.ini", dir / "link.ini");
    WriteFileAtomically(dir / "link.ini", "new");
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.ini"));
    EXPECT_EQ(dir.Read("real/f.ini"), "new");
    EXPECT_EQ(std::filesystem::status(dir / "real/f.ini").permissions(), std::filesystem::perms(0640));
    // A link to a file not there yet makes that file.
    std::filesystem::create_symlink("real/later.ini", dir / "dangling.ini");
    WriteFileAtomically(dir / "dangling.ini", "first");
    EXPECT_EQ(dir.Read("real/later.ini"), "first");
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "dangling.ini"));
}

TEST(FilesTest, WriteRemovesTemporariesLeftByInterruptedWritesOfTheSameFile) {
    test::TempDir dir;
    dir.Write("f.txt", "old");
    // Only names made of this file's name, the marker and six characters are removed. "notmine"
    // has seven, and the ".g.txt" temporary may belong to a write still under way.
    dir.Write(".f.txt.vyk-tmp-a1B2c3", "interrupted");
    dir.Write(".f.txt.vyk-tmp-zzzzzz", "interrupted");
    dir.Write(".g.txt.vyk-tmp-a1B2c3", "another file's");
    dir.Write(".f.txt.vyk-tmp-notmine", "not of the temporary form");
    WriteFileAtomically(dir / "f.txt", "new");
    EXPECT_EQ(ListFolder(dir.Path(), "*", false),
              (std::vector<std::string>{".f.txt.vyk-tmp-notmine", ".g.txt.vyk-tmp-a1B2c3", "f.txt"}));
    EXPECT_EQ(dir.Read("f.txt"), "new");
}

}  // namespace
}  // namespace vyk::core
