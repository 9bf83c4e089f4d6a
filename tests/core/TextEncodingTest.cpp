/*
 * Checks the conversion between UTF-8 and Windows-1252 and the choice of encoding for whole files.
 * Decoding a file returns its text along with the encoding found, and that encoding has to be
 * handed back when writing for the bytes to come out unchanged.
 */
#include "core/TextEncoding.h"

#include <gtest/gtest.h>

namespace vyk::core {
namespace {

TEST(TextEncodingTest, Windows1252RoundTrip) {
    const std::string utf8 = "Irrflüge außerhalb R² €";
    const std::string bytes = Utf8ToWindows1252(utf8);
    // The literal is split after \xDF because a hex escape runs on over all hex digits that
    // follow, and the e of "erhalb" is one.
    EXPECT_EQ(bytes,
              "Irrfl\xFCge au\xDF"
              "erhalb R\xB2 \x80");
    EXPECT_EQ(Windows1252ToUtf8(bytes), utf8);
}

TEST(TextEncodingTest, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    EXPECT_EQ(Utf8ToWindows1252("a\u0416b"), "a?b");
}

TEST(TextEncodingTest, FilesAreDecodedAndWrittenBackInTheirOwnEncoding) {
    const struct {
        const char* name;
        std::string bytes, text;
        TextFileEncoding encoding;
    } cases[] = {
        {"UTF-8", "Verz\xC3\xB6gerung", "Verzögerung", TextFileEncoding::Utf8},
        {"UTF-8 with a mark", "\xEF\xBB\xBF[F_Main]\r\nLanguage=\xD0\x96", "[F_Main]\r\nLanguage=Ж",
         TextFileEncoding::Utf8WithBom},
        {"Windows-1252", "Verz\xF6gerung", "Verzögerung", TextFileEncoding::Windows1252},
        {"ASCII", "plain", "plain", TextFileEncoding::Windows1252},  // as a new file is written
        {"empty", "", "", TextFileEncoding::Windows1252},
        {"a mark alone", "\xEF\xBB\xBF", "", TextFileEncoding::Utf8WithBom},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DecodedText decoded = DecodeTextFile(c.bytes);
        EXPECT_EQ(decoded.text, c.text) << c.bytes;
        EXPECT_EQ(decoded.encoding, c.encoding) << c.bytes;
        // The text alone would not do: a lone mark and an empty file both decode to empty text,
        // and the encoding decides whether the three bytes return.
        EXPECT_EQ(EncodeTextFile(decoded.text, decoded.encoding), c.bytes);
    }
    // A mark before bytes that are no UTF-8 is dropped; the rest is Windows-1252.
    EXPECT_EQ(DecodeTextFile("\xEF\xBB\xBF\xF6").text, "ö");
    EXPECT_EQ(EncodeTextFile("Ж", TextFileEncoding::Windows1252), "?");
    EXPECT_FALSE(IsValidUtf8("\xC3"));          // cut sequence
    EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));      // over-long form
    EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));  // surrogate
}

}  // namespace
}  // namespace vyk::core
