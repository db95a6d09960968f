#pragma once

#include "game/error.h"

namespace tarv {

// The input/output error of the highscore file for an operating-system error
// code, worded in German for the error box.
Error ioError(int errorCode);
// A read that found fewer bytes than a whole record.
Error endOfFileError();

} // namespace tarv
