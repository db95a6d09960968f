// Writes a picture for a person to look at: the seven pieces and targets,
// plain and with their colour symbols, at 1x and 2x, as seen with normal
// vision and the three kinds of dichromacy; or, given a screenshot, that
// screenshot under the same four visions.
//   symbolsheet OUT.png [SCREENSHOT.png]
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "bench/colorvision/colorvision.h"
#include "widgets/pictures.h"

namespace {

using tarv::colorvision::AllVisions;
using tarv::colorvision::Vision;

const char* const ColorNames[] = {"rot", "blau", "gelb", "grün", "orange", "aqua", "purpur"};
constexpr int Gap = 12, LabelHeight = 22;

QImage picture(const QString& name, int scale)
{
    QImage image = tarv::loadPicture(name, scale).toImage().convertToFormat(QImage::Format_ARGB32);
    image.setDevicePixelRatio(1); // shown pixel for pixel
    return image;
}

// One vision's panel: per colour a column, rows plain and with symbols; pieces
// at 1x shown four times enlarged (every pixel a block), at 2x twice; the
// targets as they are at 1x and 2x.
QImage panel(Vision vision)
{
    const int column = 8 * 35 + 2 * Gap;
    QImage out(7 * column + Gap, LabelHeight + 2 * (4 * 35 + Gap) + 2 * (2 * 70 + Gap), QImage::Format_ARGB32);
    out.fill(QColor(0x4a, 0x14, 0x10));
    QPainter p(&out);
    p.setPen(Qt::white);
    p.drawText(QRect(Gap, 0, out.width(), LabelHeight), Qt::AlignVCenter, QString::fromLatin1(nameOf(vision)));
    for (int c = 1; c <= 7; ++c) {
        const int x = Gap + (c - 1) * column;
        int y = LabelHeight;
        p.drawText(QRect(x + 4 * 35 + Gap, y - LabelHeight, column, LabelHeight), Qt::AlignVCenter,
                   QString::fromUtf8(ColorNames[c - 1]));
        for (const QString& suffix : {QString(), QStringLiteral("_symbol")}) {
            const QImage one = simulate(picture(QStringLiteral("piece_%1").arg(c) + suffix, 1), vision);
            p.drawImage(QPoint(x, y), one.scaled(one.size() * 4, Qt::IgnoreAspectRatio, Qt::FastTransformation));
            const QImage two = simulate(picture(QStringLiteral("piece_%1").arg(c) + suffix, 2), vision);
            p.drawImage(QPoint(x + 4 * 35 + Gap, y), two.scaled(two.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation));
            y += 4 * 35 + Gap;
        }
        for (const QString& suffix : {QString(), QStringLiteral("_symbol")}) {
            p.drawImage(QPoint(x, y), simulate(picture(QStringLiteral("target_%1").arg(c) + suffix, 1), vision));
            p.drawImage(QPoint(x + 70 + Gap, y), simulate(picture(QStringLiteral("target_%1").arg(c) + suffix, 2), vision));
            y += 2 * 70 + Gap;
        }
    }
    return out;
}

// The screenshot four times, two by two.
QImage screenshotSheet(const QImage& shot)
{
    QImage out(2 * shot.width() + Gap, 2 * (shot.height() + LabelHeight), QImage::Format_ARGB32);
    out.fill(Qt::black);
    QPainter p(&out);
    p.setPen(Qt::white);
    int i = 0;
    for (Vision vision : AllVisions) {
        const QPoint at((i % 2) * (shot.width() + Gap), (i / 2) * (shot.height() + LabelHeight));
        p.drawText(QRect(at, QSize(shot.width(), LabelHeight)), Qt::AlignVCenter, QString::fromLatin1(nameOf(vision)));
        p.drawImage(at + QPoint(0, LabelHeight), simulate(shot, vision));
        ++i;
    }
    return out;
}

} // namespace

int main(int argc, char* argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: %s OUT.png [SCREENSHOT.png]\n", argv[0]);
        return 2;
    }
    QImage sheet;
    if (argc == 3) {
        const QImage shot(QString::fromLocal8Bit(argv[2]));
        if (shot.isNull()) {
            std::fprintf(stderr, "cannot read %s\n", argv[2]);
            return 1;
        }
        sheet = screenshotSheet(shot);
    } else {
        const QImage first = panel(Vision::Normal);
        sheet = QImage(2 * first.width(), 2 * first.height(), QImage::Format_ARGB32);
        QPainter p(&sheet);
        int i = 0;
        for (Vision vision : AllVisions) {
            p.drawImage(QPoint((i % 2) * first.width(), (i / 2) * first.height()), panel(vision));
            ++i;
        }
    }
    if (!sheet.save(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
