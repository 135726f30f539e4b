/*
 * Builds a level record from a JSON row in two stages. Parse fills in what it can read and leaves
 * defaults elsewhere, while ReadLayout only notes the index of the first bad layout row in
 * malformedRow. Validate turns that note into an exception, so it has to be called after parsing
 * for the fault to surface.
 */
#include "puzzle/data/SandLevelConfig.h"

#include <stdexcept>

#include <fmt/format.h>

#include "puzzle/data/SandJson.h"

namespace velmoria {
namespace {

void ReadLayout(const Json& rows, SandLevelConfig& level) {
    for (const Json& row : rows.Items()) {
        if (!row.IsArray() && level.malformedRow < 0) {
            level.malformedRow = static_cast<int>(level.hezi.size());
        }
        // A malformed row still takes its place in hezi, so the rows after it keep their index.
        std::vector<std::string>& cells = level.hezi.emplace_back();
        for (const Json& cell : row.Items()) cells.push_back(SandJson::Text(cell));
    }
}

}  // namespace

SandLevelConfig SandLevelConfig::Parse(const Json& row) {
    SandLevelConfig level;
    const auto read = [&row](std::string_view key, int& field) {
        // The field still holds its default here and passes it as its own fallback.
        field = SandJson::Int(row, key, field);
    };
    read("id", level.id);
    read("next", level.next);
    read("reward", level.reward);
    read("init", level.init);
    read("max", level.max);
    read("corresponding", level.corresponding);
    read("times", level.times);
    read("line", level.line);
    read("list", level.list);
    read("prompt", level.prompt);
    read("level_prompt", level.level_prompt);
    read("hezi_random", level.hezi_random);
    level.bg = SandJson::String(row, "bg", level.bg);
    level.ui = SandJson::String(row, "ui", level.ui);
    ReadLayout(row["hezi"], level);
    for (const Json& color : row["sz_left"].Items()) {
        // An unreadable colour becomes 0 instead of being skipped, so later entries keep their
        // positions.
        level.sz_left.push_back(SandJson::Number(color, 0));
    }
    for (const Json& number : row["random"].Items()) {
        level.random.push_back(SandJson::Float(number, 0));
    }
    return level;
}

SandLevelConfig SandLevelConfig::ParseText(std::string_view text) {
    return Parse(Json::Parse(text));
}

void SandLevelConfig::Validate() const {
    if (malformedRow < 0) return;
    throw std::invalid_argument(
        fmt::format("Row {} of \"hezi\" in level {} is not an array.", malformedRow, id));
}

}  // namespace velmoria
