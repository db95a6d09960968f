/*
 * Turns an errno value into an Error with a German text; several codes share one text, and a code
 * without its own goes into the text as a number.
 */
#include "highscore/ioerror.h"

#include <cerrno>
#include <string>

namespace tarv {

Error ioError(int errorCode)
{
    switch (errorCode) {
    case ENOENT:
        return Error("Datei nicht gefunden");
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return Error("Ungültiger Dateiname");
    case EMFILE:
    case ENFILE:
        return Error("Zu viele Dateien geöffnet");
    case EACCES:
    case EPERM:
    case EROFS:
    // openListToRead also passes this code for a list that is not a regular file.
    case EISDIR:
    case ETXTBSY:
        return Error("Dateizugriff verweigert");
    case ENOSPC:
#ifdef EDQUOT // a C library without disk quotas has no code for them
    case EDQUOT:
#endif
        return Error("Kapazität der Diskette/Festplatte erschöpft");
    default:
        return Error("I/O-Fehler " + std::to_string(errorCode));
    }
}

Error endOfFileError() { return Error("Lesen nach Dateiende (EOF)"); }

} // namespace tarv
