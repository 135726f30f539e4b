/*
 * Joins a path to the raw asset root and hands the address to the audio manager; one flag both
 * marks music and makes it loop.
 */
#include "shell/flow/Sounds.h"

#include "framework/audio/AudioMgr.h"
#include "shell/config/PortConfig.h"

namespace velmoria {
namespace {

void Play(std::string_view path, bool music) {
    if (AudioMgr* audio = AudioMgr::Instance()) {
        audio->PlayAddress(PortConfig::Raw + std::string(path), music, /*loop=*/music);
    }
}

}  // namespace

void PlaySound(std::string_view path) {
    Play(path, false);
}

void PlayMusic(std::string_view path) {
    Play(path, true);
}

}  // namespace velmoria
