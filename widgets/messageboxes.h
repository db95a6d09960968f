#pragma once

#include <QString>

class QWidget;

// The platform's standard modal boxes with the program's German captions and
// buttons. Every box shows the arrow cursor while it is open.
namespace tarv::boxes {

// "Bestätigen", "&Ja" (default) and "&Nein"; true only for "&Ja".
bool confirm(QWidget* parent, const QString& text);
// "Warnung", "&Ja" (default) and "&Nein"; true only for "&Ja".
bool warnYesNo(QWidget* parent, const QString& text);
// "Information", "OK".
void inform(QWidget* parent, const QString& text);
// "Fehler", "OK".
void error(QWidget* parent, const QString& text);
// A plain message under the program's name, "OK".
void message(QWidget* parent, const QString& text);

} // namespace tarv::boxes
