#pragma once

#include <functional>

#include <QApplication>

namespace tarv {

// The application object of the game. An error that escapes an event handler
// ends only that handler: it is shown in the error box and the event loop goes
// on. Errors and warnings a handler deferred (sounds, clips) are shown once the
// handler is done, before the error that ended it.
class TarvApplication : public QApplication {
    Q_OBJECT

public:
    TarvApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Show an error or a warning to the player: the "Fehler" or the "Warnung"
    // box over the active window.
    std::function<void(const QString& text)> errorBox;
    std::function<void(const QString& text)> warningBox;

private:
    void show(const std::function<void(const QString&)>& box, const char* text) noexcept;
    void showDeferredErrors() noexcept;

    int deliveryDepth_ = 0;
    bool showingDeferred_ = false;
};

} // namespace tarv
