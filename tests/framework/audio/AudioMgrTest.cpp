/*
 * Exercises music, effects and their user switches on a real engine run with a real mixer. A
 * switch is changed through User() and takes effect at RefreshAudioSettings, and a clip that is
 * not yet loaded needs a Step before its source plays. Playing() reads the state of the sources,
 * while IsAudible() listens to the mixed output, so muted music can be told from stopped music.
 */
#include <gmock/gmock.h>

#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "framework/audio/AudioMgr.h"
#include "framework/data/UserCacheMgr.h"
#include "support/EngineHarness.h"

namespace velmoria {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

std::string Sound(const std::string& name) {
    return "Assets/Addressables/Pelora/Raw/audios/" + name + ".mp3";
}

struct AudioMgrTest : testing::Test, EngineHarness {
    AudioMgrTest() {
        StartEngine();
        audio = Node::Create("audio").Add<AudioMgr>();
    }

    std::vector<AudioSource*> Sources() const {
        return audio->GetNode().GetAllInChildren<AudioSource>();
    }

    /// The clips of the sources that play; "once" for a one-shot.
    std::vector<std::string> Playing() const {
        std::vector<std::string> names;
        // A one-shot leaves the source's own clip empty, which is how it is told from a track or a
        // loop.
        for (const AudioSource* source : Sources()) {
            if (source->IsPlaying())
                names.push_back(source->Clip() ? source->Clip()->Name() : "once");
        }
        return names;
    }

    /// Listens to the mixer for a second, once any fade has passed.
    bool IsAudible() {
        StepSeconds(0.2);
        std::vector<float> samples(AudioClip::SampleRate * AudioClip::Channels);
        // This pass moves the mixer on by a tenth of a second, so the verdict rests on the full
        // second rendered after it.
        PerRun<Mixer>().Render(std::span(samples).first(samples.size() / 10));
        PerRun<Mixer>().Render(samples);
        return std::ranges::max(samples) > 0.01f;
    }

