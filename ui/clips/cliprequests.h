#pragma once

#include <QString>

namespace tarv {

class Animate;

// The main window's clip requests. A clip is shown only when its file lies in
// the current directory, and it is loaded from the program's directory.
// File names match without regard to case.
class ClipRequests {
public:
    ClipRequests(Animate& area, QString programDir);

    void XY();      // "XY_Achse.avi", the swap phase
    void Z();       // "Z_Achse.avi", the rotation phase
    void Bereit();  // "Bereit.avi"
    void Geloest(); // "Geloest.avi"
    void Hoppla();  // "Hoppla.avi"

    // Selects the clip of that name in the program's directory, still on its
    // first frame (undo). Throws tarv::Error(AviOpenError) like every request.
    void select(const QString& fileName);

private:
    void show(const QString& fileName);
    QString programPath(const QString& fileName) const;

    Animate& area_;
    QString programDir_;
};

} // namespace tarv
