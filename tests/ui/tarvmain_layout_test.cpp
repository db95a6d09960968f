// The main window's components and menu, as the game and the player find them.
#include <gtest/gtest.h>

#include <set>

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QSignalSpy>
#include <QTest>
#include <string>
#include <vector>

#include "ui/Tarvmain.h"
#include "ui/clips/animate.h"
#include "widgets/picturebox.h"

namespace tarv::test {
namespace {

// Compares a freshly built TForm1 with tables of what it must contain: the board's components with
// place, tag and stacking, the hidden picture holders, the labels and the whole menu tree.
// Components are found by object name, so the names in the tables are checked too and have to
// change together with the form. The form is not shown in these tests; visibility is asked
// relative to it with isVisibleTo. The menu is flattened into rows of the same shape as its table
// and then compared row by row.
struct Component {
    const char* name;
    // Relative to the client area, the parent of every component listed.
    QRect geometry;
    int tag;   // -1: no Tag
    int layer; // stacking, bottom to top; components of one layer may lie in any order
};

// The board's layout, in pixels of the client area.
const std::vector<Component> Components = {
    {"Image1", {0, 0, 640, 480}, -1, 0},
    {"p1", {302, 34, 35, 35}, 1, 1},
    {"p2", {240, 96, 35, 35}, 2, 1},
    {"p3", {364, 96, 35, 35}, 3, 1},
    {"p4", {178, 158, 35, 35}, 4, 1},
    {"p5", {302, 158, 35, 35}, 5, 1},
    {"p6", {427, 158, 35, 35}, 6, 1},
    {"p7", {115, 220, 35, 35}, 7, 1},
    {"p8", {240, 220, 35, 35}, 8, 1},
    {"p9", {364, 220, 35, 35}, 9, 1},
    {"p10", {490, 220, 35, 35}, 10, 1},
    {"p11", {178, 283, 35, 35}, 11, 1},
    {"p12", {302, 283, 35, 35}, 12, 1},
    {"p13", {427, 283, 35, 35}, 13, 1},
    {"p14", {240, 346, 35, 35}, 14, 1},
    {"p15", {364, 346, 35, 35}, 15, 1},
    {"p16", {302, 408, 35, 35}, 16, 1},
    {"Image18", {424, 392, 200, 73}, -1, 2},
    {"Label1", {456, 456, 150, 13}, -1, 2},
    {"ziel1", {284, 79, 70, 70}, -1, 3},
    {"ziel2", {284, 327, 70, 70}, -1, 3},
    {"ziel3", {161, 203, 70, 70}, -1, 3},
    {"ziel4", {409, 203, 70, 70}, -1, 3},
    {"t1", {227, 146, 60, 60}, 1, 4},
    {"t2", {352, 146, 60, 60}, 2, 4},
    {"t3", {227, 272, 60, 60}, 3, 4},
    {"t4", {352, 272, 60, 60}, 4, 4},
    {"Label2", {536, 16, 34, 13}, -1, 5},
    {"Label3", {536, 72, 45, 13}, -1, 5},
    {"Label4", {536, 128, 74, 13}, -1, 5},
    {"bweiter", {24, 400, 153, 49}, -1, 6},
    {"zug", {536, 32, 97, 33}, -1, 7},
    {"pkt", {536, 88, 97, 33}, -1, 7},
    {"durch", {536, 144, 97, 33}, -1, 7},
    {"Panel1", {24, 32, 110, 110}, -1, 7},
};

// The form has a holder for the empty cell besides the seven colours, but no empty target, hence
// eight names here and seven below.
const char* const PieceHolders[] = {"leer", "irot", "iblau", "igelb", "igruen", "iorange", "iaqua", "ipurpur"};
const char* const TargetHolders[] = {"i4rot", "i4blau", "i4gelb", "i4gruen", "i4orange", "i4aqua", "i4purpur"};

class MainWindowLayout : public ::testing::Test {
protected:
    // A missing name is only recorded and null is still returned, so a caller that goes on to use
    // the pointer needs its own assertion.
    QWidget* component(const char* name) const
    {
        auto* w = form.findChild<QWidget*>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    TForm1 form;
};

TEST_F(MainWindowLayout, EveryComponentSitsAtItsPlaceWithItsTag)
{
    for (const Component& c : Components) {
        SCOPED_TRACE(c.name);
        QWidget* w = component(c.name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->parentWidget(), form.centralWidget());
        EXPECT_EQ(w->geometry(), c.geometry);
        // isVisibleTo tells whether the component would be seen if the form were shown. The
        // continue button is the one hidden at the start; the comparison is made on std::string so
        // that it compares text, not pointers.
        EXPECT_EQ(w->isVisibleTo(&form), std::string(c.name) != "bweiter");
        // Rows with -1 are not compared, because a missing property and a tag of 0 both read as 0
        // through toInt.
        if (c.tag >= 0) {
            EXPECT_EQ(w->property("Tag").toInt(), c.tag);
        }
    }
}

TEST_F(MainWindowLayout, LaterLayersLieAboveEarlierOnes)
{
    // Qt keeps sibling widgets in this list in stacking order, the bottom one first, so a higher
    // index means further up.
    const QObjectList stack = form.centralWidget()->children();
    int highestBelow = -1;
    // The bound is the highest layer in Components; a new layer above 7 would go unchecked until
    // it is raised.
    for (int layer = 0; layer <= 7; ++layer) {
        // Start values outside the list, so that the first component of the layer sets both.
        int lowest = stack.size(), highest = -1;
        for (const Component& c : Components) {
            if (c.layer != layer)
                continue;
            const int at = stack.indexOf(component(c.name));
            ASSERT_GE(at, 0) << c.name;
            lowest = std::min(lowest, at);
            highest = std::max(highest, at);
        }
        // Compares a layer's lowest member with the highest of the layer before. If p1 to p16 take
        // indexes 1 to 16, both Image18 and Label1 must be at 17 or later.
        EXPECT_GT(lowest, highestBelow) << "layer " << layer;
        highestBelow = highest;
    }
}

TEST_F(MainWindowLayout, AnimationAreaSitsInsideItsFrameWithNoClipAtStart)
{
    QWidget* frame = component("Panel1");
    // Searched for below the frame, so its geometry counts from the frame's corner: 5 + 100 + 5
    // fills the 110 pixels of Panel1.
    auto* area = frame->findChild<tarv::Animate*>(QStringLiteral("Animate1"));
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area, form.animate());
    EXPECT_EQ(area->geometry(), QRect(5, 5, 100, 100));
    EXPECT_TRUE(area->fileName().isEmpty());
    EXPECT_FALSE(area->active());
}

// The holders are children of the same client area as the board and sit at its top left corner, so
// one left visible would cover the background there.
TEST_F(MainWindowLayout, HoldersAreHiddenAndSizedForTheirPictures)
{
    for (const char* name : PieceHolders) {
        QWidget* w = component(name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->size(), QSize(35, 35)) << name;
        EXPECT_FALSE(w->isVisibleTo(&form)) << name;
    }
    for (const char* name : TargetHolders) {
        QWidget* w = component(name);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->size(), QSize(70, 70)) << name;
        EXPECT_FALSE(w->isVisibleTo(&form)) << name;
    }
}

// They are decoded with the first deal, so they cost the start nothing.
TEST_F(MainWindowLayout, HoldersGetTheirPicturesWithTheFirstPieceShown)
{
    auto* red = form.findChild<tarv::PictureBox*>(QStringLiteral("irot"));
    auto* purpleTarget = form.findChild<tarv::PictureBox*>(QStringLiteral("i4purpur"));
    ASSERT_TRUE(red && purpleTarget);
    EXPECT_TRUE(red->picture().isNull());
    EXPECT_TRUE(purpleTarget->picture().isNull());

    // One piece is enough to fill every holder, those of the targets included.
    form.ShowCell(1, tarv::Red);
    EXPECT_FALSE(red->picture().isNull());
    EXPECT_FALSE(purpleTarget->picture().isNull());
    // Equal cache keys mean that the cell shares the holder's pixmap instead of having a second
    // decoded copy.
    EXPECT_EQ(form.findChild<tarv::PictureBox*>(QStringLiteral("p1"))->picture().cacheKey(), red->picture().cacheKey());
}

TEST_F(MainWindowLayout, LabelsReadAndFitTheirBoxes)
{
    const std::pair<const char*, QString> texts[] = {
        {"Label2", QStringLiteral("Züge:")},
        {"Label3", QStringLiteral("Punkte:")},
        {"Label4", QStringLiteral("Durchgänge:")},
    };
    for (const auto& [name, text] : texts)
        EXPECT_EQ(qobject_cast<QLabel*>(component(name))->text(), text) << name;
    for (const char* name : {"Label1", "Label2", "Label3", "Label4"}) {
        auto* label = qobject_cast<QLabel*>(component(name));
        ASSERT_NE(label, nullptr);
        EXPECT_FALSE(label->text().isEmpty()) << name;
        // Measured in the label's own font, so a longer text or a wider font that would be cut off
        // at the box fails here.
        EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->width()) << name;
        EXPECT_TRUE(label->font().bold()) << name;
        EXPECT_EQ(label->palette().color(QPalette::WindowText), QColor(Qt::white)) << name;
        // A filled label would hide the background picture behind its text.
        EXPECT_FALSE(label->autoFillBackground()) << name;
    }
}

