// The board for players without a mouse: where the arrow keys lead, and what
// screen readers read from the pictures and counters.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QKeyEvent>
#include <QTest>
#include <map>
#include <queue>
#include <set>

#include "ui/Tarvmain.h"
#include "ui/boardnavigation.h"

namespace tarv::test {
namespace {

// Drives the real form without showing it and checks keyboard movement and the texts given to
// assistive technology. Movement is tested by name: a name becomes an index into a fixed list,
// `nextPlace` picks another index from the widgets' centres, and that index becomes a name again.
// Some tests compare single moves with a table, others walk the whole board as a graph. The
// accessibility tests change the form through its `Show...` methods and read the result back
// through Qt's accessible interfaces. Each test gets a fresh form, so cells start empty and
// counters blank.
class Board : public ::testing::Test {
protected:
    QWidget* component(const QString& name) const { return form.findChild<QWidget*>(name); }

    // Cells p1..p16, then rotors t1..t4, as the frame visits them.
    std::vector<QString> elements() const
    {
        std::vector<QString> names;
        for (int n = 1; n <= 16; ++n)
            names.push_back(QStringLiteral("p%1").arg(n));
        for (int n = 1; n <= 4; ++n)
            names.push_back(QStringLiteral("t%1").arg(n));
        return names;
    }
    // Keeps the order of `elements()`, because `nextPlace` deals only in indexes: entry 16 here
    // must be t1, just as it is in the name list.
    std::vector<QPoint> centres() const
    {
        std::vector<QPoint> out;
        for (const QString& name : elements())
            out.push_back(component(name)->geometry().center());
        return out;
    }
    // `from` has to be one of the names in `elements()`, since its position there is the start
    // index. At an edge the same index comes back, so p1 heading up gives p1.
    QString step(const QString& from, Heading heading) const
    {
        const std::vector<QString> names = elements();
        const auto at = std::find(names.begin(), names.end(), from) - names.begin();
        return names[static_cast<std::size_t>(tarv::nextPlace(centres(), static_cast<int>(at), heading))];
    }

    QString accessible(const QString& name, QAccessible::Text text) const
    {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(component(name));
        // The marker keeps a missing interface apart from an empty text, which some tests expect
        // as the right answer.
        return iface ? iface->text(text) : QStringLiteral("<none>");
    }

