// Any bytes: a sound or the reader's own error, nothing else.
#include <cstddef>
#include <cstdint>

#include "game/error.h"
#include "ui/sound/wavsound.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        tarv::parseWav(QByteArrayView(data, qsizetype(size)));
    } catch (const tarv::Error&) {
    }
    return 0;
}
