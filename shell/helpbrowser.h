#pragma once

#include <QByteArray>
#include <QTextBrowser>
#include <QUrl>

namespace tarv {

// A browser that stays on the help file: a link to anything else (a web page,
// mail, another file) is not followed, while anchors in the file scroll and
// go into the history. Whatever it loads is read like every outside file;
// "bild:NAME" is the program's own picture NAME. It draws in the help's own
// colours, whatever the desktop's style: the help file's pages are made for
// them.
class HelpBrowser final : public QTextBrowser {
public:
    // Far more than a help text needs.
    static constexpr qint64 MaxFileBytes = 16 * 1024 * 1024;
    static constexpr const char* PictureScheme = "bild";

    explicit HelpBrowser(QWidget* parent = nullptr);

    // Reads the help file and shows it at the url's anchor; false, and
    // nothing changed, when it cannot be read.
    bool open(const QUrl& url);

protected:
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;
    QVariant loadResource(int type, const QUrl& name) override;

private:
    QUrl file_; // without an anchor
    QByteArray content_;
};

} // namespace tarv
