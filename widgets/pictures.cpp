#include "widgets/pictures.h"

#include <QGuiApplication>
#include <QHash>
#include <QResource>
#include <algorithm>
#include <string_view>

#include "opaquepictures.h"
#include "picturedata.h"
#include "widgets/netpbm.h"
#include "widgets/programpages.h"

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
             isOpaquePicture(base) ? QStringLiteral("ppm") : QStringLiteral("pam"));
}

QByteArrayView bytesOf(const QResource& file)
{
    // Stored uncompressed, so the data is the file itself.
    if (!file.isValid() || file.compressionAlgorithm() != QResource::NoCompression)
        return {};
    return {reinterpret_cast<const char*>(file.data()), file.size()};
}

// Each picture is read once, then its screen-ready copy is kept, so the
// pages of the pictures' file can go back to the system after every read.
// The system maps a file's pages in large runs, neighbours included: only
// giving back the whole file keeps pictures nobody shows out of memory.
void releasePictureFilePages() { releaseProgramPages(tarv_pictures_rcc, tarv_pictures_rcc_end); }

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
    const QRgb key = image.pixel(0, image.height() - 1);
    if (qAlpha(key) != 255)
        return image;
    QImage out = image.convertToFormat(QImage::Format_ARGB32);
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

    const QResource resource(path);
    const QByteArrayView file = bytesOf(resource);
    const QImage stored = netpbmView(file);
    if (stored.isNull())
        return {};
    // Converted once into the formats the screen paints from, so the pixmap
    // neither converts again nor keeps pointing into the file.
    const QImage image = isOpaquePicture(base)
                             ? stored.convertToFormat(QImage::Format_RGB32)
                             : withTransparentGround(stored).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    releasePictureFilePages();
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(doubled ? 2.0 : 1.0);
    decoded.insert(path, pixmap);
    return pixmap;
}

QSize pictureSize(const QString& name)
{
    const QResource resource(resourcePath(withoutExtension(name), false));
    const QSize size = netpbmSize(bytesOf(resource)).expandedTo(QSize(0, 0));
    releasePictureFilePages();
    return size;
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
