#include "core/LangEscapes.h"

#include <gtest/gtest.h>

namespace vyk::core {
namespace {

TEST(LangEscapesTest, PairsBecomeLineBreaksAndBack) {
    EXPECT_EQ(DecodeLangEscapes("one\\ntwo"), "one\ntwo");
    EXPECT_EQ(DecodeLangEscapes("\\r\\rText\\r"), "\r\rText\r");
    EXPECT_EQ(DecodeLangEscapes("a\\N\\R"), "a\\N\\R");  // with regard to case
    EXPECT_EQ(DecodeLangEscapes("\\\\n"), "\\\n");       // no escape for the backslash
    EXPECT_EQ(EncodeLangEscapes("one\ntwo\r"), "one\\ntwo\\r");
    EXPECT_EQ(DecodeLangEscapes(EncodeLangEscapes("x\n\ry")), "x\n\ry");
}

TEST(LangEscapesTest, UnicodeEscapesGiveTheirCharacter) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"R = s\\u00B7\\u221AN", "R = s\u00B7\u221AN"},
        {"\\u03c7\\u00b2", "\u03C7\u00B2"},
        {"\\u0041", "A"},
        {"\\u12", "\\u12"},      // too short
        {"\\u12G4", "\\u12G4"},  // not hex
        {"\\uD800", "\\uD800"},  // a surrogate is no character
        {"\\u0000", "\\u0000"},  // nor is a null
    };
    for (const auto& [stored, text] : cases) {
        SCOPED_TRACE(stored);
        EXPECT_EQ(DecodeLangEscapes(stored), text) << stored;
    }
}

}  // namespace
}  // namespace vyk::core
