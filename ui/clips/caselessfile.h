#pragma once

#include <QString>

namespace tarv {

// The file that path names, its last part matched without regard to case as
// Windows would: path itself when it exists, else the first entry of its
// directory (in name order) whose name differs only in case, else path.
QString findFileIgnoringCase(const QString& path);

// Whether such a file exists.
bool fileExistsIgnoringCase(const QString& path);

} // namespace tarv
