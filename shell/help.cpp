/*
 * Shows the help file in a window made on first use and then reused, or a message there when the
 * file cannot be shown. Each request searches again, so a changed current directory counts. The
 * QPointer turns null if the window is deleted, and the next request makes a new one.
 */
#include "shell/help.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace tarv {

Help::Help(QWidget* owner, QString programDir) : owner_(owner), programDir_(std::move(programDir)) {}

Help::Help(QWidget* owner) : Help(owner, QCoreApplication::applicationDirPath()) {}

QString Help::locateFile() const
{
    for (const QDir& dir : {QDir::current(), QDir(programDir_)}) {
        const QFileInfo candidate(dir, QString::fromLatin1(FileName));
        // An unreadable file or a directory of that name does not end the search.
        if (candidate.isFile() && candidate.isReadable())
            return candidate.absoluteFilePath();
    }
    return {};
}

QString Help::missingFileMessage() const
{
    // Paths are escaped because they go into HTML. One arg call fills all three places, so a "%1"
    // inside a path stays as it is.
    return QStringLiteral("<h2>Die Hilfe ist nicht verfügbar</h2>"
                          "<p>Die Hilfedatei <b>%1</b> wurde weder im aktuellen Verzeichnis</p>"
                          "<p style=\"margin-left: 20px\"><tt>%2</tt></p>"
                          "<p>noch im Programmverzeichnis</p>"
                          "<p style=\"margin-left: 20px\"><tt>%3</tt></p>"
                          "<p>gefunden oder kann nicht gelesen werden.</p>")
        .arg(QString::fromLatin1(FileName),
             QDir::toNativeSeparators(QDir::currentPath()).toHtmlEscaped(),
             QDir::toNativeSeparators(QDir(programDir_).absolutePath()).toHtmlEscaped());
}

void Help::showContents()
{
    // Closing only hides the window; it stays with its owner for the next call.
    if (!window_)
        window_ = new HelpWindow(owner_);
    window_->show();
    window_->raise();
    window_->activateWindow();

    const QString file = locateFile();
    if (file.isEmpty() || !window_->showContents(QUrl::fromLocalFile(file)))
        window_->showMessage(missingFileMessage());
}

void Help::quit()
{
    if (window_)
        window_->close();
}

} // namespace tarv
