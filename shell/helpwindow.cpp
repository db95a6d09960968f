/*
 * Sets a tool bar above a HelpBrowser and leaves reading files, following links and keeping the
 * history to that browser. The help file is opened through HelpBrowser::open with the contents
 * anchor added to its url. The browser's history signals in turn switch the back and forward
 * buttons on and off.
 */
#include "shell/helpwindow.h"

#include "shell/helpbrowser.h"

#include <QAction>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

namespace tarv {

HelpWindow::HelpWindow(QWidget* owner) : QWidget(owner, Qt::Window), browser_(new HelpBrowser(this))
{
    setWindowTitle(QStringLiteral("Hilfe zu Tarv"));
    resize(620, 520);

    auto* tools = new QToolBar(this);
    tools->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QAction* contents = tools->addAction(QStringLiteral("Inhalt"));
    QAction* back = tools->addAction(QStringLiteral("Zurück"));
    QAction* forward = tools->addAction(QStringLiteral("Vorwärts"));
    // Actions start out enabled; with no page visited yet, both stay off until the browser's
    // signals connected below report a history.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(contents, &QAction::triggered, this,
            [this] { browser_->scrollToAnchor(QString::fromLatin1(ContentsAnchor)); });
    connect(back, &QAction::triggered, browser_, &QTextBrowser::backward);
    connect(forward, &QAction::triggered, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);

    // Closed as a viewer's window is, or as a dialog is.
    auto* closing = new QAction(this);
    closing->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(Qt::CTRL | Qt::Key_W)});
    connect(closing, &QAction::triggered, this, &QWidget::close);
    // The shortcuts work only once the action belongs to a widget; added to the window and not to
    // the tool bar, it gets no button.
    addAction(closing);

    // The help file is self-contained; a link out of it is not followed (see
    // HelpBrowser), not even by the desktop's browser.
    browser_->setOpenExternalLinks(false);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(tools);
    layout->addWidget(browser_);
}

QTextBrowser* HelpWindow::browser() const
{
    return browser_;
}

bool HelpWindow::showContents(const QUrl& file)
{
    QUrl atContents = file;
    atContents.setFragment(QString::fromLatin1(ContentsAnchor));
    return browser_->open(atContents);
}

void HelpWindow::showMessage(const QString& html)
{
    browser_->setHtml(html);
    // Without this, the back button could still lead from the message to a page shown earlier;
    // clearing also signals both buttons off.
    browser_->clearHistory();
}

} // namespace tarv
