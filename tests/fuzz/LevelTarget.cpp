/*
 * Builds a level from the input and plays it with random moves for a limited number of ticks.
 * Input that the parsers or the session refuse ends quietly; a level that starts must keep its
 * count of removed grains between 0 and the total.
 */
#include "base/Log.h"
#include "fuzz/Targets.h"
#include "puzzle/data/PixelMapData.h"
#include "puzzle/model/SandGameSession.h"
#include "support/RandomMove.h"

namespace velmoria::fuzz {
namespace {

constexpr int MostTicks = 150;
/// A large board gets fewer ticks, or a few of them would use up the fuzzer's time.
constexpr int GrainTicks = 200'000;
constexpr float TickSeconds = 0.1f;

// These two kinds of exception are the accepted way to refuse input. Others pass through and count
// as a finding.
bool TryInitialize(SandGameSession& game, std::string_view row, std::string_view picture) {
    try {
        game.Initialize(SandLevelConfig::ParseText(row), PixelMapData::ParseText(picture));
        return true;
    } catch (const std::logic_error&) {
    } catch (const std::runtime_error&) {
    }
    return false;
}

}  // namespace

void PlayLevel(std::string_view text) {
    // The first line is the level's row and the rest its picture. Without a line break the picture
    // is empty.
    const std::size_t lineEnd = std::min(text.find('\n'), text.size());
    SandGameSession game({}, 1);
    if (!TryInitialize(game, text.substr(0, lineEnd), text.substr(lineEnd))) return;

    const SandTargetController& sand = game.Target;
    // 10,000 grains give 200,000 / 10,000 = 20 ticks; a small board stops at 150, and a huge one
    // still gets 2. The inner maximum prevents a division by zero.
    const int ticks = std::clamp(GrainTicks / std::max(1, sand.TotalCount), 2, MostTicks);
    // Depends on the input alone, so a failing input replays with the same moves.
    Random random(text.size());
    for (int tick = 0; tick < ticks && game.State != SandGameState::Victory; ++tick) {
        MakeRandomMove(game, random, 20);
        game.Tick(TickSeconds);
    }
    if (sand.RemovedCount < 0 || sand.RemovedCount > sand.TotalCount) {
        Fail("{} of {} grains were taken", sand.RemovedCount, sand.TotalCount);
    }
}

}  // namespace velmoria::fuzz
