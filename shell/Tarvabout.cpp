#include "shell/Tarvabout.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QToolButton>

#include "ui/pictures.h"
#include "ui/screencursor.h"

namespace {

QFont okFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"),
                      QStringLiteral("DejaVu Sans")});
    font.setPixelSize(11);
    font.setBold(true);
    return font;
}

} // namespace

TForm2::TForm2(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      Image1(new QLabel(this)), SpeedButton1(new QToolButton(this))
{
    setWindowTitle(QStringLiteral("Programminfo"));

    Image1->setGeometry(0, 0, 400, 300);
    Image1->setPixmap(tarv::loadPicture(QStringLiteral("about.png"), devicePixelRatioF()));

    // A flat speed button: no frame of its own until the mouse is over it or
    // presses it, no focus, and the picture shows around its caption.
    SpeedButton1->setGeometry(358, 264, 29, 25);
    SpeedButton1->setText(QStringLiteral("OK"));
    SpeedButton1->setToolButtonStyle(Qt::ToolButtonTextOnly);
    SpeedButton1->setAutoRaise(true);
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    SpeedButton1->setFont(okFont());
    QPalette palette = SpeedButton1->palette();
    palette.setColor(QPalette::ButtonText, QColor(0, 255, 0));
    SpeedButton1->setPalette(palette);
    connect(SpeedButton1, &QToolButton::clicked, this, &TForm2::SpeedButton1Click);

    FormCreate();
}

void TForm2::FormCreate()
{
    setFixedWidth(Image1->width());
    setFixedHeight(Image1->height());
}

void TForm2::SpeedButton1Click() { accept(); }

void TForm2::keyPressEvent(QKeyEvent* event)
{
    // Enter and Escape do what OK does, so the dialog can be left from the keyboard.
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        SpeedButton1Click();
        break;
    default:
        QDialog::keyPressEvent(event);
    }
}

void TForm2::showModalDialog()
{
    const QScreen* screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
    if (screen)
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, size(), screen->availableGeometry()));
    tarv::ModalCursorScope arrow;
    exec();
}
