// The operations that name a clip by its id, or by a folder and a path.
#include "engine/audio/AudioSource.h"
#include "framework/assets/AddressableLoader.h"
#include "framework/audio/AudioMgr.h"
#include "framework/core/Constants.h"
#include "framework/data/UserCacheMgr.h"

namespace velmoria {
namespace {

// Applies while Constants::lauderMusic is false; playMusic otherwise uses full volume.
constexpr float QuietMusicVolume = 0.1f;

// Any id but Click yields "Bgm", so a new AudioId needs a case of its own here.
std::string_view NameOf(AudioId id) {
    return id == AudioId::Click ? "Click" : "Bgm";
}

// Adds the slash and the extension, so callers pass a bare name: "Click" becomes "/Click.mp3".
std::string PathOf(std::string_view name) {
    return fmt::format("/{}.mp3", name);
}

/// Calls `play` with the clip, unless it fails to load or `source` has gone by then.
void LoadFor(AudioSource& source, IGameBundle bundle, const std::string& path,
             std::function<void(const AudioClip&)> play) {
    // The tie to `source` lets callers capture it by plain reference: their lambda does not run
    // once the source has gone.
    AddressableLoader::Create().LoadRes<AudioClip>(
        bundle, path, TiedTo(source, [path, play](AssetHandle<AudioClip> clip) {
            clip ? play(*clip) : Log::Error("Failed to load AudioClip from path: {}", path);
        }));
}

}  // namespace

void AudioMgr::playMusic(AudioId audioId, bool loop) {
    if (!User().GetMusic()) return;
    AudioSource& source = FindFreeAudioSource(true);
    source.Stop();
    LoadFor(source, IGameBundle::SFX, PathOf(NameOf(audioId)),
            [&source, loop](const AudioClip& clip) {
                source.SetClip(clip);
                source.SetLoop(loop);
                // Set for each track, because a pooled source keeps the volume that an earlier use
                // gave it.
                source.SetVolume(Constants::Current().lauderMusic ? 1 : QuietMusicVolume);
                source.Play();
            });
}

void AudioMgr::stopMusic(AudioId) {
    // Goes by the loop flag, not by the id: whichever pooled sources are looping and playing stop.
    StopPooled([](const AudioSource& source) { return source.Loops() && source.IsPlaying(); });
}

void AudioMgr::stopEffect() {
    StopPooled([](const AudioSource& source) { return !source.Loops() && source.IsPlaying(); });
}

void AudioMgr::StopAllMusic() {
    // Goes by the clip's name, whether it loops or not. The source that PlayAddress uses for music
    // is outside the pool and plays on.
    StopPooled(
        [](const AudioSource& source) { return source.Clip() && getIsMusicClip(*source.Clip()); });
}

void AudioMgr::PlayEffect(AudioId audioId, bool loop) {
    PlayEffect(NameOf(audioId), loop);
}

void AudioMgr::PlayEffect(std::string_view name, bool loop) {
    PlayEffect(IGameBundle::SFX, name, loop);
}

void AudioMgr::PlayEffect(IGameBundle bundle, std::string_view name, bool loop) {
    if (!User().GetSfx()) return;
    AudioSource& source = FindFreeAudioSource(false);
    // Set before the clip has loaded: a source marked as looping no longer matches
    // FindFreeAudioSource(false), so another effect cannot be given it during the load.
    source.SetLoop(loop);
    LoadAndPlayAudioClip(bundle, PathOf(name), source, loop);
}

// Does not look at the player's switch; PlayEffect and PlayAudio check it before they call. `path`
// is passed on as it is, so it must include the extension.
void AudioMgr::LoadAndPlayAudioClip(IGameBundle bundleName, const std::string& path,
                                    AudioSource& audioSource, bool loop) {
    LoadFor(audioSource, bundleName, path,
            [&audioSource, loop](const AudioClip& clip) { PlayEffectOn(audioSource, clip, loop); });
}

void AudioMgr::PlayAudio(IGameBundle bundleName, const std::string& path, bool loop, float volume) {
    if (!User().GetSfx()) return;
    AudioSource& source = FindFreeAudioSource(false);
    source.Stop();
    source.SetVolume(volume);
    LoadAndPlayAudioClip(bundleName, path, source, loop);
}

void AudioMgr::GetAudioLength(IGameBundle bundleName, const std::string& path,
                              std::function<void(float)> onLengthRetrieved) {
    // Not tied to an object, unlike LoadFor, so the callback must not count on its asker still
    // being there.
    AddressableLoader::Create().LoadRes<AudioClip>(
        bundleName, path, [onLengthRetrieved](AssetHandle<AudioClip> clip) {
            if (!clip) Log::Error("AudioClip 加载失败");
            if (onLengthRetrieved) onLengthRetrieved(clip ? clip->Length() : -1);
        });
}

}  // namespace velmoria