// --- Menu ---------------------------------------------------------------------

struct MenuRow {
    // 0 for a menu in the bar, 1 for its items, 2 for the items of a submenu.
    int depth;
    // For an entry that opens a menu this is the name of the QMenu, not of the action that opens
    // it.
    std::string name;
    QString caption;
    QKeySequence shortcut;
    int check; // -1 no check item, 0 unchecked, 1 checked
    // True for an item in an exclusive action group.
    bool radio;
    bool enabled;
};

// Stands in for the caption of a separator both in the table and in collect, so the text a
// separator may carry plays no part.
const QString Separator;

// In the order in which collect visits the menu: an entry that opens a menu comes before its
// contents, so the three difficulties at depth 2 stand between Schwierigkeitsgrad1 and N3.
const std::vector<MenuRow> Menu = {
    {0, "Spiel1", "&Spiel", {}, -1, false, true},
    {1, "Neu1", "&Neu", {}, -1, false, true},
    {1, "Highscoreanzeigen1", "&Highscore anzeigen", {}, -1, false, true},
    {1, "N1", Separator, {}, -1, false, true},
    {1, "Beenden1", "&Beenden", {}, -1, false, true},
    {0, "Optionen1", "&Optionen", {}, -1, false, true},
    {1, "Zugzurcknehmen1", "Zug &zurücknehmen", QKeySequence(QStringLiteral("Ctrl+Z")), -1, false, false},
    {1, "Schwierigkeitsgrad1", "&Schwierigkeitsgrad", {}, -1, false, true},
    {2, "Leicht50Zge1", "&Leicht (30 Züge)", {}, 1, true, true},
    {2, "Mittel40Zge1", "&Mittel (25 Züge)", {}, 0, true, true},
    {2, "Schwer30Zge1", "&Schwer (20 Züge)", {}, 0, true, true},
    {1, "N3", Separator, {}, -1, false, true},
    {1, "Soundeffekte1", "Sound&effekte", {}, 1, false, true},
    {1, "Farbsymbole1", "&Farbsymbole", {}, 0, false, true},
    {0, "Hilfe1", "&Hilfe", {}, -1, false, true},
    {1, "Hilfe2", "&Hilfe", QKeySequence(QStringLiteral("F1")), -1, false, true},
    {1, "N4", Separator, {}, -1, false, true},
    {1, "Programminfo1", "&Programminfo", QKeySequence(QStringLiteral("F2")), -1, false, true},
};

