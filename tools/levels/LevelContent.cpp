/*
 * Reads and writes the tables behind the levels, relative to one project folder. The constructor
 * parses the collectibles and constants once and keeps them, while recipes and rows are read
 * afresh at each call. Load joins a row to its picture through the row's reward, and hands each
 * level a copy of the same tuning.
 */
#include "levels/LevelContent.h"

#include <stdexcept>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "bake/PictureGrid.h"
#include "base/Files.h"
#include "base/Text.h"

namespace velmoria {
namespace {

constexpr const char* RecipesFile = "tools/levels/recipes.json";
constexpr const char* LevelsFile = "content/Pelora/WeChat/configs/levelQPCfg.json";
constexpr const char* CollectsFile = "content/Pelora/WeChat/configs/collectQPCfg.json";
constexpr const char* ConstantsFile = "content/Pelora/Raw/configs/constantQPCfg.json";
constexpr const char* PicturesFolder = "content/Pelora/WeChat/pixelMap/configs";

constexpr int RowsOnTheLevelScreen = 5;

// Whatever goes wrong with the file's contents, the error names the file.
auto ParseFile(const std::filesystem::path& file, const auto& parse) {
    // Reading stays outside the try block, so an error from ReadFile itself passes on as it is.
    const std::string text = ReadFile(file);
    try {
        return parse(text);
    } catch (const std::exception& error) {
        throw std::runtime_error(fmt::format("{}: {}", file.string(), error.what()));
    }
}

// Nested vectors recurse until the elements are something that Json can be built from directly, so
// a list of lists becomes an array of arrays.
template <class T>
Json ToJson(const std::vector<T>& values) {
    Json::Array items;
    for (const T& value : values) {
        if constexpr (std::is_constructible_v<Json, T>) {
            items.emplace_back(value);
        } else {
            items.push_back(ToJson(value));
        }
    }
    return items;
}

// WriteRows replaces the whole table, so a field that is left out here is lost from every row,
// even from those that were only read and written back.
Json ToJson(const SandLevelConfig& row) {
    return Json::Object{{"id", row.id},
                        {"next", row.next},
                        {"reward", row.reward},
                        {"init", row.init},
                        {"max", row.max},
                        {"corresponding", row.corresponding},
                        {"times", row.times},
                        {"line", row.line},
                        {"list", row.list},
                        {"prompt", row.prompt},
                        {"level_prompt", row.level_prompt},
                        {"hezi_random", row.hezi_random},
                        {"bg", row.bg},
                        {"ui", row.ui},
                        {"sz_left", ToJson(row.sz_left)},
                        {"random", ToJson(row.random)},
                        {"hezi", ToJson(row.hezi)}};
}

}  // namespace

LevelContent::LevelContent(std::filesystem::path project)
    : project_(std::move(project)),
      collects_(ParseFile(project_ / CollectsFile, Json::Parse)),
      tuning_{.PrimaryRows = RowsOnTheLevelScreen} {
    tuning_.ApplyConstants(ParseFile(project_ / ConstantsFile, Json::Parse));
}

std::vector<Recipe> LevelContent::ReadRecipes() const {
    return ParseFile(project_ / RecipesFile, Recipe::ParseAll);
}

LevelRows LevelContent::ReadRows() const {
    const Json table = ParseFile(project_ / LevelsFile, Json::Parse);
    LevelRows rows;
    for (const auto& [key, row] : table.Members()) {
        rows[ParseInt(key).value_or(0)] = SandLevelConfig::Parse(row);
    }
    return rows;
}

// Gives each row a line of its own, in ascending order of the map's keys. The key written is the
// map's, not the row's own id.
void LevelContent::WriteRows(const LevelRows& rows) const {
    std::vector<std::string> lines;
    for (const auto& [id, row] : rows) {
        lines.push_back(fmt::format("  \"{}\": {}", id, ToJson(row).Dump()));
    }
    WriteFile(project_ / LevelsFile, fmt::format("{{\n{}\n}}\n", fmt::join(lines, ",\n")));
}

// With reward 1007 the picture's name is the "pic" of entry "1007". The name refers into collects_
// and not into the row, so it stays valid when the row is moved out below.
PlayableLevel LevelContent::Load(SandLevelConfig row) const {
    const std::string& name = collects_[std::to_string(row.reward)]["pic"].AsString();
    if (name.empty()) {
        throw std::runtime_error(
            fmt::format("The reward {} of level {} names no picture.", row.reward, row.id));
    }
    const Json map = ParseFile(project_ / PicturesFolder / (name + ".json.grid"), PixelMapFromGrid);
    return {std::move(row), name, PixelMapData::Parse(map), tuning_};
}

}  // namespace velmoria
