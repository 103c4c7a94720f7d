// The window's beep: a short square tone through SDL's audio, loaded at the
// first beep. Without an audio device (or without SDL) the beep is silent.
#pragma once
#include <optional>

#include "platform/displays/sdl_library.h"

class SdlBeep {
public:
    SdlBeep() = default;
    SdlBeep(const SdlBeep&) = delete;
    SdlBeep& operator=(const SdlBeep&) = delete;
    ~SdlBeep() { Close(); }
    void Sound();
    // Closes the audio device (before SDL is shut down).
    void Close();

private:
    std::optional<SdlLibrary> m_sdl;
    SDL_AudioDeviceID m_audio = 0;
    bool m_tried = false;
};
