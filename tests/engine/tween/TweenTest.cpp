/*
 * Drives tweens by hand through Tweens::Update, without an engine, so a test decides exactly how
 * much time a frame takes. Dial is the animated target, and its linear ease makes expected values
 * simple proportions of the elapsed time. Tweens live in state shared by the whole run, which the
 * fixture ends after each test. The cases cover easing, delay, sequences, loops, and tweens that
 * end early.
 */
#include <gmock/gmock.h>

#include "base/PerRun.h"
#include "engine/tween/Tweens.h"

namespace velmoria {
namespace {

struct Dial : Object {
    Tween TurnTo(float to, float seconds) {
        return Tweens::To(
                   *this, [this] { return value; }, [this](float v) { value = v; }, to, seconds)
            .SetEase(Ease::Linear);
    }

    float value = 0;
};

class TweenTest : public testing::Test {
protected:
    // Ends the run while the dial still exists, so endless tweens do not reach into the next test.
    ~TweenTest() override { EndRun(); }

    // Advances scaled and unscaled time alike.
    static void Pass(float seconds) { Tweens::Update(seconds, seconds); }

    Dial dial;
    int completed = 0;
    std::function<void()> count = [this] { ++completed; };
};

TEST_F(TweenTest, EasesPassThroughTheirKnownValues) {
    // OutQuad, for instance, gives 1 - 0.75 * 0.75 = 0.4375. InBack is negative because it first
    // swings backwards.
    const std::pair<const char*, float> atAQuarter[] = {
        {"Linear", 0.25f},     {"InSine", 0.0761f},   {"OutSine", 0.3827f},  {"InOutSine", 0.1464f},
        {"InQuad", 0.0625f},   {"OutQuad", 0.4375f},  {"InOutQuad", 0.125f}, {"OutCubic", 0.5781f},
        {"OutQuart", 0.6836f}, {"OutQuint", 0.7627f}, {"InBack", -0.0641f},  {"OutBack", 0.8174f},
    };
    for (const auto& [name, value] : atAQuarter) {
        EXPECT_NEAR(Eased(ParseEase(name).value(), 0.25f), value, 1e-4) << name;
    }
}

TEST_F(TweenTest, StartsAfterItsDelayFromTheValueOfThatMomentAndEndsExactly) {
    const Tween tween = dial.TurnTo(0.1f, 1).SetDelay(1).OnComplete(count);
    Pass(0.5f);
    // Changed during the delay, so the tween must start from here. At 1.5 seconds it is halfway
    // from 10.1 to 0.1, at 5.1.
    dial.value = 10.1f;
    Pass(1);
    EXPECT_FLOAT_EQ(dial.value, 5.1f);
    Pass(5);
    // A further pass shows that completion is reported once. The exact comparison below demands
    // the target value itself, not a rounded sum.
    Pass(5);
    EXPECT_EQ(dial.value, 0.1f);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTimeStandsStill) {
    Dial other;
    dial.TurnTo(1, 1);
    other.TurnTo(1, 1).SetUnscaled();
    Tweens::Update(0, 0.5f);
    EXPECT_EQ(dial.value, 0);
    EXPECT_EQ(other.value, 0.5f);
}

TEST_F(TweenTest, SequenceOrdersItsStepsEvenWithinOneLongFrame) {
    Dial joined;
    float seen = -1;
    // The dial rises from 0 to 1 second while the joined one runs to 2. The callback comes at 2,
    // the pause lasts to 3, and the dial falls until 4.
    Tweens::Sequence()
        .Append(dial.TurnTo(10, 1))
        .Join(joined.TurnTo(4, 2))
        .AppendCallback([&] { seen = dial.value + joined.value; })
        .AppendInterval(1)
        .Append(dial.TurnTo(0, 1))
        .OnComplete(count);
    // Tweens handed to a sequence no longer count separately.
    EXPECT_EQ(Tweens::LiveCount(), 1u);
    Pass(0.5f);
    EXPECT_EQ(Vec2(dial.value, joined.value), Vec2(5, 1));
    // This frame runs from 0.5 to 3.75 and crosses the callback, which must see both dials
    // finished, 10 + 4. The last step is then three quarters done, at 2.5.
    Pass(3.25f);
    EXPECT_EQ(seen, 14);
    EXPECT_EQ(dial.value, 2.5f);
    EXPECT_EQ(completed, 0);
    Pass(0.25f);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(Tweens::LiveCount(), 0u);
}

TEST_F(TweenTest, LoopsRepeatWithoutDriftAndWithoutTheDelay) {
    Tweens::Sequence()
        .Append(dial.TurnTo(8, 1))
        .Append(dial.TurnTo(0, 1))
        .SetDelay(1)
        .SetLoops(Tween::Forever);
    Dial twice;
    // After 1.25 seconds this is a quarter into its second loop, at 1, while the sequence has just
    // left its delay and stands at 2.
    twice.TurnTo(4, 1).SetLoops(2).OnComplete(count);
    Tweens::Sequence().SetLoops(Tween::Forever);  // takes no time, and must not hang
    Pass(1.25f);
    EXPECT_EQ(Vec2(dial.value, twice.value), Vec2(2, 1));
    // Now 2001.5 seconds have passed. Less the delay of 1 that is 2000.5, half a second into a
    // loop of 2, so the dial is at 4. A delay repeated in each loop would shift this.
    Pass(2000.25f);
    EXPECT_EQ(Vec2(dial.value, twice.value), Vec2(4, 4));
    Pass(1.25f);
    EXPECT_EQ(dial.value, 2);
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, ASequenceMayEndInAnEndlessStep) {
    Tweens::Sequence()
        .Append(dial.TurnTo(10, 1))
        .Append(dial.TurnTo(20, 1).SetLoops(Tween::Forever));
    Pass(0.5f);
    EXPECT_FLOAT_EQ(dial.value, 5);
    // At 3.5 seconds the endless step has run for 2.5. Its loops go from 10 to 20, so half a loop
    // gives 15.
    Pass(3);
    EXPECT_FLOAT_EQ(dial.value, 15);
}

TEST_F(TweenTest, EndsWithoutCompletingWhenKilledOrWhenItsTargetOrLinkGoes) {
    auto gone = std::make_unique<Dial>();
    Dial killed;
    gone->TurnTo(1, 1).OnComplete(count);
    dial.TurnTo(1, 1).SetLink(*gone).OnComplete(count);
    Tweens::Sequence().AppendInterval(1).Append(gone->TurnTo(1, 1)).OnComplete(count);
    killed.TurnTo(1, 1).OnComplete(count);
    Tweens::Sequence().AppendInterval(1).SetTarget(killed).OnComplete(count);
    Pass(0.5f);
    // Ends three tweens: one by its target, one by its link, and a sequence by the target of a
    // step that has not begun.
    gone.reset();
    // Ends the tween on this dial and also the sequence that merely names it as target. The count
    // drops to zero without another update.
    Tweens::Kill(killed);
    EXPECT_EQ(Tweens::LiveCount(), 0u);
    Pass(5);
    EXPECT_EQ(Vec2(dial.value, killed.value), Vec2(0.5f, 0.5f));
    EXPECT_EQ(completed, 0);
}

TEST_F(TweenTest, CallbacksMayDestroyTargetsAndStartTweens) {
    auto doomed = std::make_unique<Dial>();
    Tweens::Sequence()
        .AppendCallback([&] {
            // Destroys the target of the next step while its sequence is running, then starts a
            // hundred tweens during the same update. The sequence must end without completing.
            doomed.reset();
            for (int i = 0; i < 100; ++i) dial.TurnTo(1, 1);
        })
        .Append(doomed->TurnTo(1, 1))
        .OnComplete(count);
    Pass(2);
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(dial.value, 0) << "a new tween takes none of the frame that started it";
    EXPECT_EQ(Tweens::LiveCount(), 100u);
}

}  // namespace
}  // namespace velmoria
