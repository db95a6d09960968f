/*
 * Turns the bytes of one DIB frame into RGB32 pixels. The coding selects one of two decoders, and
 * both find their target row through rowOf, so neither deals with the row direction itself. A
 * decoder that throws partway leaves the pixels it has already written in the frame.
 */
#include "ui/clips/dibframe.h"

#include "ui/riff/riffchunks.h"

namespace tarv::dib {
namespace {

qsizetype strideOf(int width, int bytesPerPixel)
{
    // Rows are padded to a multiple of four bytes: 5 pixels of 3 bytes make 15, rounded up to 16.
    return (qsizetype(width) * bytesPerPixel + 3) / 4 * 4;
}

QRgb* rowOf(const Layout& layout, QImage& frame, int dibRow)
{
    // Bottom-up with height 4, DIB row 0 lands at y = 3 and row 3 at y = 0.
    const int y = layout.topDown ? dibRow : layout.height - 1 - dibRow;
    return reinterpret_cast<QRgb*>(frame.scanLine(y));
}

void decodeUncompressed(const Layout& layout, QByteArrayView bytes, QImage& frame)
{
    const int bytesPerPixel = layout.coding == Coding::Rgb24 ? 3 : 1;
    const qsizetype stride = strideOf(layout.width, bytesPerPixel);
    // This one check covers every read in the loops below; surplus bytes are ignored.
    if (bytes.size() < stride * layout.height)
        throw riff::Malformed{};
    for (int r = 0; r < layout.height; ++r) {
        const auto* in = reinterpret_cast<const uchar*>(bytes.data() + r * stride);
        QRgb* out = rowOf(layout, frame, r);
        for (int x = 0; x < layout.width; ++x) {
            // The bytes lie in the order blue, green, red.
            if (bytesPerPixel == 3)
                out[x] = qRgb(in[3 * x + 2], in[3 * x + 1], in[3 * x]);
            else
                out[x] = layout.palette[in[x]];
        }
    }
}

// Windows' RLE8: (count, index) runs; escapes 0 0 end of line, 0 1 end of
// bitmap, 0 2 dx dy skip, 0 n literal bytes padded to an even count.
void decodeRle8(const Layout& layout, QByteArrayView bytes, QImage& frame)
{
    const auto* in = reinterpret_cast<const uchar*>(bytes.data());
    const qsizetype size = bytes.size();
    qsizetype pos = 0;
    int x = 0;
    int row = 0;
    auto put = [&](uchar index) {
        // Checked before the write, so a run may end with x == width; one pixel more throws
        // instead of wrapping to the next row.
        if (x >= layout.width || row >= layout.height)
            throw riff::Malformed{};
        rowOf(layout, frame, row)[x++] = layout.palette[index];
    };
    // Data may also end without the end of bitmap escape; pixels not reached keep their old
    // values.
    while (pos + 2 <= size) {
        const uchar count = in[pos];
        const uchar value = in[pos + 1];
        pos += 2;
        if (count > 0) {
            for (int i = 0; i < count; ++i)
                put(value);
            continue;
        }
        switch (value) {
        case 0:
            x = 0;
            ++row;
            break;
        case 1:
            return;
        case 2:
            if (pos + 2 > size)
                throw riff::Malformed{};
            x += in[pos];
            row += in[pos + 1];
            pos += 2;
            // Equality passes, since a position just past the edge does no harm until put is
            // called there.
            if (x > layout.width || row > layout.height)
                throw riff::Malformed{};
            break;
        default:
            if (pos + value > size)
                throw riff::Malformed{};
            for (int i = 0; i < value; ++i)
                put(in[pos + i]);
            // Three literals take four bytes. If the last pad byte is missing, pos ends one past
            // size and the loop stops.
            pos += value + (value & 1);
            break;
        }
    }
}

} // namespace

void decode(const Layout& layout, QByteArrayView bytes, QImage& frame)
{
    // bits() detaches the frame from the copies kept of it; when memory for
    // its own pixels cannot be had, the frame is null and bits() too.
    if (frame.bits() == nullptr)
        throw riff::Malformed{};
    if (layout.coding == Coding::Rle8)
        decodeRle8(layout, bytes, frame);
    else
        decodeUncompressed(layout, bytes, frame);
}

} // namespace tarv::dib
