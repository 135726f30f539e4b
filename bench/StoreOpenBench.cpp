// What the check of a store's integrity costs at start: each round opens the store as the game does
// (read, check, close) and then, on a connection of its own that has read the rows as the store
// does, times the check alone; the two take turns on the same file.
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include "engine/io/KeyValueStore.h"
#include "framework/data/UserRunData.h"
#include "support/TemporaryFolder.h"

namespace velmoria {
namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void Run(sqlite3* database, const char* sql) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(database, sql, -1, &statement, nullptr) != SQLITE_OK) {
        throw std::runtime_error(sqlite3_errmsg(database));
    }
    int result = SQLITE_ROW;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) continue;
    sqlite3_finalize(statement);
    if (result != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(database));
}

/// The seconds that the check takes after the rows were read, on a connection that changes nothing.
double TimeTheCheck(const std::filesystem::path& file) {
    sqlite3* database = nullptr;
    sqlite3_open_v2(("file:" + file.string() + "?immutable=1").c_str(), &database,
                    SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    Run(database, "SELECT key, value FROM entries ORDER BY rowid");
    const auto start = Clock::now();
    Run(database, "PRAGMA integrity_check(1)");
    const double seconds = Since(start);
    sqlite3_close(database);
    return seconds;
}

struct Store {
    const char* name;
    int longText;  ///< the length of a text stored beside the save, which makes the file larger
};

// The game's store at first start, three pages; one of 27 pages, as a long text makes it; and one
// of 246.
constexpr Store Stores[] = {
    {"StoreOpen/game", 0}, {"StoreOpen/27-pages", 100'000}, {"StoreOpen/246-pages", 990'000}};

void OpenAndCheck(benchmark::State& state, const Store& kind) {
    const TemporaryFolder folder;
    const std::filesystem::path file = folder.Path() / "store.db";
    {
        KeyValueStore store(file);
        store.SetText("UserData", UserRunData{}.ToJson());
        if (kind.longText > 0) store.SetText("long", std::string(kind.longText, 'a'));
    }
    double opens = 0;
    double checks = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        {
            const KeyValueStore store(file);
            benchmark::DoNotOptimize(store.Has("UserData"));
        }
        const double open = Since(start);
        state.SetIterationTime(open);
        opens += open;
        checks += TimeTheCheck(file);
    }
    state.counters["pages"] = static_cast<double>(std::filesystem::file_size(file) / 4096);
    state.counters["check"] = benchmark::Counter(checks / static_cast<double>(state.iterations()));
    // The share of the whole open that the check takes.
    state.counters["checkShare"] = checks / opens;
}

const bool Registered = [] {
    for (const Store& kind : Stores) {
        benchmark::RegisterBenchmark(kind.name, OpenAndCheck, kind)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);
    }
    return true;
}();

}  // namespace
}  // namespace velmoria
