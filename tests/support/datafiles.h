#pragma once

// The game's generated data files (sounds, clips, help), which the build puts
// in the directory named by TARV_DATA_DIR for every test.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <stdexcept>

namespace tarv::test {

inline QString dataDir()
{
    return QString::fromLocal8Bit(qgetenv("TARV_DATA_DIR"));
}

inline QByteArray readDataFile(const QString& name)
{
    QFile f(QDir(dataDir()).filePath(name));
    if (!f.open(QIODevice::ReadOnly))
        throw std::runtime_error("generated file missing: " + name.toStdString());
    return f.readAll();
}

} // namespace tarv::test
