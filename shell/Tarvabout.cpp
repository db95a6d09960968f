#include "shell/Tarvabout.h"

#include <QKeyEvent>
#include <QLabel>

#include "widgets/deferredpicture.h"
#include "widgets/screencentre.h"
#include "widgets/screencursor.h"
#include "widgets/speedbutton.h"

namespace tarv {

TForm2::TForm2(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      Image1(new DeferredPicture(QStringLiteral("about"), this)),
      SpeedButton1(newSpeedButton(this, QStringLiteral("SpeedButton1"), QRect(358, 264, 29, 25),
                                        QStringLiteral("OK"), QColor(0, 255, 0)))
{
    setWindowTitle(QStringLiteral("Programminfo"));

    Image1->setGeometry(0, 0, 400, 300);
    // The dialog's words are painted into its picture; screen readers get them here.
    Image1->setAccessibleName(QStringLiteral("Tarv"));
    Image1->setAccessibleDescription(QStringLiteral(
        "Ein Legespiel für kluge Köpfe. Tauschen, drehen, abräumen – bis das Brett leer ist. Version 1.0"));

    connect(SpeedButton1, &SpeedButton::clicked, this, &TForm2::SpeedButton1Click);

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
    centreOnScreen(this);
    ModalCursorScope arrow;
    exec();
}

} // namespace tarv
