#include "ui/Tarvmain.h"

#include <algorithm>
#include <optional>
#include <vector>

#include <QAction>
#include <QCoreApplication>
#include <QActionGroup>
#include <QCloseEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLayout>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>

#include "ui/boardaccessibility.h"
#include "ui/boardfocus.h"
#include "ui/clips/animate.h"
#include "ui/clips/cliprequests.h"
#include "ui/heldpiece.h"
#include "ui/sound/sounderrors.h"
#include "ui/sound/sounds.h"
#include "widgets/bevelpanel.h"
#include "widgets/deferrederrors.h"
#include "widgets/flatpicturebutton.h"
#include "widgets/messageboxes.h"
#include "widgets/picturebox.h"
#include "widgets/pictures.h"
#include "widgets/pressandhold.h"
#include "widgets/screencentre.h"
#include "widgets/screencursor.h"
#include "widgets/windowfont.h"

namespace tarv {
namespace {

// Places on the background picture, whose frames and crosses the pictures sit on.
constexpr QPoint CellPlaces[CellCount] = {
    {302, 34},  {240, 96},  {364, 96},  {178, 158}, {302, 158}, {427, 158}, {115, 220}, {240, 220},
    {364, 220}, {490, 220}, {178, 283}, {302, 283}, {427, 283}, {240, 346}, {364, 346}, {302, 408},
};
// Top, bottom, left, right; TargetNames follows the same order, so both are read with the same
// group number less one.
constexpr QPoint TargetPlaces[GroupCount] = {{284, 79}, {284, 327}, {161, 203}, {409, 203}};
// The rotors reach slightly over the targets' corners: rotor 1 ends at x 286, target 1 begins at
// 284.
constexpr QPoint RotorPlaces[RotorCount] = {{227, 146}, {352, 146}, {227, 272}, {352, 272}};
constexpr QSize CellSize{35, 35};
constexpr QSize TargetSize{70, 70};
constexpr QSize RotorSize{60, 60};
constexpr QSize BoardSize{640, 480};

// Colour names as the holders are called, in PieceColor order from 1.
const char* const ColorNames[ColorCount] = {"rot", "blau", "gelb", "gruen", "orange", "aqua", "purpur"};

// What a screen reader says for a PieceColor, from 0.
QString spokenColor(PieceColor c)
{
    // Indexed directly, so c must lie within 0 to 7; ShowCell and ShowTargets check the range
    // before they call.
    static const char* const names[ColorCount + 1] = {"leer",   "rot",    "blau",  "gelb",
                                                      "grün", "orange", "türkis", "purpur"};
    return QString::fromUtf8(names[c]);
}

// No value means that the key is no arrow, and keyPressEvent then goes on to the press keys.
std::optional<Heading> arrowHeading(int key)
{
    switch (key) {
    case Qt::Key_Up:
        return Heading::Up;
    case Qt::Key_Down:
        return Heading::Down;
    case Qt::Key_Left:
        return Heading::Left;
    case Qt::Key_Right:
        return Heading::Right;
    default:
        return std::nullopt;
    }
}

// Qt reports the main Enter key as Key_Return and the one on the keypad as Key_Enter.
bool isPressKey(int key) { return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter; }

const char* const TargetNames[GroupCount] = {"Ziel oben", "Ziel unten", "Ziel links", "Ziel rechts"};

QString numbered(const char* prefix, int n) { return QString::fromLatin1(prefix) + QString::number(n); }

QString symbolSuffix(bool symbols) { return symbols ? QStringLiteral("_symbol") : QString(); }
// Gives "piece_3" or "piece_3_symbol", the name under which loadPicture finds it.
QString piecePicture(PieceColor c, bool symbols) { return QStringLiteral("piece_%1").arg(c) + symbolSuffix(symbols); }
QString targetPicture(PieceColor c, bool symbols) { return QStringLiteral("target_%1").arg(c) + symbolSuffix(symbols); }

// The parent owns the box. The tag carries the cell or rotor number that the click handlers later
// emit; boxes that report no number keep 0.
PictureBox* newPicture(QWidget* parent, const QString& name, const QRect& geometry, int tag = 0)
{
    auto* box = new PictureBox(parent);
    box->setObjectName(name);
    box->setGeometry(geometry);
    box->setTag(tag);
    return box;
}

QLabel* newLabel(QWidget* parent, const char* name, const QString& text, const QRect& geometry)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setFont(windowFont(11, true));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(palette);
    return label;
}

BevelPanel* newPanel(QWidget* parent, const char* name, const QRect& geometry)
{
    auto* panel = new BevelPanel(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setGeometry(geometry);
    return panel;
}

QAction* newItem(QMenu* menu, const char* name, const QString& caption)
{
    QAction* item = menu->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    return item;
}

QAction* newSeparator(QMenu* menu, const char* name)
{
    QAction* item = menu->addSeparator();
    item->setObjectName(QString::fromLatin1(name));
    return item;
}

QMenu* newMenu(QWidget* parent, const char* name, const QString& caption)
{
    auto* menu = new QMenu(caption, parent);
    menu->setObjectName(QString::fromLatin1(name));
    return menu;
}

// A sound or a clip is feedback, not part of the game's step: when it fails,
// the step goes on and the player reads why once the handler is done.
template <typename Request>
void asFeedback(Request request)
{
    // Only Error and what derives from it is held back; any other exception still reaches the
    // caller.
    try {
        request();
    } catch (const Error& e) {
        deferredErrors::add(e.what());
    }
}

} // namespace

// CustomizeWindowHint switches off the default title bar set, so only the buttons listed here
// appear and there is none for maximizing.
TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                              Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tarv V1.0"));
    // Order matters: naming and loading pictures need the boxes made here, and the size set at the
    // end needs the menu bar.
    createComponents();
    nameComponents();
    createMenu();
    loadPictures();
    tarv::ScreenCursor::attach(this);
    // Minimum and maximum size hints alike: window managers offer no resizing
    // and tiling compositors float the window instead of stretching it.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The menu bar takes its height from the window, so it is added to leave the client area the
    // full 640 by 480.
    resize(BoardSize.width(), BoardSize.height() + MainMenu1->sizeHint().height());
}

