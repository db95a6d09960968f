/*
 * Builds the highscore dialog as a picture with five pairs of name and points labels at fixed
 * pixel positions, and refills those labels from the list whenever the program shows it. The
 * constructor creates the widgets and then fits the window to the picture. showModalDialog()
 * centres the dialog and blocks in exec(), during which showEvent() starts the read through
 * FormActivate(). A failed read leaves the labels alone and queues an error box.
 */
#include "highscore/Highscore.h"

#include <QLabel>
#include <QShowEvent>

#include "highscore/highscorelist.h"
#include "highscore/windows1252.h"
#include "widgets/deferredpicture.h"
#include "widgets/messageboxes.h"
#include "widgets/screencentre.h"
#include "widgets/screencursor.h"
#include "widgets/speedbutton.h"
#include "widgets/windowfont.h"

namespace tarv {
namespace {

// Rows of places 1 to 5.
constexpr OneBased<int, 5> RowTop = {163, 187, 209, 233, 255};
constexpr int RowHeight = 13;
constexpr int NameLeft = 280;
constexpr int NameWidth = 81;
constexpr int PointsLeft = 368;
constexpr int PointsWidth = 39;

// One line of fixed size; what does not fit is cut off at the edge.
QLabel* rowLabel(QWidget* parent, const QString& name, const QRect& geometry, Qt::Alignment alignment)
{
    auto* label = new QLabel(parent);
    label->setObjectName(name);
    label->setGeometry(geometry);
    // Names come from the list's file; plain text keeps a name such as <b>Al</b> from being
    // rendered as markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment | Qt::AlignTop);
    label->setFont(windowFont(11, true));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(palette);
    return label;
}

} // namespace

TForm7::TForm7(HighscoreList& list, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                          Qt::WindowTitleHint),
      list_(list)
{
    setWindowTitle(QStringLiteral("Highscore"));

    // Later siblings are stacked on top, so the picture must be created before the labels and the
    // button or it would cover them.
    Image1 = new DeferredPicture(QStringLiteral("highscore"), this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAccessibleName(QStringLiteral("Die Cracks")); // the heading painted into the picture

    for (int place = 1; place <= 5; ++place) {
        n[place] = rowLabel(this, QStringLiteral("n%1").arg(place),
                            QRect(NameLeft, RowTop[place], NameWidth, RowHeight), Qt::AlignLeft);
        p[place] = rowLabel(this, QStringLiteral("p%1").arg(place),
                            QRect(PointsLeft, RowTop[place], PointsWidth, RowHeight), Qt::AlignRight);
    }

    SpeedButton1 = newSpeedButton(this, QStringLiteral("SpeedButton1"), QRect(304, 296, 73, 25), QStringLiteral("OK"),
                                  Qt::red);
    connect(SpeedButton1, &SpeedButton::clicked, this, &TForm7::SpeedButton1Click);

    // Reads the size of Image1, so it can run only once the picture exists.
    FormCreate();
}

void TForm7::FormCreate()
{
    setFixedWidth(Image1->width());
    setFixedHeight(Image1->height());
}

void TForm7::showModalDialog()
{
    centreOnScreen(this);
    ModalCursorScope arrow;
    exec();
}

void TForm7::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, such as a restore after minimising, and do
    // not read the list again.
    if (!event->spontaneous())
        FormActivate();
}

void TForm7::FormActivate()
{
    try {
        list_.Readscore();
    } catch (const Error& error) {
        // The box comes up over the dialog once it is on screen; the rows
        // keep what they showed last time.
        const QString text = QString::fromStdString(error.what());
        // The text is captured by value because `error` is gone when the queued call runs.
        QMetaObject::invokeMethod(this, [this, text] { boxes::error(this, text); }, Qt::QueuedConnection);
        return;
    }
    const HighscoreTable& table = list_.table();
    // fromStdString() expects UTF-8, hence the conversion first.
    for (int place = 1; place <= 5; ++place)
        n[place]->setText(QString::fromStdString(windows1252ToUtf8(table[place].Name)));
    for (int place = 1; place <= 5; ++place)
        p[place]->setText(QString::number(table[place].Score));
}

// Closes the dialog and lets exec() return in showModalDialog().
void TForm7::SpeedButton1Click() { accept(); }

} // namespace tarv