    TForm1 form;
};

struct Step {
    const char* from;
    Heading heading;
    const char* to;
};

TEST_F(Board, ArrowsGoStraightFirstThenDiagonallyAndStopAtTheEdge)
{
    // Rows and columns line up only to about a pixel: with the layout's geometry p2 has its centre
    // at x 257 and t1 at x 256, yet down from p2 must lead to t1.
    const Step steps[] = {
        // straight down and up the middle column, skipping the empty rows
        {"p1", Heading::Down, "p5"}, {"p5", Heading::Down, "p12"}, {"p16", Heading::Up, "p12"},
        // nothing straight: the nearer diagonal
        {"p1", Heading::Left, "p2"}, {"p1", Heading::Right, "p3"}, {"p7", Heading::Up, "p4"},
        {"p7", Heading::Down, "p11"}, {"p2", Heading::Left, "p4"}, {"p16", Heading::Right, "p15"},
        {"p10", Heading::Up, "p6"},
        // rotors stand in the rows of cells 4..6 and 11..13 and the columns of 2 and 3
        {"p4", Heading::Right, "t1"}, {"t1", Heading::Right, "p5"}, {"p5", Heading::Right, "t2"},
        {"t2", Heading::Right, "p6"}, {"p2", Heading::Down, "t1"}, {"t1", Heading::Down, "p8"},
        {"p8", Heading::Down, "t3"}, {"t4", Heading::Down, "p15"}, {"t3", Heading::Left, "p11"},
        // a row of far apart cells
        {"p7", Heading::Right, "p8"}, {"p8", Heading::Right, "p9"},
        // the edges
        {"p1", Heading::Up, "p1"}, {"p16", Heading::Down, "p16"}, {"p7", Heading::Left, "p7"},
        {"p10", Heading::Right, "p10"},
    };
    for (const Step& s : steps)
        EXPECT_EQ(step(QLatin1String(s.from), s.heading), QLatin1String(s.to))
            << s.from << " heading " << static_cast<int>(s.heading);
}

// Every element can be reached from cell 1, and every arrow key has a way back.
TEST_F(Board, EveryElementIsReachableAndEveryStepReversible)
{
    const Heading all[] = {Heading::Up, Heading::Down, Heading::Left, Heading::Right};
    std::set<QString> seen{QStringLiteral("p1")};
    std::queue<QString> todo;
    todo.push(QStringLiteral("p1"));
    while (!todo.empty()) {
        const QString at = todo.front();
        todo.pop();
        for (Heading h : all) {
            const QString next = step(at, h);
            // Only names not met before are queued, so the walk ends although the moves form
            // loops.
            if (seen.insert(next).second)
                todo.push(next);
        }
    }
    // 16 cells and 4 rotors.
    EXPECT_EQ(seen.size(), 20u);
    for (const QString& from : elements())
        for (Heading h : all) {
            const QString to = step(from, h);
            std::set<QString> back;
            // The way back may use another arrow than the opposite one: left from p2 leads to p4,
            // but right from p4 leads to t1. At an edge `to` equals `from`, and staying put counts
            // as the way back.
            for (Heading r : all)
                back.insert(step(to, r));
            EXPECT_TRUE(back.count(from)) << from.toStdString() << " -> " << to.toStdString();
        }
}

TEST_F(Board, PicturesAndCountersHaveGermanNames)
{
    std::map<QString, QString> names{
        {"ziel1", "Ziel oben"}, {"ziel2", "Ziel unten"}, {"ziel3", "Ziel links"}, {"ziel4", "Ziel rechts"},
        {"zug", "Züge"},        {"pkt", "Punkte"},       {"durch", "Durchgänge"}, {"bweiter", "Weiter"},
    };
    for (int n = 1; n <= 16; ++n)
        names[QStringLiteral("p%1").arg(n)] = QStringLiteral("Feld %1").arg(n);
    for (int n = 1; n <= 4; ++n)
        names[QStringLiteral("t%1").arg(n)] = QStringLiteral("Rotor %1").arg(n);
    // Inside this loop `component` is the map's key and hides the fixture's method of that name;
    // the lines after the loop call the method again.
    for (const auto& [component, name] : names)
        EXPECT_EQ(accessible(component, QAccessible::Name), name) << component.toStdString();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(component("p1"))->role(), QAccessible::Button);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(component("t1"))->role(), QAccessible::Button);
}

TEST_F(Board, ValuesFollowWhatTheBoardShows)
{
    EXPECT_EQ(accessible("p5", QAccessible::Value), QStringLiteral("leer"));
    EXPECT_EQ(accessible("zug", QAccessible::Value), QString());

    const std::pair<tarv::PieceColor, const char*> colours[] = {
        {1, "rot"}, {2, "blau"}, {3, "gelb"}, {4, "grün"}, {5, "orange"}, {6, "türkis"}, {7, "purpur"}, {0, "leer"}};
    // Colour 0 comes last, so the cell is also seen going from a piece back to empty.
    for (const auto& [colour, spoken] : colours) {
        form.ShowCell(5, colour);
        EXPECT_EQ(accessible("p5", QAccessible::Value), QString::fromUtf8(spoken));
        EXPECT_EQ(accessible("p5", QAccessible::Description), QString::fromUtf8(spoken));
    }
    // A piece is put down first because the loop left the cell empty; otherwise a rejected 8 would
    // look the same as a cleared cell.
    form.ShowCell(5, 2);
    form.ShowCell(5, 8); // out of range: the picture stays, and so does the value
    EXPECT_EQ(accessible("p5", QAccessible::Value), QStringLiteral("blau"));

    // The third target gets 9, which is out of range. It had no colour before, so its value stays
    // empty while its neighbours are set.
    form.ShowTargets({1, 2, 9, 4});
    EXPECT_EQ(accessible("ziel1", QAccessible::Value), QStringLiteral("rot"));
    EXPECT_EQ(accessible("ziel3", QAccessible::Value), QString());

    form.ShowCounter(tarv::Counter::Pkt, -5);
    EXPECT_EQ(accessible("pkt", QAccessible::Value), QStringLiteral("-5"));
}

} // namespace
} // namespace tarv::test
