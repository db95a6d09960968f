// The light of a cell whose piece is in hand, on the board's own wood and
// gold: much lighter than the bare frame for every kind of colour vision, and
// unlike the orange light of a held rotor.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include "bench/colorvision/colorvision.h"
#include "widgets/pictures.h"

namespace tarv::test {
namespace {

using colorvision::AllVisions;
using colorvision::Vision;

// Cell 12's place on the board; the light is 15 pixels larger on every side.
constexpr QPoint LightTopLeft(302 - 15, 283 - 15);
constexpr int LightSize = 65;

QImage devicePixels(const QString& name, int scale)
{
    QImage image = loadPicture(name, scale).toImage().convertToFormat(QImage::Format_ARGB32);
    image.setDevicePixelRatio(1);
    return image;
}

struct Cell {
    QImage bare, lit, light;
};

Cell cell12(int scale)
{
    Cell c;
    c.bare = devicePixels(QStringLiteral("background"), scale)
                 .copy(QRect(LightTopLeft * scale, QSize(LightSize, LightSize) * scale));
    c.light = devicePixels(QStringLiteral("frame_lit"), scale);
    c.lit = c.bare.copy();
    QPainter(&c.lit).drawImage(0, 0, c.light);
    return c;
}

// The frame's own bars: where the light is opaque.
template <typename Each>
void overTheBars(const Cell& c, Each each)
{
    for (int y = 0; y < c.light.height(); ++y)
        for (int x = 0; x < c.light.width(); ++x)
            if (qAlpha(c.light.pixel(x, y)) == 255)
                each(x, y);
}

TEST(LitFrame, IsFarLighterThanTheFrameForEveryVisionAndNotTheHoldsOrange)
{
    // The held rotor's tint at its full strength.
    const QRgb holdOrange = qRgb(255, 120, 0);
    for (int scale : {1, 2})
        for (Vision vision : AllVisions) {
            SCOPED_TRACE(std::string(colorvision::nameOf(vision)) + " at " + std::to_string(scale) + "x");
            const Cell c = cell12(scale);
            const QImage bare = colorvision::simulate(c.bare, vision);
            const QImage lit = colorvision::simulate(c.lit, vision);
            double bareLight = 0, litLight = 0, fromOrange = 0;
            int n = 0;
            overTheBars(c, [&](int x, int y) {
                bareLight += colorvision::luminance(bare.pixel(x, y));
                litLight += colorvision::luminance(lit.pixel(x, y));
                fromOrange += colorvision::deltaE(lit.pixel(x, y), colorvision::simulate(holdOrange, vision));
                ++n;
            });
            ASSERT_GT(n, 900 * scale * scale) << "the bars of a 50 pixel frame";
            EXPECT_GT(litLight / n, 1.4 * bareLight / n);
            EXPECT_GT(fromOrange / n, 25);
        }
}

// Beside and inside the frame the wood shines; the far corners stay as they were.
TEST(LitFrame, GlowsOnTheWoodRoundTheFrameAndFadesBeforeItsEdge)
{
    for (int scale : {1, 2}) {
        const Cell c = cell12(scale);
        const auto gain = [&](int x, int y) {
            return qGray(c.lit.pixel(x * scale, y * scale)) - qGray(c.bare.pixel(x * scale, y * scale));
        };
        EXPECT_GT(gain(4, 32), 40) << scale << "x: outside the left bar";
        EXPECT_GT(gain(15, 32), 40) << scale << "x: inside the left bar";
        EXPECT_LE(gain(0, 32), 3) << scale << "x: at the picture's edge";
        EXPECT_LE(gain(1, 1), 3) << scale << "x: in its corner";
    }
}

} // namespace
} // namespace tarv::test
