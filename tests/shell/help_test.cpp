/*
 * Drives the help window from outside: which file it opens, what it shows when there is none,
 * where the view stands, how it closes and which links it follows. The HelpTest cases write small
 * pages into the current or the program directory, call showContents() and read the outcome from
 * window()->browser(). The window exists only once showContents() has run, so that call comes
 * before window() is dereferenced. The HelpFile cases read the game's own Tarv.hlp instead and
 * need TARV_DATA_DIR set to find it. One of them changes the application's palette, which later
 * tests share, and puts it back.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QKeySequence>
#include <QPalette>
#include <QFile>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSet>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QWidget>

#include <utility>

#include "helptest.h"
#include "shell/help.h"
#include "shell/helpbrowser.h"
#include "tests/support/darkpalette.h"
#include "widgets/pictures.h"

namespace tarv::test {
namespace {

TEST_F(HelpTest, OpensTheFileInTheCurrentDirectoryFirst)
{
    // Both places hold a page, each with its own words, so the text shown tells which of the two
    // was opened.
    writeFile(inCwd(), helpPage("aktuelles Verzeichnis"));
    writeFile(inProgramDir(), helpPage("Programmverzeichnis"));
    tarv::Help help(&owner_, programDir_.path());

    help.showContents();

    ASSERT_NE(help.window(), nullptr);
    EXPECT_TRUE(help.window()->isVisible());
    EXPECT_FALSE(help.window()->isModal());
    EXPECT_EQ(help.window()->parentWidget(), &owner_);
    // A widget with a parent is normally drawn inside it; parent and isWindow() together say that
    // the help is owned but stands as a window of its own.
    EXPECT_TRUE(help.window()->isWindow());
    EXPECT_EQ(help.window()->browser()->source().toLocalFile(), QFileInfo(inCwd()).absoluteFilePath());
    EXPECT_TRUE(help.window()->browser()->toPlainText().contains(QStringLiteral("aktuelles Verzeichnis")));
}

TEST_F(HelpTest, FallsBackToTheProgramDirectory)
{
    writeFile(inProgramDir(), helpPage("Programmverzeichnis"));
    tarv::Help help(&owner_, programDir_.path());

    help.showContents();

    ASSERT_NE(help.window(), nullptr);
    EXPECT_TRUE(help.window()->browser()->toPlainText().contains(QStringLiteral("Programmverzeichnis")));
}

TEST_F(HelpTest, AMissingFileIsReportedInTheHelpWindowWithBothPlaces)
{
    // A directory name that looks like markup is shown as it is.
    QDir(programDir_.path()).mkdir(QStringLiteral("<b>x</b>"));
    const QString programDir = programDir_.filePath(QStringLiteral("<b>x</b>"));
    tarv::Help help(&owner_, programDir);

    help.showContents();

    ASSERT_NE(help.window(), nullptr);
    EXPECT_TRUE(help.window()->isVisible());
    const QString text = help.window()->browser()->toPlainText();
    EXPECT_TRUE(text.contains(QStringLiteral("Die Hilfedatei Tarv.hlp wurde weder im aktuellen Verzeichnis")));
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(cwd_.path()))) << text.toStdString();
    // toPlainText() leaves out tags, so a path put into the message as HTML would lose its "<b>"
    // and not be found here.
    EXPECT_TRUE(text.contains(QDir::toNativeSeparators(programDir))) << text.toStdString();
    // The report is the help window's own page; a message box would show up here as a modal
    // widget.
    EXPECT_TRUE(QApplication::activeModalWidget() == nullptr);
}

TEST_F(HelpTest, AFileThatAppearsLaterIsFoundOnTheNextCall)
{
    tarv::Help help(&owner_, programDir_.path());
    // Finds no file and leaves the report in the window, so the second call passes only if it
    // looks for the file again.
    help.showContents();
    writeFile(inCwd(), helpPage("nachgereicht"));

    help.showContents();

    EXPECT_TRUE(help.window()->browser()->toPlainText().contains(QStringLiteral("nachgereicht")));
}

TEST_F(HelpTest, OpensAndReopensAtTheContents)
{
    QByteArray page = "<html><body>";
    // Filler before and after the anchor keeps the contents away from both ends of the scroll
    // range, where a view that never jumped could pass for a right one.
    for (int i = 0; i < 200; ++i)
        page += "<p>Vorrede " + QByteArray::number(i) + "</p>";
    page += "<a name=\"inhalt\"></a><h2>Inhalt</h2>";
    for (int i = 0; i < 200; ++i)
        page += "<p>Kapitel " + QByteArray::number(i) + "</p>";
    page += "</body></html>";
    writeFile(inCwd(), page);
    tarv::Help help(&owner_, programDir_.path());

    help.showContents();
    QScrollBar* scroll = help.window()->browser()->verticalScrollBar();
    QTRY_VERIFY(scroll->value() > 0);
    const int atContents = scroll->value();
    // Were the contents at the very end, the scroll to the maximum below would already stand there
    // and reopening would prove nothing.
    EXPECT_LT(atContents, scroll->maximum());

    scroll->setValue(scroll->maximum());
    help.showContents();
    QTRY_COMPARE(scroll->value(), atContents);
}

TEST_F(HelpTest, QuitClosesAnOpenWindowAndOpeningAgainShowsIt)
{
    writeFile(inCwd(), helpPage("Hilfe"));
    tarv::Help help(&owner_, programDir_.path());
    help.showContents();
    ASSERT_TRUE(help.window()->isVisible());

    // Closes the window but must not destroy it: window() is dereferenced again right after.
    help.quit();
    EXPECT_FALSE(help.window()->isVisible());

    help.showContents();
    EXPECT_TRUE(help.window()->isVisible());
}

TEST_F(HelpTest, QuitWithoutHelpOpenHasNoVisibleEffect)
{
    tarv::Help help(&owner_, programDir_.path());

    help.quit();

    // Neither making a Help nor quitting it may create the window as a side effect.
    EXPECT_EQ(help.window(), nullptr);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible()) << w->windowTitle().toStdString();
}

TEST_F(HelpTest, TheWindowGoesWithItsOwner)
{
    writeFile(inCwd(), helpPage("Hilfe"));
    // On the heap, so that it can be deleted while the Help still lives. The window goes as the
    // owner's child, and window() must then give null, not a dangling pointer; quit() has to cope
    // with that too.
    auto* owner = new QWidget;
    tarv::Help help(owner, programDir_.path());
    help.showContents();
    ASSERT_NE(help.window(), nullptr);

    delete owner;

    EXPECT_EQ(help.window(), nullptr);
    help.quit();
}

// Clicks the link with that text, as the player would.
void clickLink(QTextBrowser* browser, const QString& text)
{
    // Takes the first match from the top, so the link's text must not occur earlier in the page. A
    // failed assertion leaves only this helper, and the calling test goes on.
    const QTextCursor found = browser->document()->find(text);
    ASSERT_FALSE(found.isNull()) << text.toStdString();
    QTextCursor middle(browser->document());
    // The middle of the word, clear of the link's edges: a match from 10 to 14 gives position 12.
    middle.setPosition((found.selectionStart() + found.selectionEnd()) / 2);
    // cursorRect() counts in the viewport's coordinates, hence the click on the viewport. The link
    // has to be in view, as nothing here scrolls to it.
    const QPoint at = browser->cursorRect(middle).center();
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, at);
}

TEST_F(HelpTest, LinksOutOfTheHelpFileAreNotFollowedButAnchorsScroll)
{
    // The file really exists beside the help file, so following the link to it would change the
    // page.
    writeFile(cwd_.filePath(QStringLiteral("anders.html")), "<html><body>Eine andere Seite</body></html>");
    QByteArray page = "<html><body><a name=\"inhalt\"></a><h2>Inhalt</h2>"
                      "<p><a href=\"https://example.org/\">Netz</a> <a href=\"mailto:a@example.org\">Post</a> "
                      "<a href=\"anders.html\">Datei</a> <a href=\"file:///etc/passwd\">System</a> "
                      "<a href=\"#unten\">Sprung</a></p>";
    for (int i = 0; i < 200; ++i)
        page += "<p>Absatz " + QByteArray::number(i) + "</p>";
    page += "<a name=\"unten\"></a><p>Ende</p></body></html>";
    writeFile(inCwd(), page);
    tarv::Help help(&owner_, programDir_.path());
    help.showContents();
    QTextBrowser* browser = help.window()->browser();
    const std::string contents = browser->source().toString().toStdString();
    const std::string text = browser->toPlainText().toStdString();

    for (const char* link : {"Netz", "Post", "Datei", "System"}) {
        clickLink(browser, QString::fromLatin1(link));
        // Gives a navigation that was only queued the chance to happen before the checks.
        QApplication::processEvents();
        EXPECT_EQ(browser->source().toString().toStdString(), contents) << link;
        EXPECT_EQ(browser->toPlainText().toStdString(), text) << link;
    }

    // Comes after the loop because the jump adds "#unten" to the source, which the loop compares
    // with the one at the start.
    clickLink(browser, QStringLiteral("Sprung"));
    EXPECT_EQ(browser->source().fragment().toStdString(), "unten");
    EXPECT_EQ(browser->toPlainText().toStdString(), text);
    QTRY_VERIFY(browser->verticalScrollBar()->value() > 0);
    EXPECT_TRUE(browser->isBackwardAvailable());
}

// A huge file is no help text: it is reported like a file that cannot be read.
TEST_F(HelpTest, AHugeHelpFileIsReportedAsUnreadable)
{
    writeFile(inCwd(), helpPage("riesig"));
    // Grows the file to one byte over the limit. It still begins with a valid page, so only its
    // size can be the reason for the refusal.
    ASSERT_TRUE(QFile(inCwd()).resize(tarv::HelpBrowser::MaxFileBytes + 1));
    expectReportedAsUnreadable();
}

TEST_F(HelpTest, EscapeAndCtrlWCloseTheWindow)
{
    writeFile(inCwd(), helpPage("Hilfe"));
    tarv::Help help(&owner_, programDir_.path());
    for (const QKeyCombination key : {QKeyCombination(Qt::Key_Escape), QKeyCombination(Qt::CTRL | Qt::Key_W)}) {
        SCOPED_TRACE(QKeySequence(key).toString().toStdString());
        // Each turn opens the window anew, since the key before has closed it.
        help.showContents();
        ASSERT_TRUE(QTest::qWaitForWindowActive(help.window()));
        QTest::keyClick(help.window()->browser(), key.key(), key.keyboardModifiers());
        EXPECT_FALSE(help.window()->isVisible());
    }
}

// Under a dark style the help looks as it does under a light one: every
// colour it draws with is its own, bullets and the ground below the text too.
TEST(HelpFile, KeepsItsOwnColoursUnderADarkPalette)
{
    const QPalette light = QApplication::palette();
    const QPalette dark = darkPalette();

    // The top of the help, with its contents and their sub-list, and the
    // ground below the end of the text.
    auto shown = [](const QPalette& palette) {
        QApplication::setPalette(palette);
        QWidget owner;
        tarv::Help help(&owner, qEnvironmentVariable("TARV_DATA_DIR"));
        help.showContents();
        QTextBrowser* browser = help.window()->browser();
        // EXPECT, not ASSERT: a fatal assertion returns without a value, which a lambda with a
        // result does not allow.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(help.window()));
        const QImage top = browser->viewport()->grab().toImage();
        browser->verticalScrollBar()->setValue(browser->verticalScrollBar()->maximum());
        // One short line in place of the long page leaves the lower part of the viewport empty,
        // which is the ground to compare.
        browser->document()->setHtml(QStringLiteral("<p>Ende</p>"));
        return std::pair{top, browser->viewport()->grab().toImage()};
    };
    const auto [lightTop, lightGround] = shown(light);
    const auto [darkTop, darkGround] = shown(dark);
    QApplication::setPalette(light);
    EXPECT_TRUE(darkTop == lightTop);
    EXPECT_TRUE(darkGround == lightGround);
    // Two equal pictures could both be wrong, so one pixel near the lower left corner is held to a
    // fixed colour.
    EXPECT_EQ(darkGround.pixel(10, darkGround.height() - 10), qRgb(0xFD, 0xF8, 0xEF));
}

// The help file of the game: every link inside it leads to an anchor it has,
// and it opens at the contents.
TEST(HelpFile, EveryInternalLinkHasItsAnchor)
{
    const QString path = QDir(qEnvironmentVariable("TARV_DATA_DIR")).filePath(QStringLiteral("Tarv.hlp"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    const QString html = QString::fromUtf8(f.readAll());

    QSet<QString> anchors;
    // Sees only anchors written exactly as <a name="...">; one with another attribute first would
    // count as missing.
    for (const auto& m : QRegularExpression(QStringLiteral("<a name=\"([^\"]+)\"")).globalMatch(html))
        anchors.insert(m.captured(1));
    EXPECT_TRUE(anchors.contains(QStringLiteral("inhalt")));

    int links = 0;
    for (const auto& m : QRegularExpression(QStringLiteral("href=\"([^\"]*)\"")).globalMatch(html)) {
        ++links;
        const QString target = m.captured(1);
        // A link to another file or to the web fails here, even though the browser would not
        // follow it.
        ASSERT_TRUE(target.startsWith(u'#')) << target.toStdString();
        EXPECT_TRUE(anchors.contains(target.mid(1))) << target.toStdString();
    }
    // Keeps the test from passing on a pattern that matches nothing.
    EXPECT_GT(links, 10);
}

// The colour symbols' section shows the pictures of the game itself; the
// picture scheme reaches nothing but those.
TEST(HelpFile, ShowsTheSevenColourSymbolsAsTheGameDrawsThem)
{
    HelpBrowser browser;
    ASSERT_TRUE(browser.open(
        QUrl::fromLocalFile(QDir(qEnvironmentVariable("TARV_DATA_DIR")).filePath(QStringLiteral("Tarv.hlp")))));
    QStringList shown;
    // Pictures sit in the text as fragments with an image format, so walking the blocks and their
    // fragments yields the names in page order.
    for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
            if (it.fragment().charFormat().isImageFormat())
                shown << it.fragment().charFormat().toImageFormat().name();
    QStringList expected;
    for (int color = 1; color <= 7; ++color)
        expected << QStringLiteral("bild:piece_%1_symbol").arg(color);
    // Compares whole lists: a missing, additional or misplaced picture fails, not just a wrong
    // name.
    EXPECT_EQ(shown, expected);

    for (const QString& name : expected) {
        const QVariant picture = browser.document()->resource(QTextDocument::ImageResource, QUrl(name));
        ASSERT_TRUE(picture.canConvert<QPixmap>()) << name.toStdString();
        // mid(5) cuts off "bild:", so "bild:piece_3_symbol" is loaded as "piece_3_symbol".
        EXPECT_EQ(picture.value<QPixmap>().toImage(), loadPicture(name.mid(5), 1.0).toImage()) << name.toStdString();
    }
    // An absolute path, a step up, a plain file name and no name at all; an invalid variant means
    // that nothing was delivered.
    for (const char* outside : {"bild:/etc/passwd", "bild:../Tarv.hlp", "bild:Highscore.arv", "bild:"})
        EXPECT_FALSE(browser.document()->resource(QTextDocument::ImageResource, QUrl(QString::fromLatin1(outside))).isValid())
            << outside;
}

} // namespace
} // namespace tarv::test
