#include "lang/LangEscapes.h"

#include <gtest/gtest.h>

namespace vyk {
namespace {

TEST(LangEscapesTest, PairsBecomeLineBreaksAndBack) {
    EXPECT_EQ(DecodeLangEscapes("one\\ntwo"), "one\ntwo");
    EXPECT_EQ(DecodeLangEscapes("\\r\\rText\\r"), "\r\rText\r");
    EXPECT_EQ(DecodeLangEscapes("a\\N\\R"), "a\\N\\R");  // with regard to case
    EXPECT_EQ(DecodeLangEscapes("\\\\n"), "\\\n");       // no escape for the backslash
    EXPECT_EQ(EncodeLangEscapes("one\ntwo\r"), "one\\ntwo\\r");
    EXPECT_EQ(DecodeLangEscapes(EncodeLangEscapes("x\n\ry")), "x\n\ry");
}

}  // namespace
}  // namespace vyk
