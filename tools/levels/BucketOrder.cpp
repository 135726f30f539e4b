#include "levels/BucketOrder.h"

#include <algorithm>
#include <map>

#include "base/Math.h"
#include "puzzle/model/SandTargetController.h"

namespace velmoria {
namespace {

constexpr int SizeStep = 5;  // sizes are round numbers, but for the last bucket of each colour
constexpr int SmallestSize = 10;
// A bucket is cut short rather than stay on the belt while this many others fill up.
constexpr float LongestStay = 6;
// The share of a bucket's sand that has come down by the time the bucket is due.
constexpr float DueShare = 0.3f;
// With no more colours than this, the belt always has room for them all.
constexpr std::size_t FewColors = 3;

// For each colour, when its pixels come down: after how many pixels of any colour.
using Arrivals = std::map<int, std::vector<int>>;

// Takes the picture's bottom row away, grain by grain, until nothing is left.
Arrivals PlayForward(const PlayableLevel& level, Random& random) {
    SandTargetController picture(random);
    picture.Initialize(level.row, level.picture);
    SandBoard& board = *picture.Board;
    const int grainsPerPixel = level.row.CheckTimes() * level.row.CheckTimes();
    const int bottom = board.Height() - 1;
    std::map<int, int> grains;
    Arrivals arrivals;
    for (int taken = 0; taken < picture.TotalCount;) {
        for (int x = 0; x < board.Width(); ++x) {
            const int color = board.GetFlag(x, bottom);
            if (color < 0 || random.Next(4) != 0) continue;
            if (grains[color]++ % grainsPerPixel == 0)
                arrivals[color].push_back(taken / grainsPerPixel);
            board.ClearPixel(x, bottom);
            ++taken;
        }
        board.DirectExecute(board.Width() / 4);
    }
    return arrivals;
}

// The size of the next bucket for the pixels that are still to arrive.
int NextSize(std::span<const int> arrivals, float usualSize, Random& random) {
    const int deadline = arrivals.front() + RoundToInt(LongestStay * usualSize);
    const auto inTime =
        static_cast<float>(std::ranges::lower_bound(arrivals, deadline) - arrivals.begin());
    const float wanted = std::min(inTime, usualSize * random.Range(0.9f, 1.4f));
    const int size = std::max(SmallestSize, RoundToInt(wanted / SizeStep) * SizeStep);
    const int left = static_cast<int>(arrivals.size());
    return left - size < SmallestSize ? left : size;
}

// A colour's last bucket has to wait for its very last grain. Were it a large one that is needed
// early, such buckets would jam the belt just before the end, for no fault of the player's.
int TailSize(int pixels) {
    return pixels < 2 * SmallestSize ? pixels : SmallestSize + pixels % SizeStep;
}

// Cuts all the sand of the first bucket's colour into `count` buckets, which come first.
void OpenWithOneColor(std::vector<PlannedBucket>& order, int count) {
    const int color = order.front().color;
    int pixels = 0;
    for (const PlannedBucket& bucket : order) pixels += bucket.color == color ? bucket.pixels : 0;
    std::erase_if(order, [color](const PlannedBucket& bucket) { return bucket.color == color; });
    for (int i = 0; i < count; ++i) {
        order.insert(order.begin(), {.color = color, .pixels = (pixels + i) / count});
    }
}

}  // namespace

std::vector<PlannedBucket> FindBucketOrder(const PlayableLevel& level, const Recipe& recipe,
                                           Random& random) {
    const Arrivals arrivals = PlayForward(level, random);
    std::size_t pixels = 0;
    for (const auto& [color, times] : arrivals) pixels += times.size();
    const float usualSize = static_cast<float>(pixels) / static_cast<float>(recipe.buckets);

    std::vector<PlannedBucket> order;
    for (const auto& [color, times] : arrivals) {
        std::span<const int> left = times;
        if (arrivals.size() > FewColors) {
            const int tail = TailSize(static_cast<int>(times.size()));
            order.push_back({.color = color, .pixels = tail, .turn = times.back()});
            left = left.first(left.size() - tail);
        }
        while (!left.empty()) {
            const int size = NextSize(left, usualSize, random);
            const int due = left[Truncate(DueShare * static_cast<float>(size))];
            order.push_back({.color = color, .pixels = size, .turn = due});
            left = left.subspan(size);
        }
    }
    std::ranges::stable_sort(order, {}, &PlannedBucket::turn);
    if (recipe.opening > 1) OpenWithOneColor(order, recipe.opening);
    for (int turn = 0; PlannedBucket & bucket : order) bucket.turn = turn++;
    return order;
}

}  // namespace velmoria
