// The start of a level, the frame step and the two ways a level ends.
#include "puzzle/model/SandGameSession.h"

#include <algorithm>
#include <utility>

#include "base/Seed.h"

namespace velmoria {
namespace {

// The geometry of a session without a view.
constexpr float AbsorbRange = SandConveyorBelt::CheckEndX - SandConveyorBelt::CheckStartX;
constexpr float BeltDepth = -1.4f;
constexpr float BeltHeight = 1.8f;
constexpr float DrainHeight = 1.3f;
constexpr float PictureBottom = 3;
constexpr float PictureHeight = 6;

// The warning needs fewer than two free slots: with five unlocked it is off at three used and on
// at four.
constexpr int NearFullSlots = 2;

}  // namespace

std::string_view ToString(SandGameState state) {
    switch (state) {
        case SandGameState::InGame: return "InGame";
        case SandGameState::Victory: return "Victory";
        case SandGameState::Revive: return "Revive";
        case SandGameState::Fail: return "Fail";
        case SandGameState::None: break;
    }
    return "None";
}

// Target and Belt share the random member, and Belt refers to the Config member rather than the
// argument, which may be a temporary. Both must therefore be declared before them.
SandGameSession::SandGameSession(const SandSimulationConfig& config, int seed)
    : random(SeedOrClock(seed)), Config(config), Target(random), Belt(Config, random) {
    Target.Removed.Subscribe([this](int count) { OnRemoved(count); });
}

// Level is set before Clear, which reads its slot count. Starting over while already InGame raises
// no StateChanged, but Changed is still raised.
void SandGameSession::Initialize(const SandLevelConfig& level, const PixelMapData& map) {
    Level = level;
    Clear();
    try {
        Level->Validate();
        Target.Initialize(*Level, map);
        BuildColumns();
    } catch (...) {
        // Half a level must not be played.
        Clear();
        // Only after Clear, which dereferences Level.
        Level.reset();
        SetState(SandGameState::None);
        throw;
    }
    SetState(SandGameState::InGame);
    Changed.Raise();
}

// Needs a Level. The lists here point into buckets_, so they must be emptied whenever it is; a new
// list of buckets belongs here too.
void SandGameSession::Clear() {
    Belt.Initialize();
    UnlockedSlots = Level->init;
    Columns.clear();
    queued.clear();
    Selected.clear();
    ImmediatelyRemoving.clear();
    Flying.clear();
    KeyMotions.clear();
    connections.clear();
    usedColorIds.clear();
    buckets_.clear();
    nextBucketId = KeyCount = pauseCount = 0;
    HasKeyElements = AbsorbPaused = false;
    ElapsedSeconds = totalTime = absorbTimer = 0;

    mergingBuckets.clear();
    mergedBucket = nullptr;
    mergeStage = MergeStage::None;

    refreshCandidates.clear();
    refreshDisplayColors.clear();
    RefreshAnimationTime = refreshRemaining = 0;

    Score = ComboCount = 0;
    CurrentScore = baseScore = Config.BaseScore;
    comboTimer = 0;
    comboLeaveTimer.reset();
}

// Animations, keys and locks advance in every running tick, but then just one of refresh, merge
// and play does. A merge that starts in this tick already holds back TickPlay, and with it the
// belt and the flights. The test on dt also turns away NaN.
void SandGameSession::Tick(float dt) {
    if (!Level || State != SandGameState::InGame || !(dt > 0) || IsPaused()) return;
    totalTime += dt;
    ElapsedSeconds += dt;
    Target.Board->Tick();
    TickBucketAnimations(dt);
    TickKeys(dt);
    CheckUnlockLocks();
    if (IsRefreshing()) {
        TickRefresh(dt);
        TickCombo(dt);
    } else if (IsMerging()) {
        TickMerge(dt);
        TickCombo(dt);
    } else {
        MergeAvailableTriples();
        if (!IsMerging()) TickPlay(dt);
    }
    Changed.Raise();
}

// Absorbing comes before the flights so that new grains already move in this tick. Victory is
// tested last, when landings have had their effect.
void SandGameSession::TickPlay(float dt) {
    FinishBucketsNeedingNothing();
    TickImmediateRemovals();
    absorbTimer += dt;
    if (!AbsorbPaused && absorbTimer >= Config.DetectionInterval) {
        // The excess is dropped, so a long frame gives one pass: with an interval of 0.1, a step
        // of 0.25 absorbs once. During PauseAbsorb the timer runs on, and a pass may follow at
        // once on resuming.
        absorbTimer = 0;
        CollectAbsorbTasks();
        CheckCannotAbsorb();
    }
    TickFlights(dt);
    Belt.Tick(dt);
    TickCombo(dt);
    CheckVictory();
}

void SandGameSession::Resume() {
    // Stops at zero, or a surplus Resume would cancel a later Pause.
    pauseCount = std::max(0, pauseCount - 1);
}

void SandGameSession::SetState(SandGameState state) {
    // State is already the new one when handlers run, and setting the same state again raises
    // nothing.
    if (std::exchange(State, state) != state) StateChanged.Raise(state);
}

bool SandGameSession::AcceptsInput() const {
    return State == SandGameState::InGame && !IsMerging() && !IsRefreshing();
}

// Brings the warning and belt speed into line with the slots in use, and may end the level. An
// empty board takes precedence: it gives Final even when the belt is full. While selectingGroup is
// set, nothing is updated.
void SandGameSession::OnSelectChanged() {
    if (selectingGroup) return;
    const int used = UsedSlots();
    const bool empty = IsEmpty();
    Belt.NearFullWarning = UnlockedSlots < used + NearFullSlots && !empty;
    if (empty) {
        Belt.SetSpeedState(BeltSpeedState::Final);
    } else {
        Belt.SetSpeedState(used == UnlockedSlots ? BeltSpeedState::Full : BeltSpeedState::Normal);
    }
    CheckVictory();
}

// Either a finished picture or an empty board is enough, but only once no bucket rides or drains
// and no grain is in the air.
void SandGameSession::CheckVictory() {
    const bool idle = Selected.empty() && ImmediatelyRemoving.empty() && Flying.empty();
    if (State == SandGameState::InGame && idle && (Progress() >= 1 || IsEmpty())) {
        SetState(SandGameState::Victory);
    }
}

// Offers a revive when no bucket on the belt can get sand and nothing can board. Flights and
// drains put off the verdict, since they may still change the outcome. Place on the belt does not
// matter, because the belt will carry a bucket round to its colour.
void SandGameSession::CheckCannotAbsorb() {
    if (Selected.empty() || !Flying.empty() || !ImmediatelyRemoving.empty()) return;
    const auto isAble = [this](const SandBucket* bucket) {
        // A moving bucket has not had its chance to absorb yet.
        if (bucket->InFlightSandCount > 0 || bucket->IsMoving()) return true;
        return bucket->RealDemand() > 0 &&
               Target.HasColorInBottomRows(bucket->ColorId, bucket->AbsorbRowOverride);
    };
    if (std::ranges::none_of(Selected, isAble) && !HasLegalSelection()) {
        SetState(SandGameState::Revive);
    }
}

int SandGameSession::UsedSlots() const {
    int used = 0;
    for (const SandBucket* bucket : Selected) used += bucket->SlotCost();
    return used;
}

bool SandGameSession::IsEmpty() const {
    // A column without entries counts as empty, as does one holding only nulls.
    return std::ranges::all_of(Columns, [](const BucketList& column) {
        return std::ranges::count(column, nullptr) == std::ssize(column);
    });
}

SandGameSession::BucketList SandGameSession::BoardBuckets() const {
    BucketList buckets;
    buckets.reserve(buckets_.size());
    for (const BucketList& column : Columns) {
        for (SandBucket* bucket : column) {
            // A huge bucket is met in four entries but listed once.
            if (!bucket || (bucket->IsHuge() && Contains(buckets, bucket))) continue;
            buckets.push_back(bucket);
        }
    }
    return buckets;
}

SandGameSession::BucketList SandGameSession::AllBuckets() const {
    BucketList buckets = BoardBuckets();
    buckets.insert(buckets.end(), Selected.begin(), Selected.end());
    buckets.insert(buckets.end(), ImmediatelyRemoving.begin(), ImmediatelyRemoving.end());
    return buckets;
}

bool SandGameSession::Contains(const BucketList& buckets, const SandBucket* bucket) {
    return std::ranges::find(buckets, bucket) != buckets.end();
}

float SandGameSession::SpacingX() const {
    // Two columns stand 4.8 apart and three 2.8; from four on the minimum of 2 applies.
    return std::max(2.0f, 8.8f - 2 * static_cast<float>(Columns.size()));
}

// The hook wins over a stored position, and that over the belt geometry, where a bucket without a
// track is put at x 0.
Vec3 SandGameSession::WorldPositionOf(const SandBucket& bucket) const {
    if (BucketWorldPosition) return BucketWorldPosition(bucket);
    if (bucket.HasImmediateWorldPosition) return bucket.ImmediateWorldPosition;
    return {bucket.Track ? bucket.Track->X : 0,
            bucket.IsImmediateRemoval ? DrainHeight : BeltHeight, BeltDepth};
}

Vec3 SandGameSession::WorldPositionOf(SandCell cell) const {
    if (CellToWorld) return CellToWorld(cell);
    const auto width = static_cast<float>(Target.Board->Width());
    const auto height = static_cast<float>(Target.Board->Height());
    const Vec2 at(cell.x, cell.y);
    // Row 0 is the top. In a picture 60 high, row 59 lies at height 3 and row 0 at 8.9; the half
    // centres a cell within its column.
    return {SandConveyorBelt::CheckStartX + (at.x + 0.5f) / width * AbsorbRange,
            (height - 1 - at.y) / height * PictureHeight + PictureBottom, BeltDepth};
}

int SandGameSession::BoardColumnOf(const SandBucket& bucket) const {
    if (GetBoardColumn) return GetBoardColumn(bucket);
    const float along = (bucket.X() - SandConveyorBelt::CheckStartX) / AbsorbRange;
    // With a width of 82, a bucket at 0.05 is 4.25 into the range of 8.2, which gives column 42.
    // The result is not clamped.
    return FloorToInt(along * static_cast<float>(Target.Board->Width()));
}

}  // namespace velmoria
