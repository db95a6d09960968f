/*
 * Checks the conversion between UTF-8 and Windows-1252. A table of inputs pins down what the way
 * to the code page yields, including for malformed UTF-8, and a round trip over all 256 byte
 * values ties both directions together.
 */
#include <gtest/gtest.h>

#include "highscore/windows1252.h"

namespace tarv::test {
namespace {

struct Conversion {
    std::string utf8;
    std::string windows1252;

    friend void PrintTo(const Conversion& c, std::ostream* os)
    {
        // Read as unsigned char: where char is signed, bytes from 0x80 up would be negative and
        // pass for ASCII. int{b} makes the stream print a number, so "ü" appears as \xC3\xBC.
        for (unsigned char b : c.utf8)
            if (b < 0x80)
                *os << b;
            else
                *os << "\\x" << std::hex << std::uppercase << int{b} << std::dec;
    }
};

class FromUtf8 : public ::testing::TestWithParam<Conversion> {};

TEST_P(FromUtf8, MapsToTheCodePageOrQuestionMark)
{
    EXPECT_EQ(utf8ToWindows1252(GetParam().utf8), GetParam().windows1252);
}

// A well-formed character without a byte gives one question mark, however long it is; malformed
// input gives one per byte, so ED A0 80 gives three.
INSTANTIATE_TEST_SUITE_P(
    Windows1252, FromUtf8,
    ::testing::Values(Conversion{"Ein Genie", "Ein Genie"},
                      Conversion{"Jürgen Öß ÿ", "J\xFCrgen \xD6\xDF \xFF"},
                      Conversion{"€ „x“ – Ÿ", "\x80 \x84x\x93 \x96 \x9F"},
                      Conversion{"\xC2\x81", "\x81"},           // unassigned byte, kept as its control
                      Conversion{"\xC2\x80", "?"},              // a C1 control the code page has no byte for
                      Conversion{"Ω ✓ 😀", "? ? ?"},
                      Conversion{"a\xC3", "a?"},                // cut sequence
                      Conversion{"\xC0\xAF", "??"},             // overlong "/"
                      Conversion{"\xED\xA0\x80", "???"},        // surrogate
                      Conversion{"\xF4\x90\x80\x80", "????"},   // beyond U+10FFFF
                      Conversion{"\xFF", "?"}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST(Windows1252, EveryByteSurvivesTheRoundTrip)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all += static_cast<char>(b);
    EXPECT_EQ(utf8ToWindows1252(windows1252ToUtf8(all)), all);
    // Fixed values as well, since two errors that cancel out would pass the round trip.
    EXPECT_EQ(windows1252ToUtf8("\x80\xE4\x9D"), "€ä\xC2\x9D");
}

} // namespace
} // namespace tarv::test
