#pragma once

#include <QByteArrayView>
#include <QtGlobal>

#include <functional>

// Bounds-checked walking of RIFF files (WAV, AVI). Every size and offset is
// checked against the bytes at hand; anything that does not fit throws
// Malformed, which each reader turns into its own error text.
namespace tarv::riff {

struct Malformed {};

struct Chunk {
    QByteArrayView id;   // four bytes
    QByteArrayView body; // exactly the bytes the size field announces
};

// Little-endian fields at an offset inside bytes; Malformed when they do not fit.
quint16 u16(QByteArrayView bytes, qsizetype offset);
quint32 u32(QByteArrayView bytes, qsizetype offset);
qint32 s32(QByteArrayView bytes, qsizetype offset);

// The body of a "RIFF" file of the given form type ("WAVE", "AVI "), after the
// form type. The announced size must lie within the file; bytes after it are ignored.
QByteArrayView form(QByteArrayView file, QByteArrayView formType);

// Calls visit with each of the chunks that follow one another in region, each
// padded to an even length (a missing pad byte at the very end is tolerated).
// None is kept, so a region of millions of tiny chunks costs no memory.
void forEachChunk(QByteArrayView region, const std::function<void(const Chunk&)>& visit);

// Whether the chunk is a "LIST" of that list type ("hdrl", "movi"...).
bool isList(const Chunk& chunk, QByteArrayView listType);
// The region inside a "LIST" chunk, after its list type.
QByteArrayView listBody(const Chunk& list);

} // namespace tarv::riff
