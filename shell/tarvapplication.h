#pragma once

#include <QApplication>

namespace tarv {

// The application object of the game. An error that escapes an event handler
// (a sound, a clip, the highscore file) ends only that handler: it is shown in
// the error box and the event loop goes on.
class TarvApplication : public QApplication {
    Q_OBJECT

public:
    TarvApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;
};

} // namespace tarv
