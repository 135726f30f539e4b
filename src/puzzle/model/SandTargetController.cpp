/*
 * Turns a level's picture into grains on a board, queues extra grains to fall in from above, and
 * takes grains out by colour. Initialize checks the limits, replaces the board and fills both
 * board and queues; from then on the board's Flowed event calls OnFlowSand, which lets queued
 * grains in at row 0, the top. Taking grains clears their cells, adds to RemovedCount, runs flow
 * passes and raises Removed. The level's row and column settings are multiplied by its times
 * before they are used on the board.
 */
#include "puzzle/model/SandTargetController.h"

#include <algorithm>
#include <stdexcept>

#include <fmt/format.h>

#include "base/Math.h"
#include "puzzle/data/SandPalette.h"

namespace velmoria {
namespace {

constexpr int TopUpUnitsPerColor = 5;

// The flow passes that close the gap at once: 0.6 for each grain taken.
int PassesAfterTaking(std::size_t grains) {
    // Whole-number division rounds down: 10 grains give 6 passes, 2 give 1, and a single grain
    // gives none.
    return static_cast<int>(grains * 3 / 5);
}

// Grains for each colour of the level's top-up list.
int TopUpGrains(const SandLevelConfig& level) {
    if (level.sz_left.empty() || level.sz_left == std::vector{0}) return 0;
    // With corresponding 4 and times 2, an entry of the list brings 4 * 2 * 5 = 40 grains. A
    // negative product ends as 0.
    const int unit = SaturatingMultiply(level.corresponding, level.CheckTimes());
    return std::max(0, SaturatingMultiply(unit, TopUpUnitsPerColor));
}

void CheckSize(const SandLevelConfig& level, const PixelMapData& map) {
    using Limits = SandTargetController;
    const int side = std::max(map.Width(), map.Height);
    if (SaturatingMultiply(side, level.CheckTimes()) > Limits::MaxBoardSide) {
        throw std::out_of_range(fmt::format(
            "A {} x {} picture with \"times\" {} in level {} has more than {} grains to a side.",
            map.Width(), map.Height, level.times, level.id, Limits::MaxBoardSide));
    }
    // std::ssize is signed and, on 64-bit platforms, wider than int, so the product cannot
    // overflow before it is compared.
    if (TopUpGrains(level) * std::ssize(level.sz_left) > Limits::MaxTopUpGrains) {
        throw std::out_of_range(fmt::format(
            "\"sz_left\" with \"corresponding\" {} in level {} brings more than {} grains.",
            level.corresponding, level.id, Limits::MaxTopUpGrains));
    }
}

}  // namespace

SandTargetController::~SandTargetController() {
    // The board is shared and may outlive this object, while the subscribed lambda holds a bare
    // this pointer.
    if (Board) Board->Flowed.Unsubscribe(flowed_);
}

void SandTargetController::Initialize(const SandLevelConfig& level, const PixelMapData& map) {
    CheckSize(level, map);
    const int times = level.CheckTimes();
    // Built before the old board is let go, so an exception here leaves the previous level in
    // place. CheckSize has already bounded both products.
    auto board = std::make_shared<SandBoard>(map.Width() * times, map.Height * times, times);
    if (Board) Board->Flowed.Unsubscribe(flowed_);
    Board = std::move(board);
    flowed_ = Board->Flowed.Subscribe([this] { OnFlowSand(); });

    // Level must be set before painting, because CheckTimes reads it, and the counters must be
    // zero, because PaintPicture and QueueTopUp both add to TotalCount.
    Level = level;
    PixelMap = map;
    TotalCount = 0;
    RemovedCount = 0;
    PaintPicture();
    QueueTopUp();
}

// A picture point becomes a square of times by times grains. With times 2, the point at index 3 of
// column 1 covers x 2 to 3 and y 6 to 7.
void SandTargetController::PaintPicture() {
    const int times = CheckTimes();
    for (int column = 0; column < PixelMap.Width(); ++column) {
        int top = 0;
        for (const PixelPoint& point : PixelMap.Points[column]) {
            for (int y = top; y < top + times; ++y) {
                for (int x = column * times; x < (column + 1) * times; ++x) {
                    Board->SetPixelColor(x, y, point.color,
                                         SandPalette::RandomShade(point.color, random));
                }
            }
            top += times;
            TotalCount += times * times;
        }
    }
}

// Deals the grains out one per column, and the next colour goes on where the last one stopped. On
// a board 3 wide, five grains of colour 7 and then five of 8 give the columns 7 7 8 8, 7 7 8 and 7
// 8 8. The final reversal puts the first grain dealt at the back, where pop_back takes it cheaply.
void SandTargetController::QueueTopUp() {
    ColorsToGenerate.clear();
    const int grains = TopUpGrains(*Level);
    std::size_t column = 0;
    for (const int color : Level->sz_left) {
        for (int i = 0; i < grains; ++i) {
            if (column == ColorsToGenerate.size()) ColorsToGenerate.emplace_back();
            ColorsToGenerate[column].push_back(color);
            column = (column + 1) % Board->Width();
        }
        TotalCount += grains;
    }
    for (std::vector<int>& queue : ColorsToGenerate) std::ranges::reverse(queue);
}

void SandTargetController::OnFlowSand() {
    bool placed = false;
    for (int x = 0; x < std::ssize(ColorsToGenerate); ++x) {
        std::vector<int>& queue = ColorsToGenerate[x];
        // A flag of 0 or more means the top cell is still occupied, so the column waits. A column
        // gains at most one grain per call.
        if (queue.empty() || Board->GetFlag(x, 0) >= 0) continue;
        Board->SetPixelColor(x, 0, queue.back(), SandPalette::RandomShade(queue.back(), random));
        queue.pop_back();
        placed = true;
    }
    if (placed) Board->MarkDirty();
}

std::vector<SandCell> SandTargetController::ExtractBottomPixelsByRange(int color, int count,
                                                                       int rightColumn, int columns,
                                                                       int rowOverride) {
    std::vector<SandCell> cells;
    if (!Board) return cells;
    const int reach = columns > 0 ? columns : CheckColCount();
    // Both ends are included: rightColumn 10 with columns 3 searches columns 7 to 10. The search
    // then runs from the bottom row up, and from right to left within a row.
    const int left = std::max(0, SaturatingSubtract(rightColumn, reach));
    const int right = std::min(rightColumn, Board->Width() - 1);
    const int top = Board->BandTop(BandRows(rowOverride));
    for (int y = Board->Height() - 1; y >= top; --y) {
        for (int x = right; x >= left && std::ssize(cells) < count; --x) {
            TakeIfColor({x, y}, color, cells);
        }
    }
    // Counted before Flush raises Removed, so that a listener reading Progress sees these grains
    // included.
    RemovedCount += static_cast<int>(cells.size());
    if (!cells.empty()) Flush(static_cast<int>(cells.size()));
    return cells;
}

void SandTargetController::Flush(int count) {
    Board->DirectExecute(PassesAfterTaking(count));
    Removed.Raise(count);
}

// Searches the board from the bottom up, then fills any shortfall from the queues. Flush does not
// fit here, since queued grains leave no gap on the board: with 5 grains from the board and 3 from
// the queues, 3 passes run but Removed reports 8.
std::vector<SandCell> SandTargetController::RemoveColorByCount(int color, int count) {
    std::vector<SandCell> cells;
    if (!Board || count <= 0) return cells;
    for (int y = Board->Height() - 1; y >= 0; --y) {
        for (int x = 0; x < Board->Width() && std::ssize(cells) < count; ++x) {
            TakeIfColor({x, y}, color, cells);
        }
    }
    const std::size_t fromBoard = cells.size();
    TakeFromQueues(color, count, cells);
    if (fromBoard > 0) Board->DirectExecute(PassesAfterTaking(fromBoard));
    RemovedCount += static_cast<int>(cells.size());
    if (!cells.empty()) Removed.Raise(static_cast<int>(cells.size()));
    return cells;
}

void SandTargetController::TakeIfColor(SandCell cell, int color, std::vector<SandCell>& cells) {
    // A negative colour would match the empty cells, and so make sand out of nothing.
    if (color < 0 || Board->GetFlag(cell.x, cell.y) != color) return;
    Board->ClearPixel(cell.x, cell.y);
    cells.push_back(cell);
}

void SandTargetController::TakeFromQueues(int color, std::size_t count,
                                          std::vector<SandCell>& cells) {
    for (int x = 0; x < std::ssize(ColorsToGenerate); ++x) {
        std::vector<int>& queue = ColorsToGenerate[x];
        // Walks from the back, so the grain due to enter soonest goes first, and erasing leaves
        // the indices still to be visited unchanged.
        for (auto i = std::ssize(queue) - 1; i >= 0 && cells.size() < count; --i) {
            if (queue[i] != color) continue;
            queue.erase(queue.begin() + i);
            cells.push_back({x, -1});
        }
    }
}

int SandTargetController::GetRemainingCount(int color) const {
    if (!Board || color < 0) return 0;
    int count = Board->CountFlag(color);
    for (const std::vector<int>& queue : ColorsToGenerate) {
        count += static_cast<int>(std::ranges::count(queue, color));
    }
    // A grain that OnFlowSand moves from a queue to the board leaves this sum unchanged.
    return count;
}

bool SandTargetController::HasColorInBottomRows(int color, int rowOverride) const {
    return Board && color >= 0 && Board->HasFlagInBottomRows(color, BandRows(rowOverride));
}

int SandTargetController::GetMostColorInBottomRows() const {
    return Board ? Board->GetMostFlagInBottomRows(CheckRowCount()) : SandBoard::EmptyFlag;
}

int SandTargetController::CheckTimes() const {
    return Level ? Level->CheckTimes() : 1;
}

int SandTargetController::CheckRowCount() const {
    return Level ? SaturatingMultiply(Level->line, CheckTimes()) : 1;
}

int SandTargetController::CheckColCount() const {
    return Level ? SaturatingMultiply(Level->list, CheckTimes()) : 3;
}

int SandTargetController::BandRows(int rowOverride) const {
    // An override is in picture rows too: 4 with times 2 means 8 rows of grains.
    return rowOverride > 0 ? SaturatingMultiply(rowOverride, CheckTimes()) : CheckRowCount();
}

float SandTargetController::Progress() const {
    // TotalCount includes the top-up, so 30 grains removed from 100 painted and 50 queued give
    // 0.2.
    return TotalCount > 0 ? static_cast<float>(RemovedCount) / static_cast<float>(TotalCount) : 0;
}

}  // namespace velmoria
