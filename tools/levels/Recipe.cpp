/*
 * Turns the text of the recipes into a list in which level n stands at index n - 1. Each entry is
 * checked as it is read, and the first mistake ends the whole parse with an error that tells the
 * level.
 */
#include "levels/Recipe.h"

#include <map>
#include <stdexcept>

#include <fmt/format.h>

#include "base/Json.h"

namespace velmoria {
namespace {

constexpr int MaxValue = 200;
constexpr int MinColumns = 3;
constexpr int MaxColumns = 5;

Recipe Parse(const Json& json, std::size_t number) {
    // The accepted keys, each with the member that it sets. A new field of Recipe can't be given
    // in a recipe until it is listed here.
    static const std::map<std::string, int Recipe::*> fields{{"buckets", &Recipe::buckets},
                                                             {"columns", &Recipe::columns},
                                                             {"randomWins", &Recipe::randomWins},
                                                             {"hard", &Recipe::hard},
                                                             {"reach", &Recipe::reach},
                                                             {"shuffle", &Recipe::shuffle},
                                                             {"prompt", &Recipe::prompt},
                                                             {"opening", &Recipe::opening},
                                                             {"topUp", &Recipe::topUp},
                                                             {"question", &Recipe::question},
                                                             {"ice", &Recipe::ice},
                                                             {"box", &Recipe::box},
                                                             {"fly", &Recipe::fly},
                                                             {"locks", &Recipe::locks},
                                                             {"links", &Recipe::links},
                                                             {"huge", &Recipe::huge}};
    const auto require = [number](bool holds, std::string_view what) {
        if (!holds) throw std::invalid_argument(fmt::format("level {}: {}", number, what));
    };

    Recipe recipe;
    for (const auto& [key, value] : json.Members()) {
        // The fallback of -1 lies below the permitted range, so a value that yields no integer is
        // refused by the same check as a negative one.
        const int amount = value.AsInt(-1);
        // Has to come before the lookup with at(), whose own exception would name neither the
        // level nor the key.
        require(fields.contains(key), fmt::format("unknown key \"{}\"", key));
        require(amount >= 0 && amount <= MaxValue,
                fmt::format("\"{}\" must be a number from 0 to {}", key, MaxValue));
        recipe.*fields.at(key) = amount;
    }
    // These checks wait until all keys are read, since they concern the finished recipe, defaults
    // included. Without "columns" there are 4, which takes at least 12 buckets; as buckets start
    // at 0, a recipe can't do without that key.
    require(recipe.columns >= MinColumns && recipe.columns <= MaxColumns,
            fmt::format("the screen has room for {} to {} columns", MinColumns, MaxColumns));
    require(recipe.buckets >= 3 * recipe.columns, "the buckets must fill three rows");
    return recipe;
}

}  // namespace

std::vector<Recipe> Recipe::ParseAll(std::string_view text) {
    const Json table = Json::ParseWithComments(text);
    std::vector<Recipe> recipes;
    for (const auto& [key, json] : table.Members()) {
        const std::size_t number = recipes.size() + 1;
        // Compared as text, so the keys must run "1", "2", "3" without a gap: after "1", a "3" is
        // refused with "expected level 2".
        if (key != std::to_string(number)) {
            throw std::invalid_argument(fmt::format("expected level {}, not \"{}\"", number, key));
        }
        recipes.push_back(Parse(json, number));
    }
    return recipes;
}

}  // namespace velmoria
