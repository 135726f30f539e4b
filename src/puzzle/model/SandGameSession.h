// The rules of one level. Time enters through Tick and geometry through four optional hooks, so
// a level can be played without a window by calling Initialize, Select and Tick alone.
//
// The session owns every bucket, finished ones too: a SandBucket* holds until the next Initialize.
// Events are raised inside the call that causes them, and a handler may call back in.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "base/Event.h"
#include "base/Math.h"
#include "base/Random.h"
#include "puzzle/data/SandSimulationConfig.h"
#include "puzzle/model/FlyingSand.h"
#include "puzzle/model/SandBucket.h"
#include "puzzle/model/SandConveyorBelt.h"
#include "puzzle/model/SandKeyMotion.h"
#include "puzzle/model/SandTargetController.h"

namespace velmoria {

enum class SandGameState { None, InGame, Victory, Revive, Fail };

std::string_view ToString(SandGameState state);

class SandGameSession {
    Random random;  ///< first, as the picture and the belt share it

public:
    using BucketList = std::vector<SandBucket*>;

    static constexpr int MaxFlights = 200;
    static constexpr float SlideSeconds = 0.25f;  ///< a move on the board or along the belt
    static constexpr float BoardingSeconds = 0.35f;
    static constexpr float ThawSeconds = 0.5f;
    static constexpr float DefaultLockSeconds = 0.5f;
    static constexpr float SpacingZ = 2.2f;

    /// A negative seed is taken from the clock.
    explicit SandGameSession(const SandSimulationConfig& config = {}, int seed = -1);
    SandGameSession(const SandGameSession&) = delete;
    SandGameSession& operator=(const SandGameSession&) = delete;

    /// Throws an error that names the fault when the level cannot be played; the state is then
    /// None.
    void Initialize(const SandLevelConfig& level, const PixelMapData& map);
    void Tick(float dt);

    /// Each Pause needs its own Resume.
    void Pause() { ++pauseCount; }
    void Resume();
    void PauseAbsorb() { AbsorbPaused = true; }
    void ResumeAbsorb() { AbsorbPaused = false; }
    void SetState(SandGameState state);
    void Fail() { SetState(SandGameState::Fail); }

    /// Sends a bucket, or its whole connection group, from the board to the belt.
    bool Select(SandBucket* bucket);
    /// Whether something can board, now or as soon as the board has come to rest.
    bool HasLegalSelection() const;
    /// The group of a connection bucket in the order it would board; empty when it cannot.
    BucketList GetConnectionPlan(int groupNumber) const;
    bool HugeFootprintReady(const SandBucket& huge) const;

    bool CanUseRemove() const;
    bool CanUseMagnet() const;
    bool CanUseRefresh() const;
    /// Whether the prop takes this bucket, at a time when it can be used.
    bool IsRemoveTarget(const SandBucket& bucket) const;
    bool IsMagnetTarget(const SandBucket& bucket) const;
    bool UseRemove(SandBucket* bucket);
    bool UseMagnet(SandBucket* bucket);
    bool UseRefresh();
    bool UnlockSlot();
    void Revive();
    void ForceAllFlyingSandToBuckets();

    int UsedSlots() const;
    float Progress() const { return Target.Progress(); }
    bool IsEmpty() const;  ///< no bucket stands on the board
    BucketList BoardBuckets() const;
    BucketList AllBuckets() const;  ///< the board's, then the belt's, then the draining ones
    /// The buckets still to enter a column; the last comes next.
    std::span<SandBucket* const> PendingColumn(int column) const { return queued.at(column); }
    float SpacingX() const;

    bool IsPaused() const { return pauseCount > 0; }
    bool IsMerging() const { return mergeStage != MergeStage::None; }
    bool IsRefreshing() const { return refreshRemaining > 0; }
    /// The three that are merging, rearmost first.
    std::span<SandBucket* const> MergingBuckets() const { return mergingBuckets; }
    float MergeAnimationProgress() const;
    /// Its flicker colour while the refresh prop runs, else its own.
    int GetDisplayedColor(const SandBucket& bucket) const;

    /// Where a bucket is: what the hook says, or the built-in geometry without it.
    Vec3 WorldPositionOf(const SandBucket& bucket) const;

    std::optional<SandLevelConfig> Level;
    SandSimulationConfig Config;
    SandTargetController Target;
    SandConveyorBelt Belt;
    /// The board by column, then row. A huge bucket stands in four entries, and the places it keeps
    /// clear in front of itself are null.
    std::vector<BucketList> Columns;
    BucketList Selected;             ///< on the belt, in boarding order
    BucketList ImmediatelyRemoving;  ///< draining
    std::vector<FlyingSand> Flying;
    std::vector<SandKeyMotion> KeyMotions;
    int UnlockedSlots = 0;
    int KeyCount = 0;
    int Score = 0;
    int ComboCount = 0;
    int CurrentScore = 0;
    float ElapsedSeconds = 0;
    SandGameState State = SandGameState::None;
    bool HasKeyElements = false;
    bool AbsorbPaused = false;
    float RefreshAnimationTime = 0;

    std::function<int(const SandBucket&)> GetBoardColumn;  ///< the picture column under it
    std::function<Vec3(SandCell)> CellToWorld;
    std::function<Vec3(const SandBucket&)> BucketWorldPosition;
    std::function<float(const SandBucket&)> GetLockAnimationDuration;

