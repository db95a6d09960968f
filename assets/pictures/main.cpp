// Writes every picture and cursor of the game at 1x and 2x, and the window
// icon at the sizes desktops ask for. The game uses the pixels of its
// pictures as they lie in the program, with no decoding (which was the
// largest part of its start): the pictures that fill a window are written as
// binary PPM, the rest, which need an alpha channel, as PAM. The icons are
// installed files and stay PNG.
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageWriter>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

#include "opaquepictures.h"
#include "painters.h"
#include "text.h"

namespace {

struct Picture {
    QString name;
    std::function<QImage(int scale)> paint;
};

QString formatOf(const QString& name)
{
    const bool opaque = std::ranges::find(tarv::opaquePictures, name.toStdString()) != std::end(tarv::opaquePictures);
    return opaque ? QStringLiteral("ppm") : QStringLiteral("pam");
}

std::vector<Picture> pictures()
{
    std::vector<Picture> all = {
        {QStringLiteral("background"), paintBackground},
        {QStringLiteral("frame_lit"), paintLitFrame},
        {QStringLiteral("rotor"), paintRotor},
        {QStringLiteral("logo"), paintLogo},
        {QStringLiteral("weiter"), paintWeiter},
        {QStringLiteral("icon"), [](int scale) { return paintIcon(32 * scale); }},
        {QStringLiteral("highscore"), paintHighscore},
        {QStringLiteral("about"), paintAbout},
        {QStringLiteral("cursor_rotate"), paintRotateCursor},
        {QStringLiteral("cursor_movepiece"), paintMovePieceCursor},
    };
    for (int color = 1; color <= 7; ++color) {
        for (const bool symbol : {false, true}) {
            const QString suffix = symbol ? QStringLiteral("_symbol") : QString();
            all.push_back({QStringLiteral("piece_%1%2").arg(color).arg(suffix),
                           [color, symbol](int scale) { return paintPiece(color, symbol, scale); }});
            all.push_back({QStringLiteral("target_%1%2").arg(color).arg(suffix),
                           [color, symbol](int scale) { return paintTarget(color, symbol, scale); }});
        }
    }
    return all;
}

// PAM with an alpha channel; Qt writes no PAM of its own.
bool writePam(const QImage& image, const QString& path)
{
    const QImage rgba = image.convertToFormat(QImage::Format_RGBA8888);
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        const QByteArray header = QStringLiteral("P7\nWIDTH %1\nHEIGHT %2\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n")
                                      .arg(rgba.width())
                                      .arg(rgba.height())
                                      .toLatin1();
        bool written = file.write(header) == header.size();
        for (int y = 0; written && y < rgba.height(); ++y) {
            const qint64 row = qint64(rgba.width()) * 4;
            written = file.write(reinterpret_cast<const char*>(rgba.constScanLine(y)), row) == row;
        }
        if (written && file.flush())
            return true;
    }
    std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(file.errorString()));
    return false;
}

bool write(const QImage& image, const QString& path)
{
    if (path.endsWith(QLatin1String(".pam")))
        return writePam(image, path);
    QImageWriter writer(path);
    if (writer.write(image))
        return true;
    std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path), qPrintable(writer.errorString()));
    return false;
}

} // namespace

int main(int argc, char* argv[])
{
    // Nothing is shown: the generator runs during the build, often with no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT_DIRECTORY\n", argv[0]);
        return 2;
    }
    if (!loadFaces())
        return 1;
    const QDir out(QString::fromLocal8Bit(argv[1]));
    if (!out.mkpath(QStringLiteral("icons"))) {
        std::fprintf(stderr, "cannot create %s\n", argv[1]);
        return 1;
    }
    for (const Picture& picture : pictures()) {
        const QString format = formatOf(picture.name);
        if (!write(picture.paint(1), out.filePath(picture.name + QStringLiteral(".") + format)) ||
            !write(picture.paint(2), out.filePath(picture.name + QStringLiteral("@2x.") + format)))
            return 1;
    }
    for (int size : {16, 32, 48, 64, 128, 256})
        if (!write(paintIcon(size), out.filePath(QStringLiteral("icons/%1.png").arg(size))))
            return 1;
    return 0;
}
