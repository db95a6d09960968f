/*
 * Converts names between UTF-8 and Windows-1252 by way of single code points. Towards the file,
 * takeCodePoint decodes from the front of the view and fromCodePoint finds the byte; the way back
 * uses toCodePoint and appendUtf8. Both directions share one table, which is searched by value one
 * way and indexed the other.
 */
#include "highscore/windows1252.h"

#include <array>
#include <cstdint>
#include <optional>

namespace tarv {
namespace {

// Bytes 0x80..0x9F; all other bytes are the code point of the same number.
constexpr std::array<char32_t, 32> HighHalfControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char32_t toCodePoint(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return HighHalfControls[byte - 0x80];
    return byte;
}

char fromCodePoint(char32_t c)
{
    // U+0080 to U+009F are left to the table: U+0081 stands at index 1 and gives byte 0x81, while
    // U+0080 has no place there and becomes "?".
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    for (std::size_t i = 0; i < HighHalfControls.size(); ++i)
        if (HighHalfControls[i] == c)
            return static_cast<char>(0x80 + i);
    return '?';
}

// Three bytes are enough, as the highest code point in the table is U+2122. The euro sign, U+20AC,
// becomes E2 82 AC.
void appendUtf8(std::string& out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one well-formed sequence at the front of `in` and drops it from
// `in`; nothing when the front byte does not start one.
std::optional<char32_t> takeCodePoint(std::string_view& in)
{
    // The caller must pass a view that is not empty.
    const auto lead = static_cast<unsigned char>(in[0]);
    std::size_t length = 0;
    char32_t c = 0;
    char32_t minimum = 0;
    if (lead < 0x80) {
        in.remove_prefix(1);
        // C0 and C1 are excluded because they could only begin overlong forms of ASCII.
        return lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, c = lead & 0x1F, minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3, c = lead & 0x0F, minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, c = lead & 0x07, minimum = 0x10000;
    } else {
        return std::nullopt;
    }
    if (in.size() < length)
        return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(in[i]);
        if ((next & 0xC0) != 0x80)
            return std::nullopt;
        c = (c << 6) | (next & 0x3F);
    }
    // Catches what the lead byte lets through: E0 80 80 gives 0, below the minimum of 0x800, and
    // ED A0 80 gives the surrogate U+D800.
    if (c < minimum || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return std::nullopt;
    in.remove_prefix(length);
    return c;
}

} // namespace

std::string utf8ToWindows1252(std::string_view utf8)
{
    std::string out;
    while (!utf8.empty()) {
        if (const std::optional<char32_t> c = takeCodePoint(utf8)) {
            out += fromCodePoint(*c);
        } else {
            out += '?';
            utf8.remove_prefix(1);
        }
    }
    return out;
}

std::string windows1252ToUtf8(std::string_view bytes)
{
    std::string out;
    for (char b : bytes)
        appendUtf8(out, toCodePoint(static_cast<unsigned char>(b)));
    return out;
}

} // namespace tarv
