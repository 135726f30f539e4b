/*
 * Loads the JSON tables into per-run state and answers lookups in them. `Initialize` keeps one
 * shared task, and `LoadTables` publishes the tables in a single move once each has parsed.
 * Lookups chain through `Source`, which turns a null pointer into a null value, so a missing row
 * falls through to the caller's fallback without checks in between. The level functions build
 * their order from the links between rows.
 */
#include "shell/config/PortConfig.h"

#include <algorithm>
#include <array>
#include <climits>

#include "base/Log.h"
#include "base/Math.h"
#include "base/PerRun.h"
#include "base/Text.h"
#include "engine/assets/Assets.h"
#include "puzzle/data/SandJson.h"

namespace velmoria::PortConfig {
namespace {

struct TableFile {
    const std::string& root;
    std::string_view name;
};

/// In the order of the tables' indices.
const std::array<TableFile, 7> TableFiles{{
    {Raw, "constantQPCfg"},
    {WeChat, "levelQPCfg"},
    {WeChat, "collectQPCfg"},
    {Raw, "shopQPCfg"},
    {Raw, "itemQPCfg"},
    {Raw, "guideQPCfg"},
    {Raw, "moregameQPCfg"},
}};

constexpr int StaminaMaxId = 1;
constexpr int StaminaRecoverMinutesId = 2;

using Tables = std::array<Json, TableFiles.size()>;

struct State {
    Tables tables;
    Task<> initialization;
};

Task<> LoadTables() {
    // Filled in the order of `TableFiles`, so that position `i` here is also the table's index.
    std::vector<Task<Json>> loads;
    for (const auto& [root, name] : TableFiles) {
        loads.push_back(LoadJson(fmt::format("{}configs/{}.json", root, name)));
    }
    Tables tables;
    // Keeps the first failure and still awaits the other loads, so none is abandoned halfway.
    std::exception_ptr failure;
    for (std::size_t i = 0; i < loads.size(); ++i) {
        try {
            tables[i] = co_await loads[i];
        } catch (const std::exception&) {
            if (!failure) failure = std::current_exception();
        }
    }
    // Leaves before the move below, so a failed load publishes no table at all.
    if (failure) std::rethrow_exception(failure);
    PerRun<State>().tables = std::move(tables);
}

int IntOr(const Json& value, int fallback) {
    return ParseInt(SandJson::Text(value)).value_or(fallback);
}

// A missing link reads as id 0, which ends the chain unless the table has a row "0".
const Json* NextLevel(const Json* row) {
    return Get(Levels, Int(row, "next", 0));
}

}  // namespace

const Json& Table::operator*() const {
    return PerRun<State>().tables.at(index);
}

const Json& Source::operator*() const {
    // Static, because callers receive a reference that has to outlive this call.
    static const Json Nothing;
    return json_ ? *json_ : Nothing;
}

Task<> Initialize() {
    Task<>& initialization = PerRun<State>().initialization;
    if (!initialization) initialization = LoadTables();
    return initialization;
}

Task<Json> LoadJson(std::string address) {
    const AssetHandle<TextAsset> file = co_await Assets::Load<TextAsset>(address);
    try {
        co_return Json::Parse(file->text);
    } catch (const JsonError& error) {
        Fail("{}: {}", address, error.what());
    }
}

// Rows are found by their key, not by their "id" member: 101 looks up the key "101".
const Json* Get(Source table, int id) {
    return Field(table, std::to_string(id));
}

const Json* Field(Source value, std::string_view key) {
    const Json& member = (*value)[key];
    // A member that is present but null counts as missing. The pointer is good only as long as the
    // JSON it points into.
    return member.IsNull() ? nullptr : &member;
}

int Int(Source value, std::string_view key, int fallback) {
    return IntOr((*value)[key], fallback);
}

std::string Str(Source value, std::string_view key, std::string_view fallback) {
    return SandJson::String(*value, key, fallback);
}

int Constant(int id, int fallback, int index) {
    const Source values = Field(Get(Constants, id), "value");
    return IntOr((*values)[static_cast<std::size_t>(index)], fallback);
}

std::vector<const Json*> Rows(Source table) {
    std::vector<const Json*> rows;
    for (const Json& item : table->Items()) rows.push_back(&item);
    for (const Json::Member& member : table->Members()) rows.push_back(&member.value);
    return rows;
}

std::vector<const Json*> LevelChain() {
    // Without levels this stays at INT_MAX, no row is found and the chain comes out empty.
    int firstId = INT_MAX;
    for (const Json* row : Rows(Levels)) firstId = std::min(firstId, Int(row, "id", INT_MAX));

    std::vector<const Json*> chain;
    const Json* row = Get(Levels, firstId);
    // Ends at a dead link or at a row already taken, so links that lead back cannot run forever:
    // 101, 102, 103 and back to 102 gives three rows.
    while (row && std::ranges::find(chain, row) == chain.end()) {
        chain.push_back(row);
        row = NextLevel(row);
    }
    return chain;
}

const Json* LevelByPassNum(int count) {
    const std::vector<const Json*> chain = LevelChain();
    if (chain.empty()) return nullptr;
    if (count < std::ssize(chain)) return chain[std::max(count, 0)];

    // Whole turns of a loop are skipped, so that no counter can hold up the start.
    const auto loop = std::ranges::find(chain, NextLevel(chain.back()));
    if (loop == chain.end()) return chain.back();
    // For the chain 101, 102, 103 with 103 linking back to 102, the loop has length 2. Count 3
    // gives (3 - 3) % 2 = 0 and so 102, count 4 gives 103, and count 5 gives 102 again.
    return loop[(count - std::ssize(chain)) % (chain.end() - loop)];
}

std::string MapAddress(std::string_view picture) {
    return fmt::format("{}pixelMap/configs/{}.json", WeChat, picture);
}

int StaminaMax() {
    return Constant(StaminaMaxId, 5);
}

int StaminaRecoverSeconds() {
    // The fallback of 15 minutes gives 900 seconds; a huge configured value stops at the limit of
    // the type instead of wrapping round.
    return SaturatingMultiply(Constant(StaminaRecoverMinutesId, 15), 60);
}

}  // namespace velmoria::PortConfig
