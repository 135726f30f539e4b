// The falling-sand block game: shapes are dropped, crumble and flow, and a region of one colour
// that reaches from wall to wall is cleared. Row 0 is the top.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "base/Color.h"
#include "base/Event.h"
#include "base/Random.h"
#include "puzzle/model/SandBoard.h"
#include "subgame/model/DrizenShape.h"

namespace velmoria {

class DrizenSimulation {
public:
    static constexpr int Width = 80;
    static constexpr int Height = 100;
    static constexpr int CellCount = Width * Height;
    static constexpr int ShapeCount = 3;

    static constexpr int Cell(int x, int y) { return y * Width + x; }

    /// A negative seed is taken from the clock.
    explicit DrizenSimulation(int seed = -1);

    /// Sand that settles at the share `high` of the board's height ends the game.
    /// Throws std::invalid_argument without a colour.
    void Reset(std::vector<int> colorIds, double high);
    /// Empties the board; the score and the offered shapes stay.
    void ClearForRevive();
    /// Offers three new shapes, one of them in the commonest colour of the surface.
    void NextShapes();
    /// Releases an offered shape with its top left corner at the cell. A shape that does not fit
    /// in at the very top ends the game.
    bool Drop(int shapeIndex, int x, int y);
    void Tick(float dt);

    bool Animating() const { return !matching.empty() || deathRow >= 0; }
    Color32 GetBaseColor(int color) const;
    /// The board row of a falling shape's top edge.
    int TopRow(const DrizenDrop& drop) const;

    std::array<int, CellCount> Flags{};  ///< 0, or the grain's palette index + 1
    std::array<Color32, CellCount> Colors{};
    std::vector<DrizenDrop> Drops;  ///< oldest first
    std::array<std::shared_ptr<const DrizenShape>, ShapeCount> Shapes;
    int Score = 0;
    bool GameOver = false;
    int Version = 0;      ///< goes up with every visible change of the board
    int HeightLimit = 0;  ///< the death row
    float DeathHeightPercent = 0;
    float GridSize = 8;  ///< screen units per grain

    /// Points, combo (0 for a landing), where, and the palette index.
    Event<int, int, SandCell, int> Scored;
    Event<> Died;
    Event<int> Landed;  ///< with the palette index

private:
    std::shared_ptr<const DrizenShape> NextShape(int preferred);
    int SurfacePreferredColor() const;
    int SurfaceRow(int column) const;
    bool Overlaps(const DrizenShape& shape, int x, int y) const;
    void Stamp(const DrizenShape& shape, int x);
    void PlaceColumn(const DrizenShape& shape, int column, int x, int top);
    int RestingRow(const DrizenShape& shape, int column, int x) const;
    void TickDrop(std::size_t index, float dt);
    void Land(const DrizenShape& shape, int x, int touchRow);

    // DrizenSimulationSand.cpp
    bool Matching();
    bool CollectRegion(int start);
    void StartClear();
    bool FlowSand();
    bool MoveGrain(int cell, int toX, int toY);
    void TickClear(float dt);
    void StartDeath();
    void TickDeath();

    Random random_;
    std::vector<int> palette{1, 3, 7, 8};
    std::vector<int> flowed;    ///< cells whose grain just landed or moved: a match may start there
    std::vector<int> matching;  ///< the region being cleared
    std::vector<int> region_;   ///< the region being searched, which is also the search's queue
    int flashes = 0;
    float flashClock = 0;
    int matchTimes = 0;
    int deathRow = -1;  ///< the next row to turn grey, while the death animation runs
    std::array<bool, CellCount> visited{};
};

}  // namespace velmoria
