#include "levels/LevelFaults.h"

#include <algorithm>
#include <set>

#include "puzzle/data/SandPalette.h"
#include "puzzle/model/SandGameSession.h"

namespace velmoria {
namespace {

using BucketList = SandGameSession::BucketList;

constexpr int StartingSlots = 6;
constexpr int TutorialLevels = 2;
constexpr int MergeTutorial = 2;
constexpr std::size_t TutorialColumns = 3;

// Every bucket of a level that has just started.
std::set<const SandBucket*> EveryBucket(const SandGameSession& game) {
    const BucketList board = game.BoardBuckets();
    std::set<const SandBucket*> buckets(board.begin(), board.end());
    for (int column = 0; column < std::ssize(game.Columns); ++column) {
        const auto pending = game.PendingColumn(column);
        buckets.insert(pending.begin(), pending.end());
    }
    return buckets;
}

bool BucketsAddUp(const PlayableLevel& level, const SandGameSession& game) {
    std::map<int, int> room;
    for (const SandBucket* bucket : EveryBucket(game)) {
        room[bucket->ColorId] += bucket->ConfiguredQuantity;
    }
    return room == GrainsByColor(level);
}

// Whether sending a bucket can only ever bring the others closer to being free. Ice that enters the
// board late misses the earlier taps, a huge bucket that enters late jumps a queue, and locks in
// two columns compete for the keys.
bool NoTapDoesHarm(const SandGameSession& game) {
    const BucketList board = game.BoardBuckets();
    std::set<int> lockColumns;
    for (const SandBucket* bucket : EveryBucket(game)) {
        const bool entersLate = std::ranges::count(board, bucket) == 0;
        if (entersLate && (bucket->IsFrozen || bucket->IsHuge())) return false;
        if (bucket->IsLocked()) lockColumns.insert(bucket->Column);
    }
    return lockColumns.size() <= 1 && std::ranges::count_if(board, &SandBucket::IsHuge) <= 1;
}

// Sends whatever can go, onto a belt that is emptied after each tap. Where no tap does harm, one
// order that clears the columns shows that every order does.
bool ColumnsCanBeCleared(const PlayableLevel& level) {
    constexpr int StepsToSettle = 6;
    SandLevelConfig row = level.row;
    row.max = row.init;
    row.sz_left.clear();
    SandGameSession game(level.tuning, 0);
    game.Initialize(row, {.Points = {{PixelPoint{.color = SandPalette::ColorCount}}}, .Height = 1});
    while (!game.IsEmpty()) {
        for (int step = 0; step < StepsToSettle; ++step) game.Tick(0.5f);
        const auto send = [&game](SandBucket* bucket) { return game.Select(bucket); };
        if (std::ranges::none_of(game.BoardBuckets(), send)) return false;
        game.Revive();
    }
    return true;
}

// Six slots hold no more than three pairs without a merge, so every colour then has its bucket.
bool CannotBeLost(const PlayableLevel& level, const SandGameSession& game) {
    return GrainsByColor(level).size() <= StartingSlots / 2 &&
           game.Columns.size() >= TutorialColumns && level.row.hezi_random == 0 &&
           std::ranges::all_of(EveryBucket(game), [](const SandBucket* bucket) {
               return bucket->Type == SandElementType::Default;
           });
}

// No sand is absorbed until three buckets merge or all three marked ones are tapped. With two rows
// of one colour and four rows in all, two columns cannot fill the belt without a merge.
bool MergeComesInTime(const SandGameSession& game) {
    const auto opensAlike = [&game](const BucketList& column) {
        const auto color = [](const SandBucket* bucket) { return bucket->ColorId; };
        return column.size() >= 2 && column.size() <= 4 && color(column[0]) == color(column[1]) &&
               color(column[0]) == color(game.Columns[0][0]);
    };
    return game.Columns.size() == TutorialColumns && std::ranges::all_of(game.Columns, opensAlike);
}

}  // namespace

std::map<int, int> GrainsByColor(const PlayableLevel& level) {
    Random random;
    SandTargetController picture(random);
    picture.Initialize(level.row, level.picture);
    std::map<int, int> grains;
    for (int color = 0; color < SandPalette::ColorCount; ++color) {
        if (const int count = picture.GetRemainingCount(color)) grains[color] = count;
    }
    return grains;
}

std::vector<std::string> FindFaults(const PlayableLevel& level) {
    SandGameSession game(level.tuning, 0);
    game.Initialize(level.row, level.picture);
    std::vector<std::string> faults;
    const auto expect = [&faults](bool holds, const char* fault) {
        if (!holds) faults.emplace_back(fault);
    };
    expect(level.row.init == StartingSlots, "it does not start with six slots");
    expect(BucketsAddUp(level, game), "its buckets do not add up to its sand");
    expect(NoTapDoesHarm(game) && ColumnsCanBeCleared(level), "it may run into a dead end");
    expect(level.Number() > TutorialLevels || CannotBeLost(level, game),
           "the tutorial can be lost");
    expect(level.Number() != MergeTutorial || MergeComesInTime(game), "the tutorial can stall");
    return faults;
}

}  // namespace velmoria
