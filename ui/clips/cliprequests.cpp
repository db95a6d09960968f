/*
 * Turns each request into a file name and hands the area a path in the program's directory.
 * Requests that go through show also switch the area off and on again around the change, while
 * select only sets the file.
 */
#include "ui/clips/cliprequests.h"

#include "ui/clips/animate.h"
#include "ui/clips/caselessfile.h"

namespace tarv {

ClipRequests::ClipRequests(Animate& area, QString programDir)
    : area_(area), programDir_(std::move(programDir))
{
}

void ClipRequests::XY() { show(QStringLiteral("XY_Achse.avi")); }
void ClipRequests::Z() { show(QStringLiteral("Z_Achse.avi")); }
void ClipRequests::Bereit() { show(QStringLiteral("Bereit.avi")); }
void ClipRequests::Geloest() { show(QStringLiteral("Geloest.avi")); }
void ClipRequests::Hoppla() { show(QStringLiteral("Hoppla.avi")); }

void ClipRequests::select(const QString& fileName)
{
    area_.setFileName(programPath(fileName));
}

void ClipRequests::show(const QString& fileName)
{
    // Returning before setActive(false) leaves the area as it was when the file is absent.
    if (!fileExistsIgnoringCase(fileName))
        return;
    area_.setActive(false);
    // If this throws, setActive(true) is not reached.
    area_.setFileName(programPath(fileName));
    area_.setActive(true);
}

// The whole path, however long: a path cut short would name another file.
QString ClipRequests::programPath(const QString& fileName) const
{
    // "/opt/tarv" and "/opt/tarv/" both give "/opt/tarv/Bereit.avi".
    return programDir_.endsWith(u'/') ? programDir_ + fileName : programDir_ + u'/' + fileName;
}

} // namespace tarv
