// Writes the game's sound effects and clips into the directory given, the
// same bytes on every run. With --sheet FILE it also draws every clip frame
// into one picture, to look at.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>

#include <cstdio>

#include "assets/media/clipscenes.h"
#include "assets/media/soundeffects.h"
#include "assets/media/wavwriter.h"

namespace {

bool writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    if (f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.flush())
        return true;
    std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
    return false;
}

QImage contactSheet()
{
    using namespace tarv::media;
    const auto clips = clipFiles();
    QImage sheet(ClipFrames * (ClipSide + 2), int(clips.size()) * (ClipSide + 2), QImage::Format_RGB32);
    sheet.fill(Qt::gray);
    QPainter p(&sheet);
    for (int row = 0; row < int(clips.size()); ++row)
        for (int i = 0; i < ClipFrames; ++i)
            p.drawImage(i * (ClipSide + 2), row * (ClipSide + 2), renderClipFrame(clips[row].clip, i));
    return sheet;
}

} // namespace

int main(int argc, char** argv)
{
    using namespace tarv::media;
    if (argc != 2 && !(argc == 4 && QByteArray(argv[2]) == "--sheet")) {
        std::fprintf(stderr, "usage: %s DIRECTORY [--sheet FILE.png]\n", argv[0]);
        return 2;
    }
    const QDir dir(QString::fromLocal8Bit(argv[1]));
    bool ok = true;
    for (const SoundFile& s : soundEffects())
        ok = writeFile(dir.filePath(s.name), wavFile(SoundRate, 1, 16, s.samples)) && ok;
    for (const ClipFile& c : clipFiles())
        ok = writeFile(dir.filePath(c.name), clipAvi(c.clip)) && ok;
    if (argc == 4)
        ok = contactSheet().save(QString::fromLocal8Bit(argv[3])) && ok;
    return ok ? 0 : 1;
}
