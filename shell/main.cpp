#include <QApplication>

#include "ui/Tarvmain.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tarv"));
    TForm1 form1;
    form1.show();
    return app.exec();
}
