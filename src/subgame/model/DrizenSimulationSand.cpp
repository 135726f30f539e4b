// The loose sand: its flow, the regions that are cleared, and the end when it piles too high.
#include <algorithm>
#include <span>
#include <utility>

#include "subgame/model/DrizenSimulation.h"

namespace velmoria {
namespace {

constexpr SandCell Neighbours[] = {{1, 0}, {-1, 0}, {0, 1},   {0, -1},
                                   {1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
constexpr int FlashSteps = 6;
constexpr float FlashSeconds = 0.1f;
constexpr Color32 FlashBright{255, 255, 255, 255};
constexpr Color32 FlashDim{255, 255, 255, 128};
constexpr Color32 DeadGrey{128, 128, 128, 255};

}  // namespace

bool DrizenSimulation::Matching() {
    visited.fill(false);
    while (!flowed.empty()) {
        const int cell = flowed.back();
        flowed.pop_back();
        if (Flags[cell] == 0 || visited[cell] || !CollectRegion(cell)) continue;
        StartClear();
        return true;
    }
    return false;
}

// Gathers the cells of one colour that hang together; true when they touch both walls.
bool DrizenSimulation::CollectRegion(int start) {
    bool touchesLeft = false;
    bool touchesRight = false;
    region_.assign(1, start);
    visited[start] = true;
    for (std::size_t next = 0; next < region_.size(); ++next) {
        const SandCell at{region_[next] % Width, region_[next] / Width};
        touchesLeft = touchesLeft || at.x == 0;
        touchesRight = touchesRight || at.x == Width - 1;
        for (const SandCell step : Neighbours) {
            const int x = at.x + step.x;
            const int y = at.y + step.y;
            if (x < 0 || x >= Width || y < 0 || y >= Height) continue;
            const int cell = Cell(x, y);
            if (visited[cell] || Flags[cell] != Flags[start]) continue;
            visited[cell] = true;
            region_.push_back(cell);
        }
    }
    return touchesLeft && touchesRight;
}

void DrizenSimulation::StartClear() {
    matching.swap(region_);
    flashClock = 0;
    flashes = FlashSteps;

    const int count = static_cast<int>(matching.size());
    SandCell sum;
    for (const int cell : matching) {
        sum.x += cell % Width;
        sum.y += cell / Width;
    }
    Score += count;
    Scored.Raise(count, ++matchTimes, {sum.x / count, sum.y / count}, Flags[matching.front()] - 1);
}

void DrizenSimulation::TickClear(float dt) {
    flashClock += dt;
    if (flashClock < FlashSeconds) return;
    flashClock -= FlashSeconds;
    if (--flashes > 0) {
        for (const int cell : matching) Colors[cell] = flashes % 2 == 1 ? FlashBright : FlashDim;
    } else {
        for (const int cell : matching) {
            Flags[cell] = 0;
            Colors[cell] = {};
        }
        matching.clear();
    }
    ++Version;
}

// Rows are worked from the bottom up, so no grain moves twice. They alternate in direction, so
// that a heap does not lean.
bool DrizenSimulation::FlowSand() {
    bool moved = false;
    for (int y = Height - 2; y >= 0; --y) {
        const int side = y % 2 == 1 ? 1 : -1;
        for (int i = 0; i < Width; ++i) {
            const int x = side > 0 ? Width - 1 - i : i;
            const int cell = Cell(x, y);
            if (Flags[cell] == 0) continue;
            moved |= MoveGrain(cell, x, y + 1) || MoveGrain(cell, x + side, y + 1) ||
                     MoveGrain(cell, x - side, y + 1);
        }
    }
    const auto limitRow = std::span(Flags).subspan(Cell(0, HeightLimit), Width);
    if (moved) {
        ++Version;
    } else if (std::ranges::any_of(limitRow, [](int flag) { return flag != 0; })) {
        StartDeath();
    }
    return moved;
}

bool DrizenSimulation::MoveGrain(int cell, int toX, int toY) {
    if (toX < 0 || toX >= Width) return false;
    const int target = Cell(toX, toY);
    if (Flags[target] != 0) return false;
    Flags[target] = std::exchange(Flags[cell], 0);
    Colors[target] = std::exchange(Colors[cell], {});
    flowed.push_back(target);
    return true;
}

void DrizenSimulation::StartDeath() {
    deathRow = 0;
    GameOver = true;
    // A dead board never finishes a clear, and would count as animating for ever.
    matching.clear();
}

// Grey sweeps down the board, faster as it goes.
void DrizenSimulation::TickDeath() {
    const int end = std::min(Height, deathRow + deathRow / 10 + 1);
    for (int cell = Cell(0, deathRow); cell < Cell(0, end); ++cell) {
        if (Flags[cell] != 0) Colors[cell] = DeadGrey;
    }
    ++Version;
    deathRow = end < Height ? end : -1;
    if (deathRow < 0) Died.Raise();
}

}  // namespace velmoria
