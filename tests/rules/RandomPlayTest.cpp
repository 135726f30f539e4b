// Generated levels with every kind of bucket, played at random with props and revives.
#include <set>

#include <fmt/format.h>

#include "support/RandomMove.h"
#include "support/TestLevel.h"

namespace velmoria {
namespace {

constexpr int ColorCount = 5;
constexpr int ColumnCount = 4;
constexpr int RowCount = 9;

// Writes colour, quantity, type and extra number in cell order. The quantity can be 0, so buckets
// that need nothing occur too.
std::string RandomCell(Random& random, int type) {
    return fmt::format("{}_{}_{}_{}", random.Next(ColorCount), random.Next(7), type,
                       random.Next(3));
}

SandLevelConfig RandomLevel(Random& random) {
    SandLevelConfig level{.init = random.Next(5, 7), .corresponding = 2, .times = 2};
    level.hezi_random = random.Next(2);
    if (random.Next(2)) level.sz_left = {1, 3};
    if (random.Next(3) == 0) level.random = {2, 2, 4};
    // Repetition sets the weights: 12 of 19 entries are plain, and the key, 501, is listed twice
    // against once for the lock, 1.
    constexpr int Types[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 501, 501, 2, 3, 4, 5};
    level.hezi.assign(RowCount, std::vector<std::string>(ColumnCount));
    for (auto& row : level.hezi) {
        for (auto& cell : row) cell = RandomCell(random, Types[random.Next(std::size(Types))]);
    }
    // The partner lies directly below when down is 1 and directly to the right when it is 0.
    // Leaving out the last row and column keeps it on the board. Later writes may cover one of the
    // two, so a group can be left with a single member.
    for (int group = 101; group <= 103; ++group) {
        const int row = random.Next(RowCount - 1);
        const int column = random.Next(ColumnCount - 1);
        const int down = random.Next(2);
        level.hezi[row][column] = RandomCell(random, group);
        level.hezi[row + down][column + 1 - down] = RandomCell(random, group);
    }
    // In rows of their own, but free to share columns.
    for (int huge = 0; huge < 3; ++huge) {
        if (random.Next(2)) continue;
        // Each huge bucket has its own band of three rows: starting at 0 or 1 within it, its two
        // rows stay inside, and the last band ends at row 8.
        const int row = 3 * huge + random.Next(2);
        const int column = random.Next(ColumnCount - 1);
        const std::string cell = RandomCell(random, 601 + huge);
        // The same text goes into a block of two by two cells: i / 2 steps down and i % 2 steps
        // right.
        for (int i = 0; i < 4; ++i) level.hezi[row + i / 2][column + i % 2] = cell;
    }
    return level;
}

PixelMapData RandomPicture(Random& random) {
    std::string rows;
    for (int pixel = 0; pixel < 100; ++pixel) {
        if (pixel > 0 && pixel % 10 == 0) rows += '/';
        rows += static_cast<char>('0' + random.Next(ColorCount));
    }
    return Picture(rows);
}

// Compares the target's own books with the grains announced by events: what remains plus what was
// dispatched must equal the total after every tick.
void CheckGrains(const SandGameSession& game, int dispatched) {
    int remaining = 0;
    for (int color = 0; color < ColorCount; ++color)
        remaining += game.Target.GetRemainingCount(color);
    ASSERT_EQ(remaining + dispatched, game.Target.TotalCount);
    ASSERT_EQ(dispatched, game.Target.RemovedCount);

    std::map<const SandBucket*, int> flying;
    // Looking up a bucket without flights below creates a 0 entry, which is the count expected of
    // it. Checked buckets are erased, so an entry left at the end belongs to a flight whose bucket
    // has left the game.
    for (const FlyingSand& flight : game.Flying) flying[flight.Bucket] += flight.Quantity;
    for (const SandBucket* bucket : game.AllBuckets()) {
        ASSERT_EQ(bucket->InFlightSandCount, flying[bucket]);
        ASSERT_GE(bucket->RealDemand(), 0);
        flying.erase(bucket);
    }
    ASSERT_TRUE(flying.empty()) << "sand flies to a bucket that is gone";
}

void CheckBuckets(const SandGameSession& game) {
    const SandGameSession::BucketList all = game.AllBuckets();
    // A set drops repeats, so equal sizes prove that no bucket is listed twice.
    ASSERT_EQ(std::set(all.begin(), all.end()).size(), all.size());
    ASSERT_TRUE(std::ranges::none_of(all, &SandBucket::IsRemoved));
    for (const SandBucket* bucket : game.BoardBuckets()) {
        // A huge bucket covers four cells, so the one-to-one match of cell and bucket does not
        // apply to it.
        if (bucket->IsHuge()) continue;
        ASSERT_EQ(game.Columns.at(bucket->Column).at(bucket->Row), bucket);
    }
    for (const SandBucket* bucket : game.Selected) {
        // Bucket and track must point at each other; a huge bucket holds two tracks, which is also
        // why occupied tracks are compared with used slots below.
        ASSERT_EQ(bucket->Track->Occupant, bucket);
        ASSERT_TRUE(!bucket->IsHuge() || bucket->SecondTrack->Occupant == bucket);
    }
    ASSERT_EQ(std::ssize(game.Belt.Tracks) - game.Belt.TotalFreeSlotCount(), game.UsedSlots());
}

// Plays one level, checking every tick, and sums up how it ended.
std::string Play(int seed) {
    Random random(seed);
    // Every fourth seed turns on random tracks, so the two seeds with fixed results, 1 and 4,
    // cover both settings.
    SandGameSession game({.PrimaryRows = random.Next(2, 7), .RandomTrack = seed % 4 == 0}, seed);
    int dispatched = 0;
    // Subscribed before Initialize so that no dispatch can escape the count.
    game.SandDispatched.Subscribe(
        [&](SandBucket&, auto cells, float) { dispatched += cells.size(); });
    const SandLevelConfig level = RandomLevel(random);
    game.Initialize(level, RandomPicture(random));
    for (int tick = 0; tick < 2500 && game.State != SandGameState::Victory; ++tick) {
        MakeRandomMove(game, random, 200);
        game.Tick(random.Range(0.01f, 0.1f));
        CheckGrains(game, dispatched);
        CheckBuckets(game);
        // A failed assertion leaves just the check function. Stopping here keeps the first broken
        // tick in the message instead of piling up later failures.
        if (testing::Test::HasFailure()) return fmt::format("broken in tick {}", tick);
    }
    return fmt::format("{} {} {} {}", ToString(game.State), game.Score, dispatched,
                       game.ElapsedSeconds);
}

TEST(RandomPlay, KeepsEveryGrainAndBucketAccountedFor) {
    for (int seed = 0; seed < 60; ++seed) {
        const std::string end = Play(seed);
        ASSERT_FALSE(HasFailure()) << "seed " << seed << ": " << end;
    }
}

// Runs under every preset, so a build that plays differently fails here.
TEST(RandomPlay, ASeedGivesTheSameGameInEveryBuild) {
    // The text ends with the elapsed time in enough digits to tell neighbouring floats apart, so a
    // tiny drift shows. Adding, removing or reordering random draws changes these games too. Seed
    // 1 uses up its ticks without a win.
    EXPECT_EQ(Play(1), "InGame 2566 392 135.56425");
    EXPECT_EQ(Play(4), "Victory 2167 400 47.07916");
}

}  // namespace
}  // namespace velmoria