// Defined here, where ClipRequests and Sounds are complete types, as the unique_ptr members need
// in order to delete them.
TForm1::~TForm1() = default;

// Created bottom to top: later siblings lie above earlier ones.
void TForm1::createComponents()
{
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("ClientArea"));
    client_->setFixedSize(BoardSize);
    client_->setFont(windowFont(11));
    setCentralWidget(client_);

    background_ = newPicture(client_, QStringLiteral("Image1"), QRect(QPoint(0, 0), BoardSize));
    background_->setAttribute(Qt::WA_OpaquePaintEvent);

    for (int cell = 1; cell <= CellCount; ++cell) {
        cells_[cell] = newPicture(client_, numbered("p", cell), QRect(CellPlaces[cell - 1], CellSize), cell);
        connect(cells_[cell], &PictureBox::clicked, this, [this, box = cells_[cell]] { p1Click(box); });
    }

    logo_ = newPicture(client_, QStringLiteral("Image18"), QRect(424, 392, 200, 73));
    newLabel(client_, "Label1", QStringLiteral("Ein Spiel vom Tarv-Team"), QRect(456, 456, 150, 13));

    for (int group = 1; group <= GroupCount; ++group)
        targets_[group] = newPicture(client_, numbered("ziel", group), QRect(TargetPlaces[group - 1], TargetSize));

    // A touch screen has no right button: a long press stands for it.
    auto* rotorTouch = new PressAndHold(this);
    connect(rotorTouch, &PressAndHold::tapped, this, [this](PictureBox* box) { t1MouseUp(box, Qt::LeftButton); });
    connect(rotorTouch, &PressAndHold::held, this, [this](PictureBox* box) { t1MouseUp(box, Qt::RightButton); });
    for (int rotor = 1; rotor <= RotorCount; ++rotor) {
        rotors_[rotor] = newPicture(client_, numbered("t", rotor), QRect(RotorPlaces[rotor - 1], RotorSize), rotor);
        connect(rotors_[rotor], &PictureBox::mouseReleased, this,
                [this, box = rotors_[rotor]](Qt::MouseButton button) { t1MouseUp(box, button); });
        rotorTouch->watch(rotors_[rotor]);
    }

    newLabel(client_, "Label2", QStringLiteral("Züge:"), QRect(536, 16, 34, 13));
    newLabel(client_, "Label3", QStringLiteral("Punkte:"), QRect(536, 72, 45, 13));
    newLabel(client_, "Label4", QStringLiteral("Durchgänge:"), QRect(536, 128, 74, 13));

    bweiter_ = new FlatPictureButton(client_);
    bweiter_->setObjectName(QStringLiteral("bweiter"));
    bweiter_->setGeometry(24, 400, 153, 49);
    bweiter_->hide();
    // Unlike the other flat buttons it takes the keyboard: every round ends there.
    bweiter_->setFocusPolicy(Qt::TabFocus);
    bweiter_->installEventFilter(this);
    connect(bweiter_, &FlatPictureButton::clicked, this, &TForm1::weiterClicked);

    zug_ = newPanel(client_, "zug", QRect(536, 32, 97, 33));
    pkt_ = newPanel(client_, "pkt", QRect(536, 88, 97, 33));
    durch_ = newPanel(client_, "durch", QRect(536, 144, 97, 33));
    animationFrame_ = newPanel(client_, "Panel1", QRect(24, 32, 110, 110));
    animate1_ = new Animate(animationFrame_);
    animate1_->setObjectName(QStringLiteral("Animate1"));
    animate1_->setGeometry(5, 5, 100, 100);
    clips_ = std::make_unique<ClipRequests>(*animate1_, QCoreApplication::applicationDirPath());

    // Never shown: the sources that cells and targets copy their pictures from.
    pieceHolders_[Empty] = newPicture(client_, QStringLiteral("leer"), QRect(QPoint(0, 0), CellSize));
    for (PieceColor c = FirstColor; c <= LastColor; ++c) {
        pieceHolders_[c] = newPicture(client_, QStringLiteral("i") + QLatin1String(ColorNames[c - 1]),
                                      QRect(QPoint(0, 0), CellSize));
        targetHolders_[c] = newPicture(client_, QStringLiteral("i4") + QLatin1String(ColorNames[c - 1]),
                                       QRect(QPoint(0, 0), TargetSize));
    }
    for (PictureBox* holder : pieceHolders_)
        holder->hide();
    for (PictureBox* holder : targetHolders_)
        holder->hide();

    std::vector<PictureBox*> focusable(cells_.begin(), cells_.end());
    focusable.insert(focusable.end(), rotors_.begin(), rotors_.end());
    focus_ = new BoardFocus(client_, std::move(focusable), bweiter_);
    held_ = new HeldPiece(client_, cells_);
}

