// The board on a screen with two device pixels to the logical pixel.
#include <gtest/gtest.h>

#include <QImage>
#include <QScreen>
#include <QTest>

#include "tests/support/waitfor.h"
#include "ui/Tarvmain.h"
#include "widgets/picturebox.h"
#include "widgets/pictures.h"

namespace tarv::test {
namespace {

// Read when the test program's QApplication is made, after static initialisation.
const bool scaled = qputenv("QT_SCALE_FACTOR", "2");

TEST(MainWindowAtRatio2, PicturesAreDrawnForTheScreensPixels)
{
    ASSERT_TRUE(scaled);
    TForm1 form;
    ASSERT_EQ(form.devicePixelRatioF(), 2.0);
    // The holders, and with them p1 and ziel1, have no pictures until something is dealt.
    form.ShowCell(1, 3);
    form.ShowTargets({1, 2, 3, 4});
    EXPECT_EQ(form.centralWidget()->grab().toImage().size(), QSize(1280, 960));
    for (const char* name : {"Image1", "Image18", "p1", "ziel1", "t1", "irot", "i4purpur", "HeldFrame"}) {
        auto* box = form.findChild<tarv::PictureBox*>(QString::fromLatin1(name));
        ASSERT_NE(box, nullptr) << name;
        EXPECT_EQ(box->picture().devicePixelRatio(), 2.0) << name;
        // In device pixels: p1 is 35 wide on the board, so its picture must be 70 wide.
        EXPECT_EQ(box->picture().size(), box->size() * 2) << name;
    }
}

TEST(MainWindowAtRatio2, ColourSymbolsAreDrawnForTheScreensPixels)
{
    TForm1 form;
    form.ShowCell(1, 5);
    form.ShowTargets({6, 2, 3, 4});
    // Triggered after the deal, so the pictures already on the board have to be replaced, not just
    // those of the next deal.
    form.Farbsymbole1->trigger();
    for (const auto& [name, picture] : {std::pair{"p1", "piece_5_symbol"}, std::pair{"ziel1", "target_6_symbol"}}) {
        const QPixmap shown = form.findChild<tarv::PictureBox*>(QString::fromLatin1(name))->picture();
        EXPECT_EQ(shown.devicePixelRatio(), 2.0) << name;
        EXPECT_EQ(shown.toImage(), loadPicture(QString::fromLatin1(picture), 2.0).toImage()) << name;
    }
}

TEST(MainWindowAtRatio2, OnAScreenTooSmallTheMenuStaysOnTheScreen)
{
    TForm1 form;
    const QRect screen = form.screen()->availableGeometry();
    ASSERT_LT(screen.height(), 480); // the test platform's 800 by 800 pixels, halved
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    // Plain centring would start a 640 wide window at x = -120 on a screen 400 wide, and push the
    // menu off the top.
    EXPECT_EQ(form.frameGeometry().topLeft(), screen.topLeft());
    EXPECT_EQ(form.centralWidget()->size(), QSize(640, 480));
}

// The light of a held rotor covers the picture's own device pixels and
// nothing beside them, so its edge is as sharp as the picture's.
TEST(MainWindowAtRatio2, AHeldRotorLightsUpAtTheScreensPixels)
{
    TForm1 form;
    form.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
    auto* t1 = form.findChild<tarv::PictureBox*>(QStringLiteral("t1"));
    // The picture's own alpha decides below which pixels belong to the rotor.
    const QImage bare = t1->picture().toImage().convertToFormat(QImage::Format_ARGB32);
    const auto shown = [&] { return t1->grab().toImage().convertToFormat(QImage::Format_ARGB32); };
    const QImage unheld = shown();

    static QPointingDevice* const screen = QTest::createTouchDevice();
    QTest::touchEvent(&form, screen).press(0, QPoint(30, 30), t1);
    // The light does not have to appear within the press itself, so wait until the grab differs
    // from the one taken before.
    ASSERT_TRUE(waitFor([&] { return shown() != unheld; }));
    const QImage held = shown();
    QTest::touchEvent(&form, screen).release(0, QPoint(30, 30), t1);

    // 60 logical pixels at ratio 2.
    ASSERT_EQ(held.size(), QSize(120, 120));
    int lit = 0;
    for (int y = 0; y < held.height(); ++y)
        for (int x = 0; x < held.width(); ++x) {
            const int alpha = bare.pixelColor(x, y).alpha();
            const QColor now = held.pixelColor(x, y);
            // Pixels that are partly transparent fall in neither branch: there the picture blends
            // with what lies behind it, so no fixed colour can be expected.
            if (alpha == 0) {
                ASSERT_EQ(now, unheld.pixelColor(x, y)) << x << "," << y << ": beside the picture";
            } else if (alpha == 255) {
                // Accepts hues from 15 to 45 degrees.
                EXPECT_NEAR(now.hsvHue(), 30, 15) << x << "," << y << ": orange, not the rotor's blue";
                ++lit;
            }
        }
    // Without this the test would pass on a picture that has no opaque pixel at all.
    EXPECT_GT(lit, 1000);
}

} // namespace
} // namespace tarv::test
