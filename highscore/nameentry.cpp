/*
 * Asks for a name and puts yes/no questions in modal dialogs, converting between the interface's
 * UTF-8 strings and QString. askName builds its dialog on the stack and reads the field before the
 * dialog goes; confirm passes its question to the shared box.
 */
#include "highscore/nameentry.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "highscore/highscoreentry.h"
#include "widgets/messageboxes.h"
#include "widgets/screencentre.h"
#include "widgets/screencursor.h"

namespace tarv {

std::optional<std::string> NameEntryDialogs::askName(const std::string& proposal)
{
    QDialog dialog(parent_);
    dialog.setWindowTitle(QStringLiteral("Highscoreeintrag"));

    // These widgets start without a parent; the layouts give them to the dialog, which deletes
    // them.
    auto* prompt = new QLabel(QStringLiteral("Bitte Name angeben"));
    auto* field = new QLineEdit(QString::fromStdString(proposal));
    field->setObjectName(QStringLiteral("name"));
    prompt->setBuddy(field); // screen readers name the field by its prompt
    // Cuts a longer proposal too, so it comes before selectAll.
    field->setMaxLength(static_cast<int>(MaxNameBytes));
    field->selectAll();
    field->setFocus();
    auto* ok = new QPushButton(QStringLiteral("OK"));
    auto* cancel = new QPushButton(QStringLiteral("Abbrechen"));
    ok->setDefault(true);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok);
    buttons->addWidget(cancel);
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(prompt);
    layout->addWidget(field);
    layout->addLayout(buttons);
    dialog.setMinimumWidth(340);
    // Settles the size first, because centring works from the size at that moment.
    dialog.adjustSize();
    centreOnScreen(&dialog);

    ModalCursorScope arrow;
    // Closing the window also counts as rejecting.
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return field->text().toStdString();
}

bool NameEntryDialogs::confirm(const std::string& text)
{
    return boxes::confirm(parent_, QString::fromStdString(text));
}

} // namespace tarv
