#pragma once

#include <optional>

#include <QString>

class QDialog;
class QWidget;

// The platform's standard modal boxes with the program's German captions and
// buttons. Every box shows the arrow cursor while it is open.
namespace tarv::boxes {

// "Bestätigen", "&Ja" (default) and "&Nein"; true only for "&Ja".
bool confirm(QWidget* parent, const QString& text);
// The same box; nothing when it came back without any answer.
std::optional<bool> confirmAnswer(QWidget* parent, const QString& text);
// "Warnung", "&Ja" (default) and "&Nein"; true only for "&Ja".
bool warnYesNo(QWidget* parent, const QString& text);
// "Information", "OK".
void inform(QWidget* parent, const QString& text);
// "Warnung", "OK".
void warn(QWidget* parent, const QString& text);
// "Fehler", "OK".
void error(QWidget* parent, const QString& text);
// A plain message under the program's name, "OK".
void message(QWidget* parent, const QString& text);

// Whether a modal window whose exec() has returned was answered. Once the
// application is quitting, every exec() returns at once and the window is
// still up: no answer can come.
bool answered(const QDialog& modal);

} // namespace tarv::boxes