void TForm1::nameComponents()
{
    installBoardAccessibility();
    for (int cell = 1; cell <= CellCount; ++cell) {
        cells_[cell]->setAccessibleName(QStringLiteral("Feld %1").arg(cell));
        // No piece is on the board yet, so every cell starts out as "leer". The targets get their
        // value with the first ShowTargets.
        setAccessibleValue(cells_[cell], spokenColor(Empty));
    }
    for (int group = 1; group <= GroupCount; ++group)
        targets_[group]->setAccessibleName(QString::fromUtf8(TargetNames[group - 1]));
    for (int rotor = 1; rotor <= RotorCount; ++rotor)
        rotors_[rotor]->setAccessibleName(QStringLiteral("Rotor %1").arg(rotor));
    zug_->setAccessibleName(QStringLiteral("Züge"));
    pkt_->setAccessibleName(QStringLiteral("Punkte"));
    durch_->setAccessibleName(QStringLiteral("Durchgänge"));
    bweiter_->setAccessibleName(QStringLiteral("Weiter"));
}

void TForm1::createMenu()
{
    MainMenu1 = menuBar();
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    // The board is measured from just below the menu, so the menu stays in the window.
    MainMenu1->setNativeMenuBar(false);

    Spiel1 = newMenu(this, "Spiel1", QStringLiteral("&Spiel"));
    Neu1 = newItem(Spiel1, "Neu1", QStringLiteral("&Neu"));
    Highscoreanzeigen1 = newItem(Spiel1, "Highscoreanzeigen1", QStringLiteral("&Highscore anzeigen"));
    N1 = newSeparator(Spiel1, "N1");
    Beenden1 = newItem(Spiel1, "Beenden1", QStringLiteral("&Beenden"));

    Optionen1 = newMenu(this, "Optionen1", QStringLiteral("&Optionen"));
    Zugzurcknehmen1 = newItem(Optionen1, "Zugzurcknehmen1", QStringLiteral("Zug &zurücknehmen"));
    Zugzurcknehmen1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Zugzurcknehmen1->setEnabled(false);
    Schwierigkeitsgrad1 = newMenu(Optionen1, "Schwierigkeitsgrad1", QStringLiteral("&Schwierigkeitsgrad"));
    Optionen1->addMenu(Schwierigkeitsgrad1);
    Leicht50Zge1 = newItem(Schwierigkeitsgrad1, "Leicht50Zge1", QStringLiteral("&Leicht (30 Züge)"));
    Mittel40Zge1 = newItem(Schwierigkeitsgrad1, "Mittel40Zge1", QStringLiteral("&Mittel (25 Züge)"));
    Schwer30Zge1 = newItem(Schwierigkeitsgrad1, "Schwer30Zge1", QStringLiteral("&Schwer (20 Züge)"));
    difficulties_ = new QActionGroup(this);
    difficulties_->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    for (Difficulty d : {Difficulty::Leicht, Difficulty::Mittel, Difficulty::Schwer}) {
        QAction* item = difficultyItem(d);
        item->setCheckable(true);
        difficulties_->addAction(item);
        connect(item, &QAction::triggered, this, [this, d] { difficultyItemClick(d); });
    }
    CheckDifficulty(Difficulty::Leicht);
    N3 = newSeparator(Optionen1, "N3");
    Soundeffekte1 = newItem(Optionen1, "Soundeffekte1", QStringLiteral("Sound&effekte"));
    Soundeffekte1->setCheckable(true);
    Soundeffekte1->setChecked(true);
    Farbsymbole1 = newItem(Optionen1, "Farbsymbole1", QStringLiteral("&Farbsymbole"));
    Farbsymbole1->setCheckable(true);
    connect(Farbsymbole1, &QAction::toggled, this, &TForm1::Farbsymbole1Click);

    Hilfe1 = newMenu(this, "Hilfe1", QStringLiteral("&Hilfe"));
    Hilfe2 = newItem(Hilfe1, "Hilfe2", QStringLiteral("&Hilfe"));
    Hilfe2->setShortcut(QKeySequence(Qt::Key_F1));
    N4 = newSeparator(Hilfe1, "N4");
    Programminfo1 = newItem(Hilfe1, "Programminfo1", QStringLiteral("&Programminfo"));
    Programminfo1->setShortcut(QKeySequence(Qt::Key_F2));

    for (QMenu* menu : {Spiel1, Optionen1, Hilfe1})
        MainMenu1->addMenu(menu);
}

