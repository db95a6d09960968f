/*
 * Tops up a shared-mode stream's buffer in one pass, sound first and zeros behind it, and returns
 * 0 both when nothing could be written and when only silence went in.
 */
#include "ui/sound/enginebuffer_windows.h"

#include <algorithm>
#include <cstring>

namespace tarv {

std::size_t fillEngineBuffer(IAudioClient& client, IAudioRenderClient& render, UINT32 bufferFrames,
                             std::size_t frameBytes, const unsigned char* sound, std::size_t soundBytes)
{
    UINT32 queued = 0;
    if (FAILED(client.GetCurrentPadding(&queued)) || queued >= bufferFrames)
        return 0;
    const UINT32 room = bufferFrames - queued;
    BYTE* data = nullptr;
    if (FAILED(render.GetBuffer(room, &data)))
        return 0;
    const std::size_t roomBytes = std::size_t(room) * frameBytes;
    const std::size_t taken = std::min(roomBytes, soundBytes);
    // A successful GetBuffer must be matched by ReleaseBuffer even with no sound left; the flag
    // marks the room as silent without writing it.
    if (taken == 0) {
        render.ReleaseBuffer(room, AUDCLNT_BUFFERFLAGS_SILENT);
        return 0;
    }
    std::memcpy(data, sound, taken);
    std::memset(data + taken, 0, roomBytes - taken);
    render.ReleaseBuffer(room, 0);
    return taken;
}

} // namespace tarv
