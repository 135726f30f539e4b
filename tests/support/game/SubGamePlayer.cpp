/*
 * Opens the sub-game and plays it by dragging shapes onto the board, to a win or a loss.
 * `PlayWell` rates every slot and column on a `Surface` read from the simulation, and `Hold` turns
 * the choice into a finger movement. `Win` repeats that until a result panel opens, while `Lose`
 * piles shapes up in one place until no drag is possible, and `Revive` continues from there.
 */
#include "support/game/SubGamePlayer.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/ui/Canvas.h"
#include "engine/ui/ScreenSpace.h"
#include "shell/flow/PortUIFlow.h"
#include "subgame/view/PortDrizenDrag.h"

namespace velmoria {
namespace {

constexpr int Columns = DrizenSimulation::Width;
constexpr int Rows = DrizenSimulation::Height;
constexpr double SecondsPerMove = 1.5;
constexpr int MaxMoves = 400;

/// What a player sees at a glance: how high each column is, and what lies on top of it.
struct Surface {
    explicit Surface(const DrizenSimulation& sand) {
        for (int x = 0; x < Columns; ++x) {
            int y = 0;
            while (y < Rows && sand.Flags[DrizenSimulation::Cell(x, y)] == 0) ++y;
            height[x] = Rows - y;
            color[x] = y < Rows ? sand.Flags[DrizenSimulation::Cell(x, y)] - 1 : -1;
        }
    }

    /// Likes a long run of the shape's colour, and low ground.
    int Worth(const DrizenShape& shape, int column) const {
        // The 4 columns on either side count whatever their colour; beyond them the run grows only
        // while the colour matches. A shape 8 wide at column 10, with no match further out, spans
        // 6 to 22: the run is 8, and the worth 16 less the height at column 14.
        constexpr int Spread = 4;
        int left = std::max(0, column - Spread);
        int right = std::min(Columns, column + shape.Width + Spread);
        while (left > 0 && color[left - 1] == shape.Color) --left;
        while (right < Columns && color[right] == shape.Color) ++right;
        const int run = right - left - shape.Width;
        return 2 * run - height[column + shape.Width / 2];
    }

    std::array<int, Columns> height{};
    std::array<int, Columns> color{};
};

}  // namespace

void SubGamePlayer::OpenList(int level) {
    game_.SeedLevel(level);
    game_.Boot();
    PortUIFlow::ShowPopup(UIID::PanelSubGameEntry);
    game_.WaitForLabel("正在开发...");
    game_.StepSeconds(1);
}

void SubGamePlayer::Enter() {
    OpenList();
    game_.TapLabel("开始游戏");
    WaitForPlay();
}

void SubGamePlayer::WaitForPlay() {
    game_.WaitUntil("the sub-game to be playable", [this] {
        const auto* view = game_.View<PortDrizenUI>(UIID::PanelSubGame);
        // `CanDrag` alone is not enough: the shape must also be what a finger would hit, with
        // nothing lying over it.
        return view && view->CanDrag() && GameHarness::IsReachable(*game_.FindNode("shape1"));
    });
}

PortDrizenUI& SubGamePlayer::View() const {
    auto* view = game_.View<PortDrizenUI>(UIID::PanelSubGame);
    if (!view) throw std::runtime_error("The sub-game is not open.");
    return *view;
}

Vec2 SubGamePlayer::PointOf(int slot) const {
    return View().GetNode().FindDeep("slot" + std::to_string(slot))->rect.World().Center();
}

Vec2 SubGamePlayer::Hold(int slot, int column) {
    const Node& board = View().BoardRect();
    const Vec2 start = PointOf(slot);
    // Where the shape's left edge is when picked up, measured from the board's left edge and
    // capped so that the shape does not stick out on the right.
    const float lifted = std::min(ScreenToLocal(board, start).x + board.rect.Width() / 2,
                                  board.rect.Width() - View().ShapeWidth(slot));
    // Aims at the middle of the column, so a small rounding error does not land in its neighbour:
    // column 10 with a grid of 8 gives 84.
    const float wanted = (static_cast<float>(column) + 0.5f) * Simulation().GridSize;
    // Upwards too, so that even a short slide counts as a drag.
    const Vec2 end =
        start + Vec2((wanted - lifted) / PortDrizenDrag::Gain, 40) * CanvasScaleAt(board);
    game_.Press(start);
    game_.MoveTo(end);
    // The finger is still down here; the caller must release it at the returned point.
    return end;
}

void SubGamePlayer::PlayWell() {
    const Surface surface(Simulation());
    // Worths can be negative, so the search starts from the lowest int. Ties keep the first find,
    // which is the lower slot and then the column further left.
    int bestWorth = std::numeric_limits<int>::min();
    std::pair<int, int> best;
    for (int slot = 0; slot < DrizenSimulation::ShapeCount; ++slot) {
        const DrizenShape& shape = *Simulation().Shapes[slot];
        for (int column = 0; column <= Columns - shape.Width; ++column) {
            if (const int worth = surface.Worth(shape, column); worth > bestWorth) {
                bestWorth = worth;
                best = {slot, column};
            }
        }
    }
    game_.Release(Hold(best.first, best.second));
    game_.StepSeconds(SecondsPerMove);
}

// Pauses count as moves too, so at 1.5 seconds each the 400 rounds cover at least ten minutes of
// game time before this throws.
bool SubGamePlayer::Win() {
    for (int move = 0; move < MaxMoves; ++move) {
        if (game_.IsOpen(UIID::PanelSubGameVictory)) return true;
        if (game_.IsOpen(UIID::PanelSubGameRevive)) return false;
        View().CanDrag() ? PlayWell() : game_.StepSeconds(SecondsPerMove);
    }
    throw std::runtime_error("The sub-game does not end.");
}

void SubGamePlayer::Lose() {
    for (int move = 0; move < MaxMoves && View().CanDrag(); ++move) {
        // Faster than the sand can run off.
        game_.Release(Hold(move % DrizenSimulation::ShapeCount, Columns / 3));
        game_.StepSeconds(0.1);
    }
    game_.WaitForView(UIID::PanelSubGameRevive);
}

void SubGamePlayer::Revive() {
    // The button pulses, so there is no waiting for it to come to rest.
    game_.StepSeconds(1);
    game_.Tap(*game_.FindNode("useBtn"));
    game_.WaitForClose(UIID::PanelSubGameRevive);
}

}  // namespace velmoria
