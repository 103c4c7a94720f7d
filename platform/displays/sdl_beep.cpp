// The window's beep through SDL's audio.
#include "platform/displays/sdl_beep.h"

#include <cstdint>
#include <vector>

#include "platform/devices/program_error.h"

namespace {
// Makes a square wave for the beep and queues it on an audio device that is opened at the first
// beep and kept until Close.
constexpr int BeepHz = 800, BeepMs = 200, AudioRate = 22050;
}  // namespace

void SdlBeep::Sound() {
    if (!m_tried) {
        m_tried = true;
        try {
            m_sdl = OpenSdlLibrary();
        } catch (const ProgramError&) {
            return;  // no SDL: no sound device, as below
        }
        if (m_sdl->InitSubSystem(SDL_INIT_AUDIO) == 0) {
            SDL_AudioSpec wanted{};
            wanted.freq = AudioRate;
            wanted.format = AUDIO_S16SYS;
            wanted.channels = 1;
            wanted.samples = 1024;
            // With no place given for the obtained format, SDL converts from the wanted one
            // itself.
            m_audio = m_sdl->OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
            if (m_audio) m_sdl->PauseAudioDevice(m_audio, 0);
        }
    }
    if (!m_audio) return;  // no sound device: a silent beep
    std::vector<int16_t> tone(AudioRate * BeepMs / 1000);
    // Half a wave is about 13.8 samples: i = 13 gives 20800 / 22050 = 0, the low level, and i = 14
    // gives 1, the high one.
    for (size_t i = 0; i < tone.size(); ++i) tone[i] = (i * 2 * BeepHz / AudioRate) % 2 ? 3000 : -3000;
    m_sdl->QueueAudio(m_audio, tone.data(), static_cast<Uint32>(tone.size() * sizeof(int16_t)));
}

void SdlBeep::Close() {
    if (m_audio) m_sdl->CloseAudioDevice(m_audio);
    if (m_sdl && m_tried) m_sdl->QuitSubSystem(SDL_INIT_AUDIO);
    m_audio = 0;
    m_sdl.reset();
    // Lets a later Sound open the device again.
    m_tried = false;
}
