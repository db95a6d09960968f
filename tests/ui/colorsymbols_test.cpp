// The colour symbols on the pieces and targets: distinct shapes, visible on
// their own colour for every kind of colour vision, leaving the rest of the
// piece alone; and the plain pictures exactly as they were before symbols.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <algorithm>
#include <map>
#include <vector>

#include "bench/colorvision/colorvision.h"
#include "widgets/pictures.h"

namespace tarv::test {
namespace {

using colorvision::AllVisions;
using colorvision::Vision;

// Colours are numbered from 1 to 7, as in the picture names; index 0 only fills the place so that
// a colour's number can be used directly. The values below carry no alpha, so whoever needs an
// opaque colour must add it.
const char* const ColorNames[8] = {"", "rot", "blau", "gelb", "grün", "orange", "aqua", "purpur"};
const QRgb PieceColors[8] = {0, 0xFF0000, 0x6068FF, 0xFFFF00, 0x3BB34B, 0xFEC562, 0x00FFFF, 0xC500C5};

// Brings the pictures to one format with alpha not premultiplied, so that a plain picture and its
// counterpart with the symbol can be compared pixel by pixel. Sizes are then in device pixels:
// what is 35 wide at scale 1 is 70 wide at scale 2.
QImage picture(const QString& name, int scale)
{
    QImage image = loadPicture(name, scale).toImage().convertToFormat(QImage::Format_ARGB32);
    image.setDevicePixelRatio(1);
    return image;
}

// For piece, 3 and scale 2 this loads piece_3 at double size; withSymbol loads piece_3_symbol.
QImage plain(const char* kind, int color, int scale) { return picture(QStringLiteral("%1_%2").arg(kind).arg(color), scale); }
QImage withSymbol(const char* kind, int color, int scale)
{
    return picture(QStringLiteral("%1_%2_symbol").arg(kind).arg(color), scale);
}

// Where the symbol is cut in: pixels of the gem at least a fifth darker than without it.
std::vector<bool> cutOf(const QImage& without, const QImage& with)
{
    // One entry per pixel, row after row, so pixel x, y is at y * width + x; the other helpers and
    // tests rely on this layout. Both pictures must have the same size.
    std::vector<bool> cut(std::size_t(without.width() * without.height()));
    for (int y = 0; y < without.height(); ++y)
        for (int x = 0; x < without.width(); ++x) {
            // Pixels with an alpha of 128 or less are left out, which keeps the soft edge of the
            // gem from counting. A pixel of luminance 0.5 is cut if the symbol brings it to 0.39,
            // but not if it only brings it to 0.41.
            const QRgb a = without.pixel(x, y), b = with.pixel(x, y);
            cut[std::size_t(y * without.width() + x)] =
                qAlpha(a) > 128 && colorvision::luminance(b) < 0.8 * colorvision::luminance(a);
        }
    return cut;
}

// The cut's outline on a fixed grid, stretched over its bounding box, so
// that only the shape counts, not its size or place.
std::vector<bool> outline(const std::vector<bool>& cut, int width, int grid)
{
    // The list does not carry its shape, so width must be that of the picture it was made from.
    const int height = int(cut.size()) / width;
    // Starts with the box inside out: the first cut pixel sets all four sides, and right is still
    // -1 if there was none.
    int left = width, right = -1, top = height, bottom = -1;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (cut[std::size_t(y * width + x)]) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    std::vector<bool> out(std::size_t(grid * grid));
    // Without a cut there is no box to sample; the outline stays all false.
    if (right < 0)
        return out;
    for (int gy = 0; gy < grid; ++gy)
        for (int gx = 0; gx < grid; ++gx) {
            // Samples the middle of each grid cell. With a grid of 24 and a box from 10 to 57, 48
            // pixels wide, cell 0 reads 10 + 1 * 48 / 48 = 11 and cell 23 reads 10 + 47 * 48 / 48
            // = 57. The result never passes right, and a box smaller than the grid reads some
            // pixels more than once.
            const int x = left + (2 * gx + 1) * (right - left + 1) / (2 * grid);
            const int y = top + (2 * gy + 1) * (bottom - top + 1) / (2 * grid);
            out[std::size_t(gy * grid + gx)] = cut[std::size_t(y * width + x)];
        }
    return out;
}

// Share of the two outlines' union that only one of them covers.
double difference(const std::vector<bool>& a, const std::vector<bool>& b)
{
    // Both outlines must be of the same grid. If 40 cells are set in at least one and 10 of them
    // in just one, the result is 0.25.
    int either = 0, one = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        either += a[i] || b[i];
        one += a[i] != b[i];
    }
    // Two empty outlines count as equal, so symbols missing from both pieces fail the comparison
    // of shapes.
    return either ? double(one) / either : 0.0;
}

TEST(ColorVision, ClosestPairsOfPieceColoursAreAsMeasuredForEachVision)
{
    struct Pair {
        Vision vision;
        int a, b;
        double deltaE;
    };
    // CIELAB distances (1976) of the simulated colours, rounded.
    const Pair pairs[] = {
        {Vision::Normal, 2, 7, 47},       {Vision::Normal, 3, 5, 51},       {Vision::Normal, 4, 6, 63},
        {Vision::Protanopia, 4, 5, 14},   {Vision::Protanopia, 2, 7, 16},   {Vision::Protanopia, 1, 4, 27},
        {Vision::Deuteranopia, 1, 4, 26}, {Vision::Deuteranopia, 1, 5, 26}, {Vision::Deuteranopia, 4, 5, 28},
        {Vision::Tritanopia, 3, 5, 28},   {Vision::Tritanopia, 4, 6, 31},   {Vision::Tritanopia, 2, 4, 32},
    };
    for (const Pair& p : pairs) {
        SCOPED_TRACE(std::string(nameOf(p.vision)) + " " + ColorNames[p.a] + "/" + ColorNames[p.b]);
        // The table has no alpha, so it is set to opaque here before the simulation.
        const QRgb a = colorvision::simulate(PieceColors[p.a] | 0xFF000000, p.vision);
        const QRgb b = colorvision::simulate(PieceColors[p.b] | 0xFF000000, p.vision);
        // The table holds rounded distances, hence the tolerance: 47 accepts 46 to 48.
        EXPECT_NEAR(colorvision::deltaE(a, b), p.deltaE, 1.0);
    }
}

TEST(ColorSymbols, AreSevenDifferentShapes)
{
    // Outlines on a 24 by 24 grid; a disc and a drop, the closest pair,
    // differ in about a quarter of their union.
    constexpr int Grid = 24;
    // Set below the quarter by which the closest pair differs, leaving some room.
    constexpr double Margin = 0.18;
    for (int scale : {1, 2}) {
        std::vector<std::vector<bool>> shapes(8);
        // Index 0 stays empty and is never compared, as the pairs below start at 1 too.
        for (int c = 1; c <= 7; ++c) {
            const QImage without = plain("piece", c, scale);
            shapes[std::size_t(c)] = outline(cutOf(without, withSymbol("piece", c, scale)), without.width(), Grid);
        }
        // Starting b after a takes each pair once and never a shape with itself: 21 pairs at each
        // scale.
        for (int a = 1; a <= 7; ++a)
            for (int b = a + 1; b <= 7; ++b)
                EXPECT_GE(difference(shapes[std::size_t(a)], shapes[std::size_t(b)]), Margin)
                    << ColorNames[a] << "/" << ColorNames[b] << " at " << scale << "x";
    }
}

TEST(ColorSymbols, StandOutOnTheirOwnPieceForEveryVision)
{
    // Luminance contrast of the cut against the same place without it,
    // (L1 + 0.05) / (L2 + 0.05). The lowest, red seen without red cones, is
    // about 2; at least 1.8 everywhere.
    constexpr double MinContrast = 1.8;
    for (const char* kind : {"piece", "target"})
        for (int scale : {1, 2})
            for (int c = 1; c <= 7; ++c) {
                const QImage without = plain(kind, c, scale), with = withSymbol(kind, c, scale);
                // The cut is found once, from the colours as they are, and then measured for all
                // visions, so each vision is judged on the same pixels.
                const std::vector<bool> cut = cutOf(without, with);
                int gem = 0, inCut = 0;
                for (int y = 0; y < without.height(); ++y)
                    for (int x = 0; x < without.width(); ++x) {
                        // Uses the same alpha limit as cutOf, so the cut is always a part of the
                        // gem counted here.
                        gem += qAlpha(without.pixel(x, y)) > 128;
                        inCut += cut[std::size_t(y * without.width() + x)];
                    }
                const std::string where = std::string(kind) + " " + ColorNames[c] + " at " + std::to_string(scale) + "x";
                // At least about a tenth of the gem; the division drops the remainder, so 1,225
                // pixels ask for 122. Were nothing cut at all, the averages below would be 0 / 0,
                // which is not a number and fails the contrast check as well.
                EXPECT_GE(inCut, gem / 10) << where << ": the symbol is too small to read";
                for (Vision vision : AllVisions) {
                    // Sums over the cut alone: face is the luminance without the symbol, floor
                    // with it. Colours are simulated before their luminance is taken, as a colour
                    // can lose brightness for one vision and keep it for another.
                    double face = 0, floor = 0;
                    for (int y = 0; y < without.height(); ++y)
                        for (int x = 0; x < without.width(); ++x)
                            if (cut[std::size_t(y * without.width() + x)]) {
                                face += colorvision::luminance(colorvision::simulate(without.pixel(x, y), vision));
                                floor += colorvision::luminance(colorvision::simulate(with.pixel(x, y), vision));
                            }
                    // The contrast of the two averages, not an average of contrasts. Averages of
                    // 0.50 and 0.20 give 0.55 / 0.25 = 2.2, which passes.
                    const double contrast = (face / inCut + 0.05) / (floor / inCut + 0.05);
                    EXPECT_GE(contrast, MinContrast) << where << ", " << nameOf(vision);
                }
            }
}

TEST(ColorSymbols, LeaveTheDiamondItsHighlightAndItsColour)
{
    for (const char* kind : {"piece", "target"})
        for (int scale : {1, 2})
            for (int c = 1; c <= 7; ++c) {
                SCOPED_TRACE(std::string(kind) + " " + ColorNames[c] + " at " + std::to_string(scale) + "x");
                const QImage without = plain(kind, c, scale), with = withSymbol(kind, c, scale);
                // A gem is 35 logical pixels square, four of them on a target.
                const int gem = 35 * scale;
                // The gem's size also sets the highlight's rows. At scale 1 a third of 35 is 11,
                // so rows 0 to 10 must not change, and on a target, where y % gem starts again,
                // rows 35 to 45 as well. At scale 2 these are rows 0 to 22 and 70 to 92.
                int opaque = 0, changed = 0, glossChanged = 0;
                for (int y = 0; y < without.height(); ++y)
                    for (int x = 0; x < without.width(); ++x) {
                        const QRgb a = without.pixel(x, y), b = with.pixel(x, y);
                        // Stops the test at the first pixel whose alpha differs; otherwise a
                        // changed outline would be reported once for each of its pixels.
                        ASSERT_EQ(qAlpha(a), qAlpha(b)) << "the outline changed at " << x << "," << y;
                        // Counts the soft edge too, unlike the limit of 128 used for the cut, so
                        // the share below is of the whole visible picture.
                        opaque += qAlpha(a) > 0;
                        const bool differs = a != b;
                        changed += differs;
                        // The upper third of each gem, where its white highlight lies.
                        glossChanged += differs && (y % gem) < gem / 3;
                    }
                // At most 35 in 100 visible pixels may change. Multiplying before dividing keeps
                // the whole numbers exact enough: 1,000 pixels allow 350.
                EXPECT_LE(changed, opaque * 35 / 100);
                EXPECT_EQ(glossChanged, 0);
            }
}

// The pictures without symbols as they were before the symbols came: the
// game with the item off shows exactly these.
TEST(ColorSymbols, PlainPicturesAreByteForByteThoseOfBefore)
{
    // Covers both kinds, all seven colours and both scales, 28 files; a name with @2x is the
    // double-size picture. A picture changed on purpose needs its entry here replaced.
    const std::map<QString, const char*> sha256 = {
        {"piece_1.pam", "270971956227bb8e35a20cd8b519ebacf62748de69456891b99edcf08f3c0a9f"},
        {"piece_1@2x.pam", "8dd693ad8dbb7a010298bcf335749e009dac4b7988afb07d4f794b2e3ea55531"},
        {"piece_2.pam", "e757932e5e9d31b689bf1d9e99312d2552d14ea4d4a35869ad4610952c54837b"},
        {"piece_2@2x.pam", "362ebf340e24764628bd197a4b09d8dbac6fd85ceaa7b8a88172629c8510e540"},
        {"piece_3.pam", "93df5bf1358cd8ccc0c3b6cc90f33e516de041430587fbb870595d40937fcdd6"},
        {"piece_3@2x.pam", "7f80dd3281175967cc631e43329d32530583196aade3e751b68c7513f8c204c4"},
        {"piece_4.pam", "c9ff6351f3397bc9b5d5e573a5991ff261b8d8660937a50d18c853b698df6635"},
        {"piece_4@2x.pam", "c7bc9070606faf6e218c0127a9fc9e49c1be37ca23daad9fe1bca43b8d35bbe5"},
        {"piece_5.pam", "e778f8a11b188358f41bf02c8ee3959d86b8314aef905ba082b3392e3eaf6704"},
        {"piece_5@2x.pam", "e0a0617bb03dd349b20caaca4905abdd2b0092af3c7997ecf41eef76a03315e6"},
        {"piece_6.pam", "7255f3573bf12bb14c0c48f9e1588af6b4efc4eba3254f30c5325e8c74f99a4a"},
        {"piece_6@2x.pam", "8436ae0d10d9b4e5181de2e5015e263013fa69cc2cb7337a2a4a3e345a3c143e"},
        {"piece_7.pam", "1549e182da72f01f410f76d54a22b3442a9466ae31dc5a0e279ffa690a5db1dd"},
        {"piece_7@2x.pam", "ee945f3ffdacb0606c8f71a79aa1d9e49c815761a7aab3fa7800a303bcb2d775"},
        {"target_1.pam", "71c8f5ea43bea56f935e15bc44697dfcc6a3daff5e283033c34a0903358c6ce3"},
        {"target_1@2x.pam", "f60442bb9eff6ad722923a8405a3bcf8643009619d5c8cefa0fbee49fe983c04"},
        {"target_2.pam", "7a2a78813b33f7d2aa495a3dc5411c1e4b0bed4ed3cd2a5ca2832303abb848a7"},
        {"target_2@2x.pam", "a2a895083cd9a0d612d9cfdf036211671ed12968d1422ba140269648d59084af"},
        {"target_3.pam", "ee45fcbffa30b16a9e9707ff420ec7aef8a98a2c65a5bf0f64b7f7954fb3c23a"},
        {"target_3@2x.pam", "c094c3f278226dd2436c55f905134e09c8e075abb8a65b3307c0c97c87f65142"},
        {"target_4.pam", "17e0b84e742862c00ea339b6912cd26a8f04a1c61c0162c581240d3f8f56c197"},
        {"target_4@2x.pam", "f525fe5c67b255736d3fb3e9fe5b2da6cbd2ba3ec4a5988205d2f6729f6a5466"},
        {"target_5.pam", "c27cb902dfa38bf0305468503b4eff916acdab322fef5c18aebc17b46aa4a96d"},
        {"target_5@2x.pam", "f707829ae4dc9bfd1fcdcb3cca29471fc91b431f7e51d7f0084fdbecb94a788d"},
        {"target_6.pam", "c641babbcffb8ddda1c54e256a1cdbb0c5347e74c91632f286721648ec0cb68d"},
        {"target_6@2x.pam", "4a8362ffc217c5d738b84909ea97c995cb43c5f54411929b02ebd4cc8a105fa5"},
        {"target_7.pam", "573efea878b2a12d6a08e162baf6ab43975f71f935bf9acef4a507affcd0ca20"},
        {"target_7@2x.pam", "2f5fdc2ebdaa66cd922de96f38969b21e1f49a11369a7ac3d68d8bc577854ca8"},
    };
    for (const auto& [name, expected] : sha256) {
        // Read straight from the resources and not through loadPicture, so the hash is over the
        // stored bytes, header included, and not over decoded pixels.
        QFile file(QStringLiteral(":/pictures/") + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
        // toHex writes lower-case digits, so the table must do so too. Converting to std::string
        // makes this a comparison of text, not of pointers.
        EXPECT_EQ(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256).toHex().toStdString(), expected)
            << name.toStdString();
    }
}

} // namespace
} // namespace tarv::test
