// The item Farbsymbole: the board and the targets drawn again with or
// without the colour symbols, and nothing else of the window touched.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QImage>
#include <array>

#include "ui/Tarvmain.h"
#include "widgets/picturebox.h"
#include "widgets/pictures.h"

namespace tarv::test {
namespace {

// Deals a known board and reads the result back from the picture boxes themselves, found by object
// name, as well as from grabs of the whole client area.
class BoardSymbols : public ::testing::Test {
protected:
    QImage screen() const { return form.centralWidget()->grab().toImage(); }
    // Cells are named p1 to p16 and targets ziel1 to ziel4; cell() and target() build those names.
    PictureBox* box(const QString& name) const { return form.findChild<PictureBox*>(name); }
    PictureBox* cell(int n) const { return box(QStringLiteral("p%1").arg(n)); }
    PictureBox* target(int n) const { return box(QStringLiteral("ziel%1").arg(n)); }

    // Four colours of the seven, four pieces each, cell 7 already cleared.
    static PieceColor dealt(int cell) { return cell == 7 ? 0 : std::array<PieceColor, 4>{2, 4, 5, 7}[(cell - 1) % 4]; }
    inline static const Targets DealtTargets = {2, 4, 5, 7};

    // Sends every cell through ShowCell, cell 7 with colour 0, so the board holds 15 pieces and
    // one empty cell.
    void deal()
    {
        for (int n = 1; n <= 16; ++n)
            form.ShowCell(n, dealt(n));
        form.ShowTargets(DealtTargets);
    }

    // The picture shows what loadPicture gives for `name`, pixel for pixel.
    static void expectPicture(const PictureBox* box, const QString& name)
    {
        // The form loads at its own device pixel ratio, so this comparison with a picture at 1.0
        // presumes a screen of ratio 1.
        EXPECT_EQ(box->picture().toImage(), loadPicture(name, 1.0).toImage())
            << box->objectName().toStdString() << " is not " << name.toStdString();
    }

    static QString spoken(QWidget* w)
    {
        // The value a screen reader gets for the widget, here the name of the colour.
        return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Value);
    }

    TForm1 form;
};

// One full round of the switch. While it is on, the pieces differ but an empty cell and every
// spoken colour stay the same; switching it off must restore the first grab exactly.
TEST_F(BoardSymbols, CheckingDrawsEverySymbolAndUncheckingGivesBackTheSamePixels)
{
    deal();
    const QImage plain = screen();
    QStringList plainSpoken;
    for (int n = 1; n <= 16; ++n)
        plainSpoken << spoken(cell(n));

    // trigger() acts like a click on the menu item and flips its check mark, so a second call
    // switches the symbols off again.
    form.Farbsymbole1->trigger();
    ASSERT_TRUE(form.Farbsymbole1->isChecked());
    const QImage symbols = screen();
    for (int n = 1; n <= 16; ++n) {
        SCOPED_TRACE(n);
        const QRect area = cell(n)->geometry();
        if (dealt(n) == 0) {
            EXPECT_TRUE(form.CellIsEmpty(n));
            EXPECT_EQ(symbols.copy(area), plain.copy(area));
        } else {
            expectPicture(cell(n), QStringLiteral("piece_%1_symbol").arg(dealt(n)));
            EXPECT_NE(symbols.copy(area), plain.copy(area));
        }
        // Compared with the text from before the switch, since the symbols change only what is
        // seen.
        EXPECT_EQ(spoken(cell(n)), plainSpoken[n - 1]);
    }
    for (int g = 1; g <= 4; ++g)
        expectPicture(target(g), QStringLiteral("target_%1_symbol").arg(DealtTargets[g]));

    form.Farbsymbole1->trigger();
    EXPECT_EQ(screen(), plain);
    for (int n = 1; n <= 16; ++n)
        if (dealt(n) != 0)
            expectPicture(cell(n), QStringLiteral("piece_%1").arg(dealt(n)));
    for (int g = 1; g <= 4; ++g)
        expectPicture(target(g), QStringLiteral("target_%1").arg(DealtTargets[g]));
}

// The switch is flipped while no piece picture is loaded yet. It must draw nothing then, but the
// first deal has to honour it.
TEST_F(BoardSymbols, CheckedBeforeTheFirstDealTheDealComesWithSymbols)
{
    const QImage bare = screen();
    form.Farbsymbole1->trigger();
    EXPECT_EQ(screen(), bare) << "no pieces yet, nothing to draw";
    for (int n = 1; n <= 16; ++n)
        EXPECT_TRUE(form.CellIsEmpty(n));

    deal();
    expectPicture(cell(1), QStringLiteral("piece_2_symbol"));
    expectPicture(target(4), QStringLiteral("target_7_symbol"));
    form.ShowCell(1, 3); // later changes of a cell keep to the switch
    expectPicture(cell(1), QStringLiteral("piece_3_symbol"));
    form.ShowCell(1, 0);
    EXPECT_TRUE(form.CellIsEmpty(1));
}

// Never touches the item, so this pins down the plain pictures as the default.
TEST_F(BoardSymbols, OffTheWindowIsTheOneWithoutTheItem)
{
    deal();
    for (int n = 1; n <= 16; ++n)
        if (dealt(n) != 0)
            expectPicture(cell(n), QStringLiteral("piece_%1").arg(dealt(n)));
    for (int g = 1; g <= 4; ++g)
        expectPicture(target(g), QStringLiteral("target_%1").arg(DealtTargets[g]));
}

} // namespace
} // namespace tarv::test