// Walks depth first: adds the row of an action, then descends into its menu before it takes the
// next action.
void collect(const QList<QAction*>& actions, int depth, std::vector<MenuRow>& rows)
{
    for (QAction* a : actions) {
        // newMenu names the QMenu and leaves its action unnamed, so the name has to come from the
        // menu where there is one.
        const QString name = a->menu() ? a->menu()->objectName() : a->objectName();
        const int check = a->isCheckable() ? int(a->isChecked()) : -1;
        // Most items belong to no group, so the pointer is tested first.
        const bool radio = a->actionGroup() && a->actionGroup()->isExclusive();
        rows.push_back({depth, name.toStdString(), a->isSeparator() ? Separator : a->text(), a->shortcut(), check,
                        radio, a->isEnabled()});
        if (a->menu())
            collect(a->menu()->actions(), depth + 1, rows);
    }
}

TEST_F(MainWindowLayout, MenuTreeHasItsCaptionsShortcutsAndStates)
{
    std::vector<MenuRow> actual;
    collect(form.menuBar()->actions(), 0, actual);
    // Has to stop the test on a mismatch, because the loop indexes both lists with the same i.
    ASSERT_EQ(actual.size(), Menu.size());
    for (std::size_t i = 0; i < Menu.size(); ++i) {
        const MenuRow& want = Menu[i];
        const MenuRow& got = actual[i];
        SCOPED_TRACE(want.name);
        EXPECT_EQ(got.name, want.name);
        EXPECT_EQ(got.depth, want.depth);
        EXPECT_EQ(got.caption, want.caption);
        EXPECT_EQ(got.shortcut, want.shortcut);
        EXPECT_EQ(got.check, want.check);
        EXPECT_EQ(got.radio, want.radio);
        EXPECT_EQ(got.enabled, want.enabled);
    }
    EXPECT_EQ(form.menuBar()->objectName(), QStringLiteral("MainMenu1"));
}

