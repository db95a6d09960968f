#pragma once

#include <QPointer>
#include <QString>

#include "shell/helpwindow.h"

namespace tarv {

// The program's help: the help file "Tarv.hlp" (HTML) in a window of its own
// that belongs to the main window and does not block it.
class Help {
public:
    static constexpr const char* FileName = "Tarv.hlp";

    // The help file is looked up in the current directory, then in programDir.
    explicit Help(QWidget* owner, QString programDir);
    explicit Help(QWidget* owner);

    // Opens the help window, or brings it to the front, at the contents of the
    // help file; says so in the window when there is no help file.
    void showContents();
    // Closes the help window if it is open.
    void quit();

    // The open help window, or null.
    HelpWindow* window() const { return window_; }

private:
    QString locateFile() const;
    QString missingFileMessage() const;

    QWidget* owner_;
    QString programDir_;
    QPointer<HelpWindow> window_;
};

} // namespace tarv
