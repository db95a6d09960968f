/*
 * Checks the modal program-information dialog from outside: its fixed size and title bar, its
 * picture and flat button, the ways to close it, the screen cursor and what a screen reader gets.
 * Tests of the modal run go through whileShown, which queues the checks and the closing action
 * before it opens the dialog; the others inspect a dialog that is merely constructed or shown
 * without blocking. Each test builds its own dialogs, but the screen cursor is shared by the whole
 * process and has to be put back.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>
#include <QScreen>
#include <QTest>
#include <QAbstractButton>
#include <functional>

#include "game/cursors.h"
#include "shell/Tarvabout.h"
#include "tests/support/modaldriver.h"
#include "widgets/screencursor.h"
#include "widgets/speedbutton.h"

namespace tarv::test {
namespace {

// Runs check() once the dialog is on screen, then closes it with close().
void whileShown(TForm2& dialog, const std::function<void()>& check, const std::function<void()>& close)
{
    // Set up before the dialog opens, since showModalDialog returns only after the closing action
    // has run inside it.
    ModalDriver script({[&](QWidget* w) {
        EXPECT_EQ(w, &dialog);
        check();
        close();
    }});
    dialog.showModalDialog();
    EXPECT_TRUE(script.finished());
    EXPECT_FALSE(dialog.isVisible());
}

TEST(TForm2, WindowSettings)
{
    TForm2 dialog;

    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Programminfo"));
    // Equal minimum and maximum sizes are what keep the player from resizing the dialog.
    EXPECT_EQ(dialog.minimumSize(), QSize(400, 300));
    EXPECT_EQ(dialog.maximumSize(), QSize(400, 300));
    EXPECT_EQ(dialog.size(), QSize(400, 300));
    const Qt::WindowFlags flags = dialog.windowFlags();
    EXPECT_TRUE(flags & Qt::CustomizeWindowHint);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    for (Qt::WindowType hidden : {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
                                  Qt::WindowMaximizeButtonHint, Qt::WindowContextHelpButtonHint})
        EXPECT_FALSE(flags & hidden) << hidden;
    EXPECT_FALSE(dialog.isVisible());
}

TEST(TForm2, PictureAndButton)
{
    TForm2 dialog;

    EXPECT_EQ(dialog.Image1->geometry(), QRect(0, 0, 400, 300));
    // The picture is decoded when the dialog opens, not while the game starts.
    EXPECT_TRUE(dialog.Image1->pixmap().isNull());
    dialog.show();
    const QPixmap picture = dialog.Image1->pixmap();
    ASSERT_FALSE(picture.isNull());
    // Measured in device-independent units, so a picture of 800 by 600 pixels at ratio 2 also
    // passes.
    EXPECT_EQ(picture.deviceIndependentSize().toSize(), QSize(400, 300));

    QAbstractButton* ok = dialog.SpeedButton1;
    EXPECT_EQ(ok->geometry(), QRect(358, 264, 29, 25));
    EXPECT_EQ(ok->text(), QStringLiteral("OK"));
    EXPECT_EQ(ok->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(ok->font().bold());
    EXPECT_EQ(ok->font().pixelSize(), 11);
    EXPECT_EQ(ok->font().families().value(0), QStringLiteral("MS Sans Serif"));
    EXPECT_EQ(ok->palette().color(QPalette::ButtonText), QColor(0, 255, 0));
}

TEST(TForm2, TheFlatButtonShowsThePictureAroundItsCaption)
{
    TForm2 dialog;
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));

    const QImage shown = dialog.grab().toImage();
    const QImage picture = dialog.Image1->pixmap().toImage();
    const qreal ratio = picture.devicePixelRatio();
    // One pixel inside the button, which covers x 358 to 386 and y 264 to 288, so a drawn face or
    // border would show up here.
    for (const QPoint corner : {QPoint(359, 265), QPoint(385, 265), QPoint(359, 287), QPoint(385, 287)}) {
        // The grab and the picture may have different pixel ratios, so each point is scaled for
        // its own image: at ratio 2, (359, 265) becomes (718, 530).
        const QPoint inShown = corner * shown.devicePixelRatio();
        const QPoint inPicture = corner * ratio;
        EXPECT_EQ(shown.pixelColor(inShown), picture.pixelColor(inPicture)) << corner.x() << "," << corner.y();
    }

    // The caption itself is drawn in green.
    int green = 0;
    for (int y = 264; y < 289; ++y)
        for (int x = 358; x < 387; ++x) {
            const QColor c = shown.pixelColor(QPoint(x, y) * shown.devicePixelRatio());
            // Each comparison adds 0 or 1; the margins around pure green also count slightly
            // blended edge pixels of the letters.
            green += c.green() > 200 && c.red() < 80 && c.blue() < 80;
        }
    EXPECT_GT(green, 10);
}

TEST(TForm2, ShownModallyCentredOnTheScreenAndClosedByOk)
{
    // An owner off the centre of the screen: the dialog still centres on the screen.
    QWidget owner;
    owner.setGeometry(10, 10, 200, 150);
    owner.show();
    TForm2 dialog(&owner);
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    whileShown(
        dialog,
        [&] {
            EXPECT_TRUE(dialog.isModal());
            // The owner's centre is near (109, 84), so centring on the owner instead would fail
            // here on any ordinary screen.
            EXPECT_EQ(dialog.geometry().center(), screen.center());
            EXPECT_EQ(dialog.size(), QSize(400, 300));
        },
        [&] { QTest::mouseClick(dialog.SpeedButton1, Qt::LeftButton); });
}

TEST(TForm2, CanBeShownAgainAndLooksTheSame)
{
    TForm2 dialog;
    QImage first;
    QImage second;
    whileShown(dialog, [&] { first = dialog.grab().toImage(); }, [&] { dialog.SpeedButton1->click(); });
    whileShown(dialog, [&] { second = dialog.grab().toImage(); }, [&] { dialog.SpeedButton1->click(); });
    // Two null images compare equal, so the comparison below proves nothing without this check.
    EXPECT_FALSE(first.isNull());
    EXPECT_EQ(first, second);
}

TEST(TForm2, KeysThatLeaveTheDialogLikeOk)
{
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Enter, Qt::Key_Escape}) {
        TForm2 dialog;
        // Nothing to check while open: whileShown itself fails if the dialog is still visible
        // after the key.
        whileShown(dialog, [] {}, [&] { QTest::keyClick(&dialog, key); });
    }
}

TEST(TForm2, ArrowWhileOpenAndTheEarlierCursorAfterwards)
{
    // A cursor other than the default, so that restoring it can be told from a plain reset.
    tarv::ScreenCursor::set(tarv::cursor::Rotate);
    TForm2 dialog;
    int whileOpen = -1;
    whileShown(dialog, [&] { whileOpen = tarv::ScreenCursor::current(); }, [&] { dialog.SpeedButton1->click(); });

    EXPECT_EQ(whileOpen, tarv::cursor::Default);
    EXPECT_EQ(tarv::ScreenCursor::current(), tarv::cursor::Rotate);
    // The cursor outlives the dialog and this test, so later tests would otherwise start with
    // Rotate.
    tarv::ScreenCursor::set(tarv::cursor::Default);
}

// The dialog's words are painted into its picture.
TEST(TForm2, ScreenReadersReadThePaintedWords)
{
    // Never shown, so the texts must be available before the dialog opens.
    TForm2 about;
    QAccessibleInterface* dialog = QAccessible::queryAccessibleInterface(&about);
    QStringList texts;
    for (int i = 0; i < dialog->childCount(); ++i)
        texts << dialog->child(i)->text(QAccessible::Name) + QLatin1Char('|') + dialog->child(i)->text(QAccessible::Description);
    EXPECT_TRUE(texts.contains(QStringLiteral(
        "Tarv|Ein Legespiel für kluge Köpfe. Tauschen, drehen, abräumen – bis das Brett leer ist. Version 1.0")))
        << texts.join(QLatin1Char('\n')).toStdString();
    // The list is searched for whole entries, so this matches only a child named exactly OK with
    // an empty description.
    EXPECT_TRUE(texts.contains(QStringLiteral("OK|"))) << texts.join(QLatin1Char('\n')).toStdString();
}

} // namespace
} // namespace tarv::test
