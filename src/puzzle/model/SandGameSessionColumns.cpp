// The columns of buckets: their pending queues, and how they close up when a bucket leaves.
#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "puzzle/model/SandGameSession.h"

namespace velmoria {
namespace {

using BucketList = SandGameSession::BucketList;

// Counts both the columns and the rows a huge bucket covers. RemoveHugeEntity and AdvanceHugeGates
// write out the two columns by hand, so this value cannot change alone.
constexpr int HugeSide = 2;
constexpr int MaxDrawsAfterHuge = 8;

// Behind the front row only Row changes, and the open and revealed flags stay as they were. In row
// 0 the bucket is revealed in any case, but opens only if it is unlocked and not frozen.
void ArriveInRow(SandBucket& bucket, int row) {
    bucket.Row = row;
    if (row != 0) return;
    bucket.IsOpen = !bucket.IsFrozen && bucket.IsUnlocked;
    bucket.IsRevealed = true;
}

bool IsHuge(const SandBucket* entry) {
    return entry && entry->IsHuge();
}

bool IsPlaceholder(const BucketList& column, int row) {
    return row < std::ssize(column) && !column[row];
}

// Closes up the buckets in front of a huge one, and pads behind them so that it keeps its row.
void HoldInPlace(BucketList& column, const SandBucket& huge) {
    const auto hugeEntry = std::ranges::find(column, &huge);
    // The old padding goes first, then as much is added as the huge bucket's row still needs. With
    // huge.Row 3, [A, B, C, H, H] loses A and becomes [B, C, H, H]; the gap is at 2, so one null
    // makes it [B, C, null, H, H].
    const auto gap = column.erase(std::remove(column.begin(), hugeEntry, nullptr), hugeEntry);
    column.insert(gap, std::max<std::ptrdiff_t>(0, huge.Row - (gap - column.begin())), nullptr);
}

}  // namespace

// The first row of the level becomes the front row. A cell that does not parse is skipped, so the
// buckets behind it in that column move up one row.
void SandGameSession::BuildColumns() {
    for (const std::vector<std::string>& row : Level->hezi) {
        for (std::size_t column = 0; column < row.size(); ++column) {
            if (auto bucket = SandBucket::Parse(row[column], *Level)) {
                Enqueue(Adopt(std::move(*bucket)), column);
            }
        }
    }
    Columns.resize(queued.size());
    // Must come before the shuffle and the reversal, because JoinHugeBucket finds queue entries by
    // each bucket's Row, which is true only while the queues are in the order Enqueue built.
    MergeHugeConfigurations();
    if (Level->hezi_random != 0) ShuffleLowerRows();
    // From here on the front of a queue is its back, where GenerateBucket takes the next bucket
    // with pop_back.
    for (BucketList& queue : queued) std::ranges::reverse(queue);
    for (int row = 0; row < Config.PrimaryRows; ++row) {
        for (int column = 0; column < std::ssize(Columns); ++column) {
            if (std::ssize(Columns[column]) <= row) GenerateBucket(column);
        }
    }
}

// Columns, queues and the belt keep plain pointers to the stored bucket, so buckets_ must not move
// its elements when it grows.
SandBucket& SandGameSession::Adopt(SandBucket bucket) {
    bucket.Id = ++nextBucketId;
    return buckets_.emplace_back(std::move(bucket));
}

void SandGameSession::Enqueue(SandBucket& bucket, std::size_t column) {
    if (column >= queued.size()) queued.resize(column + 1);
    bucket.Column = static_cast<int>(column);
    bucket.Row = static_cast<int>(queued[column].size());
    queued[column].push_back(&bucket);
    if (std::ranges::count(usedColorIds, bucket.ColorId) == 0) {
        usedColorIds.push_back(bucket.ColorId);
    }
    HasKeyElements = HasKeyElements || bucket.HasKey;
}

// Each huge type stands for one bucket, so a second square of the same type in a level makes the
// join throw. The groups are collected first, since joining overwrites queue entries.
void SandGameSession::MergeHugeConfigurations() {
    std::map<int, BucketList> groups;
    for (const BucketList& queue : queued) {
        for (SandBucket* bucket : queue) {
            if (bucket->IsHuge()) groups[bucket->Type].push_back(bucket);
        }
    }
    for (const auto& [type, members] : groups) JoinHugeBucket(members);
}

// The members come column by column, so the first of a square is its front left corner.
void SandGameSession::JoinHugeBucket(const BucketList& members) {
    SandBucket& huge = *members.front();
    const auto belongs = [&huge](const SandBucket* member) {
        return member->ColorId == huge.ColorId && member->Column < huge.Column + HugeSide &&
               member->Row >= huge.Row && member->Row < huge.Row + HugeSide;
    };
    // Every member has its own column and row, so four that lie within the square must fill it. No
    // lower column bound is needed, as the first member has the lowest column.
    if (members.size() != HugeSide * HugeSide || !std::ranges::all_of(members, belongs)) {
        throw std::logic_error(
            fmt::format("Invalid 2x2 huge bucket group in level {}: {}", Level->id, huge.Type));
    }
    std::int64_t grains = 0;
    for (const SandBucket* member : members) {
        grains += member->Quantity;
        // All four queue places now point to the first member, which carries the sum: 30, 30, 40
        // and 20 grains give 120. The sum is 64 bits wide so that the range check below sees an
        // overflow.
        queued[member->Column][member->Row] = &huge;
    }
    if (grains > std::numeric_limits<int>::max()) {
        throw std::out_of_range(
            fmt::format("Huge bucket {} in level {} needs too many grains.", huge.Type, Level->id));
    }
    huge.InitialQuantity = huge.ConfiguredQuantity = huge.Quantity = static_cast<int>(grains);
}

// Buckets change columns but keep their depth; the front row and types other than Default stay
// put. Row and Column are not updated here, because GenerateBucket sets both on arrival.
void SandGameSession::ShuffleLowerRows() {
    if (queued.size() < 2) return;
    const std::size_t rows = std::ranges::max_element(queued, {}, &BucketList::size)->size();
    for (std::size_t row = 1; row < rows; ++row) {
        std::vector<SandBucket**> places;
        BucketList plain;
        for (BucketList& queue : queued) {
            if (row >= queue.size() || queue[row]->Type != SandElementType::Default) continue;
            places.push_back(&queue[row]);
            plain.push_back(queue[row]);
        }
        random.Shuffle(plain);
        for (std::size_t i = 0; i < plain.size(); ++i) *places[i] = plain[i];
    }
}

void SandGameSession::GenerateBucket(int column) {
    if (queued[column].empty()) return;
    SandBucket& bucket = *queued[column].back();
    queued[column].pop_back();
    if (bucket.IsHuge()) return PlaceHugeBucket(bucket);

    ClampQuantityIfLastBucket(bucket);
    bucket.Column = column;
    bucket.MovementRemaining = SlideSeconds;
    ArriveInRow(bucket, static_cast<int>(Columns[column].size()));
    Columns[column].push_back(&bucket);
    if (bucket.IsConnection()) connections[bucket.Type].push_back(&bucket);
}

void SandGameSession::PlaceHugeBucket(SandBucket& huge) {
    for (BucketList& queue : queued) {
        while (!queue.empty() && queue.back() == &huge) queue.pop_back();
    }
    // A queue that lags behind its neighbour comes to its copies late, even after the bucket left.
    if (huge.IsRemoved || Contains(AllBuckets(), &huge)) return;

    const auto columns = std::span(Columns).subspan(huge.Column, HugeSide);
    // The deeper column decides the row, and the other is padded with nulls. With lengths 3 and 1
    // the huge bucket gets row 3, the second column gets two nulls, and both end 5 long.
    const std::size_t row = std::max(columns[0].size(), columns[1].size());
    ClampQuantityIfLastBucket(huge);
    huge.MovementRemaining = SlideSeconds;
    ArriveInRow(huge, static_cast<int>(row));
    for (BucketList& column : columns) {
        column.resize(row, nullptr);
        column.resize(row + HugeSide, &huge);
    }
}

// The last bucket of a colour grows to take whatever the others would leave in the picture.
void SandGameSession::ClampQuantityIfLastBucket(SandBucket& bucket) {
    const auto sharesColor = [&bucket](const SandBucket* other) {
        return other != &bucket && other->ColorId == bucket.ColorId;
    };
    // While another bucket of the colour is still queued, that one can make up the difference
    // later.
    if (AnyPending(sharesColor)) return;
    std::int64_t needed = Target.GetRemainingCount(bucket.ColorId);
    for (const SandBucket* other : AllBuckets()) {
        if (sharesColor(other)) needed -= other->RealDemand();
    }
    // Only ever raises the quantity. If 100 grains remain and the others still want 60, a bucket
    // of 30 becomes 40, while one of 50 stays at 50.
    if (bucket.Quantity < needed)
        bucket.InitialQuantity = bucket.Quantity = static_cast<int>(needed);
}

bool SandGameSession::AnyPending(const std::function<bool(const SandBucket*)>& matches) const {
    return std::ranges::any_of(queued, [&matches](const BucketList& queue) {
        return std::ranges::any_of(queue, matches);
    });
}

void SandGameSession::RemoveEntity(SandBucket& bucket) {
    if (bucket.IsHuge()) return RemoveHugeEntity(bucket);
    if (!IsOnBoard(bucket)) return;

    BucketList& column = Columns[bucket.Column];
    const auto hugeEntry = std::ranges::find_if(column, IsHuge);
    // Kept as a pointer because the erase below invalidates the iterator.
    const SandBucket* huge = hugeEntry != column.end() ? *hugeEntry : nullptr;
    std::erase(column, &bucket);
    if (huge && bucket.Row < huge->Row) HoldInPlace(column, *huge);
    UpdateColumnRows(bucket.Column, huge);
    // Runs before the next draw, so a frozen bucket that is only now arriving does not lose ice to
    // this removal.
    OnBoardEntityRemoved();
    GenerateBucket(bucket.Column);
    AdvanceHugeGates();
    CheckUnlockLocks();
}

// The caller must know that the bucket is on the board, as this is not checked here.
void SandGameSession::RemoveHugeEntity(SandBucket& huge) {
    const int columns[] = {huge.Column, huge.Column + 1};
    for (const int column : columns) {
        std::erase(Columns[column], nullptr);
        std::erase(Columns[column], &huge);
        UpdateColumnRows(column, nullptr);
    }
    OnBoardEntityRemoved();
    // Both are measured first, as a draw into one column can place a huge bucket in both.
    const std::size_t targets[] = {Columns[columns[0]].size() + HugeSide,
                                   Columns[columns[1]].size() + HugeSide};
    for (int side = 0; side < HugeSide; ++side) RefillColumn(columns[side], targets[side]);
    AdvanceHugeGates();
    CheckUnlockLocks();
}

void SandGameSession::RefillColumn(int column, std::size_t length) {
    for (int draw = 0; draw < MaxDrawsAfterHuge && Columns[column].size() < length; ++draw) {
        const std::size_t before = Columns[column].size();
        GenerateBucket(column);
        // Nothing is added when the queue is empty, or when the draw was a leftover copy of a huge
        // bucket placed earlier.
        if (Columns[column].size() == before) return;
    }
}

void SandGameSession::UpdateColumnRows(int column, const SandBucket* fixedHuge) {
    const BucketList& entries = Columns[column];
    for (int row = 0; row < std::ssize(entries); ++row) {
        SandBucket* bucket = entries[row];
        // A huge bucket fills two entries in a row; without the last test the second would
        // overwrite its Row with one too many.
        if (!bucket || bucket == fixedHuge || (row > 0 && entries[row - 1] == bucket)) continue;
        if (bucket->Row != row) bucket->MovementRemaining = SlideSeconds;
        ArriveInRow(*bucket, row);
    }
}

void SandGameSession::AdvanceHugeGates() {
    for (SandBucket* huge : BoardBuckets()) {
        if (!huge->IsHuge()) continue;
        const int left = huge->Column;
        // Moves one row per pass, and only if both columns have a placeholder there. With [A,
        // null, H, H] and [null, null, H, H] it goes from row 2 to row 1, then A stops it.
        while (huge->Row > 0 && IsPlaceholder(Columns[left], huge->Row - 1) &&
               IsPlaceholder(Columns[left + 1], huge->Row - 1)) {
            --huge->Row;
            huge->MovementRemaining = SlideSeconds;
            huge->IsOpen = huge->Row == 0;
            for (const int column : {left, left + 1}) {
                Columns[column].erase(Columns[column].begin() + huge->Row);
                UpdateColumnRows(column, huge);
            }
        }
    }
}

bool SandGameSession::HugeFootprintReady(const SandBucket& huge) const {
    if (huge.Row != 0) return false;
    return std::ranges::all_of(
        std::span(Columns).subspan(huge.Column, HugeSide), [&huge](const BucketList& column) {
            return column.size() >= HugeSide && column[0] == &huge && column[1] == &huge;
        });
}

bool SandGameSession::IsOnBoard(const SandBucket& bucket) const {
    // The range test covers merged buckets, whose Column is -1. Column is not reset when a bucket
    // leaves, so the column itself has to be searched.
    return bucket.Column >= 0 && bucket.Column < std::ssize(Columns) &&
           Contains(Columns[bucket.Column], &bucket);
}

}  // namespace velmoria
