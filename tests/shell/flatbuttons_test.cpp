// The flat buttons of every window, by their pixels: at rest nothing but their
// face over the picture behind them, a thin raised edge under the mouse and a
// thin sunken one while pressed, the face pushed one pixel down and right.
// Built once for a screen of one device pixel to the logical pixel and once
// for two; run under the light palette and a dark one.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QPalette>
#include <QScreen>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <functional>

#include "highscore/Highscore.h"
#include "highscore/highscorelist.h"
#include "shell/Tarvabout.h"
#include "tests/support/darkpalette.h"
#include "tests/support/scratchdir.h"
#include "ui/Tarvmain.h"
#include "widgets/speedbutton.h"

namespace tarv::test {
namespace {

// Read when the test program's QApplication is made, after static initialisation.
const bool scaled = qputenv("QT_SCALE_FACTOR", TARV_TEST_SCALE);

const QRgb Highlight = qRgb(0xFF, 0xFF, 0xFF);
const QRgb Shadow = qRgb(0x80, 0x80, 0x80);

struct Theme {
    const char* name;
    std::function<QPalette()> palette;
};

void PrintTo(const Theme& theme, std::ostream* os) { *os << theme.name; }

class FlatButtons : public ::testing::TestWithParam<Theme> {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(scaled);
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setPalette(GetParam().palette());
    }
    void TearDown() override { QApplication::setPalette(QApplication::style()->standardPalette()); }
};

QImage grabbed(QWidget* w) { return w->grab().toImage().convertToFormat(QImage::Format_RGB32); }

// The device pixels of a rectangle for which `wanted` fails, as "x,y" for the
// first few; empty when there are none.
std::string failing(const QRect& area, const std::function<bool(QPoint)>& wanted)
{
    std::string out;
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (!wanted({x, y}) && count++ < 5)
                out += std::to_string(x) + "," + std::to_string(y) + " ";
    return count ? out + "(" + std::to_string(count) + " pixels)" : out;
}

// The smallest rectangle inside `area` holding every pixel that differs from `behind`.
QRect differing(const QImage& image, const QImage& behind, const QRect& area)
{
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (image.pixel(x, y) != behind.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    return box;
}

// Checks the three looks of `button`, which lies on a picture in `window`.
// isCaption tells a pixel of the caption's colour, where the button has one.
void checkLooks(QWidget& window, QAbstractButton* button, const std::function<bool(QColor)>& isCaption = {})
{
    ASSERT_NE(button, nullptr);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QWidget* parent = button->parentWidget();
    const int r = int(parent->devicePixelRatioF());
    ASSERT_EQ(QString::number(r), QString::fromLatin1(TARV_TEST_SCALE));

    // The pointer reaches only what lies on the screen; at two device pixels to
    // the logical pixel the main window is larger than the test's screen.
    const QPoint middle = button->rect().center();
    window.move(window.pos() + window.screen()->geometry().center() - button->mapToGlobal(middle));

    button->hide();
    const QImage behind = grabbed(parent);
    button->show();
    // Out, in and out again: a window shown under the pointer may take the
    // button to be under it until the pointer has left it once.
    const QPoint outside = button->geometry().topLeft() - QPoint(4, 4);
    QTest::mouseMove(parent, outside);
    QTest::mouseMove(button, middle);
    QTest::mouseMove(parent, outside);
    ASSERT_FALSE(button->underMouse());
    const QImage rest = grabbed(parent);
    QTest::mouseMove(button, middle);
    const QImage hover = grabbed(parent);
    QTest::mousePress(button, Qt::LeftButton, {}, middle);
    const QImage pressed = grabbed(parent);
    QTest::mouseRelease(button, Qt::LeftButton, {}, middle);
    ASSERT_EQ(rest.devicePixelRatio(), r);

    // In device pixels: the button, its edge one logical pixel wide, and what lies inside.
    const QRect all(button->geometry().topLeft() * r, button->size() * r);
    const QRect inner = all.adjusted(r, r, -r, -r);
    const QRect top(all.left(), all.top(), all.width() - r, r);
    const QRect left(all.left(), all.top(), r, all.height() - r);
    const QRect right(all.right() - r + 1, all.top(), r, all.height());
    const QRect bottom(all.left(), all.bottom() - r + 1, all.width(), r);
    auto is = [](const QImage& image, QRgb colour) { return [&image, colour](QPoint p) { return image.pixel(p) == colour; }; };
    auto sameAs = [](const QImage& image, const QImage& other, QPoint shift = {}) {
        return [&image, &other, shift](QPoint p) { return image.pixel(p) == other.pixel(p - shift); };
    };

    // At rest: no frame, the picture all round the face.
    const QRect face = differing(rest, behind, all);
    ASSERT_FALSE(face.isEmpty()) << "the button shows nothing";
    EXPECT_EQ(failing(all, [&](QPoint p) { return face.contains(p) || rest.pixel(p) == behind.pixel(p); }), "");
    for (const QRect& edge : {top, left, right, bottom})
        EXPECT_EQ(failing(edge, sameAs(rest, behind)), "") << "a frame at rest";
    if (isCaption) {
        int coloured = 0;
        for (int y = face.top(); y <= face.bottom(); ++y)
            for (int x = face.left(); x <= face.right(); ++x)
                coloured += isCaption(rest.pixelColor(x, y));
        EXPECT_GE(coloured, 10 * r * r) << "the caption's colour";
    }

    // Under the mouse: the raised edge, and inside it everything as at rest.
    for (const QRect& edge : {top, left})
        EXPECT_EQ(failing(edge, is(hover, Highlight)), "") << "hover, top and left";
    for (const QRect& edge : {right, bottom})
        EXPECT_EQ(failing(edge, is(hover, Shadow)), "") << "hover, bottom and right";
    EXPECT_EQ(failing(inner, sameAs(hover, rest)), "") << "hover, inside the edge";
    EXPECT_EQ(failing(parent->rect().adjusted(0, 0, -1, -1), [&](QPoint p) {
                  return QRect(all).contains(p) || hover.pixel(p) == rest.pixel(p);
              }).empty(), true) << "nothing outside the button changes";

    // Pressed: the sunken edge, and the face pushed one pixel down and right.
    for (const QRect& edge : {top, left})
        EXPECT_EQ(failing(edge, is(pressed, Shadow)), "") << "pressed, top and left";
    for (const QRect& edge : {right, bottom})
        EXPECT_EQ(failing(edge, is(pressed, Highlight)), "") << "pressed, bottom and right";
    EXPECT_EQ(differing(pressed, behind, inner), face.translated(r, r).intersected(inner)) << "pressed, the face moved";
}

TEST_P(FlatButtons, ProgramInformationOk)
{
    TForm2 dialog;
    checkLooks(dialog, dialog.SpeedButton1,
               [](QColor c) { return c.green() > 200 && c.red() < 80 && c.blue() < 80; });
}

TEST_P(FlatButtons, HighscoreOk)
{
    ScratchDir dir;
    HighscoreList list{dir.path()};
    list.Initscore();
    TForm7 dialog{list};
    checkLooks(dialog, dialog.findChild<QAbstractButton*>(QStringLiteral("SpeedButton1")),
               [](QColor c) { return c.red() > 200 && c.green() < 60 && c.blue() < 60; });
}

TEST_P(FlatButtons, Weiter)
{
    TForm1 form;
    form.SetWeiterVisible(true);
    checkLooks(form, form.findChild<QAbstractButton*>(QStringLiteral("bweiter")));
}

INSTANTIATE_TEST_SUITE_P(Themes, FlatButtons,
                         ::testing::Values(Theme{"Light", [] { return QApplication::style()->standardPalette(); }},
                                           Theme{"Dark", darkPalette}),
                         [](const ::testing::TestParamInfo<Theme>& info) {
                             return std::string(info.param.name) + "At" TARV_TEST_SCALE "x";
                         });

} // namespace
} // namespace tarv::test
