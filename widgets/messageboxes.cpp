/*
 * Builds modal message boxes and turns the user's click into a result. The public functions pick
 * icon and caption and pass them to ask() for a yes/no question or to tell() for a notice; both
 * run the box through showModal(), which blocks in exec(). An unanswered question stays distinct
 * from a no only in confirmAnswer(); confirm() and warnYesNo() fold both into false.
 */
#include "widgets/messageboxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "widgets/screencursor.h"

namespace tarv::boxes {
namespace {

// False when the box came back unanswered: the application is quitting.
bool showModal(QMessageBox& box, QWidget* parent)
{
    {
        // The inner block ends the cursor scope once exec() returns, before the parent's window is
        // activated.
        ModalCursorScope arrow;
        box.exec();
    }
    // The window below takes the keyboard back, also where no window manager hands it over.
    if (parent)
        parent->window()->activateWindow();
    return answered(box);
}

std::optional<bool> ask(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text)
{
    QMessageBox box(icon, caption, text, QMessageBox::NoButton, parent);
    // By default Qt guesses the format, and text that looks like HTML would lose its tags.
    box.setTextFormat(Qt::PlainText);
    QPushButton* yes = box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole);
    // As the only NoRole button it doubles as the escape button, so Escape gives false, not an
    // empty result.
    box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole);
    box.setDefaultButton(yes);
    if (!showModal(box, parent))
        return std::nullopt;
    return box.clickedButton() == yes;
}

void tell(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text)
{
    QMessageBox box(icon, caption, text, QMessageBox::NoButton, parent);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole));
    showModal(box, parent);
}

} // namespace

bool answered(const QDialog& modal) { return !modal.isVisible(); }

bool confirm(QWidget* parent, const QString& text) { return confirmAnswer(parent, text).value_or(false); }

std::optional<bool> confirmAnswer(QWidget* parent, const QString& text)
{
    return ask(parent, QMessageBox::Question, QStringLiteral("Bestätigen"), text);
}

bool warnYesNo(QWidget* parent, const QString& text)
{
    return ask(parent, QMessageBox::Warning, QStringLiteral("Warnung"), text).value_or(false);
}

void inform(QWidget* parent, const QString& text)
{
    tell(parent, QMessageBox::Information, QStringLiteral("Information"), text);
}

void warn(QWidget* parent, const QString& text)
{
    tell(parent, QMessageBox::Warning, QStringLiteral("Warnung"), text);
}

void error(QWidget* parent, const QString& text)
{
    tell(parent, QMessageBox::Critical, QStringLiteral("Fehler"), text);
}

void message(QWidget* parent, const QString& text)
{
    tell(parent, QMessageBox::NoIcon, QApplication::applicationName(), text);
}

} // namespace tarv::boxes
