// Plays every sound: effects on a pool of sources, music on a source of its own. Nothing starts
// while the player's switch for it is off.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetHandle.h"
#include "engine/scene/Component.h"
#include "framework/assets/IGameBundle.h"
#include "framework/core/Args.h"

namespace velmoria {

class AudioClip;
class AudioSource;
struct UEvent;

/// The named clips of the SFX folder.
enum class AudioId { Click, Bgm };

class AudioMgr : public Component {
public:
    /// Null until the boot scene has woken.
    static AudioMgr* Instance();

    /// Loads the clip on first use and keeps it. Music always loops, and replaces other music.
    void PlayAddress(const std::string& address, bool music = false, bool loop = false);
    /// Once a frame at most: one tap is one click.
    void ButtonClickEffect();
    /// Applies the saved switches: music is muted, not stopped, so that it can come back. Music
    /// switched on plays the track that was asked for last, even while it was off.
    void RefreshAudioSettings();
    /// One-shot effects, which assign no clip to their source, play to their end.
    void StopAllEffect();

    /// The first pooled source that is idle and loops as asked, or else a new one.
    AudioSource& FindFreeAudioSource(bool isMusic);
    /// Destroys the idle pooled sources beyond the first three.
    void ReleaseFreeAudioSource();
    static bool getIsMusicClip(const AudioClip& clip);

    // Clips by id or by folder and path, on pooled sources. They are loaded each time.
    void playMusic(AudioId audioId, bool loop = true);
    void stopMusic(AudioId audioId);
    void stopEffect();
    void StopAllMusic();
    void PlayEffect(AudioId audioId, bool loop = false);
    void PlayEffect(std::string_view name, bool loop = false);
    void PlayEffect(IGameBundle bundle, std::string_view name, bool loop = false);
    void LoadAndPlayAudioClip(IGameBundle bundleName, const std::string& path,
                              AudioSource& audioSource, bool loop);
    void PlayAudio(IGameBundle bundleName, const std::string& path, bool loop, float volume);
    /// In seconds; -1 when the clip does not load.
    void GetAudioLength(IGameBundle bundleName, const std::string& path,
                        std::function<void(float)> onLengthRetrieved);

    // Sources of other objects, which are stopped, paused and resumed with the pool.
    /// `playType` 0 plays the source, 1 plays the `AudioClip` and the `float` volume in `paramlist`
    /// once, and any other only registers.
    void addDynamicSource(const Object& target, AudioSource& source, int playType,
                          const Args& paramlist = {});
    void removeDynamicSourceByTarget(const Object& target);
    void pauseAllAudio();
    void resumeAllAudio();

    /// For the bus: stops the effects when the event's first parameter is false.
    void OnChangeIsPlayEffect(const UEvent& evt);

protected:
    void Awake() override;

private:
    using Sources = std::vector<Ref<AudioSource>>;

    static void PlayEffectOn(AudioSource& source, const AudioClip& clip, bool loop);
    void PlayWantedMusic();
    void WithClip(const std::string& address, std::function<void(const AudioClip&)> play);
    void StopPooled(const std::function<bool(const AudioSource&)>& chosen);
    void ForEachDynamicSource(void (AudioSource::*operation)());

    Sources _audioSources;
    std::map<const Object*, Sources> dynamicSourceDict;
    Ref<Node> playLocation;
    Ref<AudioSource> addressableMusic;
    std::map<std::string, AssetHandle<AudioClip>> addressableClips;
    /// The track asked for last, and the one the music source holds.
    std::string wantedMusic_;
    std::string heldMusic_;
    std::int64_t clickFrame_ = -1;
};

}  // namespace velmoria
