// The seven configuration tables, and tolerant lookups in them and in any other JSON: what is
// missing or of the wrong kind gives null or the caller's fallback. The tables stay for the whole
// run, so a pointer into one may be kept.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "engine/async/Task.h"

namespace velmoria::PortConfig {

inline const std::string Raw = "Assets/Addressables/Pelora/Raw/";
inline const std::string WeChat = "Assets/Addressables/Pelora/WeChat/";
inline const std::string Prefabs = "Assets/Addressables/Pelora/Prefabs/";

/// Names one of the run's tables.
struct Table {
    /// A null value until all tables have loaded.
    const Json& operator*() const;

    std::size_t index;
};

inline constexpr Table Constants{0};
inline constexpr Table Levels{1};
inline constexpr Table Collects{2};
inline constexpr Table Shop{3};
inline constexpr Table Items{4};
inline constexpr Table Guides{5};
inline constexpr Table MoreGames{6};

/// What a lookup looks in: a table, a value, or the result of another lookup.
class Source {
public:
    Source(Table table) : json_(&*table) {}
    Source(const Json& json) : json_(&json) {}
    Source(const Json* json) : json_(json) {}

    const Json& operator*() const;
    const Json* operator->() const { return &**this; }

private:
    const Json* json_;
};

/// Loads the tables, all or none. Every call returns the first call's task, also when that failed.
Task<> Initialize();
/// Fails with an error that names the address and, for bad JSON, the place of the fault.
Task<Json> LoadJson(std::string address);

/// The row with that id.
const Json* Get(Source table, int id);
const Json* Field(Source value, std::string_view key);
/// An integer, or a text that spells one; a fraction gives the fallback.
int Int(Source value, std::string_view key, int fallback);
std::string Str(Source value, std::string_view key, std::string_view fallback = "");
/// Element `index` of the constant with that id.
int Constant(int id, int fallback, int index = 0);
/// The rows of an object or an array, in the order of the file.
std::vector<const Json*> Rows(Source table);

/// The level after `count` passed ones: the last of a chain that ends sooner, null without levels.
const Json* LevelByPassNum(int count);
/// The level rows from the first on along their "next" links, each once.
std::vector<const Json*> LevelChain();

/// The address of a picture's pixel map.
std::string MapAddress(std::string_view picture);
int StaminaMax();
int StaminaRecoverSeconds();

}  // namespace velmoria::PortConfig