    Ref<AudioMgr> audio;
};

// A request made while its switch is off loads nothing, yet the music address is remembered: bgm1
// starts once music is on, although playMusic was called after it. The effects asked for in the
// meantime are dropped.
TEST_F(AudioMgrTest, NothingIsLoadedWhileItsSwitchIsOff) {
    User().SetMusic(false);
    User().SetSfx(false);
    audio->PlayAddress(Sound("bgm1"), true);
    audio->ButtonClickEffect();
    audio->playMusic(AudioId::Bgm);
    audio->PlayEffect(AudioId::Click);
    EXPECT_THAT(Assets::Held(), IsEmpty());

    User().SetMusic(true);
    audio->RefreshAudioSettings();
    Step();
    EXPECT_THAT(Playing(), ElementsAre("bgm1")) << "the track asked for, not the pool's";
}

TEST_F(AudioMgrTest, MusicSwitchedOnPlaysTheTrackAskedForWhileItWasOff) {
    audio->PlayAddress(Sound("bgm2"), true);
    Step();
    User().SetMusic(false);
    audio->RefreshAudioSettings();
    audio->PlayAddress(Sound("bgm1"), true);
    Step();
    EXPECT_THAT(Assets::Held(), Not(Contains(Sound("bgm1"))));

    User().SetMusic(true);
    audio->RefreshAudioSettings();
    std::vector<float> heard(AudioClip::SampleRate / 10 * AudioClip::Channels);
    // The new track needs a Step to load, so this renders the gap before it; the old track must
    // not come back during that time.
    PerRun<Mixer>().Render(heard);
    EXPECT_EQ(heard.back(), 0) << "the old track, before the new one has loaded";
    Step();
    EXPECT_THAT(Playing(), ElementsAre("bgm1"));
    EXPECT_TRUE(IsAudible());

    // Back and forth without a new request, the track plays on from where it was.
    User().SetMusic(false);
    audio->RefreshAudioSettings();
    User().SetMusic(true);
    audio->RefreshAudioSettings();
    EXPECT_THAT(Playing(), ElementsAre("bgm1"));
    EXPECT_TRUE(IsAudible());
}

TEST_F(AudioMgrTest, MusicReplacesMusicAndIsMutedRatherThanStopped) {
    audio->PlayAddress(Sound("bgm1"), true);
    Step();
    audio->PlayAddress(Sound("bgm2"), true);
    Step();
    EXPECT_THAT(Playing(), ElementsAre("bgm2"));

    for (const bool on : {false, true}) {
        User().SetMusic(on);
        audio->RefreshAudioSettings();
        EXPECT_EQ(IsAudible(), on);
        EXPECT_THAT(Playing(), ElementsAre("bgm2"));
    }
}

TEST_F(AudioMgrTest, ATrackThatLoadsLateDoesNotReplaceANewerOne) {
    audio->PlayAddress(Sound("bgm1"), true);
    Step();
    audio->PlayAddress(Sound("bgm2"), true);
    // The clip of bgm1 was loaded by the first request, whereas bgm2 still has to load. When bgm2
    // arrives it is no longer the latest request and must not take over.
    audio->PlayAddress(Sound("bgm1"), true);
    Step();
    EXPECT_THAT(Playing(), ElementsAre("bgm1"));
}

TEST_F(AudioMgrTest, ThePoolGrowsWithTheEffectsAndShrinksOnRequest) {
    audio->PlayAddress(Sound("win"));
    audio->PlayAddress(Sound("win"));
    Step();
    EXPECT_EQ(Playing().size(), 1u) << "both found the same source free while loading";
    // The clip is loaded by now, so each call starts at once and occupies a source before the next
    // call looks for a free one: 1 + 4 = 5 without a Step.
    for (int i = 0; i < 4; ++i) audio->PlayAddress(Sound("win"));
    EXPECT_EQ(Playing().size(), 5u);

    ASSERT_TRUE(StepUntil([this] { return Playing().empty(); }));
    audio->ReleaseFreeAudioSource();
    // Released sources leave the node tree only after a frame; three remain as the pool's base.
    Step();
    EXPECT_EQ(Sources().size(), 3u);
}

// A skinned button hands its tap on to the button it stands for, and both ask for the click.
TEST_F(AudioMgrTest, OneFrameGivesOneClick) {
    // The first click only loads the clip and is left to finish, so that the later clicks start at
    // once and can be counted without a Step.
    audio->ButtonClickEffect();
    ASSERT_TRUE(StepUntil([this] { return !Playing().empty(); }));
    ASSERT_TRUE(StepUntil([this] { return Playing().empty(); }));
    audio->ButtonClickEffect();
    audio->ButtonClickEffect();
    EXPECT_EQ(Playing().size(), 1u);
    Step();
    audio->ButtonClickEffect();
    EXPECT_EQ(Playing().size(), 2u) << "a tap in the next frame";
}

TEST_F(AudioMgrTest, SwitchingEffectsOffStopsLoopsAndRegisteredSourcesOnly) {
    audio->playMusic(AudioId::Bgm);
    audio->PlayAddress(Sound("xisha"), false, true);
    Step();
    audio->PlayAddress(Sound("win"));
    Step();
    // This source sits on a node outside the manager's tree, so Playing() does not list it; the
    // effects switch reaches it only because it is registered below.
    AudioSource& foreign = Node::Create("other").Add<AudioSource>();
    audio->addDynamicSource(foreign, foreign, 1, {*Assets::LoadNow<AudioClip>(Sound("win")), 0.5f});
    EXPECT_TRUE(foreign.IsPlaying());

    audio->pauseAllAudio();
    EXPECT_FALSE(IsAudible());
    audio->resumeAllAudio();
    EXPECT_THAT(Playing(), ElementsAre("xisha", "once", "Bgm"));

    User().SetSfx(false);
    audio->RefreshAudioSettings();
    // The loop xisha is gone, but the one-shot is left to run out and the music is not affected by
    // the effects switch.
    EXPECT_THAT(Playing(), ElementsAre("once", "Bgm"));
    EXPECT_FALSE(foreign.IsPlaying());
    audio->stopMusic(AudioId::Bgm);
    EXPECT_THAT(Playing(), ElementsAre("once"));
}

TEST_F(AudioMgrTest, AMissingClipIsLoggedAndPlaysNothing) {
    // Starts at 0 so that the -1 reported for a missing clip differs from a callback that never
    // ran.
    float length = 0;
    audio->PlayAddress(Sound("none"));
    audio->PlayEffect("none");
    audio->GetAudioLength(IGameBundle::SFX, "/none.mp3", [&](float seconds) { length = seconds; });
    Step(2);
    EXPECT_THAT(Playing(), IsEmpty());
    EXPECT_EQ(length, -1);
    EXPECT_EQ(log.TakeErrors("Failed to load AudioClip from path: /none.mp3"), 1);
    EXPECT_EQ(log.TakeErrors("AudioClip 加载失败"), 1);
    EXPECT_EQ(log.TakeErrors("none.mp3"), 3);
}

}  // namespace
}  // namespace velmoria
