// What the player sees of the board: pixels of the grabbed client area.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>

#include "ui/Tarvmain.h"

using tarv::PieceColor;

namespace tarv::test {
namespace {

// Top left corners of the cells in client area coordinates, indexed by cell number. Entry 0 is a
// filler because cells count from 1, so each loop over this table starts at 1.
const QPoint CellPlaces[17] = {
    {},         {302, 34},  {240, 96},  {364, 96},  {178, 158}, {302, 158}, {427, 158}, {115, 220}, {240, 220},
    {364, 220}, {490, 220}, {178, 283}, {302, 283}, {427, 283}, {240, 346}, {364, 346}, {302, 408},
};
// The 70 by 70 squares of the targets, also counted from 1, in the order top, bottom, left, right.
const QRect TargetPlaces[5] = {{}, {284, 79, 70, 70}, {284, 327, 70, 70}, {161, 203, 70, 70}, {409, 203, 70, 70}};
// The four cells standing around each target. Group 1, for example, has its target at (284, 79),
// with cell 1 above it, cells 2 and 3 at its sides and cell 5 below.
const int TargetGroupCells[5][4] = {{}, {1, 2, 3, 5}, {12, 14, 15, 16}, {4, 7, 8, 11}, {6, 9, 10, 13}};

// The pieces' colours, as the player names them.
const QColor PieceColors[8] = {
    {}, {0xFF, 0x00, 0x00}, {0x60, 0x68, 0xFF}, {0xFF, 0xFF, 0x00}, {0x3B, 0xB3, 0x4B},
    {0xFE, 0xC5, 0x62}, {0x00, 0xFF, 0xFF}, {0xC5, 0x00, 0xC5},
};

// Hues lie on a circle of 360 degrees, so the shorter way round counts: 350 and 10 differ by 340
// one way and 20 the other, and the result is 20.
int hueDistance(int a, int b)
{
    const int d = std::abs(a - b) % 360;
    return std::min(d, 360 - d);
}

// The piece colour a pixel looks like by its hue, which survives the pictures'
// shading and highlights; 0 for greys, dark shadows and hues far from all pieces.
PieceColor nearestPieceColor(QColor pixel)
{
    // A pale or dark pixel has a hue that says little, so it is sorted out before any hue is
    // compared.
    if (pixel.hsvSaturationF() < 0.35 || pixel.valueF() < 0.5)
        return 0;
    PieceColor best = 0;
    // With the strict comparison below, a hue must lie within 11 degrees of a piece. A hue of 49
    // is 11 away from both yellow (60) and orange (38); yellow is tried first and keeps it,
    // because a tie does not replace the best.
    int bestDistance = 12;
    for (PieceColor c = 1; c <= 7; ++c) {
        const int d = hueDistance(pixel.hsvHue(), PieceColors[c].hsvHue());
        if (d < bestDistance) {
            best = c;
            bestDistance = d;
        }
    }
    return best;
}

// Light or shaded gold of the frames, as opposed to the dark red wood.
bool looksGold(QColor c)
{
    // A grey has the hue -1 in Qt and so fails the lower bound.
    const int hue = c.hsvHue();
    return hue >= 30 && hue <= 60 && c.hsvSaturationF() >= 0.3 && c.valueF() >= 0.55;
}

// Compares two grabs of the same form: screen() renders the client area with its child pictures,
// wood() only the background box. The pieces, targets and rotors are siblings of that box, not
// children, so they do not appear in wood().
class BoardPixels : public ::testing::Test {
protected:
    QImage screen() const { return grabbed(form.centralWidget()); }
    // The board picture alone, as it lies under everything else.
    QImage wood() const { return grabbed(component(QStringLiteral("Image1"))); }
    // Both grabs are brought to the same format without alpha, so comparing images or raw pixels
    // compares colours only. grab() renders a widget even while its window is not shown, which is
    // why most tests here never call show().
    static QImage grabbed(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }
    // Finds a widget by the object name the form gave it, such as "p9" or "Image1"; a renamed
    // component gives null here.
    QWidget* component(const QString& name) const { return form.findChild<QWidget*>(name); }

    // A deal as the game makes one: four colours, four pieces each.
    static PieceColor dealt(int cell) { return std::array<PieceColor, 4>{1, 4, 6, 7}[(cell - 1) % 4]; }

