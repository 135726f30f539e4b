#pragma once

#include <cstdint>

namespace velmoria {

class Mixer;

// Plays a mixer through the system's sound device. Without a device it warns and stays closed.
class AudioDevice {
public:
    explicit AudioDevice(Mixer& mixer);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    bool IsOpen() const { return device_ != 0; }
    // Silence while the application is in the background.
    void SetSuspended(bool suspended);

private:
    std::uint32_t device_ = 0;
};

}  // namespace velmoria