    Event<> Changed;
    Event<SandGameState> StateChanged;
    Event<SandBucket&> SelectedBucket;
    Event<SandBucket&> BucketFilled;
    /// The three in belt order, then the bucket they became.
    Event<SandBucket&, SandBucket&, SandBucket&, SandBucket&> ThreeMerged;
    /// The cells the grains came from and their speed; raised before they count as in flight.
    Event<SandBucket&, std::span<const SandCell>, float> SandDispatched;
    Event<> RefreshStarted;

private:
    using TrackList = std::vector<SandTrack*>;

    enum class MergeStage { None, Gathering, Settling };

    // SandGameSession.cpp
    static bool Contains(const BucketList& buckets, const SandBucket* bucket);
    void Clear();
    void TickPlay(float dt);
    void OnSelectChanged();
    void CheckVictory();
    void CheckCannotAbsorb();
    bool AcceptsInput() const;
    Vec3 WorldPositionOf(SandCell cell) const;
    int BoardColumnOf(const SandBucket& bucket) const;

    // SandGameSessionColumns.cpp
    void BuildColumns();
    SandBucket& Adopt(SandBucket bucket);
    void Enqueue(SandBucket& bucket, std::size_t column);
    void MergeHugeConfigurations();
    void JoinHugeBucket(const BucketList& members);
    void ShuffleLowerRows();
    void GenerateBucket(int column);
    void PlaceHugeBucket(SandBucket& huge);
    void ClampQuantityIfLastBucket(SandBucket& bucket);
    bool AnyPending(const std::function<bool(const SandBucket*)>& matches) const;
    void RemoveEntity(SandBucket& bucket);
    void RemoveHugeEntity(SandBucket& huge);
    void RefillColumn(int column, std::size_t length);
    void UpdateColumnRows(int column, const SandBucket* fixedHuge);
    void AdvanceHugeGates();
    bool IsOnBoard(const SandBucket& bucket) const;

    // SandGameSessionSpecials.cpp
    void TickBucketAnimations(float dt);
    void OnBoardEntityRemoved();
    void TakeKey(SandBucket& bucket);
    void TickKeys(float dt);
    void CheckUnlockLocks();
    bool KeyIsComingToLock() const;

    // SandGameSessionSelection.cpp
    bool SelectSingle(SandBucket& bucket);
    bool SelectHuge(SandBucket& huge);
    bool SelectConnection(const SandBucket& clicked);
    void SelectToTrack(SandBucket& bucket, SandTrack& track);
    void LeaveBoardForBelt(SandBucket& bucket);
    void AnnounceBoarding(SandBucket& bucket);
    void ApplyTimedAbsorb(SandBucket& bucket) const;

    // SandGameSessionTracks.cpp: adjacent tracks, front first; empty when there are none.
    TrackList AllocateConsecutiveTracks(int count);
    TrackList AllocateTracksWithHuge(int count);
    TrackList RepackTracks(int count);
    TrackList Vacate(std::span<SandTrack* const> window);

    // SandGameSessionAbsorb.cpp
    void FinishBucketsNeedingNothing();
    void TickImmediateRemovals();
    void CollectAbsorbTasks();
    void Dispatch(std::span<const SandCell> cells, SandBucket& bucket, float speed);
    void TickFlights(float dt);
    void FlushFlights(const BucketList& buckets);
    void Land(std::size_t flight);
    void OnAbsorbArrived(SandBucket& bucket, int quantity, bool decreaseFlight);
    void OnBucketFilled(SandBucket& bucket);
    void FinishBucket(SandBucket& bucket);
    void Retire(SandBucket& bucket);

    // SandGameSessionMerge.cpp
    void MergeAvailableTriples();
    void TickMerge(float dt);
    void JoinMergingBuckets();

    // SandGameSessionProps.cpp
    void StartDraining(SandBucket& bucket);
    void LiftOffBelt(SandBucket& bucket);

    // SandGameSessionRefresh.cpp
    void TickRefresh(float dt);
    void DrawDisplayColors();
    void FinishRefresh();
    void BringDesiredColorToFront();
    void PutKeyBeforeLock();
    void SwapPositions(SandBucket& a, SandBucket& b);

    // SandGameSessionScore.cpp
    void OnRemoved(int count);
    void TickCombo(float dt);
    void EndCombo();

    std::deque<SandBucket> buckets_;
    std::vector<BucketList> queued;
    std::map<int, BucketList> connections;  ///< the members that have reached the board
    std::vector<int> usedColorIds;
    int nextBucketId = 0;
    int nextFlightId_ = 0;
    int pauseCount = 0;
    int baseScore = 0;
    float absorbTimer = 0;
    float comboTimer = 0;
    std::optional<float> comboLeaveTimer;  ///< runs while the combo is ending
    float totalTime = 0;
    bool selectingGroup = false;

    BucketList mergingBuckets;
    SandBucket* mergedBucket = nullptr;
    MergeStage mergeStage = MergeStage::None;
    float mergeRemaining = 0;

    float refreshRemaining = 0;
    BucketList refreshCandidates;
    int refreshDesiredColor = 0;
    std::map<const SandBucket*, int> refreshDisplayColors;
};

}  // namespace velmoria