void TForm1::loadPictures()
{
    const qreal ratio = devicePixelRatioF();
    QIcon icon;
    // The icon is loaded at two ratios, so Qt can pick the one that suits the place where it is
    // shown.
    for (qreal iconRatio : {1.0, 2.0})
        icon.addPixmap(loadPicture(QStringLiteral("icon.png"), iconRatio));
    setWindowIcon(icon);

    background_->setPicture(loadPicture(QStringLiteral("background.png"), ratio));
    logo_->setPicture(loadPicture(QStringLiteral("logo.png"), ratio));
    // Decoded once for all rotors; copies of a QPixmap share their data.
    const QPixmap rotor = loadPicture(QStringLiteral("rotor.png"), ratio);
    for (PictureBox* box : rotors_)
        box->setPicture(rotor);
    bweiter_->setPicture(loadPicture(QStringLiteral("weiter.png"), ratio));
}

// Pieces and targets first appear with a deal, so their pictures are decoded
// then rather than before the window can show.
void TForm1::loadHolderPictures()
{
    // ShowCell and ShowTargets call this every time, but only the first call loads anything.
    if (holdersLoaded_)
        return;
    holdersLoaded_ = true;
    setHolderPictures();
    // Every sound belongs to a round: the sound output and its server
    // connection come with the first deal, once the deal is on the screen,
    // and are ready before the first move.
    QTimer::singleShot(0, this, [this] { sounds(); });
}

