#include "core/TextEncoding.h"

#include <gtest/gtest.h>

namespace vyk {
namespace {

TEST(TextEncodingTest, Windows1252RoundTrip) {
    const std::string utf8 = "Irrflüge außerhalb R² €";
    const std::string bytes = Utf8ToWindows1252(utf8);
    EXPECT_EQ(bytes,
              "Irrfl\xFCge au\xDF"
              "erhalb R\xB2 \x80");
    EXPECT_EQ(Windows1252ToUtf8(bytes), utf8);
}

TEST(TextEncodingTest, CharactersOutsideTheCodePageBecomeQuestionMarks) {
    EXPECT_EQ(Utf8ToWindows1252("a\u0416b"), "a?b");
}

TEST(TextEncodingTest, DecodeTakesValidUtf8AsItIsAndAnythingElseAsWindows1252) {
    EXPECT_EQ(DecodeText("Verz\xC3\xB6gerung"), "Verzögerung");
    EXPECT_EQ(DecodeText("Verz\xF6gerung"), "Verzögerung");
    EXPECT_EQ(DecodeText("plain"), "plain");
    EXPECT_FALSE(IsValidUtf8("\xC3"));          // cut sequence
    EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));      // over-long form
    EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));  // surrogate
}

}  // namespace
}  // namespace vyk
