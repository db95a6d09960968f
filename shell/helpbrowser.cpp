#include "shell/helpbrowser.h"

#include <QPalette>

#include "ui/outsidefile.h"
#include "widgets/pictures.h"

namespace tarv {
namespace {

// The help file's own colours, for what its pages leave to the browser: the
// ground below the text, list bullets, links without a colour of their own.
constexpr QRgb Paper = 0xFDF8EF;
constexpr QRgb Ink = 0x2B1D14;
constexpr QRgb Link = 0x9C3A10;

QPalette helpPalette(QPalette palette)
{
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        palette.setColor(group, QPalette::Base, QColor(Paper));
        palette.setColor(group, QPalette::Text, QColor(Ink));
        palette.setColor(group, QPalette::Link, QColor(Link));
        palette.setColor(group, QPalette::LinkVisited, QColor(Link));
    }
    return palette;
}

} // namespace

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent) { setPalette(helpPalette(palette())); }

bool HelpBrowser::open(const QUrl& url)
{
    OutsideFile file = readOutsideFile(url.toLocalFile(), MaxFileBytes);
    if (file.status != OutsideFile::Status::Read)
        return false;
    file_ = url.adjusted(QUrl::RemoveFragment);
    content_ = std::move(file.bytes);
    setSource(url, QTextDocument::HtmlResource);
    return true;
}

void HelpBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type)
{
    // Anchors are dropped before comparing, so links within the file pass.
    if (name.adjusted(QUrl::RemoveFragment) == file_)
        QTextBrowser::doSetSource(name, type);
}

QVariant HelpBrowser::loadResource(int, const QUrl& name)
{
    // The help may show pictures of the program's own, such as the colour
    // symbols; nothing outside the program is reached that way.
    if (name.scheme() == QLatin1String(PictureScheme)) {
        const QPixmap picture = loadPicture(name.path(), devicePixelRatioF());
        return picture.isNull() ? QVariant() : QVariant(picture);
    }
    // Relative names, such as a picture beside the help file, are resolved against its address.
    const QUrl url = file_.resolved(name);
    if (url == file_)
        return content_;
    if (!url.isLocalFile())
        return {};
    const OutsideFile file = readOutsideFile(url.toLocalFile(), MaxFileBytes);
    return file.status == OutsideFile::Status::Read ? QVariant(file.bytes) : QVariant();
}

} // namespace tarv