// Fills the holders for the present state of the symbol switch. Called on the first deal and again
// whenever the switch changes after that; the boxes on the board change only when a holder is
// copied to them.
void TForm1::setHolderPictures()
{
    const qreal ratio = devicePixelRatioF();
    const bool symbols = Farbsymbole1->isChecked();
    for (PieceColor c = FirstColor; c <= LastColor; ++c) {
        pieceHolders_[c]->setPicture(loadPicture(piecePicture(c, symbols), ratio));
        targetHolders_[c]->setPicture(loadPicture(targetPicture(c, symbols), ratio));
    }
}

// Only the pictures change: cells and targets show the same colours as
// before, and nothing of the game hears of it.
void TForm1::Farbsymbole1Click()
{
    // Before the first deal there is nothing to redraw. The check mark alone is enough, since
    // setHolderPictures reads it when the deal comes.
    if (!holdersLoaded_)
        return;
    setHolderPictures();
    // An empty cell copies the null picture of the Empty holder and so stays empty.
    for (int cell = 1; cell <= CellCount; ++cell)
        cells_[cell]->setPicture(pieceHolders_[shownCells_[cell]]->picture());
    // A target without a colour so far is skipped, because only real colours have a target
    // picture.
    for (int group = 1; group <= GroupCount; ++group)
        if (shownTargets_[group] != Empty)
            targets_[group]->setPicture(targetHolders_[shownTargets_[group]]->picture());
}

// Made on first use or with the first deal, whichever comes first.
Sounds& TForm1::sounds()
{
    // Sounds gets a function rather than a value, so it can ask for the state of the menu item
    // whenever it needs it.
    if (!sounds_)
        sounds_ = std::make_unique<Sounds>([this] { return Soundeffekte1->isChecked(); });
    return *sounds_;
}

void TForm1::Krach(unsigned kind, bool play)
{
    asFeedback([&] {
        try {
            sounds().Krach(kind, play);
        } catch (const NoAudioDevice&) {
            // Not a fault of the game: told once, as a warning. It plays on in
            // silence, and switching sound on again tries the device again.
            Soundeffekte1->setChecked(false);
            deferredErrors::add(soundtext::SwitchedOff, deferredErrors::Severity::Warning);
        }
    });
}

// These hand the game's clip requests on to clips_, each under asFeedback, so a clip that fails
// does not interrupt the game.
void TForm1::XY() { asFeedback([this] { clips_->XY(); }); }
void TForm1::Z() { asFeedback([this] { clips_->Z(); }); }
void TForm1::Bereit() { asFeedback([this] { clips_->Bereit(); }); }
void TForm1::Geloest() { asFeedback([this] { clips_->Geloest(); }); }
void TForm1::Hoppla() { asFeedback([this] { clips_->Hoppla(); }); }

void TForm1::SelectClip(const std::string& fileName)
{
    asFeedback([&] { clips_->select(QString::fromStdString(fileName)); });
}

