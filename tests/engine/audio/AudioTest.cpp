/*
 * Listens to the mixer by rendering its samples and comparing them with levels and tones worked
 * out beforehand. Most cases drive an AudioSource and pull sound from the run's mixer with Listen,
 * which also moves the sounds forward. Others give the shipped sounds to mixers of their own, to
 * see how the limiter treats a heavy and an ordinary mix. The last two start the engine with a
 * device setting, one that writes to a file and one that cannot open. Samples are interleaved
 * stereo, so a frame is two of them.
 */
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <numbers>
#include <thread>

#include <gtest/gtest.h>

#include "base/Files.h"
#include "base/PerRun.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Mixer.h"
#include "support/EngineHarness.h"

namespace velmoria {
namespace {

// A clip that stays at one level, so that every sample tells what is sounding.
AudioClip Level(float level, float seconds = 1) {
    // The count is doubled for the two channels. A level must stay below 1, as 1 * 32768 no longer
    // fits a 16-bit sample.
    const auto count = static_cast<std::size_t>(seconds * AudioClip::SampleRate) * 2;
    return {"level", std::vector(count, static_cast<std::int16_t>(level * 32768))};
}

// Rendering uses up the sound, so each call goes on where the last one ended.
std::vector<float> Listen(float seconds = 0.02f) {
    std::vector<float> samples(static_cast<std::size_t>(seconds * AudioClip::SampleRate) * 2);
    PerRun<Mixer>().Render(samples);
    return samples;
}

class AudioTest : public testing::Test, public EngineHarness {
protected:
    // Cases that need other assets or a device call StartEngine again once the host is set up for
    // them.
    AudioTest() { StartEngine(); }
    static AudioSource& NewSource() { return Node::Create("Sound").Add<AudioSource>(); }
};

TEST_F(AudioTest, OneShotsOverlapTheClipAndFollowTheSourcesVolume) {
    AudioSource& source = NewSource();
    source.SetClip(Level(0.25f));
    source.Play();
    source.Play();
    source.PlayOneShot(Level(0.125f));
    source.PlayOneShot(Level(0.125f), 0.5f);
    // The second Play does not add a voice: 0.25 for the clip, 0.125 for one shot and 0.0625 for
    // the one at half volume make 0.4375.
    EXPECT_FLOAT_EQ(Listen().back(), 0.4375f * Mixer::Headroom);
    source.SetVolume(0.5f);
    EXPECT_FLOAT_EQ(Listen().back(), 0.21875f * Mixer::Headroom);
    source.SetMuted(true);
    EXPECT_EQ(Listen().back(), 0);
    EXPECT_TRUE(source.IsPlaying());
    // This second outlasts the clips, which are one second long and went on while muted.
    Listen(1);
    EXPECT_FALSE(source.IsPlaying()) << "muted sounds run on";
}

TEST_F(AudioTest, OnlyTheClipLoopsAndAPauseKeepsItsPlace) {
    AudioSource& source = NewSource();
    source.SetClip(Level(0.25f, 0.1f));
    source.SetLoop(true);
    source.Play();
    source.PlayOneShot(Level(0.125f, 0.1f));
    source.Pause();
    EXPECT_FALSE(source.IsPlaying());
    // A whole second passes in the pause, far more than either clip lasts, and must take nothing
    // from them.
    EXPECT_EQ(Listen(1).back(), 0);
    source.Resume();
    // After 0.08 s both clips still sound, 0.25 + 0.125. The next 0.03 s pass the 0.1 s mark,
    // after which only the looping clip is left.
    EXPECT_EQ(Listen(0.08f).back(), 0.375f * Mixer::Headroom);
    Listen(0.03f);
    EXPECT_TRUE(std::ranges::all_of(
        Listen(1), [](float sample) { return sample == 0.25f * Mixer::Headroom; }));
    source.GetNode().Destroy();
    Step();
    EXPECT_EQ(Listen().back(), 0);
}

TEST_F(AudioTest, NothingClipsAndAStopDoesNotClick) {
    AudioSource& source = NewSource();
    for (int i = 0; i < 3; ++i) source.PlayOneShot(Level(0.75f));
    std::vector<float> heard = Listen();
    // Three voices of 0.75 add up to 2.25 before the headroom, enough to bring in the limiter.
    EXPECT_GT(std::ranges::max(heard), Mixer::Threshold);
    EXPECT_LT(std::ranges::max(heard), Mixer::Ceiling);
    source.Stop();
    heard = Listen();
    // The sound must start from its old level and fall to 0 within this block in small steps.
    // Neighbouring samples can be compared across the channels because both carry the same level.
    EXPECT_GT(heard.front(), 0.8f);
    for (std::size_t i = 1; i < heard.size(); ++i) ASSERT_NEAR(heard[i], heard[i - 1], 0.02f);
    EXPECT_EQ(heard.back(), 0);
}

// The game's own sounds: music is what is decoded as it plays.
struct ShippedSounds {
    ShippedSounds() {
        // Addresses are taken relative to the folder above "Assets", so that they begin with
        // "Assets/" and have forward slashes, as LoadNow takes them. The engine must be running by
        // then.
        const std::filesystem::path root = Assets::PathOf("Assets").parent_path();
        for (const auto& file : std::filesystem::recursive_directory_iterator(root / "Assets")) {
            if (file.path().extension() != ".mp3") continue;
            const AudioClip clip =
                *Assets::LoadNow<AudioClip>(file.path().lexically_relative(root).generic_string());
            (clip.IsStreamed() ? music : effects).push_back(clip);
        }
    }

