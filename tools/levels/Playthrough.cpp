/*
 * Plays one whole game without a screen: it ticks the session with made-up frame times and lets
 * the chosen player tap whenever the next look is due. The trial's number settles the frame rate,
 * the geometry and the random seed, so a trial can be repeated.
 */
#include "levels/Playthrough.h"

#include "levels/players/CarefulPlayer.h"

namespace velmoria {
namespace {

constexpr float GiveUpSeconds = 600;
constexpr float FastestTapSeconds = 0.45f;
constexpr float SlowestTapSeconds = 0.9f;
constexpr float GlanceSeconds = 0.3f;  // until a player who waits looks again

// Every third trial has uneven frames, with a long one of 0.15 seconds now and then.
float FrameSeconds(int trial, Random& random) {
    switch (trial % 3) {
        case 0: return 1.0f / 60;
        case 1: return 1.0f / 30;
        default: return random.Next(50) == 0 ? 0.15f : random.Range(0.008f, 0.04f);
    }
}

// On a screen the picture is narrower than the belt's absorb range, and a bucket reaches for sand a
// little to its left. In world units:
constexpr float TallScreenPicture = 6.75f;
constexpr float ShortScreenPicture = 5.13f;
constexpr float ColumnShift = 0.26f;

void UseScreenGeometry(SandGameSession& game, float pictureWidth) {
    const auto columns = static_cast<float>(game.Target.Board->Width());
    // Captures by value, because the session calls this after the function has returned. A bucket
    // at X = 0.26 lands on the picture's middle: column 64 of 128.
    game.GetBoardColumn = [=](const SandBucket& bucket) {
        return FloorToInt(((bucket.X() - ColumnShift) / pictureWidth + 0.5f) * columns);
    };
}

bool TapAtRandom(SandGameSession& game, Random& random) {
    SandGameSession::BucketList buckets = game.BoardBuckets();
    std::erase_if(buckets, [](const SandBucket* bucket) { return bucket->Row >= RowsInSight; });
    random.Shuffle(buckets);
    // Stops at the first bucket that Select accepts, so a look makes one tap at most.
    return std::ranges::any_of(buckets,
                               [&game](SandBucket* bucket) { return game.Select(bucket); });
}

}  // namespace

Outcome Play(const PlayableLevel& level, Player player, int trial) {
    SandGameSession game(level.tuning, trial);
    game.Initialize(level.row, level.picture);
    // Trial 7 has 7 / 3 % 3 = 2, the short screen, and 7 % 3 = 1, thirty frames a second.
    if (const int screen = trial / 3 % 3; screen > 0) {
        UseScreenGeometry(game, screen == 1 ? TallScreenPicture : ShortScreenPicture);
    }

    // The level's id fills the upper half of the seed, so equal trials of different levels differ.
    Random random(static_cast<std::uint64_t>(level.row.id) << 32 | trial);
    const float tapSeconds = random.Range(FastestTapSeconds, SlowestTapSeconds);
    float nextLook = tapSeconds;
    while (game.State == SandGameState::InGame && game.ElapsedSeconds < GiveUpSeconds) {
        game.Tick(FrameSeconds(trial, random));
        if (game.ElapsedSeconds < nextLook) continue;
        const bool tapped = player == Player::Careful ? game.Select(ChooseCarefulTap(game))
                                                      : TapAtRandom(game, random);
        nextLook = game.ElapsedSeconds + (tapped ? tapSeconds : GlanceSeconds);
    }
    return {game.State, game.ElapsedSeconds};
}

}  // namespace velmoria
