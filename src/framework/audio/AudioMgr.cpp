#include "framework/audio/AudioMgr.h"

#include <algorithm>

#include "base/PerRun.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Time.h"
#include "framework/assets/AddressableLoader.h"
#include "framework/core/UEvent.h"
#include "framework/data/UserCacheMgr.h"

namespace velmoria {
namespace {

constexpr const char* ClickAddress = "Assets/Addressables/Pelora/Raw/audios/clickBtn.mp3";
constexpr int RestingPoolSize = 3;
/// A longer clip counts as music.
constexpr float LongestEffectSeconds = 100;

}  // namespace

AudioMgr* AudioMgr::Instance() {
    return PerRun<Ref<AudioMgr>>().Get();
}

void AudioMgr::Awake() {
    PerRun<Ref<AudioMgr>>() = this;
    playLocation = GetNode();
    for (int i = 0; i < RestingPoolSize; ++i) {
        _audioSources.emplace_back(playLocation->Add<AudioSource>());
    }
}

void AudioMgr::PlayAddress(const std::string& address, bool music, bool loop) {
    if (music) {
        // Kept while music is off too, so that switching it on plays what the screen asked for.
        wantedMusic_ = address;
        if (User().GetMusic()) PlayWantedMusic();
        return;
    }
    if (!User().GetSfx()) return;
    WithClip(address, [source = Ref(FindFreeAudioSource(false)), loop](const AudioClip& clip) {
        if (source) PlayEffectOn(*source, clip, loop);
    });
}

void AudioMgr::PlayWantedMusic() {
    if (!addressableMusic) addressableMusic = playLocation->Add<AudioSource>();
    WithClip(wantedMusic_, [this, address = wantedMusic_](const AudioClip& clip) {
        // A track that was slow to load must not replace one that was asked for after it.
        if (!addressableMusic || address != wantedMusic_) return;
        addressableMusic->Stop();
        addressableMusic->SetClip(clip);
        addressableMusic->SetLoop(true);
        addressableMusic->Play();
        heldMusic_ = address;
    });
}

void AudioMgr::PlayEffectOn(AudioSource& source, const AudioClip& clip, bool loop) {
    source.SetLoop(loop);
    if (!loop) return source.PlayOneShot(clip);
    source.SetClip(clip);
    source.Play();
}

void AudioMgr::WithClip(const std::string& address, std::function<void(const AudioClip&)> play) {
    if (const auto kept = addressableClips.find(address); kept != addressableClips.end()) {
        return play(*kept->second);
    }
    AddressableLoader::Create().LoadByAddress<AudioClip>(
        address, TiedTo(*this, [this, address, play](AssetHandle<AudioClip> clip) {
            // Of two loads that overlap, the first one's reference is kept.
            if (clip) play(*addressableClips.try_emplace(address, std::move(clip)).first->second);
        }));
}

void AudioMgr::ButtonClickEffect() {
    // A skinned button hands its tap on to the button it stands for, and both ask for the click:
    // twice at once, it would sound twice as loud as any other.
    if (Time::FrameCount() == clickFrame_) return;
    clickFrame_ = Time::FrameCount();
    PlayAddress(ClickAddress);
}

void AudioMgr::RefreshAudioSettings() {
    const bool music = User().GetMusic();
    if (music && wantedMusic_ != heldMusic_) {
        // The track the source holds was left behind by a screen that asked for another while
        // music was off: it must not be heard, not even until the new one has loaded.
        if (addressableMusic) addressableMusic->Stop();
        if (!wantedMusic_.empty()) PlayWantedMusic();
    }
    if (addressableMusic) addressableMusic->SetMuted(!music);
    if (!User().GetSfx()) StopAllEffect();
}

void AudioMgr::StopAllEffect() {
    StopPooled([](const AudioSource& source) {
        const auto& clip = source.Clip();
        return clip && !getIsMusicClip(*clip) && clip->Length() <= LongestEffectSeconds;
    });
    ForEachDynamicSource(&AudioSource::Stop);
}

void AudioMgr::OnChangeIsPlayEffect(const UEvent& evt) {
    if (!ArgOr(evt.eventParams, 0, true)) StopAllEffect();
}

bool AudioMgr::getIsMusicClip(const AudioClip& clip) {
    return clip.Name().find("Bgm") != std::string::npos;
}

AudioSource& AudioMgr::FindFreeAudioSource(bool isMusic) {
    for (const Ref<AudioSource>& source : _audioSources) {
        if (!source->IsPlaying() && source->Loops() == isMusic) return *source;
    }
    return *_audioSources.emplace_back(playLocation->Add<AudioSource>());
}

void AudioMgr::ReleaseFreeAudioSource() {
    int idle = 0;
    for (const Ref<AudioSource>& source : std::exchange(_audioSources, {})) {
        if (source->IsPlaying() || ++idle <= RestingPoolSize) {
            _audioSources.push_back(source);
        } else {
            source->Destroy();
        }
    }
}

void AudioMgr::StopPooled(const std::function<bool(const AudioSource&)>& chosen) {
    for (const Ref<AudioSource>& source : _audioSources) {
        if (chosen(*source)) source->Stop();
    }
}

void AudioMgr::addDynamicSource(const Object& target, AudioSource& source, int playType,
                                const Args& paramlist) {
    Sources& sources = dynamicSourceDict[&target];
    if (std::ranges::count(sources, &source, &Ref<AudioSource>::Get) == 0) {
        sources.emplace_back(source);
    }
    if (playType == 0) source.Play();
    if (const auto* clip = ArgAt<AudioClip>(paramlist, 0); clip && playType == 1) {
        source.PlayOneShot(*clip, ArgOr(paramlist, 1, 1.0f));
    }
}

void AudioMgr::removeDynamicSourceByTarget(const Object& target) {
    dynamicSourceDict.erase(&target);
}

void AudioMgr::pauseAllAudio() {
    for (const Ref<AudioSource>& source : _audioSources) source->Pause();
    ForEachDynamicSource(&AudioSource::Pause);
}

void AudioMgr::resumeAllAudio() {
    for (const Ref<AudioSource>& source : _audioSources) source->Resume();
    ForEachDynamicSource(&AudioSource::Resume);
}

void AudioMgr::ForEachDynamicSource(void (AudioSource::*operation)()) {
    for (const auto& [owner, sources] : dynamicSourceDict) {
        for (const Ref<AudioSource>& source : sources) {
            try {
                std::invoke(operation, *source);
            } catch (const std::exception& error) {
                // Its owner destroyed the source without taking it off the list.
                Log::Info("{}", error.what());
            }
        }
    }
}

}  // namespace velmoria
