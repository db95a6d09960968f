/*
 * Drives the real Qt name dialog and confirmation box by script, from the look of the input dialog
 * to the stored record. Each script is set up before the call that opens a window, since that call
 * returns only after the window has been answered; its steps then run while the window is up.
 * Results are checked afterwards, together with whether the script was used up.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "game/cursors.h"
#include "game/scorekeeper.h"
#include "highscore/highscorekeeper.h"
#include "highscore/highscorelist.h"
#include "highscore/nameentry.h"
#include "highscorebytes.h"
#include "onscreen.h"
#include "tests/support/modaldriver.h"
#include "widgets/screencursor.h"

namespace tarv::test {
namespace {

class NameEntry : public ::testing::Test {};

QLineEdit* field(QWidget* dialog) { return dialog->findChild<QLineEdit*>("name"); }

// Types text of any script into the field, a key press per character.
void type(QWidget* dialog, const QString& text)
{
    // The key code is 0 and the character travels as the event's text, so letters without a key of
    // their own, such as Ω, can be entered too. The event goes straight to the field and needs no
    // keyboard focus.
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(field(dialog), &press);
    }
}

// The text must match exactly, including the "&" of a shortcut if there is one. Without a match
// the test is marked as failed and null comes back.
QPushButton* button(QWidget* dialog, const QString& text)
{
    for (QPushButton* b : dialog->findChildren<QPushButton*>())
        if (b->text() == text)
            return b;
    ADD_FAILURE() << "no button " << text.toStdString();
    return nullptr;
}

TEST_F(NameEntry, InputDialogStartsWithTheProposalSelectedAndReturnsTheTypedName)
{
    NameEntryDialogs dialogs(nullptr);
    // A cursor other than the default is set first, so that both the change to the default while
    // the dialog is open and the return to this one afterwards can be seen.
    ScreenCursor::set(cursor::Rotate);
    ModalDriver script({[](QWidget* d) {
        EXPECT_EQ(d->windowTitle(), "Highscoreeintrag");
        QStringList texts;
        for (QLabel* l : d->findChildren<QLabel*>())
            texts << l->text();
        EXPECT_TRUE(texts.contains("Bitte Name angeben"));
        QLineEdit* edit = field(d);
        EXPECT_EQ(edit->text(), "Ein Genie");
        EXPECT_EQ(edit->selectedText(), "Ein Genie");
        // Window activation is asynchronous, so it is awaited before the focus is examined.
        EXPECT_TRUE(QTest::qWaitForWindowActive(d));
        EXPECT_EQ(d->focusWidget(), edit);
        EXPECT_EQ(edit->maxLength(), 255);
        EXPECT_TRUE(button(d, "OK")->isDefault());
        EXPECT_FALSE(button(d, "Abbrechen")->isDefault());
        EXPECT_TRUE(centredOnScreen(d));
        EXPECT_EQ(ScreenCursor::current(), cursor::Default);

        // The proposal is still selected, so the first key replaces it. Were it not, the result
        // would hold "Ein Genie" as well as "Jürgen".
        type(d, "Jürgen");
        QTest::keyClick(edit, Qt::Key_Return);
    }});
    EXPECT_EQ(dialogs.askName("Ein Genie"), std::optional<std::string>("Jürgen"));
    EXPECT_TRUE(script.finished());
    EXPECT_EQ(ScreenCursor::current(), cursor::Rotate);
    // The cursor outlives this test, so it is put back to the default for the next one.
    ScreenCursor::set(cursor::Default);
}

TEST_F(NameEntry, EveryWayOutButOkGivesNoName)
{
    const std::pair<const char*, std::function<void(QWidget*)>> ways[] = {
        {"Abbrechen", [](QWidget* d) { button(d, "Abbrechen")->click(); }},
        {"Escape", [](QWidget* d) { QTest::keyClick(field(d), Qt::Key_Escape); }},
        {"closing", [](QWidget* d) { d->close(); }},
    };
    for (const auto& [what, leave] : ways) {
        SCOPED_TRACE(what);
        NameEntryDialogs dialogs(nullptr);
        ModalDriver script({[&](QWidget* d) {
            // A name is typed before leaving, to show that text in the field is dropped and not
            // returned when the dialog ends without OK.
            type(d, "Anna");
            leave(d);
        }});
        EXPECT_EQ(dialogs.askName("Ein Genie"), std::nullopt);
        EXPECT_TRUE(script.finished());
    }
}

TEST_F(NameEntry, AClearedFieldGivesAnEmptyName)
{
    NameEntryDialogs dialogs(nullptr);
    ModalDriver script({[](QWidget* d) {
        field(d)->clear();
        button(d, "OK")->click();
    }});
    // An empty name confirmed with OK is an answer and differs from nullopt, which stands for
    // leaving the dialog.
    EXPECT_EQ(dialogs.askName("Ein Genie"), std::optional<std::string>(""));
}

// The whole entry at game over as the player sees it.
TEST_F(NameEntry, KeeperAsksUntilJaAndStoresTheEntry)
{
    ScratchDir dir;
    writeBytes(highscoreFile(dir), records({{"A", 50}, {"B", 40}, {"C", 30}, {"D", 20}, {"E", 10}}));
    HighscoreList list(dir.path());
    HighscoreKeeper keeper(list, nullptr);
    // The call goes through the base class, so this also covers the keeper's override.
    ScoreKeeper& scores = keeper;

    QString secondProposal;
    ModalDriver script({
        [](QWidget* d) {
            type(d, "Jürgen <b>Ω</b>");
            button(d, "OK")->click();
        },
        answerBox("&Nein"),
        [&](QWidget* d) {
            // Read before the dialog is left: the refused name is not offered again, the field
            // starts from the standard proposal.
            secondProposal = field(d)->text();
            button(d, "Abbrechen")->click();
        },
        answerBox("&Ja"),
    });
    scores.Checkscore(45);

    EXPECT_TRUE(script.finished());
    EXPECT_EQ(secondProposal, "Ein Genie");
    const std::vector<ModalDriver::Seen> boxes = script.boxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].caption, "Bestätigen");
    // The Ω shows up as "?" in the question, while the ü and the angle brackets come through
    // unchanged.
    EXPECT_EQ(boxes[0].text, "\"Jürgen <b>?</b>\" übernehmen?");
    // Cancelling the second dialog does not end the entry. The proposal stands in as the name and
    // is put to the player for confirmation like a typed one.
    EXPECT_EQ(boxes[1].text, "\"Ein Genie\" übernehmen?");
    // 45 ranks second, between 50 and 40, and pushes E's 10 off the list. The name refused with
    // Nein leaves no record.
    EXPECT_EQ(readBytes(highscoreFile(dir)),
              records({{"A", 50}, {"Ein Genie", 45}, {"B", 40}, {"C", 30}, {"D", 20}}));
}

TEST_F(NameEntry, ANameIsShownAsTypedNotAsMarkup)
{
    NameEntryDialogs dialogs(nullptr);
    ModalDriver script({[](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->textFormat(), Qt::PlainText);
        box->close();
    }});
    // Closing the box without choosing a button counts as a no.
    EXPECT_FALSE(dialogs.confirm("\"<b>Anna</b>\" übernehmen?"));
    EXPECT_TRUE(script.finished());
}

} // namespace
} // namespace tarv::test
