// Plays the run's mixer through the system's sound device. Without a device it warns, and the
// sounds run on unheard, so that game code sees them end all the same.
#pragma once

#include <cstdint>

namespace velmoria {

class Mixer;

class AudioDevice {
public:
    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    /// For the engine, once a frame.
    void Update(float seconds);
    /// Silence while the application is in the background.
    void SetSuspended(bool suspended);

private:
    bool IsOpen() const { return device_ != 0; }

    Mixer& mixer_;
    std::uint32_t device_ = 0;
};

}  // namespace velmoria
