// The offered shapes, their fall and the frame step.
#include "subgame/model/DrizenSimulation.h"

#include <algorithm>
#include <stdexcept>

#include "base/Math.h"
#include "base/Seed.h"
#include "puzzle/data/SandPalette.h"

namespace velmoria {
namespace {

constexpr std::size_t MaxDrops = 5;
// How many rows, from a column's topmost grain down, count as surface when a colour is preferred.
constexpr int SurfaceDepth = 9;
constexpr int LandingScore = 36;
// In screen units and seconds.
constexpr float Gravity = 80000;
constexpr float MaxFallSpeed = 7000;

}  // namespace

DrizenSimulation::DrizenSimulation(int seed) : random_(SeedOrClock(seed)) {}

void DrizenSimulation::Reset(std::vector<int> colorIds, double high) {
    // Both checks come before any change, so a refused call leaves the old game as it was. NaN
    // needs its own check, as `clamp` would let it through.
    if (colorIds.empty()) throw std::invalid_argument("A Drizen level needs at least one colour.");
    if (std::isnan(high)) throw std::invalid_argument("A Drizen level's height is not a number.");
    palette = std::move(colorIds);
    Score = 0;
    // This has to precede `NextShapes`, which does nothing while a clearing or a death is still
    // running.
    ClearForRevive();
    const double share = std::clamp(high, 0.0, 1.0);
    DeathHeightPercent = static_cast<float>(share);
    // Rows count from the top, so the share is reversed: 0.75 gives row 25. A share of 0 would
    // give row 100, which is clamped to 99, the last row.
    HeightLimit = std::clamp(FloorToInt((1 - share) * Height), 0, Height - 1);
    NextShapes();
}

void DrizenSimulation::ClearForRevive() {
    Flags.fill(0);
    Colors.fill({});
    flowed.clear();
    Drops.clear();
    matching.clear();
    GameOver = false;
    ++Version;
    matchTimes = 0;
    deathRow = -1;
}

void DrizenSimulation::NextShapes() {
    if (Animating()) return;
    const int preferred = SurfacePreferredColor();
    // On an empty board there is no preferred colour. The lucky slot is then -1, which no slot
    // matches, and all three colours are random.
    const int luckySlot = preferred >= 0 ? random_.Next(ShapeCount) : -1;
    for (int slot = 0; slot < ShapeCount; ++slot) {
        Shapes[slot] = NextShape(slot == luckySlot ? preferred : -1);
    }
}

std::shared_ptr<const DrizenShape> DrizenSimulation::NextShape(int preferred) {
    auto shape = std::make_shared<DrizenShape>(DrizenShape::RandomOutline(random_));
    const int color = preferred >= 0 ? preferred : random_.Next(static_cast<int>(palette.size()));
    shape->Paint(color, palette[color], random_);
    return shape;
}

// Returns a palette index, or -1 when the board has no grain. In a tie the lower index wins,
// because `max_element` returns the first maximum.
int DrizenSimulation::SurfacePreferredColor() const {
    std::vector<int> counts(palette.size());
    for (int x = 0; x < Width; ++x) {
        const int top = SurfaceRow(x);
        for (int y = top; y < std::min(Height, top + SurfaceDepth); ++y) {
            if (const int flag = Flags[Cell(x, y)]) ++counts.at(flag - 1);
        }
    }
    const auto most = std::ranges::max_element(counts);
    return *most > 0 ? static_cast<int>(most - counts.begin()) : -1;
}

// The row of a column's topmost grain; Height for an empty column.
int DrizenSimulation::SurfaceRow(int column) const {
    int y = 0;
    while (y < Height && Flags[Cell(column, y)] == 0) ++y;
    return y;
}

Color32 DrizenSimulation::GetBaseColor(int color) const {
    const int last = static_cast<int>(palette.size()) - 1;
    return SandPalette::GetBuiltShade(palette[std::clamp(color, 0, last)], 0);
}

bool DrizenSimulation::Drop(int shapeIndex, int x, int y) {
    if (GameOver || shapeIndex < 0 || shapeIndex >= ShapeCount || !Shapes[shapeIndex]) return false;
    const DrizenShape& shape = *Shapes[shapeIndex];
    if (x < 0 || y < 0 || x > Width - shape.Width || y > Height - shape.Height) return false;
    // An overlap below row 0 merely refuses the drop. At row 0 the shape is stamped over the sand
    // and the death begins; the result is false in both cases.
    if (Overlaps(shape, x, y)) {
        if (y == 0) {
            Stamp(shape, x);
            StartDeath();
        }
        return false;
    }
    // A sixth drop pushes out the oldest one, which vanishes without landing or scoring.
    if (Drops.size() == MaxDrops) Drops.erase(Drops.begin());
    Drops.push_back({.Shape = Shapes[shapeIndex], .X = x, .Y = GridSize * static_cast<float>(y)});
    // The drop shares ownership of its shape, so the slot can be refilled at once while the old
    // shape falls. Such a refill has a random colour; the surface matters only in `NextShapes`.
    Shapes[shapeIndex] = NextShape(-1);
    return true;
}

bool DrizenSimulation::Overlaps(const DrizenShape& shape, int x, int y) const {
    for (int row = 0; row < shape.Height; ++row) {
        for (int column = 0; column < shape.Width; ++column) {
            if (shape.HasGrain(column, row) && Flags[Cell(x + column, y + row)] != 0) return true;
        }
    }
    return false;
}

void DrizenSimulation::Stamp(const DrizenShape& shape, int x) {
    for (int column = 0; column < shape.Width; ++column) PlaceColumn(shape, column, x + column, 0);
    ++Version;
}

// Puts one column of a shape on the board with its row 0 at `top`. Grains above the board are lost.
void DrizenSimulation::PlaceColumn(const DrizenShape& shape, int column, int x, int top) {
    // With `top` at -3 the loop starts at row 3, the first one on the board. There is no check at
    // the bottom: callers must pass a `top` that keeps the column's grains above row `Height`.
    for (int row = std::max(0, -top); row < shape.Height; ++row) {
        if (!shape.HasGrain(column, row)) continue;
        const int cell = Cell(x, top + row);
        Flags[cell] = shape.Color + 1;
        Colors[cell] = shape.Colors[row * shape.Width + column];
        flowed.push_back(cell);
    }
}

void DrizenSimulation::Tick(float dt) {
    // While a death runs, falling, flowing and clearing are all skipped.
    if (deathRow >= 0) return TickDeath();
    // A landing raises events, and their handlers may clear the board: hence the size test.
    for (std::size_t i = Drops.size(); i-- > 0;) {
        // The loop runs backwards, because a landing erases its drop and so shifts just those that
        // have had their step.
        if (i < Drops.size()) TickDrop(i, dt);
    }
    if (GameOver) return;
    // A region being cleared holds up the flow and the search for matches. Otherwise `FlowSand`
    // runs only if `Matching` returns false, and `matchTimes` starts again at 0 only when both do.
    if (!matching.empty()) {
        TickClear(dt);
    } else if (!Matching() && !FlowSand()) {
        matchTimes = 0;
    }
}

int DrizenSimulation::TopRow(const DrizenDrop& drop) const {
    return RoundToInt(drop.Y / GridSize);
}

// The row in which a shape's row 0 stands when one of its columns rests on board column x.
int DrizenSimulation::RestingRow(const DrizenShape& shape, int column, int x) const {
    // With the surface at row 90 and the column's lowest grain in row 11, the result is 78: that
    // grain then stands in row 89, just above the sand.
    return SurfaceRow(x) - shape.Bottom(column) - 1;
}

void DrizenSimulation::TickDrop(std::size_t index, float dt) {
    DrizenDrop& drop = Drops[index];
    int touchRow = Height;
    for (int column = 0; column < drop.Shape->Width; ++column) {
        // The smallest resting row belongs to the column that touches first, and that one stops
        // the whole shape.
        touchRow = std::min(touchRow, RestingRow(*drop.Shape, column, drop.X + column));
    }
    if (const int gap = touchRow - TopRow(drop); gap > 0) {
        // From rest, a step of 0.02 s moves the shape 16 units, or two rows at the default grid
        // size, and leaves it with a speed of 1600. The lower bound of 0 keeps a shape from
        // rising.
        const float move = std::max(0.0f, Gravity / 2 * dt * dt + drop.Velocity * dt);
        // The move is cut to the gap, so a long step cannot carry the shape into the sand.
        drop.Y += std::min(GridSize * static_cast<float>(gap), move);
        drop.Velocity = std::min(MaxFallSpeed, drop.Velocity + Gravity * dt);
        return;
    }
    // The drop is taken out of the list before it lands: handlers of the landing events may clear
    // `Drops`, which would destroy the shape in use and make the index stale.
    const DrizenDrop landed = std::move(drop);
    Drops.erase(Drops.begin() + static_cast<std::ptrdiff_t>(index));
    Land(*landed.Shape, landed.X, touchRow);
}

// The shape breaks up: each of its columns comes to rest on the sand below it.
void DrizenSimulation::Land(const DrizenShape& shape, int x, int touchRow) {
    for (int column = 0; column < shape.Width; ++column) {
        // The row is worked out anew for each column, so a column over a hollow ends up lower than
        // `touchRow`. Filling one column does not alter the surface under the next.
        PlaceColumn(shape, column, x + column, RestingRow(shape, column, x + column));
    }
    Score += LandingScore;
    // The centre of the shape as it stood at first touch, before its columns sank.
    const SandCell centre{x + shape.Width / 2, touchRow + shape.Height / 2};
    Scored.Raise(LandingScore, 0, centre, shape.Color);
    Landed.Raise(shape.Color);
    ++Version;
}

}  // namespace velmoria
