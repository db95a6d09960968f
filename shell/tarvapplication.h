#pragma once

#include <functional>

#include <QApplication>

namespace tarv {

// The application object of the game. An error that escapes an event handler
// ends only that handler: it is shown in the error box and the event loop goes
// on. Errors a handler deferred (sounds, clips) are shown once the handler is
// done, before the one that ended it.
class TarvApplication : public QApplication {
    Q_OBJECT

public:
    TarvApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Shows an error to the player: the "Fehler" box over the active window.
    std::function<void(const QString& text)> errorBox;

private:
    void showError(const char* text) noexcept;
    void showDeferredErrors() noexcept;

    int deliveryDepth_ = 0;
    bool showingDeferred_ = false;
};

} // namespace tarv
