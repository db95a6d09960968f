#include "shell/tarvapplication.h"

#include <exception>
#include <optional>

#include "shell/qttranslations.h"
#include "widgets/messageboxes.h"

namespace tarv {

TarvApplication::TarvApplication(int& argc, char** argv) : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Tarv"));
    installGermanQtTexts(*this);
}

bool TarvApplication::notify(QObject* receiver, QEvent* event)
{
    // The box is shown after the catch block so that its own event loop does
    // not run while the exception object is still being handled.
    std::optional<QString> message;
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        message = QString::fromUtf8(e.what());
    } catch (...) {
        message = QStringLiteral("Ein unbekannter Fehler ist aufgetreten.");
    }
    boxes::error(activeWindow(), *message);
    return false;
}

} // namespace tarv
