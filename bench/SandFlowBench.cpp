// The sand's flow pass against the cell-by-cell scan. Wanted: board at least 10 times faster.
#include <benchmark/benchmark.h>

#include "puzzle/model/SandBoard.h"
#include "support/PlainSandBoard.h"
#include "support/SandFlowScript.h"

namespace velmoria {
namespace {

constexpr int Side = 160;
constexpr int Times = 4;

template <class Board>
void EmptyPicture(benchmark::State& state) {
    for (auto _ : state) {
        Board board(Side, Side, Times);
        SandFlowScript script(board, Times);
        while (script.Step()) {
        }
        // The same for both boards, as they make the same moves.
        state.counters["changes"] = board.Version();
    }
}

BENCHMARK(EmptyPicture<PlainSandBoard>)->Name("SandFlow/plain")->Unit(benchmark::kMillisecond);
BENCHMARK(EmptyPicture<SandBoard>)->Name("SandFlow/board")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace velmoria