    std::vector<AudioClip> music;
    std::vector<AudioClip> effects;
};

/// What the mixer makes, in the blocks a device asks for.
std::vector<float> Mix(Mixer& mixer, float seconds) {
    std::vector<float> heard(static_cast<std::size_t>(seconds * AudioClip::SampleRate) * 2);
    for (std::size_t at = 0; at < heard.size(); at += 1024) {
        // A block is 1024 samples or 512 frames, and the last one is cut to what is left.
        mixer.Render(std::span(heard).subspan(at, std::min<std::size_t>(1024, heard.size() - at)));
    }
    return heard;
}

float Peak(std::span<const float> samples) {
    // The projection only decides which sample wins; max returns it with its sign, hence the outer
    // abs. The span must not be empty.
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

// Every effect three times at once over each track, far more than the mix can carry: it stays
// below the ceiling, and once it has passed the music is heard as if nothing had happened.
TEST_F(AudioTest, TheLoudestMixStaysBelowFullScaleAndLeavesNoTrace) {
    const ShippedSounds sounds;
    // Without these two checks the loops below could pass with nothing to play.
    ASSERT_GE(sounds.music.size(), 2u);
    ASSERT_GE(sounds.effects.size(), 10u);
    for (const AudioClip& music : sounds.music) {
        Mixer loud;
        Mixer plain;
        loud.Start(music, 1, true);
        plain.Start(music, 1, true);
        for (int voice = 0; voice < 3; ++voice) {
            for (const AudioClip& effect : sounds.effects) loud.Start(effect, 1, false);
        }
        const std::vector<float> heard = Mix(loud, 5);
        EXPECT_LT(Peak(heard), Mixer::Ceiling) << music.Name();
        EXPECT_GT(Peak(heard), Mixer::Threshold) << "the limiter had nothing to do";

        const std::vector<float> expected = Mix(plain, 5);
        // In stereo, SampleRate samples are half a second. The effects and the limiter's release
        // must be over by then, as the rest is compared with the music alone.
        const std::size_t lastHalfSecond = heard.size() - AudioClip::SampleRate;
        for (std::size_t i = lastHalfSecond; i < heard.size(); ++i) {
            ASSERT_NEAR(heard[i], expected[i], 1e-6f) << "sample " << i;
        }
    }
}

// The music with one effect after another, through each track. Each sample is the sum of what
// the two make alone, so the limiter never takes a hand in ordinary play.
TEST_F(AudioTest, OrdinaryPlayPassesTheLimiterUntouched) {
    const ShippedSounds sounds;
    for (const AudioClip& music : sounds.music) {
        Mixer both;
        Mixer musicAlone;
        Mixer effectsAlone;
        both.Start(music, 1, false);
        musicAlone.Start(music, 1, false);
        std::vector<float> heard;
        std::vector<float> expected;
        for (std::size_t next = 0;
             heard.size() / 2 + AudioClip::SampleRate * 3 < music.FrameCount(); ++next) {
            const AudioClip& effect = sounds.effects[next % sounds.effects.size()];
            both.Start(effect, 1, false);
            effectsAlone.Start(effect, 1, false);
            // The extra 0.1 s parts one effect from the next. All three mixers render the same
            // length, which keeps their samples in step.
            const float seconds = effect.Length() + 0.1f;
            std::ranges::copy(Mix(both, seconds), std::back_inserter(heard));
            const std::vector<float> musicPart = Mix(musicAlone, seconds);
            const std::vector<float> effectPart = Mix(effectsAlone, seconds);
            for (std::size_t i = 0; i < musicPart.size(); ++i) {
                // The sum can match only while the limiter leaves the mix alone, since limiting is
                // not additive.
                expected.push_back(musicPart[i] + effectPart[i]);
            }
        }
        for (std::size_t i = 0; i < heard.size(); ++i) {
            ASSERT_NEAR(heard[i], expected[i], 1e-6f) << music.Name() << " sample " << i;
        }
        EXPECT_LT(Peak(heard), Mixer::Threshold);
    }
}

// Half of full scale, 441 Hz: a period of 100 frames, at its top in frame 25 of each.
float Tone(std::size_t frame) {
    // The remainder keeps the angle within one turn, so a late frame loses no precision as a
    // float.
    return 0.5f * Mixer::Headroom *
           std::sin(2 * std::numbers::pi_v<float> * static_cast<float>(frame % 100) / 100);
}

class Mp3Test : public AudioTest {
protected:
    // Needs the sox program on the machine. The file in the temporary folder is overwritten by
    // each call, and its bytes are handed to the host as the asset.
    void WriteTone(const std::string& address, int seconds) {
        const std::string file = folder.Path() / "tone.mp3";
        const auto command = fmt::format(
            "sox -n -r 44100 -c 1 -C -2.2 '{}' synth {} sine 441 vol 0.5", file, seconds);
        ASSERT_EQ(std::system(command.c_str()), 0);
        host.WriteAsset(address, ReadFile(file));
    }

    const TemporaryFolder folder;
};

TEST_F(Mp3Test, AnMp3DecodesToItsExactLengthAndADamagedOneFails) {
    WriteTone("@tone.mp3", 1);
    host.WriteAsset("@noise.mp3", "not a sound");
    StartEngine();

    const AudioClip clip = *Assets::LoadNow<AudioClip>("@tone.mp3");
    EXPECT_EQ(clip.Name(), "tone");
    EXPECT_FALSE(clip.IsStreamed());
    EXPECT_EQ(clip.Length(), 1) << "an encoder's padding would be a gap in a loop";
    ClipReader reader(clip);
    reader.Seek(1025);
    // Frame 1025 is frame 25 of a period, the top of the tone: 0.5 * 32768 = 16384, give or take
    // what the encoding loses. Index 1 is the second channel, which the mono file must fill too.
    EXPECT_NEAR(reader.Ahead()[1], 16384, 500);
    EXPECT_ANY_THROW(Assets::LoadNow<AudioClip>("@noise.mp3"));
}

// Music is decoded as it plays: across the blocks it is decoded in, around the loop and after the
// jump that a missing sound device makes, it must sound as if it were decoded whole.
TEST_F(Mp3Test, ALongSoundIsDecodedAsItPlaysWithoutAGapOrASlip) {
    WriteTone("@music.mp3", 12);
    StartEngine();
    const AudioClip clip = *Assets::LoadNow<AudioClip>("@music.mp3");
    ASSERT_TRUE(clip.IsStreamed());
    const std::size_t length = clip.FrameCount();
    ASSERT_EQ(length, 12 * AudioClip::SampleRate);

    AudioSource& source = NewSource();
    source.SetClip(clip);
    source.SetLoop(true);
    source.Play();
    const auto expectTone = [&](std::size_t from, const std::vector<float>& heard) {
        for (std::size_t i = 0; i < heard.size() / 2; ++i) {
            ASSERT_NEAR(heard[2 * i], Tone((from + i) % length), 0.03f) << "frame " << from + i;
        }
    };
    // A tenth of a second before the end, so that the 0.2 s heard next run across the loop's seam.
    const std::size_t before = length - AudioClip::SampleRate / 10;
    Listen(static_cast<float>(before) / AudioClip::SampleRate);
    expectTone(before, Listen(0.2f));

    // With 529200 frames, before is 524790, and 8820 more frames lead to frame 4410 of the second
    // round. The skip of five seconds is added to that.
    const std::size_t after = before + AudioClip::SampleRate / 5 - length;
    PerRun<Mixer>().Skip(5);
    expectTone(after + 5 * AudioClip::SampleRate, Listen(0.05f));
    EXPECT_TRUE(source.IsPlaying());
}

TEST_F(AudioTest, SoundReachesTheDevice) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "heard.raw";
    // SDL looks these up when its audio starts, so they and playsSound are set before StartEngine.
    // The disk driver writes to a file what a device would play.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    host.playsSound = true;
    StartEngine();
    Step();
    AudioSource& source = NewSource();
    source.PlayOneShot(Level(0.5f, 0.1f));
    // The sound is played in real time, so the case sleeps until it is over, for 10,000 tries at
    // most.
    for (int wait = 0; wait < 10'000 && source.IsPlaying(); ++wait) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // The device has to be closed before its file is read.
    StopEngine();

    const std::string bytes = ReadFile(file);
    std::vector<float> heard(bytes.size() / sizeof(float));
    std::memcpy(heard.data(), bytes.data(), heard.size() * sizeof(float));
    // 0.1 s is 4410 frames of two samples; an exact count shows that none was lost, repeated or
    // altered.
    EXPECT_EQ(std::ranges::count(heard, 0.5f * Mixer::Headroom), 2 * 4410);
}

TEST_F(AudioTest, WithoutADeviceSoundsStillEnd) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    host.playsSound = true;
    StartEngine();
    AudioSource& source = NewSource();
    source.PlayOneShot(Level(0.5f));
    // The clip lasts one second: it still plays at 0.9 s and has ended at 1.1 s, so stepping moves
    // the sounds on in place of a device.
    StepSeconds(0.9);
    EXPECT_TRUE(source.IsPlaying());
    StepSeconds(0.2);
    EXPECT_FALSE(source.IsPlaying());
    // The missing device is reported once, not in every frame.
    EXPECT_EQ(log.Count("No sound device"), 1);
}

}  // namespace
}  // namespace velmoria
