/*
 * Takes the path as spelled when it exists, and scans its directory for another spelling only when
 * it does not.
 */
#include "ui/clips/caselessfile.h"

#include <QDir>
#include <QFileInfo>

namespace tarv {

QString findFileIgnoringCase(const QString& path)
{
    const QFileInfo info(path);
    if (info.exists() || info.fileName().isEmpty())
        return path;
    const QDir dir = info.dir();
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& entry : entries) {
        // Only the last part is replaced, so a relative path stays relative: "clips/BEREIT.AVI"
        // becomes "clips/Bereit.avi".
        if (entry.compare(info.fileName(), Qt::CaseInsensitive) == 0)
            return path.chopped(info.fileName().size()) + entry;
    }
    return path;
}

bool fileExistsIgnoringCase(const QString& path)
{
    // A directory of exactly this name also comes back from the lookup, hence isFile.
    return QFileInfo(findFileIgnoringCase(path)).isFile();
}

} // namespace tarv