    // Made anew for each test along with the fixture, so no test sees pieces placed by another.
    TForm1 form;
};

// Deals all 16 cells, then checks each one in two ways: the middle pixel has the piece's hue, and
// the four corners still show the wood through the picture.
TEST_F(BoardPixels, DealtCellsShowTheirPieceColourOnTheWood)
{
    const QImage bare = wood();
    for (int cell = 1; cell <= 16; ++cell)
        form.ShowCell(cell, dealt(cell));
    const QImage shown = screen();
    for (int cell = 1; cell <= 16; ++cell) {
        SCOPED_TRACE(cell);
        const QPoint at = CellPlaces[cell];
        // Offset 17 is the exact middle of a cell that spans the offsets 0 to 34.
        EXPECT_EQ(nearestPieceColor(shown.pixelColor(at + QPoint(17, 17))), dealt(cell));
        for (QPoint corner : {QPoint(1, 1), QPoint(33, 1), QPoint(1, 33), QPoint(33, 33)}) {
            EXPECT_EQ(shown.pixel(at + corner), bare.pixel(at + corner));
            // Equality with the wood would also hold if both grabs were black there, so this shows
            // that the background was really painted.
            EXPECT_NE(shown.pixelColor(at + corner), QColor(Qt::black));
        }
    }
}

// Covers the colours that dealt() leaves out, 2, 3 and 5, along with the others. Colour c goes
// into cell c, so one index serves for both.
TEST_F(BoardPixels, EveryColourShowsInACell)
{
    for (PieceColor c = 1; c <= 7; ++c) {
        form.ShowCell(c, c);
        EXPECT_EQ(nearestPieceColor(screen().pixelColor(CellPlaces[c] + QPoint(17, 17))), c) << c;
    }
}

TEST_F(BoardPixels, AnEmptiedCellShowsTheGoldFrameOfTheBoard)
{
    // Taken before the cell is touched, so the comparison below shows that filling and clearing
    // leave no trace.
    const QImage before = screen();
    form.ShowCell(7, 3);
    form.ShowCell(7, 0);
    const QImage after = screen();
    // The cell with a margin of 8 pixels on every side: 8 + 35 + 8 = 51. For cell 7 at (115, 220)
    // the square starts at (107, 212).
    const QRect around(CellPlaces[7] - QPoint(8, 8), QSize(51, 51));
    EXPECT_EQ(after.copy(around), before.copy(around));
    EXPECT_EQ(after.copy(around), wood().copy(around));
    // Across the frame's bars left and right of the cell, halfway down.
    int gold = 0;
    // The cell covers the offsets 0 to 34, so the row reaches 9 pixels beyond it on either side
    // and crosses both bars.
    for (int dx = -9; dx <= 43; ++dx)
        gold += looksGold(after.pixelColor(CellPlaces[7] + QPoint(dx, 17)));
    EXPECT_GE(gold, 4);
}

// A colour outside 0 to 7 must be ignored, not taken as "clear". Both starting states are tried,
// because a filled cell alone would not show a wrong value filling an empty one.
TEST_F(BoardPixels, ColoursOutsideTheRangeLeaveTheCellAsItWas)
{
    for (PieceColor wrong : {8, -1, 100}) {
        form.ShowCell(2, 5);
        const QImage before = screen();
        form.ShowCell(2, wrong);
        EXPECT_EQ(screen(), before) << wrong;
        EXPECT_FALSE(form.CellIsEmpty(2)) << wrong;

        form.ShowCell(3, 0);
        form.ShowCell(3, wrong);
        EXPECT_TRUE(form.CellIsEmpty(3)) << wrong;
    }
}

// Follows the cells from before any deal, through a full board, to single cells cleared again. The
// first, a middle and the last cell are cleared, and cell 2 shows that the cells beside them keep
// their pieces.
TEST_F(BoardPixels, CellIsEmptyFollowsThePicture)
{
    for (int cell = 1; cell <= 16; ++cell)
        EXPECT_TRUE(form.CellIsEmpty(cell)) << "before any deal, cell " << cell;
    for (int cell = 1; cell <= 16; ++cell)
        form.ShowCell(cell, dealt(cell));
    for (int cell = 1; cell <= 16; ++cell)
        EXPECT_FALSE(form.CellIsEmpty(cell)) << cell;
    for (int cell : {1, 8, 16}) {
        form.ShowCell(cell, 0);
        EXPECT_TRUE(form.CellIsEmpty(cell)) << cell;
    }
    EXPECT_FALSE(form.CellIsEmpty(2));
}

// A cell without a picture must still be the topmost widget over its square, or clicks on empty
// cells would go to the background instead.
TEST_F(BoardPixels, AnEmptyCellStillTakesClicksOverItsWholeSquare)
{
    // childAt() finds visible children only, so the form has to be shown first.
    form.show();
    form.ShowCell(9, 2);
    form.ShowCell(9, 0);
    QWidget* cell = component(QStringLiteral("p9"));
    EXPECT_EQ(cell->size(), QSize(35, 35));
    EXPECT_EQ(form.centralWidget()->childAt(CellPlaces[9]), cell);
    // Offset 34 is the last pixel inside the 35 pixel square, so the two points span its full
    // diagonal.
    EXPECT_EQ(form.centralWidget()->childAt(CellPlaces[9] + QPoint(34, 34)), cell);
}

// Pixels of the area that differ from the bare wood and look like colour c.
int pixelsOfColour(const QImage& image, const QImage& wood, const QRect& area, PieceColor c)
{
    int count = 0;
    // QRect::bottom() and right() name the last row and column inside the rectangle, hence the
    // inclusive comparisons.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            count += image.pixel(x, y) != wood.pixel(x, y) && nearestPieceColor(image.pixelColor(x, y)) == c;
    return count;
}

TEST_F(BoardPixels, TargetsShowTheirColourAndKeepItWhenTheirGroupIsCleared)
{
    // Targets counts from 1 like the groups, so wanted[1] is 2 and wanted[4] is 7.
    const tarv::Targets wanted{2, 5, 3, 7};
    form.ShowTargets(wanted);
    // Fills each group's cells with its target's colour and then empties them, after which the
    // targets must still be drawn.
    for (int group = 1; group <= 4; ++group)
        for (int cell : TargetGroupCells[group])
            form.ShowCell(cell, wanted[group]);
    for (int group = 1; group <= 4; ++group)
        for (int cell : TargetGroupCells[group])
            form.ShowCell(cell, 0);
    const QImage shown = screen();
    const QImage bare = wood();
    for (int group = 1; group <= 4; ++group) {
        SCOPED_TRACE(group);
        // Four diamonds of about 26 by 29 pixels each; shading may pass for a neighbouring colour here and there.
        const int own = pixelsOfColour(shown, bare, TargetPlaces[group], wanted[group]);
        // A diamond fills about half of its 26 by 29 box, some 377 pixels. Asking for more than
        // 200 of each leaves room for shaded pixels that match no colour.
        EXPECT_GT(own, 4 * 200);
        for (PieceColor other = 1; other <= 7; ++other)
            if (other != wanted[group]) {
                // Each other colour must stay below a third of the target's own count.
                EXPECT_LT(3 * pixelsOfColour(shown, bare, TargetPlaces[group], other), own) << other;
            }
    }
}

// Three of the four values are no piece colours. Those targets keep their pixels while the valid
// fourth one changes.
TEST_F(BoardPixels, TargetValuesOutsideTheColoursLeaveThatTarget)
{
    form.ShowTargets({1, 2, 3, 4});
    const QImage before = screen();
    form.ShowTargets({0, 8, -1, 6});
    const QImage after = screen();
    for (int group = 1; group <= 3; ++group)
        EXPECT_EQ(after.copy(TargetPlaces[group]), before.copy(TargetPlaces[group])) << group;
    // Without this check the test would also pass if one bad value made the form drop the whole
    // call.
    EXPECT_GT(pixelsOfColour(after, wood(), TargetPlaces[4], 6), 4 * 200);
}

TEST_F(BoardPixels, CellsAndTargetsShowOnlyWoodBeforeTheFirstDeal)
{
    const QImage shown = screen();
    const QImage bare = wood();
    for (int cell = 1; cell <= 16; ++cell) {
        const QRect area(CellPlaces[cell], QSize(35, 35));
        EXPECT_EQ(shown.copy(area), bare.copy(area)) << cell;
    }
    // Rotors overlap the targets' corners by a few pixels.
    for (int group = 1; group <= 4; ++group) {
        // Rotor 1 covers x 227 to 286 and y 146 to 205, target 1 reaches from x 284 and down to y
        // 148, so they share a 3 by 3 corner. Cutting 6 pixels from each side leaves 58 by 58
        // pixels clear of the rotors.
        const QRect area = TargetPlaces[group].adjusted(6, 6, -6, -6);
        EXPECT_EQ(shown.copy(area), bare.copy(area)) << group;
    }
}

// --- Panels and button --------------------------------------------------------

TEST_F(BoardPixels, CounterPanelHasItsBevelsAndRedCentredText)
{
    QWidget* pkt = component(QStringLiteral("pkt"));
    // Grabbed before any counter is shown, so only the bevels and the empty middle are in it.
    const QImage blank = pkt->grab().toImage();
    const QColor white(0xFF, 0xFF, 0xFF), grey(0x80, 0x80, 0x80), black(0, 0, 0);
    // Along the left edge, inward from the top left corner, then from the bottom right corner.
    const std::pair<QPoint, QColor> rings[] = {
        {{0, 16}, white}, {{1, 16}, white}, {{2, 16}, black}, {{3, 16}, grey},    {{4, 16}, grey},
        {{5, 16}, black}, {{96, 16}, grey}, {{95, 16}, grey}, {{94, 16}, black},  {{93, 16}, white},
        {{92, 16}, white}, {{91, 16}, black}, {{48, 0}, white}, {{48, 32}, grey}, {{48, 29}, white},
        {{48, 3}, grey},
    };
    for (const auto& [at, colour] : rings)
        EXPECT_EQ(blank.pixelColor(at), colour) << at.x() << "," << at.y();
    // The panel is 97 by 33 with rings 5 pixels deep, which leaves x 5 to 91 and y 5 to 27. ASSERT
    // stops at the first wrong pixel rather than reporting up to 2001 of them.
    for (int y = 5; y < 28; ++y)
        for (int x = 5; x < 92; ++x)
            ASSERT_EQ(blank.pixelColor(x, y), black) << x << "," << y;

    form.ShowCounter(tarv::Counter::Pkt, -5);
    const QImage text = pkt->grab().toImage();
    // Starts as a null rectangle and grows to the box around every red pixel, which is then the
    // extent of the text.
    QRect red;
    for (int y = 0; y < text.height(); ++y)
        for (int x = 0; x < text.width(); ++x) {
            const QColor c = text.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60)
                red |= QRect(x, y, 1, 1);
        }
    ASSERT_FALSE(red.isEmpty());
    // (48, 16) is the middle of the panel; 2 pixels of play allow for the uneven shapes of the
    // glyphs.
    EXPECT_LE(std::abs(red.center().x() - 48), 2);
    EXPECT_LE(std::abs(red.center().y() - 16), 2);
    EXPECT_GE(red.height(), 12); // the digit's height
}

// Grabs the button's area hidden, flat, hovered and pressed. The bevel is read from its outermost
// corners, (0, 0) and (152, 48) of 153 by 49: raised under the mouse, and with both colours
// swapped while pressed.
TEST_F(BoardPixels, ContinueButtonIsFlatUntilHoveredOrPressed)
{
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    QWidget* button = component(QStringLiteral("bweiter"));
    // The button is still hidden here, so this is the wood behind it.
    const QImage wood = screen().copy(button->geometry());
    form.SetWeiterVisible(true);
    const QImage flat = screen().copy(button->geometry());
    EXPECT_EQ(flat.pixelColor(0, 0), wood.pixelColor(0, 0));
    EXPECT_EQ(flat.pixelColor(152, 48), wood.pixelColor(152, 48));
    // The picture shows in the middle.
    EXPECT_NE(flat.copy(40, 10, 70, 30), wood.copy(40, 10, 70, 30));

    QTest::mouseMove(button, QPoint(70, 20));
    const QImage hover = screen().copy(button->geometry());
    EXPECT_EQ(hover.pixelColor(0, 0), QColor(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(hover.pixelColor(152, 48), QColor(0x80, 0x80, 0x80));

    QTest::mousePress(button, Qt::LeftButton);
    const QImage pressed = screen().copy(button->geometry());
    EXPECT_EQ(pressed.pixelColor(0, 0), QColor(0x80, 0x80, 0x80));
    EXPECT_EQ(pressed.pixelColor(152, 48), QColor(0xFF, 0xFF, 0xFF));
    QTest::mouseRelease(button, Qt::LeftButton);
}

} // namespace
} // namespace tarv::test