// Alt and a letter reach every item, and within one menu no two items share it.
TEST_F(MainWindowLayout, EveryMenuItemHasAnAccessLetterOfItsOwnInItsMenu)
{
    // Points at lists held elsewhere: bar and subMenus must stay alive and unchanged while it is
    // in use.
    std::vector<const QList<QAction*>*> menus;
    const QList<QAction*> bar = form.menuBar()->actions();
    menus.push_back(&bar);
    std::vector<QList<QAction*>> subMenus;
    for (QMenu* menu : form.findChildren<QMenu*>())
        if (!menu->objectName().isEmpty()) // not the menu bar's own overflow menu
            subMenus.push_back(menu->actions());
    // Addresses are taken only now that subMenus is complete; a later push_back could move its
    // elements and leave the pointers dangling.
    for (const QList<QAction*>& actions : subMenus)
        menus.push_back(&actions);
    ASSERT_EQ(menus.size(), 5u); // the bar, Spiel, Optionen, Schwierigkeitsgrad, Hilfe
    for (const QList<QAction*>* actions : menus) {
        std::set<QChar> letters;
        for (QAction* a : *actions) {
            if (a->isSeparator())
                continue;
            // Gives -1 when there is no ampersand; one at the very end has no letter after it and
            // is refused as well.
            const qsizetype at = a->text().indexOf(u'&');
            SCOPED_TRACE(a->text().toStdString());
            ASSERT_TRUE(at >= 0 && at + 1 < a->text().size());
            // Case does not count, and insert reports false for a letter already taken. In
            // Optionen the letters are z, s, e and f: Soundeffekte uses its e because
            // Schwierigkeitsgrad has the s.
            EXPECT_TRUE(letters.insert(a->text()[at + 1].toLower()).second);
        }
    }
}

TEST_F(MainWindowLayout, PublicMenuMembersAreTheNamedItems)
{
    // QObject is the common base of the menu bar, the menus and the actions, so one table holds
    // them all. Two members assigned the wrong way round would show up as swapped names.
    const std::pair<QObject*, const char*> members[] = {
        {form.MainMenu1, "MainMenu1"},
        {form.Spiel1, "Spiel1"},
        {form.Neu1, "Neu1"},
        {form.Highscoreanzeigen1, "Highscoreanzeigen1"},
        {form.N1, "N1"},
        {form.Beenden1, "Beenden1"},
        {form.Optionen1, "Optionen1"},
        {form.Zugzurcknehmen1, "Zugzurcknehmen1"},
        {form.Schwierigkeitsgrad1, "Schwierigkeitsgrad1"},
        {form.Leicht50Zge1, "Leicht50Zge1"},
        {form.Mittel40Zge1, "Mittel40Zge1"},
        {form.Schwer30Zge1, "Schwer30Zge1"},
        {form.N3, "N3"},
        {form.Soundeffekte1, "Soundeffekte1"},
        {form.Farbsymbole1, "Farbsymbole1"},
        {form.Hilfe1, "Hilfe1"},
        {form.Hilfe2, "Hilfe2"},
        {form.N4, "N4"},
        {form.Programminfo1, "Programminfo1"},
    };
    for (const auto& [member, name] : members) {
        ASSERT_NE(member, nullptr) << name;
        EXPECT_EQ(member->objectName(), QString::fromLatin1(name));
    }
}

} // namespace
} // namespace tarv::test
