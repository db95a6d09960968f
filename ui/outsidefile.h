#pragma once

#include <QByteArray>
#include <QString>

namespace tarv {

// A whole file that came from outside the program (a sound, a clip, the help).
struct OutsideFile {
    enum class Status { Read, Unreadable, TooLarge };
    Status status = Status::Unreadable;
    QByteArray bytes; // only with Read
};

// Reads the file without ever waiting for a writer: a FIFO, a device, a
// directory or a link to one of them is Unreadable, like a missing file, and
// a file of more than maxBytes is TooLarge before anything of it is read.
OutsideFile readOutsideFile(const QString& path, qint64 maxBytes);

} // namespace tarv
