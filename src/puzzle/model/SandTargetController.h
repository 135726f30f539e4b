// The level's picture as sand: builds the board, feeds it top-up sand from above and gives its
// grains out to the buckets.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "base/Event.h"
#include "puzzle/data/PixelMapData.h"
#include "puzzle/data/SandLevelConfig.h"
#include "puzzle/model/SandBoard.h"

namespace velmoria {

class Random;

class SandTargetController {
public:
    /// Far above any real picture, and far below what would exhaust memory or stall a frame.
    static constexpr int MaxBoardSide = 1024;
    static constexpr int MaxTopUpGrains = MaxBoardSide * MaxBoardSide;

    explicit SandTargetController(Random& generator) : random(generator) {}
    SandTargetController(const SandTargetController&) = delete;
    SandTargetController& operator=(const SandTargetController&) = delete;
    ~SandTargetController();

    /// Throws std::out_of_range for an empty picture and for a board or top-up beyond the limits.
    void Initialize(const SandLevelConfig& level, const PixelMapData& map);

    /// Takes up to `count` grains from the bottom band, between `rightColumn - columns` and
    /// `rightColumn`. Where `columns` or `rowOverride` is not positive, the level's own holds.
    std::vector<SandCell> ExtractBottomPixelsByRange(int color, int count, int rightColumn,
                                                     int columns, int rowOverride);
    /// Takes up to `count` grains from anywhere. One from a top-up queue is reported in row -1.
    std::vector<SandCell> RemoveColorByCount(int color, int count);
    /// Lets the board close up after `count` grains were taken, and reports them.
    void Flush(int count);
    void OnFlowSand();

    /// On the board and still to enter it.
    int GetRemainingCount(int color) const;
    bool HasColorInBottomRows(int color, int rowOverride) const;
    int GetMostColorInBottomRows() const;

    int CheckTimes() const;
    int CheckRowCount() const;
    int CheckColCount() const;
    float Progress() const;

    /// Made anew by Initialize, and shared so that whatever draws it may outlive the level.
    std::shared_ptr<SandBoard> Board;
    std::optional<SandLevelConfig> Level;
    PixelMapData PixelMap;
    std::vector<std::vector<int>> ColorsToGenerate;  ///< per board column; the last enters next
    int TotalCount = 0;
    int RemovedCount = 0;

    Event<int> Removed;  ///< with the number of grains just taken out

private:
    void PaintPicture();
    void QueueTopUp();
    int BandRows(int rowOverride) const;
    void TakeIfColor(SandCell cell, int color, std::vector<SandCell>& cells);
    void TakeFromQueues(int color, std::size_t count, std::vector<SandCell>& cells);

    Random& random;
    Subscription flowed_ = Subscription::None;
};

}  // namespace velmoria
