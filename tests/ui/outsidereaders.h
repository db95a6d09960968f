#pragma once

// The readers of outside files as a test sees them: the file each reads, the
// error it gives, a good file of its kind and its limit.

#include <QByteArray>
#include <QString>

#include <string>

#include "assets/media/aviwriter.h"
#include "assets/media/wavwriter.h"
#include "handmadeclips.h"
#include "tests/support/errorof.h"
#include "ui/clips/aviclip.h"
#include "ui/sound/sounderrors.h"
#include "ui/sound/wavsound.h"

namespace tarv::test {

struct Reader {
    const char* name;
    const char* file;
    std::string (*errorOnLoad)(const QString& path);
    const char* unreadable;
    const char* tooLarge;
    QByteArray (*good)();
    qint64 maxBytes;
};

inline const Reader Readers[] = {
    {"WAV", "Change.wav", [](const QString& path) { return test::errorOf([&] { loadWav(path); }); },
     soundtext::FileUnreadable, soundtext::NotPlayable,
     [] { return media::wavFile(8000, 1, 8, QByteArray(80, '\x80')); }, MaxWavFileBytes},
    {"AVI", "Bereit.avi", [](const QString& path) { return test::errorOf([&] { loadAvi(path); }); },
     AviOpenError, AviOpenError, [] { return media::aviFile(test::indexed8Clip().video); }, MaxAviFileBytes},
};

} // namespace tarv::test
