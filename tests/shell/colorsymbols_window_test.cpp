// Switching the colour symbols during a game, through the real window: the
// pictures change at once and the game goes on exactly where it was.
#include <tuple>

#include "shellwindow.h"
#include "widgets/picturebox.h"
#include "widgets/pictures.h"

namespace tarv::test {
namespace {

class SymbolsInAGame : public ShellWindow {
protected:
    // Everything of the game a switch of the pictures must leave alone.
    auto snapshot()
    {
        const BoardState& b = shell.game().board();
        const GameState& g = state();
        return std::tuple(b.Board, b.TargetColor, b.LegalTarget, b.UndoBoard, b.SelectedCell, g.MovesLeft, g.Passes,
                          g.Points, g.ClickedCell, g.PieceSelected, g.GameActive, counters(), ScreenCursor::current(),
                          clip(), form().UndoEnabled(), form().WeiterVisible(), script.seen().size());
    }
    QImage screen() { return form().centralWidget()->grab().toImage(); }

    // Every cell shows the piece of `layout`, with or without its symbol.
    void expectDrawn(const Cells& layout, bool symbols)
    {
        for (int n = 1; n <= CellCount; ++n) {
            const QPixmap shown = qobject_cast<PictureBox*>(cell(n))->picture();
            if (layout[n] == 0) {
                EXPECT_TRUE(shown.isNull()) << "cell " << n;
                continue;
            }
            const QString name = QStringLiteral("piece_%1%2").arg(layout[n]).arg(symbols ? "_symbol" : "");
            EXPECT_EQ(shown.toImage(), loadPicture(name, 1.0).toImage()) << "cell " << n;
        }
    }

    // Switches the symbols and expects every piece and target drawn anew
    // while the game stays as it was.
    void switchSymbols()
    {
        const auto before = snapshot();
        const QImage shownBefore = screen();
        form().Farbsymbole1->trigger();
        EXPECT_EQ(snapshot(), before);
        const QImage shown = screen();
        for (int n = 1; n <= CellCount; ++n) {
            if (shell.game().board().Board[n] != 0) {
                EXPECT_NE(shown.copy(cell(n)->geometry()), shownBefore.copy(cell(n)->geometry())) << "cell " << n;
            }
        }
        for (int g = 1; g <= GroupCount; ++g) {
            const QRect target = widget(QStringLiteral("ziel%1").arg(g))->geometry();
            EXPECT_NE(shown.copy(target), shownBefore.copy(target)) << "target " << g;
        }
    }
};

TEST_F(SymbolsInAGame, SwitchedWithAPiecePickedUpTheSwapGoesOn)
{
    newGame(Difficulty::Leicht, oneSwapLayout());
    const QImage plain = screen();
    click(5);
    ASSERT_TRUE(state().PieceSelected);
    switchSymbols();
    switchSymbols();
    EXPECT_EQ(screen(), plain);
    switchSymbols();

    click(8);
    EXPECT_EQ(counters(), (QStringList{"0", "700", "5"}));
    EXPECT_TRUE(script.seen().empty());
    EXPECT_TRUE(form().Farbsymbole1->isChecked()) << "a round's end keeps the switch";
}

TEST_F(SymbolsInAGame, SwitchedInTheRotationPhaseTheTurnAndItsUndoGoOn)
{
    newGame(Difficulty::Mittel, oneTurnLayout());
    ASSERT_EQ(ScreenCursor::current(), 1);
    switchSymbols();
    release(1, Qt::RightButton);
    EXPECT_EQ(counters(), (QStringList{"24", "0", "5"}));
    expectDrawn(oneTurnLayoutTurnedRight(), true);
    switchSymbols();
    expectDrawn(oneTurnLayoutTurnedRight(), false);
    switchSymbols();
    undoKey();
    EXPECT_EQ(counters(), (QStringList{"25", "-5", "5"}));
    EXPECT_EQ(ScreenCursor::current(), 1);
    expectDrawn(oneTurnLayout(), true);
    EXPECT_TRUE(script.seen().empty());
}

TEST_F(SymbolsInAGame, SwitchedBeforeAGameTheDealComesWithSymbols)
{
    form().Farbsymbole1->trigger();
    newGame(Difficulty::Leicht, oneSwapLayout());
    expectDrawn(oneSwapLayout(), true);
    EXPECT_EQ(counters(), (QStringList{"30", "0", "5"}));
}

} // namespace
} // namespace tarv::test
