/*
 * Checks IniFile by writing raw bytes and reading values, or by writing values and comparing the
 * raw bytes. The object keeps no content between calls: a read looks at the file on disk, and a
 * write reads the file, changes or adds one line and puts the rest back. Sections and keys are
 * found without regard to case or outer blanks. Text goes in and out as UTF-8, while the file
 * itself may be Windows-1252 or UTF-8. What could not be read back is refused with
 * std::invalid_argument, and an unreadable file gives IoError.
 */
#include "core/IniFile.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <stdexcept>

#include "core/Errors.h"
#include "core/TempDir.h"

namespace vyk::core {
namespace {

class IniFileTest : public testing::Test {
  protected:
    // Must stay declared before ini, whose initializer uses it; members are built in the order of
    // declaration. Every test gets a new folder, in which t.ini does not exist yet.
    test::TempDir dir;
    IniFile ini{dir / "t.ini"};
};

TEST_F(IniFileTest, ReadsValuesByTheFileRules) {
    dir.Write("t.ini",
              "; comment\r\n"
              "[other]\r\n"
              "key=wrong section\r\n"
              "[sEcTiOn]\r\n"
              "  kEy  =  spaced value  \r\n"
              "double=\"  quoted  \"\n"
              "single='x'\n"
              "mixed=\"x'\n"
              "lone=\"\n"
              "equals=a=b\n"
              "empty=\n"
              "dup=first\n"
              "dup=second\n");
    // Blanks around key and value go, but blanks inside quotes stay. One pair of equal quotes is
    // removed; an unequal pair or a lone quote is part of the value. The first "=" ends the key,
    // so "equals=a=b" gives "a=b", and of two equal keys the first counts. The key in [other] must
    // not be found.
    const std::pair<const char*, const char*> cases[] = {
        {"KEY", "spaced value"}, {"double", "  quoted  "}, {"single", "x"}, {"mixed", "\"x'"},
        {"lone", "\""},          {"equals", "a=b"},        {"empty", ""},   {"dup", "first"}};
    for (auto [key, expected] : cases) {
        SCOPED_TRACE(key);
        EXPECT_EQ(ini.ReadString("Section", key, "default"), expected) << key;
    }
}

TEST_F(IniFileTest, MissingFileSectionOrKeyGivesTheDefaultWithoutTrailingBlanks) {
    // Trailing blanks are cut from the default too, while leading ones stay, as "  lead" shows.
    EXPECT_EQ(ini.ReadString("s", "k", "Version: "), "Version:");
    dir.Write("t.ini", "[s]\nk=v\n");
    EXPECT_EQ(ini.ReadString("s", "other", "  lead"), "  lead");
    EXPECT_EQ(ini.ReadString("t", "k", "d"), "d");
}

TEST_F(IniFileTest, ReadsAtMost2047Characters) {
    // The limit counts characters, not bytes. The byte FC is "ü" in Windows-1252, so the second
    // result has 2047 characters but 4094 bytes in UTF-8.
    dir.Write("t.ini", "[s]\nk=" + std::string(3000, 'a') + "\nu=" + std::string(3000, '\xFC') + "\n");
    EXPECT_EQ(ini.ReadString("s", "k", ""), std::string(2047, 'a'));
    std::string expected;
    for (int i = 0; i < 2047; ++i)
        expected += "ü";
    EXPECT_EQ(ini.ReadString("s", "u", ""), expected);
}

TEST_F(IniFileTest, IntegersAndBooleansUseTheWholeNumberRule) {
    // "$" marks a hexadecimal number, so $10 is 16. The whole value must be a number: "12x" gives
    // the default and not 12. A boolean is true for any number but 0, and "yes" is no number, so
    // it gives the default as well.
    dir.Write("t.ini", "[s]\na=42\nb=$10\nc=12x\nd=0\ne=7\nf=yes\n");
    EXPECT_EQ(ini.ReadInteger("s", "a", -1), 42);
    EXPECT_EQ(ini.ReadInteger("s", "b", -1), 16);
    EXPECT_EQ(ini.ReadInteger("s", "c", -1), -1);
    EXPECT_EQ(ini.ReadInteger("s", "missing", 5), 5);
    EXPECT_FALSE(ini.ReadBool("s", "d", true));
    EXPECT_TRUE(ini.ReadBool("s", "e", false));
    EXPECT_TRUE(ini.ReadBool("s", "f", true));
}

TEST_F(IniFileTest, WritesInPlaceAtTheEndOfTheSectionOrInANewSection) {
    ini.WriteString("First", "a", "1");  // creates the file
    ini.WriteString("Second", "x", "9");
    ini.WriteString("FIRST", "b", "2");    // appended to its section, before the next one
    ini.WriteString("first", "A", "one");  // replaced in place, without regard to case
    ini.WriteInteger("Second", "n", -3);
    ini.WriteBool("Second", "flag", true);
    // The section keeps the spelling it was created with, whereas a replaced line takes the key as
    // last written: "a=1" became "A=one" at the same place. A boolean is stored as 1.
    EXPECT_EQ(dir.Read("t.ini"), "[First]\r\nA=one\r\nb=2\r\n[Second]\r\nx=9\r\nn=-3\r\nflag=1\r\n");
    EXPECT_EQ(ini.ReadInteger("second", "N", 0), -3);
}

TEST_F(IniFileTest, KeepsLinesItDoesNotWrite) {
    dir.Write("t.ini", "; note\n[s]\nkeep=me\n\n[t]\nk=v\n");
    ini.WriteString("s", "new", "1");
    // The new key goes behind the last line of the section that is not empty, so the blank line
    // before [t] still separates the two. Line ends become CR LF throughout, also on lines that
    // were not written.
    EXPECT_EQ(dir.Read("t.ini"), "; note\r\n[s]\r\nkeep=me\r\nnew=1\r\n\r\n[t]\r\nk=v\r\n");
}

TEST_F(IniFileTest, WritesWindows1252AndReadsBothEncodings) {
    ini.WriteString("s", "k", "Verzögerung");
    EXPECT_EQ(dir.Read("t.ini"), "[s]\r\nk=Verz\xF6gerung\r\n");
    EXPECT_EQ(ini.ReadString("s", "k", ""), "Verzögerung");
    // The bytes C3 B6 are "ö" in UTF-8. The single F6 above is not valid UTF-8 when a plain letter
    // follows, which is how the two encodings can be told apart.
    dir.Write("t.ini", "[s]\nk=Verz\xC3\xB6gerung\n");
    EXPECT_EQ(ini.ReadString("s", "k", ""), "Verzögerung");
}

TEST_F(IniFileTest, EveryReadSeesTheFileOnDiskNow) {
    dir.Write("t.ini", "[s]\nk=before\n");
    EXPECT_EQ(ini.ReadString("s", "k", ""), "before");
    dir.Write("other.ini", "[s]\nk=after\n");
    // The rename puts a different file under the same name, so an open handle or a remembered
    // content would still give "before".
    std::filesystem::rename(dir / "other.ini", dir / "t.ini");
    EXPECT_EQ(ini.ReadString("s", "k", ""), "after");
}

TEST_F(IniFileTest, WritesAFileBackInTheEncodingItWasReadIn) {
    // The encoding is judged by the content before the write. Plain ASCII is valid in both
    // encodings and counts as Windows-1252. The literals are split after \xDF because the "e" that
    // follows would otherwise be read as another hexadecimal digit.
    const struct {
        const char *before, *after;
    } cases[] = {
        // UTF-8 with Cyrillic text stays UTF-8: nothing becomes "?".
        {"[s]\r\nname=\xD0\x96\xD0\xB8\xD0\xB2\r\n",
         "[s]\r\nname=\xD0\x96\xD0\xB8\xD0\xB2\r\nk=Verz\xC3\xB6gerung\r\n"},
        // So does a file with a byte-order mark, which keeps it.
        {"\xEF\xBB\xBF[s]\r\nk=old\r\n", "\xEF\xBB\xBF[s]\r\nk=Verz\xC3\xB6gerung\r\n"},
        // Windows-1252 and plain ASCII files are written in Windows-1252.
        {"[s]\r\nname=Gr\xF6\xDF"
         "e\r\n",
         "[s]\r\nname=Gr\xF6\xDF"
         "e\r\nk=Verz\xF6gerung\r\n"},
        {"[s]\r\nk=x\r\n", "[s]\r\nk=Verz\xF6gerung\r\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before);
        dir.Write("t.ini", c.before);
        ini.WriteString("s", "k", "Verzögerung");
        EXPECT_EQ(dir.Read("t.ini"), c.after) << c.before;
    }
    // The mark stands directly before the "[" of the first section and must not hide it.
    dir.Write("t.ini", "\xEF\xBB\xBF[F_Main]\r\nLanguage=\xD0\xA0\xD1\x83\xD1\x81\r\n");
    EXPECT_EQ(ini.ReadString("F_Main", "Language", ""), "Рус");
}

// Found by fuzzing: a second mark hid the first section, and a write added another "[S]" whose
// value was never found again. Every leading mark goes; the file keeps one.
TEST_F(IniFileTest, EveryLeadingByteOrderMarkIsDropped) {
    for (const char* marks : {"\xEF\xBB\xBF\xEF\xBB\xBF", "\xEF\xBB\xBF\xEF\xBB\xBF\xEF\xBB\xBF"}) {
        dir.Write("t.ini", std::string(marks) + "[S]\r\na=0\r\n");
        EXPECT_EQ(ini.ReadString("S", "a", "-"), "0");
        // The new key has to land in the existing [S]. If a leftover mark hid that section, a
        // second [S] would be added at the end instead.
        ini.WriteString("S", "b", "1");
        EXPECT_EQ(ini.ReadString("S", "b", "-"), "1");
        EXPECT_EQ(dir.Read("t.ini"), "\xEF\xBB\xBF[S]\r\na=0\r\nb=1\r\n");
    }
    // A file that is no UTF-8 after its marks is read as Windows-1252, without them.
    dir.Write("t.ini",
              "\xEF\xBB\xBF\xEF\xBB\xBF[S]\r\na=Gr\xF6\xDF"
              "e\r\n");
    EXPECT_EQ(ini.ReadString("S", "a", "-"), "Größe");
}

TEST_F(IniFileTest, RefusesNamesAndValuesThatCouldNotBeReadBack) {
    dir.Write("t.ini", "[s]\r\nk=old\r\n");
    // Each entry would be read back as something else: a line break starts a new line, "]" ends
    // the section name early, "=" ends the key early, and a key beginning with "[" looks like a
    // section. The reason is a piece of text that the message must contain, next to the file name.
    const struct {
        const char *section, *key, *value, *reason;
    } cases[] = {
        {"s", "k", "two\nlines", "line breaks"},
        {"s", "k", "cr\ronly", "line breaks"},
        {"s", "k\n[x]", "v", "line breaks"},
        {"s\r\nk=v", "k", "v", "line breaks"},
        {"a]b", "k", "v", "\"]\""},
        {"s", "a=b", "v", "\"=\""},
        {"s", "[x]", "v", "\"[\""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.section << " / " << c.key << " / " << c.value);
        try {
            ini.WriteString(c.section, c.key, c.value);
            ADD_FAILURE() << "accepted " << c.section << " / " << c.key << " / " << c.value;
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
            EXPECT_NE(std::string(error.what()).find("t.ini"), std::string::npos) << error.what();
        }
    }
    // One character more than a read returns, so the value would come back cut short. The longest
    // allowed value, 2047 characters, is written below.
    EXPECT_THROW(ini.WriteString("s", "k", std::string(2048, 'a')), std::invalid_argument);
    // Windows-1252 cannot hold Cyrillic, neither in a key nor in a value; bytes that are no UTF-8
    // are no text.
    for (const auto& [key, value] : {std::pair{"Ж", "v"}, {"k", "Ж"}, {"k", "\xFF"}}) {
        // The file is plain ASCII at this point and so would be written in Windows-1252. In a file
        // already in UTF-8 the same Cyrillic letter could be stored.
        SCOPED_TRACE(testing::Message() << key << " = " << value);
        EXPECT_THROW(ini.WriteString("s", key, value), std::invalid_argument) << key << value;
    }
    ini.WriteString("s", "k", std::string(2047, 'a'));
    EXPECT_EQ(ini.ReadString("s", "k", ""), std::string(2047, 'a'));
    // Comparing the whole file shows that none of the refused writes left a line or a section
    // behind.
    EXPECT_EQ(dir.Read("t.ini"), "[s]\r\nk=" + std::string(2047, 'a') + "\r\n");
}

TEST_F(IniFileTest, NamesWithOuterBlanksAreTheTrimmedNames) {
    ini.WriteString(" s ", "  key ", "1");
    ini.WriteString("s", "key", "2");
    ini.WriteString("s", " key", "3");
    // All three writes hit the same line, so there is one section, one key and the last value.
    // With the blanks kept there would be entries that no read could find, as reading trims the
    // names in the file.
    EXPECT_EQ(dir.Read("t.ini"), "[s]\r\nkey=3\r\n");
    EXPECT_EQ(ini.ReadString(" s", "key  ", ""), "3");
}

TEST_F(IniFileTest, AFileThatCannotBeReadIsReportedAndNeverWrittenOver) {
    std::filesystem::create_directory(dir / "t.ini");
    // The default is for a missing file, section or key, not for a file that exists and cannot be
    // read. A write must fail for the same reason: taking such a file as empty would replace its
    // content with the one new line.
    EXPECT_THROW(ini.ReadString("s", "k", "d"), IoError);
    EXPECT_THROW(ini.WriteString("s", "k", "v"), IoError);
    EXPECT_TRUE(std::filesystem::is_directory(dir / "t.ini"));
    // An input error of the disk: the kernel's memory file cannot be read at its start.
    std::filesystem::create_symlink("/proc/self/mem", dir / "io.ini");
    IniFile failing(dir / "io.ini");
    EXPECT_THROW(failing.WriteString("s", "k", "v"), IoError);
    // A write that went ahead after the failed read could have put a regular file in place of the
    // link.
    EXPECT_TRUE(std::filesystem::is_symlink(dir / "io.ini"));
}

TEST_F(IniFileTest, AFileWithoutReadPermissionStaysByteForByte) {
    // Permissions do not stop root from reading, so the write would succeed and the test would
    // fail without a fault in the code.
    if (::geteuid() == 0)
        GTEST_SKIP() << "root reads every file whatever its permissions";
    const std::string content = "[s]\r\nother=keep me\r\n";
    dir.Write("t.ini", content);
    // The file may be written but not read, so only the failed read can hold back the write.
    std::filesystem::permissions(dir / "t.ini", std::filesystem::perms::owner_write);
    EXPECT_THROW(ini.WriteString("s", "k", "v"), IoError);
    // Read permission has to come back first, or dir.Read could not look at the content.
    std::filesystem::permissions(dir / "t.ini", std::filesystem::perms::owner_read);
    EXPECT_EQ(dir.Read("t.ini"), content);
}

}  // namespace
}  // namespace vyk::core
