#pragma once

#include <windows.h>

#include <audioclient.h>

#include <cstddef>

namespace tarv {

// Fills what a shared-mode stream's buffer has free: the sound's bytes from
// its start while any are left, silence after them. Returns how many of the
// sound's bytes it took.
std::size_t fillEngineBuffer(IAudioClient& client, IAudioRenderClient& render, UINT32 bufferFrames,
                             std::size_t frameBytes, const unsigned char* sound, std::size_t soundBytes);

} // namespace tarv
