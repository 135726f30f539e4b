/*
 * Deals a planned order of buckets into columns, then turns some into special kinds and writes
 * every cell as text. The constructor jumbles the order, reverses it so that the next bucket can
 * be popped from the back, and deals. AddSpecials works on the finished columns, and Cells is
 * meant to come after it. The special kinds are placed through one search that considers plain
 * buckets only, so a kind placed early takes room from the later ones. The recipe and the random
 * generator are held by reference and must outlive the layout.
 */
#include "levels/BucketLayout.h"

#include <algorithm>
#include <map>
#include <span>

#include <fmt/format.h>

#include "puzzle/model/SandBucket.h"

namespace velmoria {
namespace {

namespace Kind = SandElementType;

// At the greatest disorder.
constexpr float LongestRun = 7;
constexpr float FurthestJump = 12;

// Each column is filled to this depth before the huge bucket is dealt, so that its two halves
// start level.
constexpr int HugeRow = 1;
constexpr std::size_t HugeLookAhead = 8;
constexpr int FrozenRows = 4;  // ice stands among the first rows, where it sees every tap
constexpr int MaxLayers = 15;

// Lets buckets jump the queue, but for the first: a level opens with a tap that takes sand.
void Jumble(std::vector<PlannedBucket>& order, float reach, Random& random) {
    // Indexed by turn, not by position, so a lookup stays right while the sort moves buckets. This
    // needs the incoming turns to be 0, 1, 2 and so on, in order. With a reach of 12, turn 3 may
    // draw 10 and get key 13, which puts it behind turn 5 with a draw of 2 and key 7.
    std::vector<float> keys;
    for (const PlannedBucket& bucket : order) {
        keys.push_back(bucket.turn == 0 ? -1
                                        : static_cast<float>(bucket.turn) + random.Range(0, reach));
    }
    std::ranges::stable_sort(order, {}, [&keys](const PlannedBucket& b) { return keys[b.turn]; });
}

// Layers are set only together with a special type, so a third field is always the type. A plain
// bucket of colour 3 with 20 pixels is just "3_20".
std::string CellText(const PlannedBucket& bucket) {
    std::string text = fmt::format("{}_{}", bucket.color, bucket.pixels);
    if (bucket.type != Kind::Default) text += fmt::format("_{}", bucket.type);
    if (bucket.layers > 0) text += fmt::format("_{}", bucket.layers);
    return text;
}

}  // namespace

BucketLayout::BucketLayout(std::vector<PlannedBucket> order, const Recipe& recipe, float disorder,
                           Random& random)
    : recipe_(recipe), random_(random), columns_(recipe.columns) {
    Jumble(order, disorder * FurthestJump, random);
    std::ranges::reverse(order);
    Deal(std::move(order), disorder);
}

// Takes the buckets from the back of `rest`, each run going to the shortest column.
void BucketLayout::Deal(std::vector<PlannedBucket> rest, float disorder) {
    // A huge bucket takes two buckets out and puts four quarters back, which makes two cells more.
    const std::size_t cells = rest.size() + 2 * recipe_.huge;
    const auto dealRun = [&](std::vector<PlannedBucket>& column, int length) {
        for (; length > 0 && !rest.empty(); --length) {
            column.push_back(rest.back());
            rest.pop_back();
        }
    };
    // The prompt counts columns from 1, and that column gets the very first bucket. Zero or a
    // number past the last column leaves the bucket to the usual deal.
    if (recipe_.prompt > 0 && recipe_.prompt <= recipe_.columns)
        dealRun(columns_[recipe_.prompt - 1], 1);
    if (recipe_.huge > 0) {
        for (auto& column : columns_) dealRun(column, HugeRow - static_cast<int>(column.size()));
        DealHuge(rest);
    }
    // Rounded up: 22 cells in 4 columns need 6 rows.
    const int rows = static_cast<int>(cells + columns_.size() - 1) / recipe_.columns;
    while (!rest.empty()) {
        std::vector<PlannedBucket>& column = ShortestColumn();
        const int run = 1 + RoundToInt(disorder * LongestRun * random_.NextFloat());
        // A run stops at the common depth, so a run of 5 into a column holding 4 of 6 rows is cut
        // to 2. The lower bound of 1 makes each pass deal something, or the loop would not end.
        dealRun(column, std::clamp(rows - static_cast<int>(column.size()), 1, run));
    }
}

std::vector<PlannedBucket>& BucketLayout::ShortestColumn() {
    // The tutorial walks from left to right; elsewhere no column is favoured.
    const int first = recipe_.opening > 0 ? 0 : random_.Next(recipe_.columns);
    std::vector<PlannedBucket>* shortest = &columns_[first];
    for (int step = 1; step < recipe_.columns; ++step) {
        std::vector<PlannedBucket>& column = columns_[(first + step) % recipe_.columns];
        // Strictly shorter, so among equal columns the first one scanned wins.
        if (column.size() < shortest->size()) shortest = &column;
    }
    return *shortest;
}

// Two buckets of the colour that is soonest to be plentiful become one, so that it fills up
// quickly.
void BucketLayout::DealHuge(std::vector<PlannedBucket>& rest) {
    std::map<int, int> soon;
    // The back of `rest` is dealt next, so its last eight buckets are the soonest. They only
    // choose the colour; the second bucket merged below may lie further off.
    for (const PlannedBucket& bucket : std::span(rest).last(std::min(rest.size(), HugeLookAhead))) {
        soon[bucket.color] += bucket.pixels;
    }
    PlannedBucket huge{
        .color = std::ranges::max_element(soon, {}, &std::pair<const int, int>::second)->first};
    for (int part = 0; part < 2; ++part) {
        const auto next =
            std::ranges::find(rest.rbegin(), rest.rend(), huge.color, &PlannedBucket::color);
        if (next == rest.rend()) break;
        huge.pixels += next->pixels;
        // A reverse iterator's base lies one past its element, hence the step before taking it.
        rest.erase(std::next(next).base());
    }
    // Leaves room for the right half, and so needs at least two columns.
    const int left = random_.Next(recipe_.columns - 1);
    for (int quarter = 0; quarter < 4; ++quarter) {
        // Quarters alternate left and right, filling two rows of two. Adding the quarter before
        // dividing loses no pixel: 42 splits into 10, 10, 11 and 11.
        columns_[left + quarter % 2].push_back(
            {.color = huge.color, .pixels = (huge.pixels + quarter) / 4, .type = Kind::FirstHuge});
    }
}

// Stops at the first bucket that finds no place and keeps those already placed, so after false the
// layout holds only part of the recipe's specials.
bool BucketLayout::AddSpecials() {
    // Each kind is spread over the level, and its first bucket is in sight from the start.
    const auto spread = [](int count, int firstRow, int endRow, const auto& add) {
        for (int i = 0; i < count; ++i) {
            // Two links over rows 1 to 8 aim at rows 1 and 5. A count of zero skips the loop, and
            // with it the division.
            if (!add(firstRow + i * (endRow - firstRow) / count, i)) return false;
        }
        return true;
    };
    const int rows = Rows();
    const int lockColumn = random_.Next(recipe_.columns);
    // With ice about, boxes start one row later, so the first of each do not aim at the same row.
    const int firstBoxRow = recipe_.ice > 0 ? 1 : 0;
    return spread(recipe_.fly, 1, rows - 2, [&](int row, int) { return AddFly(row); }) &&
           spread(recipe_.links, 1, rows,
                  [&](int row, int i) { return AddLink(row, Kind::FirstConnection + i); }) &&
           spread(recipe_.locks, 2, rows, [&](int row, int) { return AddLock(row, lockColumn); }) &&
           spread(recipe_.ice, 0, FrozenRows,
                  [&](int row, int) { return AddFrozen(row, Kind::Ice); }) &&
           spread(recipe_.box, firstBoxRow, FrozenRows,
                  [&](int row, int) { return AddFrozen(row, Kind::Box); }) &&
           spread(recipe_.question, 1, rows, [&](int row, int) { return AddQuestion(row); });
}

// It changes places with the bucket behind it, so that its wings are of use.
bool BucketLayout::AddFly(int row) {
    const auto place = FindPlain([&](Place at) -> std::optional<int> {
        if (at.row == 0 || !IsPlain({at.column, at.row + 1})) return std::nullopt;
        return std::abs(at.row - row);
    });
    if (!place) return false;
    At(*place).type = Kind::Fly;
    // Whole buckets change places, type included, so the fly ends up one row behind the place that
    // was found.
    std::swap(At(*place), At({place->column, place->row + 1}));
    return true;
}

// Two neighbours of one row that are needed at about the same time.
bool BucketLayout::AddLink(int row, int type) {
    const auto place = FindPlain([&](Place at) -> std::optional<int> {
        const Place right{at.column + 1, at.row};
        if (at.row == 0 || !IsPlain(right)) return std::nullopt;
        // One row off weighs as much as four turns apart: a pair in the wanted row with a gap of 9
        // loses to a pair one row away with a gap of 2, which scores 6.
        return 4 * std::abs(at.row - row) + std::abs(At(at).turn - At(right).turn);
    });
    if (place) At(*place).type = At({place->column + 1, place->row}).type = type;
    return place.has_value();
}

// Its key stands in another column, and is needed shortly before it.
bool BucketLayout::AddLock(int row, int column) {
    const auto lock = FindPlain([&](Place at) -> std::optional<int> {
        if (at.column != column || at.row == 0) return std::nullopt;
        return std::abs(at.row - row);
    });
    if (!lock) return false;
    const auto key = FindPlain([&](Place at) -> std::optional<int> {
        if (at.column == column || At(at).turn >= At(*lock).turn) return std::nullopt;
        // Only a key deeper than its lock pays for rows. One needed 3 turns earlier but standing
        // two rows deeper scores 11, and loses to one 10 turns earlier in the lock's row.
        return At(*lock).turn - At(at).turn + 4 * std::max(0, at.row - lock->row);
    });
    if (!key) return false;
    // Types are set only once both places are known, so a failed search leaves no lock without a
    // key.
    At(*lock).type = Kind::Lock;
    At(*key).type = Kind::Key;
    return true;
}

// Of the buckets in its row it is the last to be needed, and it thaws just in time.
bool BucketLayout::AddFrozen(int row, int type) {
    const auto place = FindPlain([&](Place at) -> std::optional<int> {
        if (at.row >= FrozenRows || At(at).turn < at.row + 2) return std::nullopt;
        // The bonus for a late turn stops at 14, below the 15 that one row costs, so the nearest
        // row wins first and the latest turn decides within it.
        return MaxLayers * std::abs(at.row - row) - std::min(At(at).turn, MaxLayers - 1);
    });
    if (!place) return false;
    At(*place).type = type;
    // Never more layers than buckets planned before it: turn 6 gets 6 layers, while turn 20 gets
    // from 12 to 15.
    At(*place).layers = std::min(At(*place).turn, MaxLayers - random_.Next(4));
    return true;
}

bool BucketLayout::AddQuestion(int row) {
    const auto place = FindPlain([row](Place at) -> std::optional<int> {
        if (at.row == 0) return std::nullopt;
        return std::abs(at.row - row);
    });
    if (place) At(*place).type = Kind::QuestionMark;
    return place.has_value();
}

// The lowest score wins. Only plain places reach the callback, so it may read the bucket there
// without checking.
std::optional<BucketLayout::Place> BucketLayout::FindPlain(const Unfitness& unfitness) {
    std::vector<std::pair<int, Place>> places;
    for (int column = 0; column < recipe_.columns; ++column) {
        for (int row = 0; row < std::ssize(columns_[column]); ++row) {
            if (!IsPlain({column, row})) continue;
            if (const auto score = unfitness({column, row}))
                places.push_back({*score, {column, row}});
        }
    }
    if (places.empty()) return std::nullopt;
    // The minimum search returns the first of equals, so shuffling beforehand is what breaks ties
    // at random.
    random_.Shuffle(places);
    return std::ranges::min_element(places, {}, &std::pair<int, Place>::first)->second;
}

// False past the last column or the end of a column, so callers can ask about the neighbour to the
// right or behind. Neither index may be negative.
bool BucketLayout::IsPlain(Place place) const {
    return place.column < recipe_.columns && place.row < std::ssize(columns_[place.column]) &&
           columns_[place.column][place.row].type == Kind::Default;
}

int BucketLayout::Rows() const {
    std::size_t rows = 0;
    for (const auto& column : columns_) rows = std::max(rows, column.size());
    return static_cast<int>(rows);
}

// Turns columns into rows. Every row has a cell for each column, and those below the end of a
// shorter column stay empty strings.
std::vector<std::vector<std::string>> BucketLayout::Cells() const {
    std::vector cells(Rows(), std::vector<std::string>(columns_.size()));
    for (std::size_t column = 0; column < columns_.size(); ++column) {
        for (std::size_t row = 0; row < columns_[column].size(); ++row) {
            cells[row][column] = CellText(columns_[column][row]);
        }
    }
    return cells;
}

}  // namespace velmoria
