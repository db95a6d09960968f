/*
 * Reads little-endian numbers and walks chunks without copying: the views handed out point into
 * the caller's bytes, which must outlive them. The number readers and the chunk walk get their
 * bytes through field, which throws Malformed for a range that does not fit.
 */
#include "ui/riff/riffchunks.h"

namespace tarv::riff {
namespace {

QByteArrayView field(QByteArrayView bytes, qsizetype offset, qsizetype length)
{
    // Comparing length with what remains after offset avoids the sum offset + length, which could
    // overflow.
    if (offset < 0 || length < 0 || offset > bytes.size() || length > bytes.size() - offset)
        throw Malformed{};
    return bytes.sliced(offset, length);
}

} // namespace

quint16 u16(QByteArrayView bytes, qsizetype offset)
{
    const QByteArrayView f = field(bytes, offset, 2);
    // Without quint8, a byte such as 0x80 could be sign-extended where char is signed.
    return quint16(quint8(f[0]) | quint8(f[1]) << 8);
}

quint32 u32(QByteArrayView bytes, qsizetype offset)
{
    const QByteArrayView f = field(bytes, offset, 4);
    return quint32(quint8(f[0])) | quint32(quint8(f[1])) << 8 | quint32(quint8(f[2])) << 16
        | quint32(quint8(f[3])) << 24;
}

qint32 s32(QByteArrayView bytes, qsizetype offset)
{
    return qint32(u32(bytes, offset));
}

QByteArrayView form(QByteArrayView file, QByteArrayView formType)
{
    if (field(file, 0, 4) != QByteArrayView("RIFF"))
        throw Malformed{};
    const quint32 size = u32(file, 4);
    // The u32 above has proved that eight bytes exist, so the subtraction cannot wrap.
    if (size < 4 || size > quint64(file.size()) - 8)
        throw Malformed{};
    const QByteArrayView body = file.sliced(8, size);
    if (field(body, 0, 4) != formType)
        throw Malformed{};
    return body.sliced(4);
}

void forEachChunk(QByteArrayView region, const std::function<void(const Chunk&)>& visit)
{
    qsizetype offset = 0;
    // A 3-byte body advances offset by 8 + 3 + 1 = 12.
    while (offset < region.size()) {
        const QByteArrayView id = field(region, offset, 4);
        const quint32 size = u32(region, offset + 4);
        const QByteArrayView body = field(region, offset + 8, qsizetype(size));
        visit({id, body});
        // qsizetype is 64 bits wide: the sum cannot overflow.
        offset += 8 + qsizetype(size) + (size & 1);
    }
}

bool isList(const Chunk& chunk, QByteArrayView listType)
{
    // The size test must precede first(4), which requires four bytes.
    return chunk.id == QByteArrayView("LIST") && chunk.body.size() >= 4
        && chunk.body.first(4) == listType;
}

QByteArrayView listBody(const Chunk& list)
{
    // A body shorter than four bytes gives a negative length, which field rejects.
    return field(list.body, 4, list.body.size() - 4);
}

} // namespace tarv::riff
