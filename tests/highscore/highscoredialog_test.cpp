/*
 * Opens the real form through the HighscoreDialog fixture and compares what it shows with the
 * bytes put into the list file beforehand. The form reads the file at each opening, so a test
 * writes first, then calls open() and looks at the rows from the callback, while the dialog is
 * still up. The drawing test goes further and compares a grab of the form with the bare background
 * picture, pixel by pixel. Form, list and directory belong to the fixture, which gtest builds anew
 * for each test.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QScreen>
#include <QAbstractButton>

#include "game/cursors.h"
#include "highscoredialog.h"
#include "onscreen.h"
#include "scripteddialogs.h"
#include "tests/support/modaldriver.h"
#include "widgets/screencursor.h"

namespace tarv::test {
namespace {

TEST_F(HighscoreDialog, WindowAndComponents)
{
    EXPECT_EQ(form.windowTitle(), "Highscore");
    const Qt::WindowFlags flags = form.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    for (Qt::WindowType absent : {Qt::WindowSystemMenuHint, Qt::WindowCloseButtonHint, Qt::WindowMinimizeButtonHint,
                                  Qt::WindowMaximizeButtonHint, Qt::WindowContextHelpButtonHint})
        EXPECT_FALSE(flags.testFlag(absent)) << absent;
    EXPECT_EQ(form.minimumSize(), QSize(450, 337));
    EXPECT_EQ(form.maximumSize(), QSize(450, 337));

    struct Component {
        const char* name;
        QRect geometry;
    };
    // Rows lie 24 and 22 pixels apart in turn (163, 187, 209, 233, 255), so their tops cannot be
    // worked out from one fixed step.
    const Component table[] = {
        {"Image1", {0, 0, 450, 337}},      {"n1", {280, 163, 81, 13}}, {"n2", {280, 187, 81, 13}},
        {"n3", {280, 209, 81, 13}},        {"n4", {280, 233, 81, 13}}, {"n5", {280, 255, 81, 13}},
        {"p1", {368, 163, 39, 13}},        {"p2", {368, 187, 39, 13}}, {"p3", {368, 209, 39, 13}},
        {"p4", {368, 233, 39, 13}},        {"p5", {368, 255, 39, 13}}, {"SpeedButton1", {304, 296, 73, 25}},
    };
    for (const Component& c : table) {
        auto* w = form.findChild<QWidget*>(c.name);
        ASSERT_NE(w, nullptr) << c.name;
        EXPECT_EQ(w->geometry(), c.geometry) << c.name;
    }

    for (const QString row : {"n1", "n2", "n3", "n4", "n5", "p1", "p2", "p3", "p4", "p5"}) {
        QLabel* l = label(row);
        SCOPED_TRACE(row.toStdString());
        EXPECT_TRUE(l->text().isEmpty()) << "empty until first shown";
        EXPECT_EQ(l->font().pixelSize(), 11);
        EXPECT_TRUE(l->font().bold());
        EXPECT_EQ(l->palette().color(QPalette::WindowText), QColor(Qt::black));
        EXPECT_FALSE(l->autoFillBackground());
        EXPECT_EQ(l->textFormat(), Qt::PlainText) << "a name is never markup";
        EXPECT_FALSE(l->wordWrap());
        // The mask drops the vertical flags, so the comparison sees only left for the n labels and
        // right for the p labels.
        EXPECT_EQ(l->alignment() & Qt::AlignHorizontal_Mask, row.startsWith('n') ? Qt::AlignLeft : Qt::AlignRight);
        // The substitute font keeps a row inside its 13 pixels.
        EXPECT_LE(QFontMetrics(l->font()).height(), 13);
    }

    auto* ok = form.findChild<QAbstractButton*>("SpeedButton1");
    EXPECT_EQ(ok->text(), "OK");
    EXPECT_TRUE(ok->font().bold());
    EXPECT_EQ(ok->palette().color(QPalette::ButtonText), QColor(Qt::red));
}

TEST_F(HighscoreDialog, ShowsTheFileAsItIsWhenOpened)
{
    // The file holds one byte per character, and 0xFC has to come out as ü. The other records try
    // equal scores, an empty name and a negative score.
    writeBytes(highscoreFile(dir), records({{"J\xFC" "rgen & <b>Co</b>", 120},
                                    {"Gleich", 50},
                                    {"Auch gleich", 50},
                                    {"", 0},
                                    {"Minus", -15}}));
    open([&] {
        EXPECT_EQ(rows(), (QStringList{"Jürgen & <b>Co</b>", "Gleich", "Auch gleich", "", "Minus",
                                       "120", "50", "50", "0", "-15"}));
    });

    // An entry made since is there at the next opening, the rest one row down.
    ScriptedDialogs dialogs({"Neu"}, {true});
    // The new 50 goes above the two scores of 50 already there. Neu takes place 2, the others
    // slide down and Minus, until now fifth, is gone.
    list.Checkscore(50, dialogs);
    open([&] {
        EXPECT_EQ(rows(), (QStringList{"Jürgen & <b>Co</b>", "Neu", "Gleich", "Auch gleich", "",
                                       "120", "50", "50", "50", "0"}));
    });
}

TEST_F(HighscoreDialog, AFailedReadShowsTheErrorAndLeavesTheRowsAsTheyWere)
{
    // The faults build on each other in this order: the first removes the file, the second creates
    // it again with no bytes, the third swaps it for a folder.
    expectFailedReadsKeepTheRows({
        {"deleted", [&] { std::filesystem::remove(highscoreFile(dir)); }, "Datei nicht gefunden"},
        {"emptied", [&] { writeBytes(highscoreFile(dir), ""); }, "Lesen nach Dateiende (EOF)"},
        {"replaced by a folder",
         [&] {
             std::filesystem::remove(highscoreFile(dir));
             std::filesystem::create_directory(highscoreFile(dir));
         },
         "Dateizugriff verweigert"},
    });
}

TEST_F(HighscoreDialog, AShortFileRefreshesOnlyTheRowsItHas)
{
    writeBytes(highscoreFile(dir), records({{"A", 5}, {"B", 4}, {"C", 3}, {"D", 2}, {"E", 1}}));
    open();
    // Two whole records make 520 bytes. The file ends on a record boundary, which is not an error,
    // so open() expects no box and places 3 to 5 keep C, D and E.
    writeBytes(highscoreFile(dir), records({{"X", 9}, {"Y", 8}}));
    open([&] { EXPECT_EQ(rows(), (QStringList{"X", "Y", "C", "D", "E", "9", "8", "3", "2", "1"})); });
}

TEST_F(HighscoreDialog, CentredOnTheScreenWithTheArrowWhileOpen)
{
    writeBytes(highscoreFile(dir), records({{"A", 5}, {"B", 4}, {"C", 3}, {"D", 2}, {"E", 1}}));
    // Set to something other than the arrow, so that the change on opening and the return on
    // closing can both be seen.
    ScreenCursor::set(cursor::Hourglass);
    open([&] {
        EXPECT_TRUE(centredOnScreen(&form));
        EXPECT_EQ(ScreenCursor::current(), cursor::Default);
    });
    EXPECT_EQ(ScreenCursor::current(), cursor::Hourglass);
    // The cursor is static state that outlives the fixture, so it is put back for later tests.
    ScreenCursor::set(cursor::Default);
}

// Which pixels of `area` differ from the bare picture: the text drawn there.
QImage inked(const QImage& grab, const QImage& picture, const QRect& area)
{
    // One bit per pixel, set where the two images differ. Coordinates count from the area's own
    // corner, so masks taken from two labels can be compared directly.
    QImage mask(area.size(), QImage::Format_Mono);
    for (int y = 0; y < area.height(); ++y)
        for (int x = 0; x < area.width(); ++x)
            mask.setPixel(x, y, grab.pixel(area.x() + x, area.y() + y) != picture.pixel(area.x() + x, area.y() + y));
    return mask;
}

TEST_F(HighscoreDialog, TextIsCutAtTheLabelsEdgesAndThePaperShowsThrough)
{
    // The two scores share their ending: -2147483648 and 3648. The lowest int is written as a
    // subtraction because 2147483648 does not fit an int.
    writeBytes(highscoreFile(dir), records({{std::string(30, 'W'), -2147483647 - 1},
                                    {"WWW", 3648},
                                    {"leer", 0},
                                    {"leer", 0},
                                    {"leer", 0}}));
    QImage grab;
    open([&] { grab = form.grab().toImage().convertToFormat(QImage::Format_RGB32); });
    // Grab and picture are both brought to RGB32, so equal colours give equal pixel values.
    const QImage picture =
        form.findChild<QLabel*>("Image1")->pixmap().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(grab.size(), QSize(450, 337));

    // Nothing is drawn outside the labels (and the button); inside them, the
    // paper shows between the letters.
    const QRect button(304, 296, 73, 25);
    QRegion rows;
    for (int place = 1; place <= 5; ++place)
        rows = rows.united(label(QString("n%1").arg(place))->geometry())
                   .united(label(QString("p%1").arg(place))->geometry());
    for (int y = 0; y < 337; ++y)
        for (int x = 0; x < 450; ++x)
            if (grab.pixel(x, y) != picture.pixel(x, y)) {
                ASSERT_TRUE(rows.contains(QPoint(x, y)) || button.contains(x, y)) << "ink at " << x << "," << y;
            }
    const QRect name1 = label("n1")->geometry();
    EXPECT_EQ(grab.pixel(name1.bottomLeft()), picture.pixel(name1.bottomLeft()));
    EXPECT_EQ(grab.pixel(name1.topRight()), picture.pixel(name1.topRight()));

    // The long name begins like the short one and runs into the right edge;
    // the long score ends like the short one and runs into the left edge.
    const int part = 25;
    const QRect name2 = label("n2")->geometry();
    EXPECT_TRUE(inked(grab, picture, QRect(name1.topLeft(), QSize(part, 13))) ==
                inked(grab, picture, QRect(name2.topLeft(), QSize(part, 13))))
        << "names are left-aligned";
    // As wide as the short score: in some fonts the long score's digit
    // before those reaches into the column left of them.
    const QRect points1 = label("p1")->geometry();
    const QRect points2 = label("p2")->geometry();
    // The strip is as wide as the text 3648. QRect::right() is the last column inside, 406 for p1,
    // so with a tail of 28 the strip would cover columns 379 to 406.
    const int tail = QFontMetrics(label("p2")->font()).horizontalAdvance(label("p2")->text());
    EXPECT_TRUE(inked(grab, picture, QRect(points1.right() - tail + 1, points1.top(), tail, 13)) ==
                inked(grab, picture, QRect(points2.right() - tail + 1, points2.top(), tail, 13)))
        << "scores are right-aligned";
    auto inkInColumn = [&](int x, const QRect& r) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            if (grab.pixel(x, y) != picture.pixel(x, y))
                return true;
        return false;
    };
    // Two columns are tried, since the outermost one may fall into the gap between two letters.
    EXPECT_TRUE(inkInColumn(name1.right(), name1) || inkInColumn(name1.right() - 1, name1));
    EXPECT_TRUE(inkInColumn(points1.left(), points1) || inkInColumn(points1.left() + 1, points1));
    EXPECT_FALSE(inkInColumn(points2.left(), points2)) << "a short score leaves the left of its label free";

    // Runs only when TARV_DATA_DIR is set: it writes another list, opens the dialog again and
    // saves a picture of it.
    if (const QByteArray dataDir = qgetenv("TARV_DATA_DIR"); !dataDir.isEmpty()) {
        const std::filesystem::path shots = std::filesystem::path(dataDir.toStdString()) / "screenshots";
        std::filesystem::create_directories(shots);
        writeBytes(highscoreFile(dir), records({{"J\xFC" "rgen", 1510}, {"Ein Genie", 960}, {"Anna", 960},
                                        {"leer", 0}, {"Minus", -40}}));
        open([&] { form.grab().save(QString::fromStdString((shots / "highscore-dialog.png").string())); });
    }
}

} // namespace
} // namespace tarv::test
