#include "widgets/pictures.h"

#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QResource>
#include <algorithm>
#include <string_view>
#include <sys/mman.h>
#include <unistd.h>

#include "opaquepictures.h"

namespace tarv {
namespace {

QString withoutExtension(const QString& name)
{
    QString base = name;
    if (base.endsWith(QLatin1String(".png")))
        base.chop(4);
    return base;
}

QString resourcePath(const QString& base, bool doubled)
{
    return QStringLiteral(":/pictures/%1%2.%3")
        .arg(base, doubled ? QStringLiteral("@2x") : QString(),
             isOpaquePicture(base) ? QStringLiteral("ppm") : QStringLiteral("png"));
}

// A picture's file is read once, then its decoded copy is kept: the pages
// of the file in the program's read-only data can go back to the system. They
// come back from the program file if the file is read again.
void releaseFilePages(const QString& path)
{
    const QResource file(path);
    if (!file.isValid() || file.compressionAlgorithm() != QResource::NoCompression)
        return;
    const auto page = static_cast<quintptr>(sysconf(_SC_PAGESIZE));
    const auto begin = reinterpret_cast<quintptr>(file.data());
    const quintptr first = (begin + page - 1) / page * page;
    const quintptr end = (begin + quintptr(file.size())) / page * page;
    if (end > first)
        madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
}

} // namespace

bool isOpaquePicture(const QString& name)
{
    return std::ranges::any_of(opaquePictures, [&name](std::string_view opaque) {
        return name == QLatin1String(opaque.data(), qsizetype(opaque.size()));
    });
}

QImage withTransparentGround(const QImage& image)
{
    if (image.isNull())
        return image;
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = out.pixel(0, out.height() - 1);
    if (qAlpha(key) != 255)
        return out;
    for (int y = 0; y < out.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x)
            if (line[x] == key)
                line[x] = 0;
    }
    return out;
}

QPixmap loadPicture(const QString& name, qreal devicePixelRatio)
{
    const QString base = withoutExtension(name);
    const bool doubled = devicePixelRatio > 1.0;
    const QString path = resourcePath(base, doubled);

    static QHash<QString, QPixmap> decoded;
    const auto found = decoded.constFind(path);
    if (found != decoded.constEnd())
        return *found;

    QImage image(path);
    if (image.isNull())
        return {};
    releaseFilePages(path);
    if (!isOpaquePicture(base))
        image = withTransparentGround(image);
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(doubled ? 2.0 : 1.0);
    decoded.insert(path, pixmap);
    return pixmap;
}

QSize pictureSize(const QString& name)
{
    return QImageReader(resourcePath(withoutExtension(name), false)).size().expandedTo(QSize(0, 0));
}

QCursor loadCursor(const QString& name, int hotX, int hotY, qreal devicePixelRatio)
{
    const QPixmap picture = loadPicture(name, devicePixelRatio);
    // Qt 6.4's X11 backend hands the hotspot to the server unscaled, in the
    // pixels of the image (measured: 64x64 image at ratio 2, hotspot 15,15 on
    // the server); the other platforms take it in logical pixels.
    const qreal toImage = QGuiApplication::platformName() == QLatin1String("xcb") ? picture.devicePixelRatio() : 1.0;
    return QCursor(picture, qRound(hotX * toImage), qRound(hotY * toImage));
}

} // namespace tarv
