#include "levels/players/CarefulPlayer.h"

#include <algorithm>
#include <bitset>
#include <limits>
#include <utility>

#include "levels/players/BeltForecast.h"
#include "puzzle/model/SandGameSession.h"

namespace velmoria {
namespace {

using BucketList = SandGameSession::BucketList;
using BucketSet = std::bitset<128>;  // by index into the session's BoardBuckets

constexpr int TapsAhead = 4;
constexpr float JamCost = 200;
// For each row by which a tap runs ahead of the most neglected column, whose turn will come.
constexpr float LeadCost = 2;
// While the belt is still at work, a tap is made only if it is likely to leave this many slots.
constexpr int SpareSlots = 2;

// One tap: a bucket, or a whole connection group.
struct Move {
    BucketList buckets;
    BucketSet own;
    BucketSet inFront;
    int slots = 0;
    float rowsAhead = 0;
};

// The game as it is expected to stand after some taps.
struct Position {
    BeltForecast belt;
    BucketSet sent;
    int keys = 0;
};

void AddToMove(Move& move, SandBucket& bucket, const SandGameSession& game,
               const BucketList& board) {
    const auto index = [&board](const SandBucket* entry) {
        return std::ranges::find(board, entry) - board.begin();
    };
    move.buckets.push_back(&bucket);
    move.slots += bucket.SlotCost();
    move.own.set(index(&bucket));
    for (int side = 0; side < bucket.SlotCost() && !bucket.IsFly(); ++side) {
        for (const SandBucket* entry : game.Columns[bucket.Column + side]) {
            if (entry == &bucket) break;
            if (entry) move.inFront.set(index(entry));
        }
    }
    move.inFront &= ~move.own;
}

std::vector<Move> VisibleMoves(const SandGameSession& game) {
    const BucketList board = game.BoardBuckets();
    std::vector<Move> moves;
    for (SandBucket* bucket : board) {
        if (!bucket->IsRevealed || bucket->Row >= RowsInSight) continue;
        const auto group = std::ranges::find_if(moves, [bucket](const Move& move) {
            return bucket->IsConnection() && move.buckets.front()->Type == bucket->Type;
        });
        AddToMove(group != moves.end() ? *group : moves.emplace_back(), *bucket, game, board);
    }
    std::erase_if(moves, [](const Move& move) {
        return move.buckets.front()->IsConnection() && move.buckets.size() < 2;
    });
    // Ids are given row by row.
    const int oldest = std::ranges::min(board, {}, &SandBucket::Id)->Id;
    for (Move& move : moves) {
        move.rowsAhead = static_cast<float>(move.buckets.front()->Id - oldest) /
                         static_cast<float>(game.Columns.size());
    }
    return moves;
}

bool BeltIsIdle(const SandGameSession& game) {
    return game.Flying.empty() && std::ranges::none_of(game.Selected, [&game](SandBucket* bucket) {
               return bucket->RealDemand() > 0 &&
                      game.Target.HasColorInBottomRows(bucket->ColorId, bucket->AbsorbRowOverride);
           });
}

Position CurrentPosition(const SandGameSession& game, bool idle) {
    Position position{.belt = BeltForecast(game.Target)};
    for (const SandBucket* bucket : game.Selected) position.belt.Board(*bucket);
    if (!idle) position.belt.Settle();
    for (const SandKeyMotion& key : game.KeyMotions) position.keys += key.TargetLock ? 0 : 1;
    return position;
}

Position After(Position position, const Move& move) {
    for (const SandBucket* bucket : move.buckets) {
        position.belt.Board(*bucket);
        if (bucket->HasKey) ++position.keys;
        if (bucket->AwaitsKey()) --position.keys;
    }
    position.sent |= move.own;
    position.belt.Settle();
    return position;
}

// Finds the taps that keep the belt least crowded.
class Search {
public:
    struct Choice {
        const Move* move = nullptr;
        float cost = 0;
    };

    explicit Search(const SandGameSession& game)
        : moves_(VisibleMoves(game)), capacity_(game.UnlockedSlots) {}

    // The best first move that costs less than `limit`, if there is one.
    Choice Best(const Position& position, int taps, float limit) const {
        Choice best{.cost = limit};
        bool anyMove = false;
        for (const Move& move : moves_) {
            if (!IsOpen(move, position)) continue;
            anyMove = true;
            const Position next = After(position, move);
            float cost = Crowding(next) + LeadCost * move.rowsAhead;
            if (cost < best.cost && taps > 1) {
                cost += Best(next, taps - 1, best.cost - cost).cost;
            }
            if (cost < best.cost * (1 - Tolerance)) best = {&move, cost};
        }
        // With nothing in sight to tap, the belt stays as it is.
        if (!anyMove) best.cost = (Crowding(position) + 1) * static_cast<float>(taps);
        return best;
    }

private:
    // Keeps rounding from passing off a line that was cut short at the limit as a better one.
    static constexpr float Tolerance = 1e-4f;

    bool IsOpen(const Move& move, const Position& position) const {
        const SandBucket& bucket = *move.buckets.front();
        return (move.own & position.sent).none() && (move.inFront & ~position.sent).none() &&
               position.belt.UsedSlots() + move.slots <= capacity_ &&
               (!bucket.IsFrozen ||
                std::cmp_less_equal(bucket.IceRemaining, position.sent.count())) &&
               (!bucket.AwaitsKey() || position.keys > 0);
    }

    float Crowding(const Position& position) const {
        const float burden = position.belt.Burden();
        return burden * burden + (position.belt.UsedSlots() >= capacity_ ? JamCost : 0);
    }

    std::vector<Move> moves_;
    int capacity_;
};

}  // namespace

SandBucket* ChooseCarefulTap(const SandGameSession& game) {
    if (game.State != SandGameState::InGame || game.IsMerging() || game.IsRefreshing())
        return nullptr;
    const bool idle = BeltIsIdle(game) || game.AbsorbPaused;
    // The last slot is for when there is no other way on.
    const int freeSlots = game.UnlockedSlots - game.UsedSlots() - (idle ? 0 : 1);
    if (freeSlots <= 0 || game.IsEmpty()) return nullptr;

    const Search search(game);
    const Position now = CurrentPosition(game, idle);
    const Move* move = search.Best(now, TapsAhead, std::numeric_limits<float>::max()).move;
    if (!move || move->slots > freeSlots) return nullptr;
    if (!idle && After(now, *move).belt.UsedSlots() + SpareSlots > game.UnlockedSlots)
        return nullptr;
    const auto tappable = std::ranges::find_if(move->buckets, &SandBucket::CanInteract);
    return tappable != move->buckets.end() ? *tappable : nullptr;
}

}  // namespace velmoria
