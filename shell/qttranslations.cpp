#include "shell/qttranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tarv {

void installGermanQtTexts(QCoreApplication& app)
{
    auto* translator = new QTranslator(&app);
    // Every Qt text the game shows is Qt Base's. Not qt_de, which only names
    // the modules' catalogues and loads none unless all of them are there:
    // the game's folder on Windows holds Qt Base's alone.
    if (translator->load(QStringLiteral("qtbase_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace tarv