void TForm1::ShowCell(int cell, PieceColor color)
{
    // An unknown cell or colour changes nothing at all: colour 8 leaves the cell's picture,
    // remembered colour and spoken value as they were.
    if (!isCell(cell) || color < Empty || color > LastColor)
        return;
    loadHolderPictures();
    // Remembered apart from the picture, since Farbsymbole1Click needs the colour to choose the
    // other version of the piece.
    shownCells_[cell] = color;
    cells_[cell]->setPicture(pieceHolders_[color]->picture());
    setAccessibleValue(cells_[cell], spokenColor(color));
}

void TForm1::ShowTargets(const Targets& targetColor)
{
    loadHolderPictures();
    for (int group = 1; group <= GroupCount; ++group) {
        const PieceColor c = targetColor[group];
        // Each group is judged by itself. With {0, 8, -1, 6} the first three targets keep what
        // they show and only the fourth changes.
        if (c >= FirstColor && c <= LastColor) {
            shownTargets_[group] = c;
            targets_[group]->setPicture(targetHolders_[c]->picture());
            setAccessibleValue(targets_[group], spokenColor(c));
        }
    }
}

bool TForm1::CellIsEmpty(int cell) const
{
    // Asks the picture rather than shownCells_, and a number that is no cell counts as empty, so
    // callers need no check of their own.
    return !isCell(cell) || cells_[cell]->picture().isNull();
}

void TForm1::ShowCounter(Counter counter, int value)
{
    // Any counter other than Zug and Pkt ends up in the durch_ panel.
    BevelPanel* panel = counter == Counter::Zug ? zug_ : counter == Counter::Pkt ? pkt_ : durch_;
    panel->setCaption(QString::number(value));
    setAccessibleValue(panel, panel->caption());
}

void TForm1::SetWeiterVisible(bool visible)
{
    bweiter_->setVisible(visible);
    if (visible)
        focus_->buttonShown();
    else
        focus_->buttonHidden();
}

// isVisibleTo asks whether the button would show once the client area does, so the answer is right
// even while the window is hidden; isVisible would say no then.
bool TForm1::WeiterVisible() const { return bweiter_->isVisibleTo(client_); }

void TForm1::SetUndoEnabled(bool enabled) { Zugzurcknehmen1->setEnabled(enabled); }

bool TForm1::UndoEnabled() const { return Zugzurcknehmen1->isEnabled(); }

QAction* TForm1::difficultyItem(Difficulty d) const
{
    switch (d) {
    case Difficulty::Leicht:
        return Leicht50Zge1;
    case Difficulty::Mittel:
        return Mittel40Zge1;
    case Difficulty::Schwer:
        return Schwer30Zge1;
    }
    // Reached only for a value outside the enumeration, so that the function still returns an
    // item.
    return Leicht50Zge1;
}

bool TForm1::DifficultyChecked(Difficulty d) const { return difficultyItem(d)->isChecked(); }

void TForm1::CheckDifficulty(Difficulty d)
{
    // Kept beside the check mark, because a click moves the mark before difficultyItemClick can
    // see where it was.
    checkedDifficulty_ = d;
    difficultyItem(d)->setChecked(true); // the exclusive group unchecks the others
}

// The group has already moved the check to the clicked item; the game decides
// whether it stays there, so put it back first.
void TForm1::difficultyItemClick(Difficulty d)
{
    // Say Leicht is checked and the player clicks Schwer: the group has marked Schwer, this puts
    // Leicht back, and the signal then asks for Schwer. The mark moves only when
    // CheckDifficulty(Schwer) is called.
    CheckDifficulty(checkedDifficulty_);
    emit difficultyClicked(d);
}

void TForm1::SetScreenCursor(int number)
{
    tarv::ScreenCursor::set(number);
    held_->cursorChanged(number);
}

int TForm1::ScreenCursor() const { return tarv::ScreenCursor::current(); }

