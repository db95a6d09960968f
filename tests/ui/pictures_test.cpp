/*
 * Checks the game's pictures from the generator's files to the images the loader hands out. Tests
 * of the drawn content take the compiled-in file raw through resource() and measure it at 1x and
 * 2x, multiplying logical coordinates by the scale so that one set of positions serves both. Tests
 * of sizes, names and hotspots go through loadPicture, pictureSize and loadCursor. Small hand-made
 * images and byte strings exercise withTransparentGround, netpbmView and netpbmSize. The Sizes
 * table ties these together: its length must match the number of compiled-in pictures.
 */
#include <QColor>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <array>
#include <map>
#include <memory>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "widgets/netpbm.h"
#include "widgets/pictures.h"

namespace tarv::test {
namespace {

struct Size {
    const char* name;
    int width, height;
};

// Logical sizes, which are the pixel sizes at 1x. A picture added to the resources needs a row
// here, or the count in the generator test no longer fits.
const std::vector<Size> Sizes = {
    {"background", 640, 480}, {"rotor", 60, 60},          {"logo", 200, 73},           {"weiter", 138, 47},
    {"icon", 32, 32},         {"highscore", 450, 337},    {"about", 400, 300},         {"cursor_rotate", 32, 32},
    {"cursor_movepiece", 32, 32}, {"piece_1", 35, 35},   {"piece_2", 35, 35},         {"piece_3", 35, 35},
    {"piece_4", 35, 35},      {"piece_5", 35, 35},        {"piece_6", 35, 35},         {"piece_7", 35, 35},
    {"target_1", 70, 70},     {"target_2", 70, 70},       {"target_3", 70, 70},        {"target_4", 70, 70},
    {"target_5", 70, 70},     {"target_6", 70, 70},       {"target_7", 70, 70},
    {"piece_1_symbol", 35, 35},  {"piece_2_symbol", 35, 35},  {"piece_3_symbol", 35, 35},  {"piece_4_symbol", 35, 35},
    {"piece_5_symbol", 35, 35},  {"piece_6_symbol", 35, 35},  {"piece_7_symbol", 35, 35},  {"target_1_symbol", 70, 70},
    {"target_2_symbol", 70, 70}, {"target_3_symbol", 70, 70}, {"target_4_symbol", 70, 70}, {"target_5_symbol", 70, 70},
    {"target_6_symbol", 70, 70}, {"target_7_symbol", 70, 70}, {"frame_lit", 65, 65},
};

// Indexed by colour number less one: piece_1 and target_1 have the first entry.
const std::array<QColor, 7> PieceColors = {
    QColor(0xFF, 0x00, 0x00), QColor(0x60, 0x68, 0xFF), QColor(0xFF, 0xFF, 0x00), QColor(0x3B, 0xB3, 0x4B),
    QColor(0xFE, 0xC5, 0x62), QColor(0x00, 0xFF, 0xFF), QColor(0xC5, 0x00, 0xC5),
};

// The file as compiled in, PAM or PPM, without the loader's treatment.
QImage resource(const QString& name, int scale)
{
    // piece_3 at scale 2 becomes ":/pictures/piece_3@2x", and the PAM file is taken when there is
    // one, else the PPM.
    const QString base = QStringLiteral(":/pictures/%1%2").arg(name, scale == 2 ? QStringLiteral("@2x") : QString());
    const QString pam = base + QStringLiteral(".pam");
    QFile file(QFile::exists(pam) ? pam : base + QStringLiteral(".ppm"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    const QByteArray bytes = file.readAll();
    // The view's pixels lie in the local byte array, so the conversion is also what gives the
    // caller an image that outlives it.
    return tarv::netpbmView(bytes).convertToFormat(QImage::Format_ARGB32);
}

// Mean colour of the logical rectangle, at the picture's scale.
QColor mean(const QImage& image, int scale, const QRect& logical)
{
    double r = 0, g = 0, b = 0;
    int n = 0;
    // QRect::bottom() and right() name the last row and column inside, hence the + 1. The logical
    // pixel at 17 covers device pixels 34 and 35 at scale 2.
    for (int y = logical.top() * scale; y < (logical.bottom() + 1) * scale; ++y)
        for (int x = logical.left() * scale; x < (logical.right() + 1) * scale; ++x) {
            const QRgb c = image.pixel(x, y);
            r += qRed(c);
            g += qGreen(c);
            b += qBlue(c);
            ++n;
        }
    // The rectangle must not be empty, as the sums are divided by the pixel count.
    return QColor(int(r / n), int(g / n), int(b / n));
}

// Hue is in degrees and the other two run to 255. Grey has hue -1 in Qt and so fails.
bool isGold(const QColor& c)
{
    return c.hsvHue() >= 33 && c.hsvHue() <= 55 && c.hsvSaturation() > 90 && c.value() > 150;
}

// Dark red wood: a red hue, not bright.
bool isRedWood(const QColor& c)
{
    // Red lies on both sides of hue 0, so the range has two parts. Grey, with hue -1, would pass
    // the first of them; the saturation bound keeps it out.
    return (c.hsvHue() <= 20 || c.hsvHue() >= 345) && c.value() < 170 && c.hsvSaturation() > 120;
}

// Keyed by the path relative to dir, so that the trees of two runs in different directories can be
// compared name by name.
std::map<QString, QByteArray> filesUnder(const QString& dir)
{
    std::map<QString, QByteArray> files;
    QDirIterator it(dir, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        files[QDir(dir).relativeFilePath(path)] = f.readAll();
    }
    return files;
}

void expectFinished(QProcess& generator)
{
    // Up to four minutes for each process.
    EXPECT_TRUE(generator.waitForFinished(240000));
    EXPECT_EQ(generator.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(generator.exitCode(), 0) << generator.readAllStandardError().toStdString();
}

TEST(PictureGenerator, TwoRunsWriteTheSameBytesAndExactlyTheCompiledInPictures)
{
    QTemporaryDir first, second;
    QProcess one, two;
    // Both start before either is waited for, so they run side by side, each writing to its own
    // directory.
    one.start(QStringLiteral(TARV_PICTURE_GENERATOR), {first.path()});
    two.start(QStringLiteral(TARV_PICTURE_GENERATOR), {second.path()});
    expectFinished(one);
    expectFinished(two);
    const auto a = filesUnder(first.path());
    const auto b = filesUnder(second.path());
    // Equal counts, together with each name of a being found in b, make the two sets of names
    // equal.
    ASSERT_EQ(a.size(), b.size());
    for (const auto& [name, bytes] : a) {
        ASSERT_TRUE(b.count(name)) << name.toStdString();
        // Compared inside EXPECT_TRUE so that a difference prints the name and not the bytes of a
        // whole picture.
        EXPECT_TRUE(bytes == b.at(name)) << name.toStdString() << " differs between runs";
    }

    std::set<QString> compiledIn;
    QDirIterator it(QStringLiteral(":/pictures"), QDir::Files);
    while (it.hasNext())
        compiledIn.insert(QFileInfo(it.next()).fileName());
    std::set<QString> written;
    // The icons are checked on their own below; everything else written must be in the resources,
    // and the other way round.
    for (const auto& [name, bytes] : a)
        if (!name.startsWith(QLatin1String("icons/")))
            written.insert(name);
    EXPECT_EQ(written, compiledIn);
    // One file for 1x and one for 2x of each picture. A picture present as both PAM and PPM would
    // upset the count.
    EXPECT_EQ(compiledIn.size(), 2 * Sizes.size());
    for (int size : {16, 32, 48, 64, 128, 256}) {
        const QString icon = QStringLiteral("icons/%1.png").arg(size);
        ASSERT_TRUE(a.count(icon)) << icon.toStdString();
        EXPECT_EQ(QImage::fromData(a.at(icon)).size(), QSize(size, size));
    }
}

TEST(Pictures, HaveTheirLogicalSizeAtBothRatios)
{
    for (const Size& s : Sizes) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(tarv::pictureSize(QString::fromLatin1(s.name)), QSize(s.width, s.height));
        const QPixmap one = tarv::loadPicture(QString::fromLatin1(s.name), 1.0);
        EXPECT_EQ(one.size(), QSize(s.width, s.height));
        EXPECT_EQ(one.devicePixelRatio(), 1.0);
        // A ratio between 1 and 2 gets the 2x picture, still marked as 2.0: at 1.5 the rotor comes
        // as 120 by 120 pixels and still measures 60 by 60 in logical units.
        for (qreal ratio : {1.5, 2.0}) {
            const QPixmap two = tarv::loadPicture(QString::fromLatin1(s.name), ratio);
            EXPECT_EQ(two.size(), QSize(2 * s.width, 2 * s.height));
            EXPECT_EQ(two.devicePixelRatio(), 2.0);
            EXPECT_EQ(two.deviceIndependentSize(), QSizeF(s.width, s.height));
        }
    }
}

TEST(Pictures, NamesWorkWithOrWithoutTheExtensionAndUnknownOnesGiveNothing)
{
    EXPECT_EQ(tarv::loadPicture(QStringLiteral("piece_3.png"), 1.0).size(), QSize(35, 35));
    EXPECT_EQ(tarv::pictureSize(QStringLiteral("about.png")), QSize(400, 300));
    // The colours end at 7, so piece_8 names no picture; the loader answers with a null pixmap and
    // a zero size instead of throwing.
    EXPECT_TRUE(tarv::loadPicture(QStringLiteral("piece_8"), 1.0).isNull());
    EXPECT_EQ(tarv::pictureSize(QStringLiteral("piece_8")), QSize(0, 0));
}

TEST(Pictures, GroundIsTransparentBlackExceptOnTheOpaquePictures)
{
    for (int scale : {1, 2}) {
        for (const char* name : {"background", "highscore", "about"}) {
            // Ties this list to the loader's own, which the loop further down uses to skip the
            // opaque pictures.
            ASSERT_TRUE(tarv::isOpaquePicture(QLatin1String(name)));
            const QImage picture = resource(QLatin1String(name), scale);
            // Gathered into one flag, so a broken picture gives one failure instead of one per
            // pixel.
            bool opaque = true;
            for (int y = 0; y < picture.height(); ++y)
                for (int x = 0; x < picture.width(); ++x)
                    opaque = opaque && qAlpha(picture.pixel(x, y)) == 255;
            EXPECT_TRUE(opaque) << name << " scale " << scale;
            // Loading keys out nothing of an opaque picture.
            EXPECT_EQ(tarv::loadPicture(QLatin1String(name), scale).toImage().convertToFormat(QImage::Format_RGB32),
                      picture.convertToFormat(QImage::Format_RGB32));
        }

        for (const Size& s : Sizes) {
            if (tarv::isOpaquePicture(QLatin1String(s.name)))
                continue;
            SCOPED_TRACE(std::string(s.name) + " scale " + std::to_string(scale));
            const QImage image = resource(QString::fromLatin1(s.name), scale);
            // The bottom left pixel is the one withTransparentGround takes as the ground colour.
            // Zero means alpha 0 as well as black.
            EXPECT_EQ(image.pixel(0, image.height() - 1), 0U);
            int strays = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QRgb c = image.pixel(x, y);
                    // Adds 1 for a pixel that cannot be seen but still holds a colour, such as
                    // 0x00FF0000.
                    strays += qAlpha(c) == 0 && c != 0;
                }
            EXPECT_EQ(strays, 0) << "transparent pixels that are not (0,0,0,0)";
        }
    }
}

TEST(Pictures, PiecesAndTargetsShowTheirColourInTheMiddleOfEachDiamond)
{
    for (int color = 1; color <= 7; ++color) {
        const QColor want = PieceColors[std::size_t(color - 1)];
        for (int scale : {1, 2}) {
            SCOPED_TRACE("colour " + std::to_string(color) + " scale " + std::to_string(scale));
            const QImage piece = resource(QStringLiteral("piece_%1").arg(color), scale);
            const QImage target = resource(QStringLiteral("target_%1").arg(color), scale);
            // A piece is 35 pixels wide, so 17 is its middle. A target is 70 wide and holds two
            // diamonds each way, with middles at 17 and 17 + 35 = 52. Each sample is one logical
            // pixel, which is four device pixels at 2x.
            std::vector<QColor> seen = {mean(piece, scale, QRect(17, 17, 1, 1))};
            for (QPoint c : {QPoint(17, 17), QPoint(52, 17), QPoint(17, 52), QPoint(52, 52)})
                seen.push_back(mean(target, scale, QRect(c, QSize(1, 1))));
            for (const QColor& got : seen) {
                // Each channel may be off by 24, as the artwork need not hit the nominal colour
                // exactly.
                EXPECT_NEAR(got.red(), want.red(), 24);
                EXPECT_NEAR(got.green(), want.green(), 24);
                EXPECT_NEAR(got.blue(), want.blue(), 24);
            }
            EXPECT_EQ(qAlpha(piece.pixel(0, 0)), 0) << "corners show the board";
        }
    }
}

TEST(Background, GoldFramesRoundEveryCellAndTheRotorPlacesArePlainWood)
{
    // Top left corners of the cells' 35 by 35 areas, in logical pixels and row by row down the
    // board.
    const std::array<QPoint, 16> cells = {{{302, 34}, {240, 96}, {364, 96}, {178, 158}, {302, 158}, {427, 158},
                                           {115, 220}, {240, 220}, {364, 220}, {490, 220}, {178, 283},
                                           {302, 283}, {427, 283}, {240, 346}, {364, 346}, {302, 408}}};
    // Top left corners of the 60 by 60 rotors.
    const std::array<QPoint, 4> rotors = {{{227, 146}, {352, 146}, {227, 272}, {352, 272}}};
    for (int scale : {1, 2}) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        const QImage background = resource(QStringLiteral("background"), scale);
        for (QPoint cell : cells) {
            SCOPED_TRACE("cell at " + std::to_string(cell.x()) + "," + std::to_string(cell.y()));
            // The middle of each bar, about 4 pixels outside the cell's area.
            EXPECT_TRUE(isGold(mean(background, scale, QRect(cell.x() + 10, cell.y() - 5, 15, 2))));
            EXPECT_TRUE(isGold(mean(background, scale, QRect(cell.x() - 5, cell.y() + 10, 2, 15))));
            // The area ends at + 34, so + 38 and + 39 lie as far outside it as - 5 and - 4 do on
            // the other side.
            EXPECT_TRUE(isGold(mean(background, scale, QRect(cell.x() + 10, cell.y() + 38, 15, 2))));
            EXPECT_TRUE(isGold(mean(background, scale, QRect(cell.x() + 38, cell.y() + 10, 2, 15))));
            // Inside the frame the wood shows.
            EXPECT_TRUE(isRedWood(mean(background, scale, QRect(cell.x() + 2, cell.y() + 2, 31, 31))));
        }
        for (QPoint rotor : rotors) {
            SCOPED_TRACE("rotor at " + std::to_string(rotor.x()) + "," + std::to_string(rotor.y()));
            // Counted pixel by pixel, because a thin gold line would be lost in the mean of the
            // whole place. The outer 4 pixels on each side are left out of the count.
            int goldPixels = 0;
            for (int y = rotor.y() + 4; y < rotor.y() + 56; ++y)
                for (int x = rotor.x() + 4; x < rotor.x() + 56; ++x)
                    goldPixels += isGold(mean(background, scale, QRect(x, y, 1, 1)));
            EXPECT_EQ(goldPixels, 0);
            EXPECT_TRUE(isRedWood(mean(background, scale, QRect(rotor, QSize(60, 60)))));
        }
    }
}

TEST(Highscore, NumeralsSitLevelWithTheRowsAndTheRowsStayPlain)
{
    // The rows are 24 and 22 pixels apart by turns, so their tops are listed and not worked out
    // from a step.
    const std::array<int, 5> rowTop = {163, 187, 209, 233, 255};
    for (int scale : {1, 2}) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        const QImage sheet = resource(QStringLiteral("highscore"), scale);
        // Takes device pixels, so callers multiply by the scale first.
        const auto dark = [&](int x, int y) { return qGray(sheet.pixel(x, y)) < 110; };
        for (int top : rowTop) {
            SCOPED_TRACE("row at " + std::to_string(top));
            double sum = 0;
            // left starts at the far right and right at the far left, so the first dark pixel sets
            // both.
            int n = 0, left = sheet.width(), right = 0;
            // Searches 6 pixels above and below the 13 pixel row, so that a numeral sitting too
            // high or too low is measured and not cut off at the row's edge.
            for (int y = (top - 6) * scale; y < (top + 19) * scale; ++y)
                for (int x = 248 * scale; x < 280 * scale; ++x)
                    if (dark(x, y)) {
                        sum += y;
                        ++n;
                        left = std::min(left, x);
                        right = std::max(right, x);
                    }
            // Has to stop the test here, as the next line divides by n.
            ASSERT_GT(n, 10) << "no numeral";
            // The mean height of the dark pixels, brought back to logical units, against the
            // middle of the row: 169.5 for the row at 163, give or take 1.5.
            EXPECT_NEAR(sum / n / scale, top + 6.5, 1.5);
            // The search began at 248, so ink that strays left of 252 is found and fails here.
            EXPECT_GE(left, 252 * scale);
            EXPECT_LT(right, 279 * scale);
            // The label area runs from 280 to 406 across and over the row's 13 pixels; a single
            // dark pixel in it is a failure.
            int marks = 0;
            for (int y = top * scale; y < (top + 13) * scale; ++y)
                for (int x = 280 * scale; x < 407 * scale; ++x)
                    marks += dark(x, y);
            EXPECT_EQ(marks, 0) << "the labels' area is not plain";
        }
    }
}

TEST(Cursors, AreBlackShapesWithAWhiteOutlineAndNothingElse)
{
    for (const char* name : {"cursor_rotate", "cursor_movepiece"}) {
        for (int scale : {1, 2}) {
            SCOPED_TRACE(std::string(name) + " scale " + std::to_string(scale));
            const QImage image = resource(QString::fromLatin1(name), scale);
            int black = 0, bare = 0, other = 0;
            for (int y = 0; y < image.height(); ++y)
                for (int x = 0; x < image.width(); ++x) {
                    const QRgb c = image.pixel(x, y);
                    if (c == qRgba(0, 0, 0, 255)) {
                        ++black;
                        // The outline is as wide as a logical pixel all round.
                        for (int dy = -scale; dy <= scale; ++dy)
                            for (int dx = -scale; dx <= scale; ++dx) {
                                // Walks a diamond round the black pixel: itself and its 4
                                // neighbours at 1x, 13 places at 2x. Places beyond the picture's
                                // edge do not count. A ground pixel may be counted more than once,
                                // which does no harm as the total must be 0.
                                const int nx = x + dx, ny = y + dy;
                                if (std::abs(dx) + std::abs(dy) <= scale && nx >= 0 && ny >= 0 &&
                                    nx < image.width() && ny < image.height())
                                    bare += qAlpha(image.pixel(nx, ny)) == 0;
                            }
                    } else if (c != qRgba(255, 255, 255, 255) && c != 0) {
                        // Half-transparent pixels land here too, so the shapes must have hard
                        // edges.
                        ++other;
                    }
                }
            // An area, so the bound grows with the square of the scale: 60 pixels at 1x, 240 at
            // 2x.
            EXPECT_GT(black, 60 * scale * scale);
            EXPECT_EQ(bare, 0) << "black touching the transparent ground";
            EXPECT_EQ(other, 0) << "pixels neither black, white nor transparent";
        }
    }
}

TEST(Cursors, HotspotLiesOnTheArrowAndInTheMiddleOfTheRing)
{
    for (int scale : {1, 2}) {
        SCOPED_TRACE("scale " + std::to_string(scale));
        const QImage move = resource(QStringLiteral("cursor_movepiece"), scale);
        // The hotspot (15, 15) is logical; at 2x it is checked at pixel (30, 30).
        EXPECT_EQ(move.pixel(15 * scale, 15 * scale), qRgba(0, 0, 0, 255));
        // The ring is as far from its centre on every side.
        const QImage rotate = resource(QStringLiteral("cursor_rotate"), scale);
        // Counts the steps from a point to the first black pixel in one direction. The walk has no
        // other end, so there must be black on its way.
        const auto firstBlack = [&](int x, int y, int dx, int dy) {
            int steps = 0;
            while (rotate.pixel(x, y) != qRgba(0, 0, 0, 255)) {
                x += dx;
                y += dy;
                ++steps;
            }
            return steps;
        };
        // The middle of logical pixel 15: device pixel 15 at 1x, 31 at 2x.
        const int c = 15 * scale + scale / 2;
        const int left = firstBlack(c, c, -1, 0), right = firstBlack(c, c, 1, 0);
        // One device pixel of difference is allowed, since an even width has no middle pixel.
        EXPECT_NEAR(left, right, 1);
        // The hole must reach more than 8 logical pixels to the left, which also shows that the
        // centre itself is not black.
        EXPECT_GT(left, 8 * scale);
    }
    const QCursor cursor = tarv::loadCursor(QStringLiteral("cursor_rotate"), 15, 15, 2.0);
    // The hotspot stays in logical pixels although the pixmap has twice as many.
    EXPECT_EQ(cursor.hotSpot(), QPoint(15, 15));
    EXPECT_EQ(cursor.pixmap().devicePixelRatio(), 2.0);
}

TEST(TransparentGround, OpaquePixelsOfTheBottomLeftColourBecomeTransparent)
{
    // This format has no alpha of its own, so the ground is found by colour alone: black, from the
    // bottom left pixel at (0, 1).
    QImage keyed(3, 2, QImage::Format_RGB32);
    keyed.fill(Qt::black);
    keyed.setPixel(1, 0, qRgb(200, 30, 30));
    keyed.setPixel(2, 0, qRgb(1, 0, 0)); // near black is a colour of its own
    const QImage out = tarv::withTransparentGround(keyed);
    EXPECT_EQ(out.pixel(0, 1), 0U);
    EXPECT_EQ(out.pixel(0, 0), 0U);
    EXPECT_EQ(out.pixel(1, 0), qRgb(200, 30, 30));
    EXPECT_EQ(out.pixel(2, 0), qRgb(1, 0, 0));

    // Here the bottom left pixel is already transparent, so there is no opaque ground colour to
    // key out.
    QImage alpha(2, 2, QImage::Format_ARGB32);
    alpha.fill(0);
    alpha.setPixel(1, 0, qRgba(0, 0, 0, 255)); // opaque black drawn on a real transparent ground stays
    EXPECT_EQ(tarv::withTransparentGround(alpha).pixel(1, 0), qRgba(0, 0, 0, 255));
}

struct NetpbmCase {
    const char* name;
    QByteArray file;
    // Doubles as the verdict: a default QSize is empty and stands for a file that must be refused.
    QSize size; // empty: refused
};

// GoogleTest finds this by argument lookup and shows the case's name instead of the struct's
// contents.
void PrintTo(const NetpbmCase& c, std::ostream* out) { *out << c.name; }

class Netpbm : public testing::TestWithParam<NetpbmCase> {};

TEST_P(Netpbm, ReadsItsOwnFormatsInPlaceAndRefusesAnythingElse)
{
    const NetpbmCase& c = GetParam();
    const QImage image = tarv::netpbmView(c.file);
    // Checked before the branch, so that netpbmSize must refuse the same files as netpbmView.
    EXPECT_EQ(tarv::netpbmSize(c.file), c.size);
    if (c.size.isEmpty()) {
        EXPECT_TRUE(image.isNull());
        return;
    }
    // Must hold before the pointer check, which counts back from the end of the file by the
    // image's length: 6 bytes for the 2 by 1 PPM.
    ASSERT_EQ(image.size(), c.size);
    // The pixels are the file's own bytes, not a copy.
    EXPECT_EQ(reinterpret_cast<const char*>(image.constBits()), c.file.constData() + c.file.size() - image.sizeInBytes());
}

// A red and a blue pixel. The length is given because the zero bytes would end a plain C string.
const QByteArray Rgb2x1 = QByteArray("\xff\x00\x00\x00\x00\xff", 6);
// The same two colours with alpha, the second one fully transparent.
const QByteArray Rgba2x1 = QByteArray("\xff\x00\x00\xff\x00\x00\xff\x00", 8);
const QByteArray PamHeader = "P7\nWIDTH 2\nHEIGHT 1\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n";

// Each refused case is meant to fail for one reason. The 16-bit file carries its pixels twice, so
// it is long enough for two bytes a sample and fails on its maximum value alone. The grey and RGB
// files also have bytes enough and fail on their kind. The huge one claims 99999 * 99999 * 3
// bytes, about 30 thousand million, which does not fit in 32 bits, so a size worked out in int
// would overflow.
INSTANTIATE_TEST_SUITE_P(
    Files, Netpbm,
    testing::Values(NetpbmCase{"ppm", "P6\n2 1\n255\n" + Rgb2x1, {2, 1}},
                    NetpbmCase{"ppm_with_spaces", "P6 2\t1  255 " + Rgb2x1, {2, 1}},
                    NetpbmCase{"pam", PamHeader + Rgba2x1, {2, 1}},
                    NetpbmCase{"ppm_one_pixel_short", "P6\n2 1\n255\n" + Rgb2x1.left(5), {}},
                    NetpbmCase{"pam_one_byte_short", PamHeader + Rgba2x1.left(7), {}},
                    NetpbmCase{"ppm_16_bit", "P6\n2 1\n65535\n" + Rgb2x1 + Rgb2x1, {}},
                    NetpbmCase{"ppm_no_space_after_maxval", "P6\n2 1\n255" + Rgb2x1, {}},
                    NetpbmCase{"ppm_zero_width", "P6\n0 1\n255\n", {}},
                    NetpbmCase{"ppm_huge", "P6\n99999 99999\n255\n" + Rgb2x1, {}},
                    NetpbmCase{"ppm_negative", "P6\n-2 1\n255\n" + Rgb2x1, {}},
                    NetpbmCase{"pam_grey", "P7\nWIDTH 2\nHEIGHT 1\nDEPTH 1\nMAXVAL 255\nTUPLTYPE GRAYSCALE\nENDHDR\n" + Rgba2x1, {}},
                    NetpbmCase{"pam_rgb", "P7\nWIDTH 2\nHEIGHT 1\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB\nENDHDR\n" + Rgba2x1, {}},
                    NetpbmCase{"pam_without_end", "P7\nWIDTH 2\nHEIGHT 1\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\n", {}},
                    NetpbmCase{"pam_unknown_key", "P7\nWIDTH 2\nHEIGHT 1\nDEPTH 4\nDEPT 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n" + Rgba2x1, {}},
                    NetpbmCase{"png", "\x89PNG\r\n\x1a\n", {}},
                    NetpbmCase{"empty", "", {}}),
    [](const testing::TestParamInfo<NetpbmCase>& info) { return std::string(info.param.name); });

TEST(TransparentGround, IsNotAppliedToTheBackground)
{
    // Keying out the ground would need an alpha channel, so its absence shows that the picture was
    // left alone.
    const QImage background = tarv::loadPicture(QStringLiteral("background"), 1.0).toImage();
    EXPECT_FALSE(background.hasAlphaChannel());
}

} // namespace
} // namespace tarv::test
