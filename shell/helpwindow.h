#pragma once

#include <QWidget>

class QTextBrowser;
class QUrl;

namespace tarv {
class HelpBrowser;
}

namespace tarv {

// The window that shows the help file: a browser with a small tool bar for the
// contents and for going back and forth between the pages visited.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    // The anchor of the contents section of the help file.
    static constexpr const char* ContentsAnchor = "inhalt";

    // A window of its own that closes with its owner.
    explicit HelpWindow(QWidget* owner);

    // Shows the help file at its contents; false, and nothing changed, when
    // it cannot be read.
    bool showContents(const QUrl& file);
    // Shows a message instead of the help file.
    void showMessage(const QString& html);

    QTextBrowser* browser() const;

private:
    HelpBrowser* browser_;
};

} // namespace tarv
