/*
 * Appends little-endian numbers and nests RIFF structures as byte arrays; list and riffFile put a
 * four-character type before their content and leave size and padding to chunk.
 */
#include "assets/media/riffwriter.h"

namespace tarv::media::riffout {

void putU16(QByteArray& out, quint16 value)
{
    out.append(char(value & 0xFF)).append(char(value >> 8));
}

void putU32(QByteArray& out, quint32 value)
{
    putU16(out, quint16(value & 0xFFFF));
    putU16(out, quint16(value >> 16));
}

QByteArray chunk(QByteArrayView id, QByteArrayView body)
{
    QByteArray out(id.data(), id.size());
    // The size leaves out the pad byte: a 5-byte body records 5 but takes 8 + 5 + 1 = 14 bytes.
    putU32(out, quint32(body.size()));
    out.append(body);
    if (body.size() % 2)
        out.append('\0');
    return out;
}

QByteArray list(QByteArrayView listType, QByteArrayView chunks)
{
    QByteArray body(listType.data(), listType.size());
    body.append(chunks);
    return chunk("LIST", body);
}

QByteArray riffFile(QByteArrayView formType, QByteArrayView chunks)
{
    QByteArray body(formType.data(), formType.size());
    body.append(chunks);
    return chunk("RIFF", body);
}

} // namespace tarv::media::riffout
