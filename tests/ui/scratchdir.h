/*
 * Gives a test a temporary working directory of its own, and reads generated data files from the
 * directory named by TARV_DATA_DIR. File errors in write and readDataFile are thrown, so a test
 * does not go on with missing input.
 */
#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace tarv::test {

// A fresh directory that is the current one for the test's lifetime.
class ScratchDir {
public:
    ScratchDir() : previous_(QDir::currentPath()) { QDir::setCurrent(dir_.path()); }
    // Runs before dir_ is destroyed, so the directory is no longer the current one when it is
    // removed.
    ~ScratchDir() { QDir::setCurrent(previous_); }

    QString path() const { return dir_.path(); }
    QString filePath(const QString& name) const { return dir_.filePath(name); }
    void write(const QString& name, const QByteArray& bytes) const
    {
        QFile f(dir_.filePath(name));
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            throw std::runtime_error("cannot write test file");
    }

private:
    QTemporaryDir dir_;
    QString previous_;
};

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
