#include "shell/qttranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tarv {

void installGermanQtTexts(QCoreApplication& app)
{
    auto* translator = new QTranslator(&app);
    // qt_de gathers the catalogues of all Qt modules.
    if (translator->load(QStringLiteral("qt_de"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(translator);
    else
        delete translator;
}

} // namespace tarv
