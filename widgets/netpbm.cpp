/*
 * Reads Netpbm headers and lays a QImage over the pixels behind them. netpbmView and netpbmSize
 * share readHeader, which picks readP6 or readP7 by the magic word and then checks the dimensions
 * and the byte count, so both accept the same files. One Reader carries the position from token to
 * token, and where it stands after the header is where the pixels begin.
 */
#include "widgets/netpbm.h"

#include <cctype>
#include <cstdint>
#include <optional>
#include <string_view>

namespace tarv {
namespace {

// Large enough for any picture of the game at 2x, small enough that the
// byte count of a row and of the whole picture fits an int.
constexpr int MaxSide = 8192;

struct Header {
    int width = 0;
    int height = 0;
    int depth = 0;
    qsizetype pixelsAt = 0;
};

class Reader {
public:
    explicit Reader(QByteArrayView file) : file_(file) {}

    qsizetype at() const { return at_; }
    bool atEnd() const { return at_ >= file_.size(); }

    void skipSpace()
    {
        // std::isspace is undefined for negative values, which bytes from 0x80 up would be where
        // char is signed.
        while (!atEnd() && std::isspace(static_cast<unsigned char>(file_[at_])))
            ++at_;
    }
    // One whitespace byte, as ends a P6 header.
    bool takeOneSpace()
    {
        if (atEnd() || !std::isspace(static_cast<unsigned char>(file_[at_])))
            return false;
        // Just one, because the next byte is already pixel data and may itself have the value of a
        // space or newline.
        ++at_;
        return true;
    }
    // Empty only at the end of the file. The view points into the file's own bytes.
    std::string_view word()
    {
        skipSpace();
        const qsizetype start = at_;
        while (!atEnd() && !std::isspace(static_cast<unsigned char>(file_[at_])))
            ++at_;
        return {file_.data() + start, size_t(at_ - start)};
    }
    std::optional<int> number()
    {
        const std::string_view digits = word();
        // Five digits give at most 99999, so the sum below cannot overflow an int.
        if (digits.empty() || digits.size() > 5)
            return std::nullopt;
        int value = 0;
        for (char c : digits) {
            if (c < '0' || c > '9')
                return std::nullopt;
            value = value * 10 + (c - '0');
        }
        return value;
    }

private:
    QByteArrayView file_;
    qsizetype at_ = 0;
};

std::optional<Header> readP6(Reader& in)
{
    Header h;
    const auto width = in.number();
    const auto height = in.number();
    const auto maxval = in.number();
    // An empty maxval also compares unequal to 255, so it needs no test of its own.
    if (!width || !height || maxval != 255 || !in.takeOneSpace())
        return std::nullopt;
    h.width = *width;
    h.height = *height;
    h.depth = 3;
    h.pixelsAt = in.at();
    return h;
}

std::optional<Header> readP7(Reader& in)
{
    std::optional<int> width, height, depth, maxval;
    bool rgba = false;
    for (;;) {
        // Keys may come in any order, and a repeated one replaces the earlier value. An unknown
        // key, or the file ending before ENDHDR, refuses the picture.
        const std::string_view key = in.word();
        if (key.empty())
            return std::nullopt;
        if (key == "ENDHDR")
            break;
        if (key == "WIDTH")
            width = in.number();
        else if (key == "HEIGHT")
            height = in.number();
        else if (key == "DEPTH")
            depth = in.number();
        else if (key == "MAXVAL")
            maxval = in.number();
        else if (key == "TUPLTYPE")
            rgba = in.word() == "RGB_ALPHA";
        else
            return std::nullopt;
    }
    if (!width || !height || depth != 4 || maxval != 255 || !rgba || !in.takeOneSpace())
        return std::nullopt;
    return Header{*width, *height, 4, in.at()};
}

std::optional<Header> readHeader(QByteArrayView file)
{
    Reader in(file);
    const std::string_view magic = in.word();
    std::optional<Header> h;
    if (magic == "P6")
        h = readP6(in);
    else if (magic == "P7")
        h = readP7(in);
    if (!h || h->width < 1 || h->height < 1 || h->width > MaxSide || h->height > MaxSide)
        return std::nullopt;
    // Widened before multiplying; the side limit keeps it to 8192 * 8192 * 4 = 268435456 bytes.
    // Bytes left over after the pixels are accepted.
    const qsizetype pixelBytes = qsizetype(h->width) * h->height * h->depth;
    if (file.size() - h->pixelsAt < pixelBytes)
        return std::nullopt;
    return h;
}

} // namespace

QImage netpbmView(QByteArrayView file)
{
    const auto h = readHeader(file);
    if (!h)
        return {};
    const auto* pixels = reinterpret_cast<const uchar*>(file.data() + h->pixelsAt);
    // The row length is given because these rows are packed, while QImage otherwise expects them
    // padded to 4 bytes: 3 RGB pixels take 9 bytes, not 12.
    return QImage(pixels, h->width, h->height, qsizetype(h->width) * h->depth,
                  h->depth == 3 ? QImage::Format_RGB888 : QImage::Format_RGBA8888);
}

QSize netpbmSize(QByteArrayView file)
{
    const auto h = readHeader(file);
    return h ? QSize(h->width, h->height) : QSize();
}

} // namespace tarv
