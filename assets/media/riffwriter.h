#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QtGlobal>

// Little helpers for writing RIFF structures.
namespace tarv::media::riffout {

void putU16(QByteArray& out, quint16 value);
void putU32(QByteArray& out, quint32 value);
// id, size, body and a pad byte when the body is odd.
QByteArray chunk(QByteArrayView id, QByteArrayView body);
// "LIST", size, list type, then the chunks.
QByteArray list(QByteArrayView listType, QByteArrayView chunks);
// "RIFF", size, form type, then the chunks.
QByteArray riffFile(QByteArrayView formType, QByteArrayView chunks);

} // namespace tarv::media::riffout
