// Qt's own texts speak German like the game.
#include <QAction>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

namespace tarv::test {
namespace {

// These texts come from Qt, not from the game, so the test fails when Qt's German translation is
// not in effect.
TEST(GermanQtTexts, ShortcutsAndTheTextFieldMenu)
{
    EXPECT_EQ(QKeySequence(Qt::CTRL | Qt::Key_Z).toString(QKeySequence::NativeText), QStringLiteral("Strg+Z"));

    QLineEdit field(QStringLiteral("Tester"));
    // The caller owns the menu that createStandardContextMenu() returns.
    const std::unique_ptr<QMenu> menu(field.createStandardContextMenu());
    QStringList items;
    // An entry's text may carry its shortcut after a tab; only the part before it is compared, so
    // "&Kopieren\tStrg+C" counts as "&Kopieren".
    for (const QAction* a : menu->actions())
        if (!a->isSeparator())
            items << a->text().section(QLatin1Char('\t'), 0, 0);
    EXPECT_EQ(items, (QStringList{"&Rückgängig", "Wieder&herstellen", "&Ausschneiden", "&Kopieren", "Einf&ügen",
                                  "Löschen", "Alles auswählen"}));
}

} // namespace
} // namespace tarv::test