void TForm1::ShowMessage(const std::string& text) { boxes::message(this, QString::fromStdString(text)); }

void TForm1::InformationBox(const std::string& text) { boxes::inform(this, QString::fromStdString(text)); }

bool TForm1::WarningYesNo(const std::string& text) { return boxes::warnYesNo(this, QString::fromStdString(text)); }

bool TForm1::ConfirmationYesNo(const std::string& text)
{
    return boxes::confirm(this, QString::fromStdString(text));
}

// The tag set in createComponents is the cell number, so the handler needs no search.
void TForm1::p1Click(const PictureBox* sender) { emit cellClicked(sender->tag()); }

void TForm1::t1MouseUp(const PictureBox* sender, Qt::MouseButton button) { emit rotorReleased(sender->tag(), button); }

// Keys act through the very handlers of the mouse, so every rule of the mouse holds.
void TForm1::pressFocused(PictureBox* element, bool shift)
{
    if (std::find(rotors_.begin(), rotors_.end(), element) != rotors_.end()) {
        t1MouseUp(element, shift ? Qt::RightButton : Qt::LeftButton);
    } else if (!shift) { // a right click on a cell does nothing
        held_->keyPress(element->tag());
        p1Click(element);
    }
}

// The arrows and the press keys, wherever the keyboard focus is. While a
// round is over, no cell or rotor takes a key: the press keys go on to the
// next round.
bool TForm1::boardKey(const QKeyEvent* event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const std::optional<Heading> heading = arrowHeading(event->key());
    if (heading && modifiers == Qt::NoModifier) {
        focus_->arrow(*heading);
        return true;
    }
    const bool shift = modifiers == Qt::ShiftModifier;
    if (!isPressKey(event->key()) || !(shift || modifiers == Qt::NoModifier))
        return false;
    PictureBox* element = focus_->focused();
    if (!WeiterVisible() && !element)
        return false;
    // A held key would otherwise press again and again.
    if (event->isAutoRepeat())
        return true;
    if (WeiterVisible())
        bweiter_->click();
    else
        pressFocused(element, shift);
    return true;
}

void TForm1::keyPressEvent(QKeyEvent* event)
{
    if (!boardKey(event))
        QMainWindow::keyPressEvent(event);
}

// The continue button answers the keys as the board does, not as a button
// of its own would (its arrows would wander the focus chain).
bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == bweiter_ && event->type() == QEvent::KeyPress && boardKey(static_cast<QKeyEvent*>(event)))
        return true;
    return QMainWindow::eventFilter(watched, event);
}

bool TForm1::focusNextPrevChild(bool next)
{
    return focus_->tab() || QMainWindow::focusNextPrevChild(next);
}

void TForm1::FormResize()
{
    // The layout has placed the client area for this size before the resize event arrives.
    const QSize missing = background_->size() - client_->size();
    // Corrects the window by what the client area lacks or has too much. A client area of 640 by
    // 460 gives a difference of 0 by 20, so the window grows by 20. The resize may bring another
    // resize event, and the chain ends once the difference is zero in both directions.
    if (!missing.isNull())
        resize(size() + missing);
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    // The base class goes first, so that FormResize measures after its handling.
    QMainWindow::resizeEvent(event);
    FormResize();
}

void TForm1::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    // Centres only on the first show; a window hidden and shown again keeps the place the player
    // gave it.
    if (!placed_) {
        placed_ = true;
        tarv::centreOnScreen(this);
        // Without a window manager nobody else would make the new window active.
        activateWindow();
    }
}

void TForm1::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // ActivationChange arrives on losing activation as well, so the state is asked too. onActivate
    // may be unset and is then skipped.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && onActivate)
        onActivate();
}

void TForm1::closeEvent(QCloseEvent* event)
{
    // The game can refuse by returning false, and ignoring the event keeps the window open. With
    // no handler set, the window simply closes.
    if (onCloseRequest && !onCloseRequest()) {
        event->ignore();
        return;
    }
    event->accept();
}

} // namespace tarv
