/*
 * Connects the run's mixer to an SDL output device. While one is open, SDL's audio thread calls
 * back for samples and the mixer renders straight into SDL's buffer; otherwise Update moves the
 * voices on, so time advances them in one way only.
 */
#include "engine/audio/AudioDevice.h"

#include <SDL.h>

#include "base/Log.h"
#include "base/PerRun.h"
#include "engine/audio/Mixer.h"
#include "engine/host/Host.h"

namespace velmoria {
namespace {

// About 12 ms: a tap's sound still feels immediate.
constexpr Uint16 BufferFrames = 512;

SDL_AudioDeviceID Open(Mixer& mixer) {
    SDL_AudioSpec format{};
    format.freq = AudioClip::SampleRate;
    format.format = AUDIO_F32SYS;
    format.channels = AudioClip::Channels;
    format.samples = BufferFrames;
    format.userdata = &mixer;
    format.callback = [](void* source, Uint8* stream, int size) {
        static_cast<Mixer*>(source)->Render(
            {reinterpret_cast<float*>(stream), static_cast<std::size_t>(size) / sizeof(float)});
    };
    // A null name picks the default device, and as no changes are allowed, SDL converts from this
    // format where the hardware differs.
    return SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
}

}  // namespace

AudioDevice::AudioDevice() : mixer_(PerRun<Mixer>()) {
    if (!Host::Current().PlaysSound()) return;
    const bool started = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (started) device_ = Open(mixer_);
    if (IsOpen()) {
        // SDL opens a device paused.
        SetSuspended(false);
        return;
    }
    Log::Warning("No sound device, the game will be silent: {}", SDL_GetError());
    // The destructor returns early without a device, so the start is undone here.
    if (started) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

AudioDevice::~AudioDevice() {
    if (!IsOpen()) return;
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Update(float seconds) {
    if (!IsOpen()) mixer_.Skip(seconds);
}

void AudioDevice::SetSuspended(bool suspended) {
    if (IsOpen()) SDL_PauseAudioDevice(device_, suspended ? 1 : 0);
}

}  // namespace velmoria
